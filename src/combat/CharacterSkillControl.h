#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Game {

class CharacterControl;
class SkillStaticData;

// A fighter's skill runner. So far what the fighter component asks of it: the running skill, whether it lets
// the fighter move or makes it invincible, its scale record and the reset of Init; the skill phases, cooldowns and
// queued combos land with the skill runner.
class CharacterSkillControl : public eng::Component {
public:
    // The skill being used, or none.
    std::shared_ptr<SkillStaticData> NowUseSkill;
    // The local scale recorded when the runner set up, and the scale it grows toward with the fighter.
    eng::Vector3 InitScale{1, 1, 1};
    eng::Vector3 TargetScale{1, 1, 1};

    bool IsSkillUsing() const { return NowUseSkill != nullptr; }
    // No skill phase holds the fighter yet.
    bool CanMove() const { return true; }
    // No skill makes the fighter invincible yet.
    bool IsInvincibility() const { return false; }
    // Stops the runner's routines and forgets the running skill.
    void Init();
    // Stops the running skill.
    void StopUsingSkill();
    // The switch-in skill of the role that has just come in; nothing happens until skills are run.
    void StartChangeSkill();

    std::string_view TypeName() const override { return "CharacterSkillControl"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(CharacterSkillControl)

} // namespace Game
