#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/ui/EventHandlers.h"

namespace Game {

// The press feedback of a button: while held, the animator's "Click" trigger (on unscaled time, so a paused game
// still shows it) and a particle effect made from the template on the first press, replayed every CheckTime
// seconds; on release, the effect stops and the animator goes back with "Normal". `Show` plays the feedback for
// a while without a touch. EffectEnable is process-wide; the local settings write it (CustomSetting::ChangeEffect).
class ButtonClickEffectControl : public eng::Component,
                                 public eng::ui::IPointerDownHandler,
                                 public eng::ui::IPointerUpHandler,
                                 public eng::ui::IPointerExitHandler {
public:
    static inline bool EffectEnable = true;

    eng::Ref<eng::ParticleSystem> ClickEffectPrefab;
    // Taken from this object at creation when the template leaves it empty.
    eng::Ref<eng::Animator> ClickAnimator;
    eng::Ref<eng::ParticleSystem> ClickEffect;
    bool IsDown = false;
    double timePressStarted = 0;
    float CheckTime = 0.3f;

    std::string_view TypeName() const override { return "ButtonClickEffectControl"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(eng::ui::PointerEventData& data) override;
    void OnPointerUp(eng::ui::PointerEventData& data) override;
    void OnPointerExit(eng::ui::PointerEventData& data) override;

    // Plays the press feedback for `inTime` seconds of engine time; a new call replaces a running one.
    void Show(float inTime);

    void Press();
    void Release();

private:
    eng::Routine CoShow(float inTime);
};
ENG_RECORD_DECLARE(ButtonClickEffectControl)
ENG_REGISTER_COMPONENT(ButtonClickEffectControl)

} // namespace Game
