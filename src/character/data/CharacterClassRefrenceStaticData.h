#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// One row of "StaticData/CharacterClassRefrence": a role's class step with its level group, class passives, team
// bonuses, start-of-battle statuses and class-up cost. The table keeps each role's rows in table order.
class CharacterClassRefrenceStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/CharacterClassRefrence";

    std::string ID;
    int Class = 0;
    int NowStars = 0;
    std::string LevelGroup;
    std::string StatusOnStart;
    std::string PassiveAttribute;
    std::string PassiveInfoTitle;
    std::string PassiveInfo;
    int CostMoney = 0;
    std::string FragmentID;
    int FragmentCount = 0;
    float ShowPercent = 0;
    std::string Tags;
    std::string Attributes;
    std::string Tags2;
    std::string Attributes2;

    // Returns at once when filled and force is false; otherwise clears and refills. A repeated (ID, Class) keeps
    // the first row and is logged.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static std::shared_ptr<CharacterClassRefrenceStaticData> GetStaticData(std::string_view characterId, int cls);
    // The role's class rows in table order; empty for a role the table lacks.
    static std::vector<std::shared_ptr<CharacterClassRefrenceStaticData>>
    CharacterClassDataMap(std::string_view roleId);
    // The role's first listed class; null for a role the table lacks.
    static std::shared_ptr<CharacterClassRefrenceStaticData> GetDefaultClassData(std::string_view characterId);
    // The role's class listed second to last; null for a role with fewer than two class rows.
    static std::shared_ptr<CharacterClassRefrenceStaticData> GetFiveStarClassData(std::string_view characterId);

    // The rows named in PassiveAttribute, in order (an empty or unknown id gives a blank row).
    std::vector<std::shared_ptr<Game::AttributeStaticData>> PassiveAttributeStaticDatas() const;
    // A new sum, at rate 1, of the passive rows.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
    // True when the role has no row for Class + 1.
    bool IsMaxClass() const;
    // The non-empty ids of StatusOnStart.
    std::vector<std::string> StatusOnStartIDs() const;
};
ENG_RECORD_DECLARE(CharacterClassRefrenceStaticData)

} // namespace Game
