/*
 * Adds up a role's attributes and fight value from table rows and the account's items, skins,
 * fates, guild skills and star chart, and applies experience gains locally. ResetAttribute does
 * the whole sum into Attr and SkillFightValue; FightValue, MaxHP, Attack and Defense read that
 * result and rerun the sum only on request. The row getters fill mutable caches, so code that
 * assigns Class or Level directly has to call ResetStaticData before the matching row is read
 * again. A role without a class row counts as being at its maximum level and class, which also
 * keeps the level-up loop from running.
 */
#include "character/data/RoleData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/SkillDataList.h"
#include "content/PublicVariableStaticData.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "guilds/data/GuildActivityQuestSkillData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/SceneStaticData.h"
#include "roles/data/DateExpStaticData.h"
#include "roles/data/FashionStaticData.h"
#include "roles/data/RoleDateStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "roles/data/StarInfo.h"
#include "roles/data/TeamAttributeInfo.h"
#include "runes/data/RuneData.h"

namespace Game {

namespace {

// Narrows a 64-bit sum to int by clamping instead of wrapping: 2147483647 + 1 stays 2147483647
// rather than turning negative.
int SaturatedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

void AppendTeamAttribute(std::vector<std::shared_ptr<TeamAttributeInfo>>& list, const std::string& attributeId,
                         const std::string& tags) {
    // Table rows leave unused bonus slots empty, so callers pass their slots unchecked and the
    // empty ones are dropped here.
    if (attributeId.empty()) return;
    auto info = std::make_shared<TeamAttributeInfo>();
    info->AttributeID = attributeId;
    info->Tags = tags;
    list.push_back(std::move(info));
}

// An equipment-list item that is not a skin.
bool IsEquipListEntry(const ItemStaticData& row) {
    // ResetAttribute and GetRoleTeamAttribute share this test, so an item counts as equipment in
    // both or in neither.
    return row.IsInEquipListItem() && !row.IsFashion();
}

} // namespace

// Attr exists from construction on; the methods below dereference it without a check, so it must
// not be set to null.
RoleData::RoleData() : Attr(std::make_shared<AttributeData>()) {}

RoleData::RoleData(const std::shared_ptr<Game::CharacterStaticData>& row) : RoleData() {
    // Without a row the record keeps its defaults: an empty StaticID and Class 0.
    if (!row) return;
    StaticID = row->ID;
    Class = row->InitialClass;
    characterRow_ = row;
}

// Written by hand because a default copy would share Attr, and a ResetAttribute on the copy would
// then change the original's numbers. A new field has to be added both here and in operator=. The
// cached rows are shared between the copies.
RoleData::RoleData(const RoleData& other)
    : _id(other._id), StaticID(other.StaticID), Class(other.Class), Level(other.Level), Exp(other.Exp),
      DateLevel(other.DateLevel), DateExp(other.DateExp), FV(other.FV), SkinID(other.SkinID), SkinIDs(other.SkinIDs),
      FateIDs(other.FateIDs), Teached(other.Teached), Attr(std::make_shared<AttributeData>()),
      SkillFightValue(other.SkillFightValue), characterRow_(other.characterRow_), classRow_(other.classRow_),
      levelRow_(other.levelRow_), dateRow_(other.dateRow_) {
    Attr->CopyRow(*other.Attr);
}

RoleData& RoleData::operator=(const RoleData& other) {
    if (this == &other) return *this;
    _id = other._id;
    StaticID = other.StaticID;
    Class = other.Class;
    Level = other.Level;
    Exp = other.Exp;
    DateLevel = other.DateLevel;
    DateExp = other.DateExp;
    FV = other.FV;
    SkinID = other.SkinID;
    SkinIDs = other.SkinIDs;
    FateIDs = other.FateIDs;
    Teached = other.Teached;
    // Copies the values into the existing set instead of replacing the pointer, so holders of
    // CharacterAttribute() keep seeing this record's current numbers.
    Attr->CopyRow(*other.Attr);
    SkillFightValue = other.SkillFightValue;
    characterRow_ = other.characterRow_;
    classRow_ = other.classRow_;
    levelRow_ = other.levelRow_;
    dateRow_ = other.dateRow_;
    return *this;
}

RoleData::~RoleData() = default;

// ---- table rows ----

std::shared_ptr<CharacterStaticData> RoleData::CharacterStaticData() const {
    // The ID comparison covers a StaticID assigned after the row was cached. The other three
    // getters have no such check and depend on ResetStaticData.
    if (!characterRow_ || characterRow_->ID != StaticID)
        characterRow_ = Game::CharacterStaticData::GetStaticData(StaticID);
    return characterRow_;
}

std::shared_ptr<CharacterClassRefrenceStaticData> RoleData::CharacterClassRefrenceStaticData() const {
    // A failed lookup leaves the cache null, so the next call looks the row up again.
    if (!classRow_) classRow_ = Game::CharacterClassRefrenceStaticData::GetStaticData(StaticID, Class);
    return classRow_;
}

std::shared_ptr<CharacterLevelRefrenceStaticData> RoleData::CharacterLevelRefrenceStaticData() const {
    // The class row comes first because its LevelGroup is half of the level row's key. Without it
    // the result is null, even if a level row is still cached.
    const auto cls = CharacterClassRefrenceStaticData();
    if (!cls) return nullptr;
    if (!levelRow_) levelRow_ = Game::CharacterLevelRefrenceStaticData::GetStaticData(cls->LevelGroup, Level);
    return levelRow_;
}

std::shared_ptr<RoleDateStaticData> RoleData::RoleDateStaticData() const {
    if (!dateRow_) dateRow_ = Game::RoleDateStaticData::GetStaticData(StaticID);
    return dateRow_;
}

// Needed after StaticID, Class or Level is assigned from outside; the next getter call then
// fetches by the new keys.
void RoleData::ResetStaticData() {
    characterRow_.reset();
    classRow_.reset();
    levelRow_.reset();
    dateRow_.reset();
}

std::string RoleData::Name() const {
    const auto row = CharacterStaticData();
    return row ? row->CHAR_NAME() : std::string();
}

int RoleData::CharacterType() const {
    const auto row = CharacterStaticData();
    return row ? static_cast<int>(row->GetCharacterType()) : 0;
}

bool RoleData::IsNeedTeach() const {
    const auto row = CharacterStaticData();
    // True while the character row lists a collect skill and the role is not yet marked Teached; a
    // role without a row needs no teaching.
    return row && !row->CollectSkill.empty() && !Teached;
}

// With a level group ending at 60 and an account limit of 45 the result is 45; without an account
// row it is 60. A missing class row or an empty group gives 0.
int RoleData::MaxLevel(const LevelEventStaticData* accountLevel) const {
    const auto cls = CharacterClassRefrenceStaticData();
    int last = 0;
    if (cls) {
        const auto levels = Game::CharacterLevelRefrenceStaticData::GetStaticDataList(cls->LevelGroup);
        // Takes the last list entry as the highest level, so the group's rows have to come in
        // ascending level order.
        if (!levels.empty()) last = levels.back()->Level;
    }
    return accountLevel ? std::min(last, accountLevel->RoleLvRestric) : last;
}

bool RoleData::IsMaxLevel(const LevelEventStaticData* accountLevel) const {
    // AddExp relies on this answer: its loop body uses the class row without checking it again.
    if (!CharacterClassRefrenceStaticData()) return true;
    return Level >= MaxLevel(accountLevel);
}

bool RoleData::IsMaxClass() const {
    const auto cls = CharacterClassRefrenceStaticData();
    return !cls || cls->IsMaxClass();
}

// ---- attributes and fight value ----

void RoleData::ResetAttribute(const AccountData& account) {
    // 1. A fresh sum over fresh rows.
    Attr->Clear();
    // Class and Level may have been assigned since the last sum, and the cached class and level
    // rows would not notice. Clearing Attr just before keeps a repeated call from adding every
    // contribution twice.
    ResetStaticData();

    // 2. The character row.
    const auto character = CharacterStaticData();
    if (character) {
        Attr->CalculateAttr(character->AttributeStaticData(), 1.0f);
    } else {
        // Equipment, runes and the star chart are keyed by the row's id, weapon kind and type: without the row
        // those contributions are left out rather than read from a missing row.
        eng::log::Warning("RoleData: character '{}' has no character row; its equipment, runes and star chart are "
                          "left out of its attributes",
                          StaticID);
    }

    // 3. Class passives at the level's rate.
    const auto cls = CharacterClassRefrenceStaticData();
    // The level row is null whenever the class row is, and without either one the passives are
    // left out.
    const auto level = CharacterLevelRefrenceStaticData();
    if (cls && level) Attr->CalculateAttr(cls->AttributeStaticData(), level->LevelRate);

    // 4. The items equipped on this character, in the account's order.
    std::vector<std::shared_ptr<ItemData>> equipList;
    std::vector<std::shared_ptr<ItemData>> runeList;
    if (character) {
        for (const auto& item : account.Items) {
            // Items worn by other roles and unequipped items, which have an empty EquipRoleID, are
            // passed over.
            if (!item || item->EquipRoleID.empty() || item->EquipRoleID != character->ID) continue;
            const auto row = item->ItemStaticData();
            if (!row) continue;
            // The two tests are independent of each other. A rune item without RuneData is not
            // collected.
            if (IsEquipListEntry(*row)) equipList.push_back(item);
            if (row->IsRune() && item->RuneData) runeList.push_back(item);
        }
    }

    // 5. Equipment: the main weapon at rate 1, other parts at the vice rates; exclusive class bonuses.
    for (const auto& item : equipList) {
        const auto row = item->ItemStaticData();
        // Parts other than the main weapon are scaled by whether their weapon type matches the
        // character's special weapon. Using character unchecked is fine here because equipList
        // stays empty without a character row.
        float rate = 1.0f;
        if (item->EquipPart != MainWeaponPart) {
            rate = row->WeaponType == character->SpecialWeapon ? PublicVariableStaticData::ViceEquipSpecial()
                                                               : PublicVariableStaticData::ViceEquipUnSpecial();
        }
        Attr->CalculateAttr(item->AttributeData()->AttributeStaticData(), rate);
        if (row->IsEquipType() && item->EquipData) {
            const auto equipClass = item->EquipData->EquipClassStaticData();
            // The exclusive bonus comes on top of the item's own attributes and uses its own rate,
            // not the vice rate chosen above.
            if (equipClass && equipClass->ExclusiveRole == StaticID) {
                Attr->CalculateAttr(AttributeStaticData::GetStaticData(equipClass->ExclusiveAttr),
                                    equipClass->ExclusiveRate);
            }
        }
    }

    // 6. Set bonuses.
    for (const auto& row : EquipSetAttritbuteStaticList(equipList))
        Attr->CalculateAttr(row, 1.0f);

    // 7. Every owned skin of this role, whichever is worn.
    for (const auto& skinId : SkinIDs) {
        // SkinIDs is a set, so a skin counts once; an id without a row or one belonging to another
        // role adds nothing.
        const auto skin = FashionStaticData::GetStaticData(skinId);
        if (skin && skin->Role == StaticID) Attr->CalculateAttr(skin->AttributeData()->AttributeStaticData(), 1.0f);
    }

    // 8. Runes.
    if (character) Attr->CalculateAttr(RuneData::AttributeOfRunes(runeList), 1.0f);

    // 9. Fates.
    Attr->CalculateAttr(CharacterFateStaticData::GetAllAttribute(FateIDs), 1.0f);

    // 10. Guild activity skills.
    if (account.GuildActivityQuestSkillData) {
        Attr->CalculateAttr(account.GuildActivityQuestSkillData->AttributeStaticDataByRole(StaticID), 1.0f);
    }

    // 11. Star chart totals, added by name. The chart is one for all roles: its nodes are bought and stored under
    // the chart's role type, so the total reads that type (not the character's TYPE, under which nothing is bought).
    if (character && account.StarInfo) {
        const auto chart = account.StarInfo->GetEquipAttributeGroupDatas(StarInfo::ChartRoleType);
        Attr->Edit([&chart](AttributeStaticData& row) { row.AddAllValue(chart); });
    }

    // 12. The skill part of the fight value.
    std::int64_t skillValue = 0;
    // Sums SkillValue over the used skills at their current levels: upgrade rows worth 300 and 450
    // give 750. A skill level without an upgrade row adds 0.
    if (account.Skills) {
        for (const auto& skill : account.Skills->GetUsedSkills(StaticID)) {
            if (const auto upgrade = SkillUpgradeStaticData::GetStaticData(skill->Genre, skill->Level)) {
                skillValue += upgrade->SkillValue;
            }
        }
    }
    // FV is not updated here; FightValue combines this part with the attribute part and stores the
    // result.
    SkillFightValue = SaturatedInt(skillValue);
}

// The reset needs both the flag and an account; with a null account the last computed set is used,
// which is empty before the first ResetAttribute. FV is overwritten in either case, replacing a
// value the server sent.
float RoleData::FightValue(const AccountData* account, bool isResetAttr) {
    if (isResetAttr && account) ResetAttribute(*account);
    // The two parts are added in 64 bits, so their sum cannot overflow an int before it becomes a
    // float. A float holds whole numbers exactly only up to 16777216, so larger values are
    // rounded.
    FV = static_cast<float>(static_cast<std::int64_t>(Attr->FightValue()) + SkillFightValue);
    return FV;
}

// Follows the same reset rule as FightValue but leaves FV alone, so a caller that also shows the
// fight value has to ask for it separately.
int RoleData::MaxHP(const AccountData* account, bool isResetAttr) {
    if (isResetAttr && account) ResetAttribute(*account);
    return SaturatedInt(Attr->MAX_HP());
}

int RoleData::Attack(const AccountData* account, bool isResetAttr) {
    if (isResetAttr && account) ResetAttribute(*account);
    return Attr->ATTACK();
}

int RoleData::Defense(const AccountData* account, bool isResetAttr) {
    if (isResetAttr && account) ResetAttribute(*account);
    return Attr->DEFENSE();
}

// Counts pieces per set, then collects the bonus rows whose thresholds are met. The thresholds add
// up: five pieces of one set and one of another give the first set's 2- and 4-piece rows and
// nothing for the second.
std::vector<std::shared_ptr<AttributeStaticData>>
RoleData::EquipSetAttritbuteStaticList(const std::vector<std::shared_ptr<ItemData>>& items) {
    std::vector<std::pair<std::shared_ptr<EquipsetStaticData>, int>> sets;
    for (const auto& item : items) {
        // Items without equipment data or without a set row do not count towards a set.
        if (!item || !item->EquipData) continue;
        const auto equip = item->EquipData->EquipStaticData();
        const auto set = equip ? EquipsetStaticData::GetStaticData(equip->SetID) : nullptr;
        if (!set) continue;
        // A linear search over a vector keeps the sets in the order first met, which a map keyed
        // by SetID would lose. Sets are matched by SetID rather than by row pointer.
        auto it =
            std::find_if(sets.begin(), sets.end(), [&](const auto& entry) { return entry.first->SetID == set->SetID; });
        if (it == sets.end()) {
            sets.emplace_back(set, 1);
        } else {
            ++it->second;
        }
    }
    std::vector<std::shared_ptr<AttributeStaticData>> rows;
    for (const auto& [set, count] : sets) {
        if (count >= 2) rows.push_back(AttributeStaticData::GetStaticData(set->SetAttrID_2));
        if (count >= 4) rows.push_back(AttributeStaticData::GetStaticData(set->SetAttrID_4));
        if (count >= 6) rows.push_back(AttributeStaticData::GetStaticData(set->SetAttrID_6));
    }
    return rows;
}

std::shared_ptr<CharacterData>
RoleData::CreateCharacterData(const AccountData& account,
                              const std::vector<std::shared_ptr<TeamAttributeInfo>>& teamAttributes) {
    auto data = std::make_shared<CharacterData>();
    // The team bonuses are assigned before Init, so they are already in place when the fighter is
    // initialised.
    data->TeamAttributeList = teamAttributes;
    data->Init(*this, account);
    return data;
}

std::shared_ptr<CharacterData> RoleData::CreateCharacterData(const AccountData& account) {
    return CreateCharacterData(account, {});
}

// Appends without clearing, so a caller can gather several roles into one list. Passing a scene
// adds the scene's entries on each call.
void RoleData::GetRoleTeamAttribute(const AccountData& account, std::vector<std::shared_ptr<TeamAttributeInfo>>& list,
                                    const SceneStaticData* scene) const {
    // The class bonuses come from the account's own record of this StaticID, not from this object;
    // if the account has no such role, they are left out.
    if (const auto owned = account.GetRoleDataByID(StaticID)) {
        if (const auto cls = owned->CharacterClassRefrenceStaticData()) {
            AppendTeamAttribute(list, cls->Attributes, cls->Tags);
            AppendTeamAttribute(list, cls->Attributes2, cls->Tags2);
        }
    }
    if (scene) {
        AppendTeamAttribute(list, scene->ActivityATK1, scene->ActivityATK1Tag);
        AppendTeamAttribute(list, scene->ActivityATK2, scene->ActivityATK2Tag);
        AppendTeamAttribute(list, scene->WeaponATK, scene->WeaponATKTag);
    }
    for (const auto& item : account.Items) {
        if (!item || item->EquipRoleID.empty() || item->EquipRoleID != StaticID || !item->EquipData) continue;
        const auto row = item->ItemStaticData();
        if (!row || !IsEquipListEntry(*row)) continue;
        const auto equip = item->EquipData->EquipStaticData();
        if (equip && !equip->TeamAttribute.empty()) AppendTeamAttribute(list, equip->TeamAttribute, equip->Tags);
    }
}

// ---- local level-ups ----

void RoleData::AddExp(int exp, const LevelEventStaticData* accountLevel) {
    // Exp is a running total that level-ups do not reduce, and it is kept even when no level row
    // is found.
    Exp = SaturatedInt(static_cast<std::int64_t>(Exp) + exp);
    auto level = CharacterLevelRefrenceStaticData();
    if (!level) return;
    // Each row's Exp is compared with the total. With 100 for level 1 and 250 for level 2, going
    // from 90 to 290 at level 1 passes both rows and stops at level 3 if that row asks for more
    // than 290. The account level's limit can end the climb earlier.
    while (Exp >= level->Exp && !IsMaxLevel(accountLevel)) {
        const auto cls = CharacterClassRefrenceStaticData();
        auto next = Game::CharacterLevelRefrenceStaticData::GetStaticData(cls->LevelGroup, Level + 1);
        if (!next) {
            // A group with a gap below its last level: stop at the gap instead of reading a missing row.
            eng::log::Error("RoleData: level group '{}' has no level {}; character '{}' stays at level {}",
                            cls->LevelGroup, Level + 1, StaticID, Level);
            break;
        }
        // Level and the cached row advance together, because the level getter does not compare its
        // cached row with Level.
        ++Level;
        levelRow_ = next;
        level = std::move(next);
    }
}

void RoleData::AddDateExp(int exp, const std::vector<std::shared_ptr<DateExpStaticData>>& rows) {
    // Unlike Exp, this is progress within the current level: each level-up below subtracts the
    // cost of the level left.
    DateExp = SaturatedInt(static_cast<std::int64_t>(DateExp) + exp);
    // A role without an affection row still collects the points but does not rise in level.
    if (!RoleDateStaticData()) return;
    while (DateLevel >= 1 && static_cast<std::size_t>(DateLevel) <= rows.size()) {
        const auto& row = rows[static_cast<std::size_t>(DateLevel) - 1];
        // Rows asking for 100 and then 200 turn 250 points at level 1 into level 2 with 150 left.
        // A missing row or a maximum-level row ends the climb.
        if (!row || DateExp < row->Exp || row->IsMaxLevel()) break;
        DateExp -= row->Exp;
        ++DateLevel;
        if (static_cast<std::size_t>(DateLevel) <= rows.size()) {
            // Points left over on reaching the maximum level are dropped: 130 points against a
            // cost of 100 would leave 30, which becomes 0.
            const auto& reached = rows[static_cast<std::size_t>(DateLevel) - 1];
            if (reached && reached->IsMaxLevel()) DateExp = 0;
        }
    }
}

float RoleData::Get4AvgFightValue(const std::vector<std::shared_ptr<RoleData>>& roles) {
    std::vector<std::int64_t> values;
    for (const auto& role : roles) {
        if (!role) continue;
        // NaN and infinity count as 0; they would otherwise spoil the ordering or the mean.
        const float fv = std::isfinite(role->FV) ? std::trunc(role->FV) : 0.0f;
        // 2147483520 is the largest float below 2^31, so the clamped value fits a 32-bit int.
        values.push_back(SaturatedInt(static_cast<std::int64_t>(std::clamp(fv, -2147483648.0f, 2147483520.0f))));
    }
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end(), std::greater<>());
    // With fewer than four roles the mean is over those present: 30.7 and 20.2 give (30 + 20) / 2
    // = 25. Null entries were skipped and do not lower it.
    const std::size_t count = std::min<std::size_t>(4, values.size());
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i)
        sum += values[i];
    return static_cast<float>(sum) / static_cast<float>(count);
}

// Attr, SkillFightValue and the cached rows are not listed, so reading a record does not fill
// them; ResetAttribute has to run before the computed values mean anything.
ENG_RECORD_DEFINE(RoleData, ENG_FIELD(_id), ENG_FIELD(StaticID), ENG_FIELD(Class), ENG_FIELD(Level), ENG_FIELD(Exp),
                  ENG_FIELD(DateLevel), ENG_FIELD(DateExp), ENG_FIELD(FV), ENG_FIELD(SkinID), ENG_FIELD(SkinIDs),
                  ENG_FIELD(FateIDs), ENG_FIELD(Teached))

} // namespace Game
