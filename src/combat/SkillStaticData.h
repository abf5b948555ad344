#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the skill table ("StaticData/SKILL"), as far as items, attributes and the combat formulas read it.
class SkillStaticData {
public:
    std::string ID;
    std::string GENRE;
    std::string SKILL_NAME;
    // The skill's element (AttributeStaticData::Element as a number).
    int Type = 0;
    // Type numbers separated by "-".
    std::string TYPEs;
    // The user's character element replaces the skill's types.
    bool IsOverwriteByCharacter = false;
    std::string LevelGroup;
    int PROPERTY = 0;
    int HitCount = 0;
    // Status ids separated by "-".
    std::string STATUS;
    // The fighter may move (at half speed) while the skill runs.
    bool CanMove = false;
    // The skill is aimed by the joystick, never at the camera's focus target.
    bool CancelAutoSelectTarget = false;

    static void InitStaticData(std::string_view text, bool force);
    // The row of that id, or null.
    static std::shared_ptr<SkillStaticData> GetStaticData(const std::string& id);
    // The first row (in table order) of that genre, or null.
    static std::shared_ptr<SkillStaticData> GetFirstStaticDataByGenre(const std::string& genre);

    // TYPEs split at "-", cached.
    const std::vector<std::string>& TypeList() const;
    // STATUS split at "-" without empty entries, cached.
    const std::vector<std::string>& StatusList() const;

private:
    mutable std::optional<std::vector<std::string>> typeList_;
    mutable std::optional<std::vector<std::string>> statusList_;
};
ENG_RECORD_DECLARE(SkillStaticData)

} // namespace Game
