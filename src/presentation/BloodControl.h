#pragma once

#include <string>

#include "core/widgets/UIFollow3DControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game {

class BreakObjectControl;
class CharacterControl;
class GameCameraControl;

// A fighter's floating HP bar on the battle's bar canvas. After every frame's updates it shows the fighter's HP,
// the follow fill that trails it, the shield and the camp colour, marks the camera's focus target and follows the
// fighter. A bar that is not always shown hides HitShowHPBarTime seconds after the last hit, unless its fighter is
// in focus; death and invisibility hide any bar.
class BloodControl : public UIFollow3DControl {
public:
    eng::Ref<eng::ui::Slider> HPSlider;
    eng::Ref<eng::ui::Slider> FollowSlider;
    eng::Ref<eng::ui::Slider> ShellSlider;
    eng::Ref<eng::ui::Image> TargetTip;
    eng::Ref<eng::ui::Text> HPText;
    eng::Ref<eng::ui::Text> Name;
    eng::Ref<eng::ui::Image> ColorImage;
    eng::Ref<Game::CharacterControl> TargetCharacter;
    int NotFoundCount = 0;
    eng::Ref<Game::GameCameraControl> GameCameraControl;
    bool IsAlwaysShow = false;
    // Game time until which the last hit keeps the bar shown.
    float HitTime = 0;
    // The name given last.
    std::string CharacterName;

    // After a hit: a bar that is not always shown is shown for HitShowHPBarTime seconds.
    void OnHit();
    // The fighter became the camera's focus target.
    void OnTargetSet();
    // The name is shown exactly when it is not empty.
    void SetName(const std::string& inName);
    // A bar with IsAlwaysShow comes back (revival, re-enabling).
    void OnReset();
    // Moves the name out of the bar to the parent of the bar root, keeping its world position, so that names are
    // drawn after all bars; nothing once moved or while the bar has no root.
    void MoveNameOut();

    std::string_view TypeName() const override { return "BloodControl"; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Hide();
    void SetTargetTip(bool shown);
};
ENG_RECORD_DECLARE_DERIVED(BloodControl, UIFollow3DControl)
ENG_REGISTER_COMPONENT(BloodControl)

// A breakable object's floating HP bar: its durability over the durability it had at creation; the bar destroys
// itself once the durability drops below 1.
class ObjectBloodControl : public UIFollow3DControl {
public:
    eng::Ref<Game::BreakObjectControl> BreakObjectControl;
    eng::Ref<eng::ui::Slider> HPSlider;
    int MaxHP = 0;

    // Follows the breakable and takes its durability as the full bar.
    void SetBreakObject(Game::BreakObjectControl* inBreakObject);

    std::string_view TypeName() const override { return "ObjectBloodControl"; }
    void LateUpdate() override;
};
ENG_RECORD_DECLARE_DERIVED(ObjectBloodControl, UIFollow3DControl)
ENG_REGISTER_COMPONENT(ObjectBloodControl)

} // namespace Game
