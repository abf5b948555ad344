/*
 * Turns the text of the scene table into shared row objects and answers queries about them. The
 * rows live in one table behind a local function, which has to be filled before a query can find
 * anything. The queries by type, chapter, activity or pet scan the rows in table order, while the
 * lookup by id goes to the table's own index. Columns stay as text in the row and are decoded on
 * demand, some into caches kept in the row. The fixed, newcomer and skill-test rows are held
 * outside the table, so emptying the table has to drop them as well.
 */
#include "progression/data/SceneStaticData.h"

#include <algorithm>
#include <charconv>

#include "activities/data/ActivityStaticData.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "content/StaticTable.h"
#include "core/MathHelper.h"
#include "core/RunState.h"
#include "core/VersionControlManager.h"
#include "engine/base/Log.h"
#include "items/data/DropMainStaticData.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneData.h"
#include "rooms/data/MatchRoomSizes.h"

namespace Game {

// The fields stand in the order of the class declaration. The caches built from them are left out,
// so they are not part of the record.
ENG_RECORD_DEFINE(SceneStaticData, ENG_FIELD(ID), ENG_FIELD(ClassID), ENG_FIELD(GroupID), ENG_FIELD(Name),
                  ENG_FIELD(Description), ENG_FIELD(BossPicture), ENG_FIELD(BgPicture), ENG_FIELD(MinFightValue),
                  ENG_FIELD(FightValue), ENG_FIELD(PeopleCan), ENG_FIELD(LevelName), ENG_FIELD(LevelDesign),
                  ENG_FIELD(RandomLevelDesigns), ENG_FIELD(SceneType), ENG_FIELD(BossID), ENG_FIELD(BossHP),
                  ENG_FIELD(LimitTime), ENG_FIELD(CanAutoFight), ENG_FIELD(IsAllCharacter), ENG_FIELD(GuildPoint),
                  ENG_FIELD(BOSSIcon), ENG_FIELD(BossType), ENG_FIELD(RecommendRole), ENG_FIELD(DefaultOpen),
                  ENG_FIELD(Energy), ENG_FIELD(PetLoveGained), ENG_FIELD(HeroExpGained), ENG_FIELD(PassCardDrop),
                  ENG_FIELD(CanPassCard), ENG_FIELD(CanUseDoubleItem), ENG_FIELD(CanContinue), ENG_FIELD(MinLevel),
                  ENG_FIELD(MaxLevel), ENG_FIELD(CanReStart), ENG_FIELD(NextID), ENG_FIELD(FirstPassDropID),
                  ENG_FIELD(ProtectionItem), ENG_FIELD(ProtectionSetting), ENG_FIELD(OneStarDropID),
                  ENG_FIELD(TwoStarDropID), ENG_FIELD(ThreeStarDropID), ENG_FIELD(ReviveCost), ENG_FIELD(ReviveCount),
                  ENG_FIELD(DropID), ENG_FIELD(NoCountDrop), ENG_FIELD(PassLimit), ENG_FIELD(ResetCost),
                  ENG_FIELD(RoleOpenID), ENG_FIELD(DisableRoleID), ENG_FIELD(PetID), ENG_FIELD(PetLevel),
                  ENG_FIELD(Activity), ENG_FIELD(ShowSkillList), ENG_FIELD(EndGameUIText), ENG_FIELD(VERSION_SWITCH),
                  ENG_FIELD(ActivityATK1), ENG_FIELD(ActivityATK1Tag), ENG_FIELD(ActivityATK2),
                  ENG_FIELD(ActivityATK2Tag), ENG_FIELD(WeaponATK), ENG_FIELD(WeaponATKTag),
                  ENG_FIELD(ActivityBouns200), ENG_FIELD(ActivityBouns100))

namespace {

using Rows = std::vector<std::shared_ptr<SceneStaticData>>;

// A whole decimal integer, else none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Reaching the end is required, so "12a" gives none rather than 12. A leading space, a plus
    // sign or a number outside the range of int gives none too; "-5" is accepted.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Text that is not a number becomes 0, which callers cannot tell from a real "0".
int IntOf(std::string_view text) {
    return ParseInt(text).value_or(0);
}

// Splitting an empty column gives one empty item; dropping it turns such a column into an empty
// list. The other items keep their order.
std::vector<std::string> NonEmpty(std::vector<std::string> items) {
    items.erase(std::remove(items.begin(), items.end(), std::string()), items.end());
    return items;
}

// Tests the column before splitting, since the split alone would turn an empty column into a list
// with one empty item.
std::optional<std::vector<std::string>> ListOrNone(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return DataTable::SplitList(text);
}

// The cached newcomer and skill-test rows.
std::shared_ptr<SceneStaticData>& CachedNewbie() {
    // Handed out by reference so that the accessor can fill it and Clear can reset it.
    static std::shared_ptr<SceneStaticData> row;
    return row;
}
std::shared_ptr<SceneStaticData>& CachedSkillTest() {
    static std::shared_ptr<SceneStaticData> row;
    return row;
}

// Keyed by ID; a repeated id replaces the earlier row in its place.
StaticTable<SceneStaticData>& Table() {
    // Built at first use, so the table does not depend on the order in which static objects of
    // other sources are initialized.
    static StaticTable<SceneStaticData> table{std::string(SceneStaticData::TableName)};
    return table;
}

// The first match in table order wins; null when the type has no row.
std::shared_ptr<SceneStaticData> FirstOfType(const Rows& rows, SceneStaticData::eType type) {
    for (const auto& row : rows)
        if (row->Type() == type) return row;
    return nullptr;
}

// The result shares the rows with the table instead of copying them, and keeps table order. A
// change made through a result is therefore seen by all holders of the row.
template <class Keep> Rows Filter(const Rows& rows, Keep keep) {
    Rows out;
    for (const auto& row : rows)
        if (keep(*row)) out.push_back(row);
    return out;
}

template <class Keep> std::vector<std::string> IdsOf(const Rows& rows, Keep keep) {
    std::vector<std::string> out;
    for (const auto& row : rows)
        if (keep(*row)) out.push_back(row->ID);
    return out;
}

} // namespace

const Rows& SceneStaticData::Rows() {
    return Table().Rows();
}

// ---- per-row values ----

SceneStaticData::eType SceneStaticData::Type() const {
    // Parsed anew at each call, so the correction of SceneType during the fill takes effect at
    // once. A number without an enumerator still converts and simply equals none of the named
    // types.
    return static_cast<eType>(IntOf(SceneType));
}

const std::vector<std::string>& SceneStaticData::VersionList() const {
    // Built on the first call and kept, so a later change of VERSION_SWITCH is not noticed. The
    // const method writes the cache without a lock and relies on the rows being read on one
    // thread.
    if (!versionList_) {
        versionList_ = DataTable::SplitList(VERSION_SWITCH);
        // An empty first item stands for a column without switches; without this step the version
        // check would be asked about a switch with an empty name.
        if (versionList_->front().empty()) versionList_->clear();
    }
    return *versionList_;
}

// A chapter id that is not a number reads as 0, so compare ClassID itself where ids may be text.
int SceneStaticData::IntClassID() const {
    return IntOf(ClassID);
}

int SceneStaticData::IntID() const {
    return IntOf(ID);
}

int SceneStaticData::IntGroupID() const {
    return IntOf(GroupID);
}

std::string SceneStaticData::SceneName() const {
    return LocalizationText::Get(Name);
}

std::string SceneStaticData::SceneDesc() const {
    return LocalizationText::Get(Description);
}

// Inside the class the plain name means this method, so the class of the same name needs the
// Game:: prefix.
std::shared_ptr<ActivityStaticData> SceneStaticData::ActivityStaticData() const {
    return Activity.empty() ? nullptr : Game::ActivityStaticData::GetStaticData(Activity);
}

std::vector<std::string> SceneStaticData::GetRandomLevelDesigns() const {
    return DataTable::SplitList(RandomLevelDesigns);
}

std::string SceneStaticData::RandomLevelDesign() const {
    if (!LevelDesign.empty()) return LevelDesign;
    if (RandomLevelDesigns.empty()) return {};
    const auto designs = GetRandomLevelDesigns();
    // Relies on RandomInt leaving out its upper bound: with three designs the index has to be 0, 1
    // or 2.
    return designs[static_cast<std::size_t>(MathHelper::RandomInt(0, static_cast<int>(designs.size())))];
}

const std::vector<AttributeStaticData::Element>& SceneStaticData::BossTypeList() {
    if (!bossTypes_) {
        // The default is written into the column itself, which is why the method is not const. A
        // story row with an empty column keeps it and gets one element, All; another row gets
        // Physical. "9-11" gives Light and Fire.
        if (BossType.empty() && !IsStory()) BossType = "8";
        bossTypes_.emplace();
        for (const auto& item : DataTable::SplitList(BossType))
            bossTypes_->push_back(GetType(item));
    }
    return *bossTypes_;
}

// Levels 5 and 5 give "5"; levels 5 and 8 give "5 - 8".
std::string SceneStaticData::RecommendLevel() const {
    if (MaxLevel == MinLevel) return std::to_string(MaxLevel);
    return std::to_string(MinLevel) + " - " + std::to_string(MaxLevel);
}

std::vector<std::string> SceneStaticData::NextIDs() const {
    return DataTable::SplitList(NextID);
}

// Empty items are kept here and in DropIDs, so an empty column gives one empty id that callers
// have to expect. The reference points into the row and is valid only while the row is held.
const std::vector<std::string>& SceneStaticData::FirstPassDropIDs() const {
    if (!firstPassDropIds_) firstPassDropIds_ = DataTable::SplitList(FirstPassDropID);
    return *firstPassDropIds_;
}

const std::vector<std::string>& SceneStaticData::DropIDs() const {
    if (!dropIds_) dropIds_ = DataTable::SplitList(DropID);
    return *dropIds_;
}

const std::vector<std::string>& SceneStaticData::ProtectionSettingList() const {
    if (!protectionSettings_) protectionSettings_ = NonEmpty(DataTable::SplitList(ProtectionSetting));
    return *protectionSettings_;
}

// An empty column gives one empty id, so ask CreateRole whether roles are set rather than testing
// this list for emptiness.
std::vector<std::string> SceneStaticData::RoleOpenIDs() const {
    return DataTable::SplitList(RoleOpenID);
}

std::vector<std::string> SceneStaticData::DisableRoleIDs() const {
    return NonEmpty(DataTable::SplitList(DisableRoleID));
}

std::optional<std::vector<std::string>> SceneStaticData::ActivityATK1TagList() const {
    return ListOrNone(ActivityATK1Tag);
}

std::optional<std::vector<std::string>> SceneStaticData::ActivityATK2TagList() const {
    return ListOrNone(ActivityATK2Tag);
}

std::optional<std::vector<std::string>> SceneStaticData::ActivityBouns200List() const {
    return ListOrNone(ActivityBouns200);
}

std::optional<std::vector<std::string>> SceneStaticData::ActivityBouns100List() const {
    return ListOrNone(ActivityBouns100);
}

std::string SceneStaticData::CheckTags(std::string_view inRoleTags) const {
    if (inRoleTags.empty()) return ZeroBonusIconPath;
    const auto roleTags = GetTagSet(inRoleTags);
    const auto anyIn = [&roleTags](const std::set<std::string>& tags) {
        return std::any_of(roleTags.begin(), roleTags.end(), [&tags](const auto& tag) { return tags.count(tag) != 0; });
    };
    // The first tag column is tested first, so the higher bonus wins when both match. A role "A-B"
    // against "B" in the first column and "A" in the second gets the 200 picture. Tags match as
    // whole items, not as parts of a longer tag.
    if (anyIn(GetTagSet(ActivityATK1Tag))) return TwoHundredBonusIconPath;
    if (anyIn(GetTagSet(ActivityATK2Tag))) return HundredBonusIconPath;
    return ZeroBonusIconPath;
}

// This and CreateRoomEnergy split the same column by scene type, so at most one of them is not 0
// for a row. The value is the group of cost rows, not an amount of energy.
int SceneStaticData::EndGameEnergy() const {
    return Type() == eType::CoopBattle || Type() == eType::GuildBoss ? 0 : Energy;
}

int SceneStaticData::CreateRoomEnergy() const {
    return Type() == eType::CoopBattle || Type() == eType::GuildBoss ? Energy : 0;
}

std::vector<int> SceneStaticData::ResetPrices() const {
    std::vector<int> prices;
    for (const auto& part : DataTable::SplitList(ResetCost, '-')) {
        try {
            // stoi throws on text without a leading number and on one too large for int; the catch
            // drops that item alone. "10-x-40" gives 10 and 40, while "20x" still reads as 20.
            prices.push_back(std::stoi(part));
        } catch (...) {
            eng::log::Warning("scene {}: reset price \"{}\" is not a number", ID, part);
        }
    }
    return prices;
}

int SceneStaticData::GetEnergy(const SceneData* theSceneData, int inPlayerCount) const {
    if (EndGameEnergy() < 1) return 0;
    // The cost rows are numbered by entry, starting at 1: a record with two entries today asks for
    // entry 3, and no record asks for entry 1. Types charged at room creation have left above with
    // 0.
    return GetEnergy(EndGameEnergy(), theSceneData ? theSceneData->ToDayTimes + 1 : 1, inPlayerCount);
}

// A group and entry without a cost row count as free.
int SceneStaticData::GetEnergy(int inID, int inTimes, int inPlayerCount) {
    const auto row = EnergyCostStaticData::GetStaticData(inID, inTimes);
    return row ? row->GetCostByPlayerCount(inPlayerCount) : 0;
}

std::shared_ptr<EnergyCostStaticData> SceneStaticData::GetCost(const SceneData* theSceneData) const {
    if (EndGameEnergy() < 1) return nullptr;
    // Must use the same entry number as GetEnergy, or the row shown would not match the energy
    // computed there.
    return EnergyCostStaticData::GetStaticData(EndGameEnergy(), theSceneData ? theSceneData->ToDayTimes + 1 : 1);
}

int SceneStaticData::PlayerCount() const {
    if (Type() == eType::KingFight) return MatchRoomSizes::PVPCount;
    if (Type() == eType::PVP1V1) return 2;
    const auto activity = ActivityStaticData();
    // The abyss is tested apart from the activity because an abyss stage is for one player even if
    // its activity has CanPVE set.
    if (IsAbyss() || !activity || !activity->CanPVE) return 1;
    return MatchRoomSizes::PVECount;
}

std::pair<std::optional<std::string>, int> SceneStaticData::GetStarItem(int inStar,
                                                                        std::string_view inVersionInfo) const {
    // The star count selects one column and does not add the lower ones: 3 rolls the three-star
    // drop only.
    const std::string* drops = inStar == 3   ? &ThreeStarDropID
                               : inStar == 2 ? &TwoStarDropID
                               : inStar == 1 ? &OneStarDropID
                                             : nullptr;
    if (!drops) return {std::nullopt, 0};
    const auto merged =
        DropMainStaticData::GetMergeData(DropMainStaticData::RandDropData(*drops, inVersionInfo, nullptr));
    if (merged.empty()) return {std::nullopt, 0};
    // Only the first merged line is returned, even when the roll gives several items.
    return {merged.front().first, merged.front().second};
}

// Types other than the two named here, AIPVP among them, are logged as "PVE".
std::string SceneStaticData::LogTypeName() const {
    if (Type() == eType::KingFight) return "PVP";
    if (Type() == eType::PVP1V1) return "PVP1V1";
    return "PVE";
}

// ---- predicates ----

bool SceneStaticData::IsNormalBattle() const {
    // The test uses the enum's numbers: 1 to 4 are Normal, Elite, Purgatory and Story. Renumbering
    // the enum changes the result here and in IsAdventure, which adds the side stories at 101 to
    // 103.
    const int type = static_cast<int>(Type());
    return type >= 1 && type <= 4;
}

bool SceneStaticData::IsAdventure() const {
    const int type = static_cast<int>(Type());
    return (type >= 1 && type <= 4) || (type >= 101 && type <= 103);
}

bool SceneStaticData::IsStory() const {
    return Type() == eType::Story || Type() == eType::PetStory;
}

// Differs from IsNormalBattle by leaving out Story and adding Trial.
bool SceneStaticData::CanUseFriend() const {
    const eType type = Type();
    return type == eType::Normal || type == eType::Elite || type == eType::Purgatory || type == eType::Trial;
}

bool SceneStaticData::IsPVE() const {
    const auto activity = ActivityStaticData();
    return activity && activity->CanPVE;
}

bool SceneStaticData::IsAbyss() const {
    // The abyss layers' rows have no activity (the layer lookup takes only such rows): their type says it.
    if (Type() == eType::Abyss) return true;
    const auto activity = ActivityStaticData();
    return activity && activity->Type == "Abyss";
}

// The activity row decides here, while the energy methods test the scene type GuildBoss; the two
// are separate conditions.
bool SceneStaticData::IsGuildBoss() const {
    const auto activity = ActivityStaticData();
    return activity && activity->Type == Game::ActivityStaticData::GuildBossType;
}

bool SceneStaticData::IsPVEBoss() const {
    const auto activity = ActivityStaticData();
    return activity && activity->Type == "NetPVE";
}

bool SceneStaticData::CanNextStage() const {
    const auto activity = ActivityStaticData();
    // A stage without an activity allows the next stage, so a missing activity row gives true
    // here.
    if (!activity) return true;
    return activity->Type != "Gboss" && activity->Type != "Element" && activity->Type != "NetPVE";
}

// ---- the table ----

void SceneStaticData::InitStaticData(std::string_view inDataText, bool IsFouce) {
    // A fill that leaves no rows does not block the next call, since the table is still empty
    // then.
    if (!Table().Empty() && !IsFouce) return;
    // Has to come before the fill: the callback sets a fixed scene only when a row of its type
    // turns up, so an old one would otherwise remain.
    Clear();
    Table().Fill(inDataText, true, [](const std::shared_ptr<SceneStaticData>& row) {
        // Has to run before the switch, which reads the type. Unreadable text would otherwise
        // count as type 0, None, instead of 1, Normal.
        if (!ParseInt(row->SceneType)) {
            eng::log::Error("SCENE row {}: scene type \"{}\" is not a number; read as 1", row->ID, row->SceneType);
            row->SceneType = "1";
        }
        switch (row->Type()) {
        case eType::KingFight:
            PVPSceneStaticData = row;
            break;
        case eType::AIPVP:
            AIPVPSceneStaticData = row;
            break;
        case eType::PVP1V1:
            PVP1V1SceneStaticData = row;
            break;
        default:
            break;
        }
    });
}

// Only the table's own references are dropped; a row that someone else still holds stays alive
// until released.
void SceneStaticData::Clear() {
    Table().Clear();
    PVPSceneStaticData.reset();
    AIPVPSceneStaticData.reset();
    PVP1V1SceneStaticData.reset();
    CachedNewbie().reset();
    CachedSkillTest().reset();
}

namespace {
// The rows belong to the run: a new run (RunState) starts without them.
[[maybe_unused]] const bool kSceneStaticDataEndsWithTheRun = RunState::AtNewRun(nullptr, &SceneStaticData::Clear);
} // namespace

bool SceneStaticData::IsActive(const SceneStaticData& row, std::string_view inVersionInfo) {
    return VersionControlManager::IsVersionActive(inVersionInfo, std::span<const std::string>(row.VersionList()));
}

std::shared_ptr<SceneStaticData> SceneStaticData::GetStaticData(std::string_view inID,
                                                                const VersionControlManager* inVersionManager) {
    if (inID.empty()) return nullptr;
    const auto row = Table().Find(inID);
    if (row == nullptr) return nullptr;
    // Without a manager the switches are not looked at, so a row that is switched off is still
    // found.
    if (inVersionManager && !inVersionManager->IsVersionActive(std::span<const std::string>(row->VersionList())))
        return nullptr;
    return row;
}

Rows SceneStaticData::GetStaticDataByType(std::span<const eType> inTypes, std::string_view inVersionInfo) {
    return Filter(Rows(), [&](const SceneStaticData& row) {
        // The outcome follows table order, not the order of inTypes, and a type listed twice does
        // not repeat its rows. An empty inTypes gives no rows.
        return std::find(inTypes.begin(), inTypes.end(), row.Type()) != inTypes.end() && IsActive(row, inVersionInfo);
    });
}

Rows SceneStaticData::GetStaticDataByType(eType inType, std::string_view inVersionInfo) {
    // The span points at the parameter, which is enough because the result holds rows and nothing
    // of the span.
    return GetStaticDataByType(std::span<const eType>(&inType, 1), inVersionInfo);
}

Rows SceneStaticData::GetStaticDataByClassID(std::string_view inClassID, eType inType, std::string_view inVersionInfo) {
    return Filter(Rows(), [&](const SceneStaticData& row) {
        const bool typeMatches = row.Type() == inType || (inType == eType::Normal && row.Type() == eType::Story);
        return typeMatches && row.ClassID == inClassID && row.Activity.empty() && IsActive(row, inVersionInfo);
    });
}

// Three stars per row. Asking for Normal brings the Story rows along, and they carry no stars: ten
// Normal and two Story rows give 30.
int SceneStaticData::GetClassTotalStar(std::string_view inClassID, eType inType, std::string_view inVersionInfo) {
    int stars = 0;
    for (const auto& row : GetStaticDataByClassID(inClassID, inType, inVersionInfo))
        if (row->Type() != eType::Story) stars += 3;
    return stars;
}

Rows SceneStaticData::GetStaticDataByActivity(std::string_view inActivity, std::string_view inVersionInfo) {
    auto out = Filter(Rows(), [&](const SceneStaticData& row) {
        // An empty inActivity selects the rows without an activity, not every row.
        return row.Activity == inActivity && (inVersionInfo.empty() || IsActive(row, inVersionInfo));
    });
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->MinLevel < b->MinLevel; });
    return out;
}

