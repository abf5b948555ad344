#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// One row of "StaticData/CharacterLevelRefrence": a level of a level group, with the total role experience at
// which a role leaves it and the rate at which the role's class passives are added at this level.
class CharacterLevelRefrenceStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/CharacterLevelRefrence";

    std::string Group;
    int Level = 0;
    int Exp = 0;
    std::string BasicAttributeID;
    float LevelRate = 1;

    // Rows with an empty Group are ignored; a repeated (Group, Level) keeps the first row and is logged.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The group's rows by ascending Level; empty for a group the table lacks.
    static std::vector<std::shared_ptr<CharacterLevelRefrenceStaticData>> GetStaticDataList(std::string_view group);
    static std::shared_ptr<CharacterLevelRefrenceStaticData> GetStaticData(std::string_view group, int level);

    // A new set holding BasicAttributeID at LevelRate; its row.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
    // True when the group has no row for Level + 1.
    bool IsMaxLevel() const;
};
ENG_RECORD_DECLARE(CharacterLevelRefrenceStaticData)

} // namespace Game
