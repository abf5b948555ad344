#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "combat/CharacterControl.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Game {

class CharacterControl;
class SkillStaticData;

// One request to use a skill: the aim, the skill, the chosen target and the game clock's ticks when it was made
// (they tag the missiles of this use).
class UseSkillInfo {
public:
    eng::Vector3 Direction{};
    std::string SkillID;
    eng::Ref<Game::CharacterControl> TargetCharacterControl;
    std::int64_t Ticks = 0;

    explicit UseSkillInfo(std::string inSkillID = {}, eng::Vector3 inDirection = {},
                          Game::CharacterControl* inTarget = nullptr);
    // The row of SkillID, looked up once (null for an id without a row).
    std::shared_ptr<Game::SkillStaticData> SkillStaticData() const;

private:
    mutable std::shared_ptr<Game::SkillStaticData> _StaticData;
    mutable bool looked_ = false;
};

// The one global gate of skills and their effects: they act outside battles (lobby previews) and, in a battle,
// only while the battle runs.
class CheckConditionControl {
public:
    static bool CanUseSkill();
};

} // namespace Game
