#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class AccountData;
class AttributeData;
class AttributeStaticData;
class CharacterClassRefrenceStaticData;
class CharacterData;
class CharacterLevelRefrenceStaticData;
class CharacterStaticData;
class DateExpStaticData;
class ItemData;
class LevelEventStaticData;
class RoleDateStaticData;
class SceneStaticData;
class TeamAttributeInfo;

// One owned role as the server sends it (AccountData.RoleMap, other players' cards, helpers), with the attribute
// set that ResetAttribute adds up from its character row, class, equipment, sets, skins, runes, fates, guild
// activity skills and star chart. FV is the fight value as last computed or sent. Main thread only.
class RoleData {
public:
    std::string _id;
    std::string StaticID;
    int Class = 0;
    int Level = 1;
    int Exp = 0;
    int DateLevel = 1;
    int DateExp = 0;
    float FV = 10;
    std::string SkinID;
    std::set<std::string> SkinIDs;
    std::vector<int> FateIDs;
    bool Teached = false;

    static constexpr const char* FightValueKey = "FV";
    // The equipment part of the main weapon; every other part counts at a vice rate.
    static constexpr const char* MainWeaponPart = "20";

    // ---- client-only state ----
    // The attribute set, owned by the record; empty until the first ResetAttribute.
    std::shared_ptr<AttributeData> Attr;
    // The skill part of the fight value from the last ResetAttribute.
    int SkillFightValue = 0;

    RoleData();
    // A role of that character row: StaticID and Class from the row, the row cached.
    explicit RoleData(const std::shared_ptr<Game::CharacterStaticData>& row);
    // Copies own their attribute set.
    RoleData(const RoleData& other);
    RoleData& operator=(const RoleData& other);
    ~RoleData();

    // ---- table rows (cached) ----
    // Fetched again when the cached row's ID differs from StaticID.
    std::shared_ptr<Game::CharacterStaticData> CharacterStaticData() const;
    // For (StaticID, Class); a later change of Class is seen after ResetStaticData.
    std::shared_ptr<Game::CharacterClassRefrenceStaticData> CharacterClassRefrenceStaticData() const;
    // For (class row's LevelGroup, Level); none without a class row.
    std::shared_ptr<Game::CharacterLevelRefrenceStaticData> CharacterLevelRefrenceStaticData() const;
    std::shared_ptr<Game::RoleDateStaticData> RoleDateStaticData() const;
    void ResetStaticData();

    // The character row's localized name; empty without a row.
    std::string Name() const;
    // The character row's type as a number (0 without a row).
    int CharacterType() const;
    const std::shared_ptr<AttributeData>& CharacterAttribute() const { return Attr; }
    bool IsNeedTeach() const;
    // The smaller of the class's level group's last level and the account level row's role level limit.
    int MaxLevel(const LevelEventStaticData* accountLevel) const;
    bool IsMaxLevel(const LevelEventStaticData* accountLevel) const;
    bool IsMaxClass() const;

    // ---- attributes and fight value ----
    void ResetAttribute(const AccountData& account);
    // Recomputes first when asked and an account is given; FV = set fight value + skill fight value.
    float FightValue(const AccountData* account, bool isResetAttr);
    int MaxHP(const AccountData* account, bool isResetAttr);
    int Attack(const AccountData* account, bool isResetAttr);
    int Defense(const AccountData* account, bool isResetAttr);
    // The 2-, 4- and 6-piece set bonus rows of the given equipped items, sets in the order first met.
    static std::vector<std::shared_ptr<AttributeStaticData>>
    EquipSetAttritbuteStaticList(const std::vector<std::shared_ptr<ItemData>>& items);
    // A new fighter's battle data initialised from this role and the account, carrying the given team bonuses (a
    // new empty list without one).
    std::shared_ptr<CharacterData>
    CreateCharacterData(const AccountData& account,
                        const std::vector<std::shared_ptr<TeamAttributeInfo>>& teamAttributes);
    std::shared_ptr<CharacterData> CreateCharacterData(const AccountData& account);
    // Appends this role's team bonuses for a stage (class row, scene row, equipment) to `list`.
    void GetRoleTeamAttribute(const AccountData& account, std::vector<std::shared_ptr<TeamAttributeInfo>>& list,
                              const SceneStaticData* scene) const;

    // ---- local level-ups (the server's reply stays the authority) ----
    void AddExp(int exp, const LevelEventStaticData* accountLevel);
    // `rows`: the role's affection rows, the row of level n at position n - 1.
    void AddDateExp(int exp, const std::vector<std::shared_ptr<DateExpStaticData>>& rows);

    // The mean of the best four fight values (each truncated to an integer); 0 for no roles.
    static float Get4AvgFightValue(const std::vector<std::shared_ptr<RoleData>>& roles);

private:
    mutable std::shared_ptr<Game::CharacterStaticData> characterRow_;
    mutable std::shared_ptr<Game::CharacterClassRefrenceStaticData> classRow_;
    mutable std::shared_ptr<Game::CharacterLevelRefrenceStaticData> levelRow_;
    mutable std::shared_ptr<Game::RoleDateStaticData> dateRow_;
};

ENG_RECORD_DECLARE(RoleData)

} // namespace Game