std::vector<std::string> SceneStaticData::GetClassIDList(eType inType, std::string_view inVersionInfo) {
    std::vector<std::string> out;
    for (const auto& row : Rows()) {
        // "0" is the default of ClassID and means no chapter. The type has to match exactly, so a
        // chapter with Story rows alone is not listed under Normal.
        if (row->Type() != inType || row->ClassID.empty() || row->ClassID == "0" || !IsActive(*row, inVersionInfo))
            continue;
        // Each chapter is listed once, at the place of its first matching row.
        if (std::find(out.begin(), out.end(), row->ClassID) == out.end()) out.push_back(row->ClassID);
    }
    return out;
}

std::shared_ptr<SceneStaticData> SceneStaticData::S1_0_StaticData() {
    auto& cached = CachedNewbie();
    // A failed search leaves the cache null, so the next call scans again. Clear resets the cache,
    // otherwise a row of the old table would be returned after a refill.
    if (!cached) cached = FirstOfType(Rows(), eType::Newbie);
    return cached;
}

std::shared_ptr<SceneStaticData> SceneStaticData::TestSkillStaticData() {
    auto& cached = CachedSkillTest();
    if (!cached) cached = FirstOfType(Rows(), eType::SkillTest);
    return cached;
}

Rows SceneStaticData::GetUnlimitedTowerDataList(std::string_view inVersionInfo) {
    return GetStaticDataByType(eType::UnlimitedTower, inVersionInfo);
}

