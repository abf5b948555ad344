#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace Game {

// The battle display's combo counter: every qualifying hit of the controlled fighter counts one more, shows the
// count and the hit text, tells the stage statistics the combo, and the count falls back to 0 (hidden) once no hit
// came for the tuning constant ComboHitTime seconds of game time. One live counter at a time (Instance). Each hit
// replays the counter's own animator from ShowState.
class ComboHitControl : public eng::Component {
public:
    static constexpr const char* ShowState = "Base Layer.ShowCombo";

    eng::Ref<eng::ui::Text> ComboValue;
    eng::Ref<eng::GameObject> ComboObject;
    eng::Ref<eng::ui::Text> ComboHitCriInfo;
    int ComboNumber = 0;

    // The live counter, or none.
    static ComboHitControl* Instance();
    // The counter exists and its object is active in the scene.
    static bool IsActive();

    int NowHitCount() const { return ComboNumber; }
    // One more hit with its text; returns the new count.
    int ComboHit(const std::string& inInfo);

    std::string_view TypeName() const override { return "ComboHitControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine Close();
    void Hide();

    eng::RoutineHandle close_;
    eng::Ref<eng::Animator> animator_;
};
ENG_RECORD_DECLARE(ComboHitControl)
ENG_REGISTER_COMPONENT(ComboHitControl)

} // namespace Game
