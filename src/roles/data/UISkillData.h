#pragma once

#include <memory>

namespace Game {

class SkillData;

// One line of a skill list: up to three skills (any may be null), left to right.
class UISkillData {
public:
    std::shared_ptr<SkillData> LeftData;
    std::shared_ptr<SkillData> CenterData;
    std::shared_ptr<SkillData> RightData;
};

} // namespace Game