Rows SceneStaticData::GetActivityUnlimitedTowerDataList(std::string_view inVersionInfo) {
    return GetStaticDataByType(eType::ActivityTower, inVersionInfo);
}

// An empty inActivity gives the ids of all rows, unlike GetStaticDataByActivity. The version
// switches are not checked.
std::vector<std::string> SceneStaticData::GetStageIDsByActivity(std::string_view inActivity) {
    return IdsOf(Rows(), [&](const SceneStaticData& row) { return inActivity.empty() || row.Activity == inActivity; });
}

std::vector<std::string> SceneStaticData::GetPVESceneIDs(std::string_view inGroup) {
    return IdsOf(
        Rows(), [&](const SceneStaticData& row) { return row.IsPVE() && (inGroup.empty() || row.GroupID == inGroup); });
}

// Each filter can be turned off: an empty group takes every group, and a layer below 1 takes every
// floor. The layer is compared with ClassID read as a number.
std::vector<std::string> SceneStaticData::GetDayTrialSceneIDs(std::string_view inGroup, int inLayer) {
    return IdsOf(Rows(), [&](const SceneStaticData& row) {
        return row.Type() == eType::Trial && (inGroup.empty() || row.GroupID == inGroup) &&
               (inLayer < 1 || row.IntClassID() == inLayer);
    });
}

