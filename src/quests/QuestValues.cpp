/*
 * Computes the value of a quest from what the account holds now: items, scenes, skills, roles,
 * guild and friends. Compute picks a case by the kind in the quest's row, and the row's Value
 * serves as that case's parameter, such as a colour, a part, a minimum level or an id. The item
 * cases pair a family test with a level to read and run both through one shared walk over the
 * inventory. The result is written into the quest record itself, and a kind without a case leaves
 * the record as it was.
 */
#include "quests/QuestValues.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "core/TimeHelper.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "guilds/data/GuildCheckinData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "social/data/FriendData.h"

namespace Game {

namespace {

// An item with its row, as every computation reads it.
struct OwnedItem {
    // Both members are references, and the row is kept alive only by the walk in ForEachItem, so
    // an OwnedItem must not be stored beyond the callback that receives it.
    const ItemData& item;
    const ItemStaticData& row;
};

// Null entries and items without a static row are skipped here, so the callbacks can read item and
// row without checking them.
template <class Each> void ForEachItem(const AccountData& account, Each each) {
    for (const auto& item : account.Items) {
        if (!item) continue;
        const auto row = item->ItemStaticData();
        if (row) each(OwnedItem{*item, *row});
    }
}

// Items that pass `pick`: counted, or `measure` maximised or summed (from 0).
template <class Pick> int Count(const AccountData& account, Pick pick) {
    int n = 0;
    ForEachItem(account, [&](const OwnedItem& owned) {
        if (pick(owned)) ++n;
    });
    return n;
}

// The measure runs only on items that passed the pick, so it may rely on whatever the pick has
// checked. With no match the result is 0.
template <class Pick, class Measure> int Max(const AccountData& account, Pick pick, Measure measure) {
    int best = 0;
    ForEachItem(account, [&](const OwnedItem& owned) {
        if (pick(owned)) best = std::max(best, measure(owned));
    });
    return best;
}

// Adds up in 64 bits and caps the total at the largest int, so a huge sum stays at 2147483647
// instead of turning negative in the cast.
template <class Pick, class Measure> int Sum(const AccountData& account, Pick pick, Measure measure) {
    long long total = 0;
    ForEachItem(account, [&](const OwnedItem& owned) {
        if (pick(owned)) total += measure(owned);
    });
    return static_cast<int>(std::min<long long>(total, 2'147'483'647LL));
}

// The families by the item row alone, for the kinds that read nothing of the item's own records.
bool IsPieceRow(const OwnedItem& owned) {
    return owned.row.IsEquipType();
}
bool IsPetRow(const OwnedItem& owned) {
    return owned.row.IsPetType();
}
bool IsRuneRow(const OwnedItem& owned) {
    return owned.row.IsRune();
}
// This test and the two after it also require the item's own record. A pick needs this stricter
// form whenever its measure dereferences EquipData, PetData or RuneData, because the row alone
// does not show that the record is there.
bool IsPiece(const OwnedItem& owned) {
    return owned.row.IsEquipType() && owned.item.EquipData;
}
bool IsPet(const OwnedItem& owned) {
    return owned.row.IsPetType() && owned.item.PetData;
}
bool IsRune(const OwnedItem& owned) {
    return owned.row.IsRune() && owned.item.RuneData;
}

// Adds the stars of the scenes whose row has one of the given types. With types 1 and 3, a 3-star
// scene of type 1 and a 2-star scene of type 3 give 5; a scene of type 2 adds nothing.
int SceneStars(AccountData& account, const std::set<std::string>& types) {
    int stars = 0;
    for (const auto& scene : account.Scenes) {
        if (!scene) continue;
        const auto row = scene->StaticData();
        if (row && types.count(row->SceneType)) stars += scene->Star();
    }
    return stars;
}

// Counts scenes, not stars: a matching scene with three stars adds 1, and one without stars adds
// nothing.
int StarredScenesOfType(AccountData& account, const std::string& type) {
    int n = 0;
    for (const auto& scene : account.Scenes) {
        if (!scene || scene->Star() <= 0) continue;
        const auto row = scene->StaticData();
        if (row && row->SceneType == type) ++n;
    }
    return n;
}

// Folds over the skills of every role: the measure gets the result so far and the next skill, and
// returns the new result. One walk can thus count, sum or take a maximum. It starts from 0, which
// is also the answer while the skill list is not there.
template <class Measure> int Skills(const AccountData& account, Measure measure) {
    int out = 0;
    if (!account.Skills) return out;
    for (const auto& [role, list] : account.Skills->SkillMap)
        for (const auto& skill : list)
            if (skill) out = measure(out, *skill);
    return out;
}

template <class Pick> int Roles(const AccountData& account, Pick pick) {
    int n = 0;
    for (const auto& [id, role] : account.RoleMap)
        if (role && pick(*role)) ++n;
    return n;
}

// Compares the StaticID inside each record, since the map's own key is not used for the match. The
// number is compared as text, so 12 finds the role whose StaticID reads "12".
std::shared_ptr<RoleData> RoleOfStaticId(const AccountData& account, int staticId) {
    const std::string id = std::to_string(staticId);
    for (const auto& [key, role] : account.RoleMap)
        if (role && role->StaticID == id) return role;
    return nullptr;
}

// Rune sets complete in the colour: sets with more than three distinct non-zero parts among runes of that colour.
int CompleteRuneSets(const AccountData& account, int color) {
    // A set of part numbers makes duplicates count once: runes with parts 1, 1, 2 and 3 leave the
    // rune set at three parts, and a rune with part 4 completes it.
    std::map<std::string, std::set<int>> partsBySet;
    ForEachItem(account, [&](const OwnedItem& owned) {
        if (!IsRune(owned) || owned.row.Color != color) return;
        const auto rune = owned.item.RuneData->RuneStaticData();
        if (!rune) return;
        auto& parts = partsBySet[rune->SetID];
        if (owned.row.EQUIP_PART != 0) parts.insert(owned.row.EQUIP_PART);
    });
    return static_cast<int>(
        std::count_if(partsBySet.begin(), partsBySet.end(), [](const auto& set) { return set.second.size() > 3; }));
}

// Exclusive pieces of at least the colour worn by the role they are made for, summed over the owned roles.
int ExclusivePieces(const AccountData& account, int color) {
    int n = 0;
    // A piece is worn by one role id, so it can match in just the pass for that role. The whole
    // inventory is walked once per role.
    for (const std::string& roleId : account.RoleIDs())
        n += Count(account, [&](const OwnedItem& owned) {
            if (!IsPiece(owned) || owned.item.EquipRoleID != roleId || owned.row.Color < color) return false;
            const auto classRow = owned.item.EquipData->EquipClassStaticData();
            return classRow && classRow->ExclusiveRole == roleId;
        });
    return n;
}

} // namespace

int QuestValues::Compute(QuestData& quest, AccountData& account) {
    const auto row = quest.QuestStaticData();
    // Without a static row there is no kind to compute, so the stored value is returned untouched.
    if (!row) return quest.Value;
    const int v = row->Value;
    const auto level = [](const OwnedItem& owned) { return owned.item.Level; };
    // This lambda and the next two dereference the item's record unchecked. Pair them with
    // IsPiece, IsRune or IsPet, or test that first in the same condition.
    const auto pieceLevel = [](const OwnedItem& owned) { return owned.item.EquipData->Level; };
    const auto runeLevel = [](const OwnedItem& owned) { return owned.item.RuneData->Level; };
    const auto feelLevel = [](const OwnedItem& owned) { return owned.item.PetData->FeelLevel; };
    // Builds a pick for items of one family whose colour equals the row's value exactly; a higher
    // colour does not count.
    const auto ofColor = [v](bool (*family)(const OwnedItem&)) {
        return [v, family](const OwnedItem& owned) { return family(owned) && owned.row.Color == v; };
    };
    // A reference into the record: each assignment below stores the result at once, and a case
    // that assigns nothing keeps the earlier value.
    int& value = quest.Value;
    using QT = QuestManager::QuestType;
    switch (static_cast<QT>(row->Type)) {
    case QT::GetPet:
        value = Count(account, &IsPet);
        break;
    case QT::MaxFightValue:
        value = account.GetAccountMaxFightValue();
        break;
    case QT::StageStar_Easy:
        value = SceneStars(account, {"1"});
        break;
    case QT::StageStar_Normal:
        value = SceneStars(account, {"2"});
        break;
    case QT::StageStar_Hard:
        value = SceneStars(account, {"3"});
        break;
    case QT::StageStar_All:
        value = SceneStars(account, {"1", "2", "3"});
        break;
    case QT::PetDrama:
        value = StarredScenesOfType(account, "7");
        break;
    // Here the row's value is a scene id, and the result is a flag: 1 once that scene has a star,
    // else 0.
    case QT::StageProgress: {
        const auto scene = account.GetSceneData(std::to_string(v));
        value = scene && scene->Star() > 0 ? 1 : 0;
        break;
    }
    // Reads the level on the item itself, so the row test is enough and no PetData is needed.
    case QT::PetMaxLevel:
        value = Max(account, &IsPetRow, level);
        break;
    case QT::PetFeelLevel:
        value = Max(account, &IsPet, feelLevel);
        break;
    case QT::PetTotalLevel:
        value = Sum(account, &IsPet, feelLevel);
        break;
    // The row's value is the lowest Class that counts: with 3, pets of Class 3 and 4 both count
    // and one of Class 2 does not.
    case QT::PetColorCount:
        value = Count(account, [v](const OwnedItem& owned) { return IsPet(owned) && owned.item.PetData->Class >= v; });
        break;
    // The order of the test matters: IsPet must hold before feelLevel reads PetData.
    case QT::PetLevelCount:
        value = Count(account, [&](const OwnedItem& owned) { return IsPet(owned) && feelLevel(owned) >= v; });
        break;
    case QT::SkillCount_Total:
        value = Skills(account, [](int n, const SkillData&) { return n + 1; });
        break;
    case QT::SkillLevel_Total:
        value = Skills(account, [](int n, const SkillData& s) { return n + s.Level; });
        break;
    case QT::SkillLevel_Max:
        value = Skills(account, [](int n, const SkillData& s) { return std::max(n, s.Level); });
        break;
    case QT::EquipLevel_Max:
        value = Max(account, &IsPiece, pieceLevel);
        break;
    case QT::EquipLevel_Total:
        value = Sum(account, &IsPiece, pieceLevel);
        break;
    // The row's value selects the equipment part, and the result is the highest level among pieces
    // of that part, or 0 with none.
    case QT::EquipLevel_Part:
        value = Max(
            account, [v](const OwnedItem& owned) { return IsPiece(owned) && owned.row.EQUIP_PART == v; }, pieceLevel);
        break;
    case QT::EquipLevel_Color:
        value = Max(account, ofColor(&IsPiece), pieceLevel);
        break;
    case QT::EquipColorCount:
        value = Count(account, ofColor(&IsPieceRow));
        break;
    case QT::EquipQualityCount:
    case QT::WeaponQualityCount:
        value = Count(account, [](const OwnedItem& owned) { return IsPieceRow(owned) && owned.row.Color > 2; });
        break;
    case QT::FashionEquipCount:
        value = Count(account, [](const OwnedItem& owned) { return owned.row.IsFashion(); });
        break;
    // The row's value is a minimum colour here, unlike the exact match of ofColor.
    case QT::ExclusiveEquipCount:
        value = ExclusivePieces(account, v);
        break;
    case QT::RunePurpleCount:
        value = Count(account, [](const OwnedItem& owned) { return IsRuneRow(owned) && owned.row.Color > 2; });
        break;
    case QT::RuneMaxLevel:
        value = Max(account, &IsRune, runeLevel);
        break;
    case QT::RuneLevelCount:
        value = Count(account, [&](const OwnedItem& owned) { return IsRune(owned) && runeLevel(owned) >= v; });
        break;
    case QT::RuneEquipCount:
        value = Count(account,
                      [](const OwnedItem& owned) { return owned.item.RuneData && !owned.item.EquipRoleID.empty(); });
        break;
    case QT::RuneColorLevel:
        value = Max(account, ofColor(&IsRune), runeLevel);
        break;
    case QT::RuneSetColorCount:
        value = CompleteRuneSets(account, v);
        break;
    case QT::HeroLevelCount:
        value = Roles(account, [v](const RoleData& role) { return role.Level >= v; });
        break;
    // Compares the stored Class directly, without the 1 that RoleStar adds.
    case QT::HeroStarCount:
        value = Roles(account, [v](const RoleData& role) { return role.Class >= v; });
        break;
    case QT::RoleLevel: {
        const auto role = RoleOfStaticId(account, v);
        value = role ? role->Level : 0;
        break;
    }
    // Adding 1 keeps an owned role of Class 0, which gives 1, apart from a role the account does
    // not own, which gives 0.
    case QT::RoleStar: {
        const auto role = RoleOfStaticId(account, v);
        value = role ? role->Class + 1 : 0;
        break;
    }
    case QT::RoleDateLevel: {
        const auto role = RoleOfStaticId(account, v);
        value = role ? role->DateLevel : 0;
        break;
    }
    // Missing account info counts as having no guild.
    case QT::GuildActive:
        value = account.Info && !account.Info->Guild.empty() ? 1 : 0;
        break;
    case QT::Level: {
        const auto now = account.NowLevel();
        value = now ? now->Level : 0;
        break;
    }
    // Without check-in data the answer is unknown, so the stored value stays instead of dropping
    // to 0.
    case QT::GuildSignIn:
        if (account.GuildCheckinData) value = account.GuildCheckinData->Checkined ? 1 : 0;
        break;
    // An empty friend list returns no number, and the stored value stays. A filled list overwrites
    // it, even with 0.
    case QT::SendEnergy:
        if (const auto gifted = SocialFriendsGiftedToday(account)) value = *gifted;
        break;
    default:
        break;
    }
    return value;
}

// Returns nothing for an empty list and a number otherwise, so the caller can tell "no friends to
// look at" from "nobody gifted today".
std::optional<int> QuestValues::SocialFriendsGiftedToday(const AccountData& account) {
    if (account.Friends.empty()) return std::nullopt;
    // Today is taken once before the loop, so every friend is compared with the same day even if
    // midnight passes. The match is on the day number, not on 24 hours elapsed: a gift from late
    // yesterday no longer counts just after the day changes.
    const std::int64_t today = TimeHelper::GetDays(TimeHelper::NowTime());
    int n = 0;
    for (const auto& friendData : account.Friends)
        if (friendData && friendData->FriendInfo && TimeHelper::GetDays(friendData->FriendInfo->LastGift) == today) ++n;
    return n;
}

} // namespace Game