Rows SceneStaticData::GetDefaultOpenList() {
    return Filter(Rows(), [](const SceneStaticData& row) { return row.DefaultOpen; });
}

// An empty inPetID matches the rows that have no pet.
Rows SceneStaticData::GetStaticDataByPetID(std::string_view inPetID) {
    return Filter(Rows(), [&](const SceneStaticData& row) { return row.PetID == inPetID; });
}

std::vector<std::string> SceneStaticData::GetStageListByActivity(std::span<const std::string> inActivityID,
                                                                 std::string_view inClassID) {
    std::vector<std::string> out;
    int minLevel = 0;
    for (const auto& row : Rows()) {
        if (row->ClassID != inClassID ||
            std::find(inActivityID.begin(), inActivityID.end(), row->Activity) == inActivityID.end())
            continue;
        out.push_back(row->ID);
        minLevel = row->MinLevel;
    }
    // The first item is a level, not an id, so callers must split it off. Matching stages "a" at
    // level 10 and "b" at level 20 give "20", "a", "b"; no match gives just "0".
    out.insert(out.begin(), std::to_string(minLevel));
    return out;
}

std::set<std::string> SceneStaticData::GetTagSet(std::string_view inTags) {
    // Without this an empty column would become a set holding one empty tag, which could match an
    // empty tag in another set.
    if (inTags.empty()) return {};
    const auto items = DataTable::SplitList(inTags);
    return {items.begin(), items.end()};
}

// Compares the exact text, so "08" or an empty item gives All. "12" is Water here, though
// BossAtrType calls that number Ice.
AttributeStaticData::Element SceneStaticData::GetType(std::string_view TYPE) {
    using Element = AttributeStaticData::Element;
    if (TYPE == "8") return Element::Physical;
    if (TYPE == "9") return Element::Light;
    if (TYPE == "10") return Element::Dark;
    if (TYPE == "11") return Element::Fire;
    if (TYPE == "12") return Element::Water;
    if (TYPE == "13") return Element::Thunder;
    if (TYPE == "14") return Element::Wind;
    return Element::All;
}

} // namespace Game

namespace Game {

std::shared_ptr<SceneStaticData> SceneData::StaticData() {
    // A failed lookup is not kept and is tried again at the next call. A found row stays for the
    // life of the record, even if SceneID changes or the table is refilled.
    if (!staticData_) staticData_ = SceneStaticData::GetStaticData(SceneID);
    return staticData_;
}

} // namespace Game
