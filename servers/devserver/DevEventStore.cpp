/*
 * Answers the demo events' table, record and claim routes from in-memory seeds keyed by family
 * name. A request copies its family's seed under a mutex, so handlers work on private data while
 * SetSeed may replace the original. Table routes add an id and a window counted from now; record
 * routes return what the account has stored, or the seed's record when it has stored none. A claim
 * checks its conditions, hands out the items and writes the changed record into the account's
 * businessEvents text. Seeds are read per request, so a new seed takes effect without registering
 * the routes again. Scope snapshots the seeds and puts them back when it ends.
 */
#include "devserver/DevEventStore.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include <nlohmann/json.hpp>

#include "activities/BusinessActivityManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/data/GrowthPlanStaticData.h"
#include "activities/data/RewardItems.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "devserver/DevEventSeeds.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevJsonRecord.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "events/AddGoldContinueManager.h"
#include "events/AddGoldRankManager.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/AddGoldSingleTargetEvent.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// One family's seed: the table's own members, its window in days from the game clock's now, a new account's
// record.
struct DevEventSeed {
    // The defaults describe a running event, from one day ago until 30 days ahead. A family that
    // has no seed gets exactly these values from SeedCopy, with an empty table and an empty
    // record.
    ordered_json table = ordered_json::object();
    double startDays = -1;
    double endDays = 30;
    ordered_json record = ordered_json::object();
};

// Turns the seed document into a map by family. Members left out of an entry get the same defaults
// as DevEventSeed's own, but each entry must itself be an object, since value() throws on other
// JSON types.
std::map<std::string, DevEventSeed> ReadSeeds(const ordered_json& seeds) {
    std::map<std::string, DevEventSeed> read;
    // The defaults are written -1.0 and 30.0 because value() returns the type of its default: with
    // an int default, a seeded 0.5 days would be cut to 0.
    for (auto it = seeds.begin(); it != seeds.end(); ++it)
        read[it.key()] =
            DevEventSeed{it.value().value("table", ordered_json::object()), it.value().value("startDays", -1.0),
                         it.value().value("endDays", 30.0), it.value().value("record", ordered_json::object())};
    return read;
}

} // namespace

// Defined between two unnamed namespaces: it belongs to a member class of DevEventStore, so it
// cannot sit inside one, and it needs DevEventSeed, which is visible in this source only.
struct DevEventStore::Scope::Saved {
    std::map<std::string, DevEventSeed> seeds;
};

namespace {

// Each name serves as the seed key, as the key of the account's stored record and, for many
// routes, as the route prefix. Changing one detaches the records that accounts already stored
// under the old name.
constexpr const char* kA = "AddGoldReward_A_Handler";
constexpr const char* kB = "AddGoldReward_B_Handler";
constexpr const char* kC = "AddGoldReward_C_Handler";
constexpr const char* kStep = "AddGoldReward_Step_Handler";
constexpr const char* kContinue = "AddGoldContinueHandler";
constexpr const char* kRank = "AddGoldRankHandler";
constexpr const char* kDouble = "DoubleAddGoldHandler";
constexpr const char* kDoubleAllLife = "DoubleAddGold_AllLife_Handler";
constexpr const char* kCostGold = "CostGoldRewardHandler";
constexpr const char* kNewAccountCostGold = "NewAccountCostGoldRewardHandler";
constexpr const char* kFirstAddGold = "FirstAddGoldHandler";
constexpr const char* kGrowthPlan = "GrowthPlanHandler";

// Guards the map returned by Seeds(). The mutex is not recursive, so code that holds it must not
// call SeedCopy or anything that does, such as SeedTable or SeedOpen.
std::mutex& SeedMutex() {
    static std::mutex mutex;
    return mutex;
}

// The caller must hold SeedMutex for as long as it uses the reference. The demo seeds are loaded
// on the first call, and later changes through the reference stay until they are replaced or a
// Scope ends.
std::map<std::string, DevEventSeed>& Seeds() {
    static std::map<std::string, DevEventSeed> seeds = ReadSeeds(DemoEventSeeds());
    return seeds;
}

// Returns a copy, so the lock is released before the caller starts working. An unknown family is
// no error here: it yields the default seed, which counts as open but has an empty table.
DevEventSeed SeedCopy(const std::string& family) {
    std::lock_guard lock(SeedMutex());
    const auto found = Seeds().find(family);
    return found == Seeds().end() ? DevEventSeed{} : found->second;
}

// The id comes from the seed's own "_id" when that is a string, else it is the family name plus
// "-DEMO". The table routes and the record checks both go through here, so the id a client is
// shown is the id that is later compared.
std::string TableId(const std::string& family, const ordered_json& table) {
    const auto id = table.find("_id");
    return id != table.end() && id->is_string() ? id->get<std::string>() : family + "-DEMO";
}

// The seed's table with its id and its window on the game clock's now.
ordered_json ServedTable(const std::string& family, const DevEventSeed& seed) {
    // ordered_json keeps insertion order, so the id and the window come first in the reply, ahead
    // of the seed's members.
    ordered_json table = ordered_json::object();
    table["_id"] = TableId(family, seed.table);
    // The clock is read once for both ends, and again on each request. The window therefore moves
    // along with time: a seed from -1 to 30 days is served as ending 30 days ahead whenever it is
    // asked for.
    const eng::DateTime now = Game::TimeHelper::NowTime();
    table["StartTime"] = now.AddDays(seed.startDays).ToString("yyyy/M/d H:m:s");
    table["EndTime"] = now.AddDays(seed.endDays).ToString("yyyy/M/d H:m:s");
    // "_id" is skipped because TableId has already settled it, and copying it would bring back a
    // value that is not a string. Other members are copied last, so a seed that holds its own
    // "StartTime" or "EndTime" overrides the computed one.
    for (auto it = seed.table.begin(); it != seed.table.end(); ++it)
        if (it.key() != "_id") table[it.key()] = it.value();
    return table;
}

// Needs no clock because both ends are offsets from now. Both comparisons are strict: -1 and 30 is
// open, -20 and -10 has ended, 1 and 5 has not begun, and a start of exactly 0 counts as closed.
bool Open(const DevEventSeed& seed) {
    return seed.startDays < 0 && seed.endDays > 0;
}

// The account's record of a family: its own once it has claimed, else the seed's.
ordered_json RecordOf(const DevAccount& account, const std::string& family, const DevEventSeed& seed) {
    // The false argument makes parse return a discarded value instead of throwing, so text that is
    // not valid JSON fails is_object() and the account falls back to the seed's record.
    const auto events = ordered_json::parse(account.businessEvents, nullptr, false);
    if (events.is_object() && events.contains(family) && events[family].is_object()) return events[family];
    ordered_json record = seed.record;
    // Only the seed's record gets its "TableID" here. A stored record is returned as it was saved,
    // even if the seed's table id has changed since.
    record["TableID"] = TableId(family, seed.table);
    return record;
}

// Replaces one family's record and keeps those of the other families. If the stored text is not a
// JSON object, it starts again from an empty one. The change is made in the account object passed
// in.
void StoreRecord(DevAccount& account, const std::string& family, ordered_json record) {
    auto events = ordered_json::parse(account.businessEvents, nullptr, false);
    if (!events.is_object()) events = ordered_json::object();
    events[family] = std::move(record);
    account.businessEvents = events.dump();
}

DevReply Refuse(const char* errorId) {
    return DevReply{true, errorId};
}

// Money, gold and energy are item ids too, but they go through DevPet::Currency; other ids go to
// the account's inventory. The returned JSON becomes one line of the claim's "Items".
ordered_json Give(DevAccount& account, DevStore& store, const std::string& id, int count) {
    const bool currency = id == Game::ItemStaticData::MoneyItemID || id == Game::ItemStaticData::GoldItemID ||
                          id == Game::ItemStaticData::EnergyItemID;
    return currency ? DevPet::Currency(account, store, id, count) : DevInventory(account).Give(store, id, count);
}

DevReply Granted(ordered_json lines) {
    return DevReply::Object({{"Items", std::move(lines)}});
}

// The handler owns a copy of the family name and fetches the seed when it is called, so a table
// replaced by SetSeed shows up in the next reply. The window is not checked: an ended event still
// has its table served.
DevRouteHandler TableRoute(std::string family) {
    return [family](const DevReader&, DevStore&) { return DevReply::Object(ServedTable(family, SeedCopy(family))); };
}

// Like TableRoute, this ignores the window, so a record can still be queried after its event has
// ended.
DevRouteHandler RecordRoute(std::string family) {
    return WithAccount([family](const DevReader&, DevAccount& account, DevStore&) {
        return DevReply::Object(RecordOf(account, family, SeedCopy(family)));
    });
}

// ---- the top-up claims ----

DevReply ClaimA(const DevReader& request, DevAccount& account, DevStore& store) {
    // One copy of the seed serves the whole claim, so the window check, the rows and the fallback
    // record agree even if the seed is replaced meanwhile.
    const DevEventSeed seed = SeedCopy(kA);
    if (!Open(seed)) return Refuse(Game::AddGoldRewardManager_A::ErrorTimeUp);
    const auto table = ReadOrNew<Game::AccumulateAddGoldTable_A>(seed.table);
    auto record = ReadOrNew<Game::AccumulateAddGoldRecord>(RecordOf(account, kA, seed));
    // A request without the index gives -1, which ends as ErrorReward below unless a row really
    // has that index.
    const int index = request.Int(Game::AddGoldRewardManager_A::IndexKey, -1);
    const auto row = std::find_if(table->AllRewardItems.begin(), table->AllRewardItems.end(),
                                  [&](const auto& item) { return item.RewardItem.IndexID == index; });
    if (row == table->AllRewardItems.end()) return Refuse(Game::AddGoldRewardManager_A::ErrorReward);
    // Tested before CanClaim so that a repeated claim is answered as already received and not as a
    // missed target.
    if (Game::AddGoldRewardManager_A::IsClaimed(*row, *record))
        return Refuse(Game::AddGoldRewardManager_A::ErrorReceived);
    if (!Game::AddGoldRewardManager_A::CanClaim(*row, *record))
        return Refuse(Game::AddGoldRewardManager_A::ErrorTargetGold);
    // The index, not the row's position, is recorded. The whole record is then written back, so
    // progress that came from the seed becomes the account's own from this claim on.
    record->RewardedIndexID.push_back(index);
    StoreRecord(account, kA, Game::JsonSerializer::SerializeToJson(*record));
    return Granted(ordered_json::array({Give(account, store, row->RewardItem.ID, row->RewardItem.Count)}));
}

// B claims the row named by "IndexID", C every row; both once the target is reached and nothing is claimed.
DevReply ClaimSingleTarget(const DevReader& request, DevAccount& account, DevStore& store, const char* family,
                           bool oneRow) {
    using Game::AddGoldSingleTargetEvent;
    const DevEventSeed seed = SeedCopy(family);
    if (!Open(seed)) return Refuse("Error_NoTable");
    const auto table = ReadOrNew<Game::AccumulateAddGoldTable_BC>(seed.table);
    auto record = ReadOrNew<Game::AccumulateAddGoldRecord>(RecordOf(account, family, seed));
    // One recorded index closes the event for the account. In B, once row 1 is taken, asking for
    // row 2 is refused here too, whatever the top-up.
    if (!record->RewardedIndexID.empty()) return Refuse(AddGoldSingleTargetEvent::ErrorReceived);
    if (!AddGoldSingleTargetEvent::ClaimOffered(*table, *record))
        return Refuse(AddGoldSingleTargetEvent::ErrorTargetGold);
    // A copy, because B's filtering removes rows and the parsed table is const.
    std::vector<Game::RewardItem> rows = table->AllRewardItems;
    if (oneRow) {
        const int index = request.Int("IndexID", -1);
        // Keeps the rows with the requested index only. An unknown or absent index leaves the list
        // empty, which the next check turns into ErrorReward; for C, that check catches a table
        // without rows.
        std::erase_if(rows, [&](const auto& row) { return row.IndexID != index; });
    }
    if (rows.empty()) return Refuse(AddGoldSingleTargetEvent::ErrorReward);
    ordered_json lines = ordered_json::array();
    for (const auto& row : rows) {
        // Each row given is recorded, so a C claim on rows 1, 2 and 3 stores three indexes and
        // returns three lines.
        record->RewardedIndexID.push_back(row.IndexID);
        lines.push_back(Give(account, store, row.ID, row.Count));
    }
    StoreRecord(account, family, Game::JsonSerializer::SerializeToJson(*record));
    return Granted(std::move(lines));
}

DevReply ClaimStep(const DevReader& request, DevAccount& account, DevStore& store) {
    using Game::AddGoldRewardManager_Step;
    const DevEventSeed seed = SeedCopy(kStep);
    if (!Open(seed)) return Refuse(AddGoldRewardManager_Step::ErrorData);
    const auto table = ReadOrNew<Game::AddGoldRewardTable_Step>(seed.table);
    auto record = ReadOrNew<Game::AddGoldRewardRecord_Step>(RecordOf(account, kStep, seed));
    // A claim names two things: the step, by its target value as text, and the one item chosen
    // among that step's rewards.
    const std::string key = request.Text(AddGoldRewardManager_Step::TargetValueKey);
    const Game::AddGoldRewardItem_Step* step = AddGoldRewardManager_Step::FindStep(*table, key);
    if (!step) return Refuse(AddGoldRewardManager_Step::ErrorData);
    const int index = request.Int(AddGoldRewardManager_Step::IndexKey, -1);
    const auto choice = std::find_if(step->RewardItems.begin(), step->RewardItems.end(),
                                     [&](const auto& item) { return item.IndexID == index; });
    if (choice == step->RewardItems.end()) return Refuse(AddGoldRewardManager_Step::ErrorReward);
    // RewardedIndexID maps a step's key to the chosen item's index here, unlike the plain lists of
    // A, B and C. One choice uses up the step: after item 1 of step "100" is taken, item 2 of that
    // step is refused, while other steps stay open.
    if (record->RewardedIndexID.contains(key)) return Refuse(AddGoldRewardManager_Step::ErrorReceived);
    if (!AddGoldRewardManager_Step::CanClaim(*step, *record)) return Refuse(AddGoldRewardManager_Step::ErrorTargetGold);
    record->RewardedIndexID[key] = index;
    StoreRecord(account, kStep, Game::JsonSerializer::SerializeToJson(*record));
    return Granted(ordered_json::array({Give(account, store, choice->ID, choice->Count)}));
}

// Answers only when the client names the current table's id, so a client still holding an older
// table gets Error_TableID instead of a record that belongs to another one.
DevReply ContinueRecord(const DevReader& request, DevAccount& account, DevStore&) {
    const DevEventSeed seed = SeedCopy(kContinue);
    if (request.Text(Game::BusinessActivityManager::TableIDKey) != TableId(kContinue, seed.table))
        return Refuse(Game::BusinessActivityManager::Error_TableID);
    return DevReply::Object(RecordOf(account, kContinue, seed));
}

DevReply ClaimContinue(const DevReader& request, DevAccount& account, DevStore& store) {
    using Game::AddGoldContinueManager;
    const DevEventSeed seed = SeedCopy(kContinue);
    if (!Open(seed)) return Refuse(AddGoldContinueManager::Error_Data);
    const auto table = ReadOrNew<Game::AddGoldContinueTable>(seed.table);
    auto record = ReadOrNew<Game::AddGoldContinueRecord>(RecordOf(account, kContinue, seed));
    const std::string id = request.Text(AddGoldContinueManager::IDKey);
    // RewardCheck reports by text: an empty reason lets the claim go on, and anything else is
    // passed to the client as the error id.
    const std::string reason = AddGoldContinueManager::RewardCheck(id, *table, *record);
    if (!reason.empty()) return DevReply{true, reason};
    const auto setting =
        std::find_if(table->Settings.begin(), table->Settings.end(), [&](const auto& data) { return data.ID == id; });
    ordered_json lines = ordered_json::array();
    for (const auto& reward : setting->Rewards)
        lines.push_back(Give(account, store, reward.ID, reward.Count));
    // Recorded once per setting, after its whole reward list has been given, because a claim
    // covers a setting and not a single reward.
    record->RewardedIDs.push_back(id);
    StoreRecord(account, kContinue, Game::JsonSerializer::SerializeToJson(*record));
    return Granted(std::move(lines));
}

// ---- the top-up ranking ----

DevReply RankRecord(const DevReader& request, DevAccount& account, DevStore&) {
    const DevEventSeed seed = SeedCopy(kRank);
    if (request.Text(Game::BusinessActivityManager::TableIDKey) != TableId(kRank, seed.table))
        return Refuse(Game::BusinessActivityManager::Error_TableID);
    ordered_json record = RecordOf(account, kRank, seed);
    // Name and pictures are taken from the account at query time, so they override whatever the
    // seed or a stored record holds. The merged record is sent but not saved.
    record["Name"] = account.name;
    record["HeadPic"] = account.headPic;
    record["HeadFrame"] = account.headFrame;
    return DevReply::Object(std::move(record));
}

// The ranking: the seeded players of DevEventStore::RankPlayersFamily and the account (once it has topped up),
// by top-up, largest first; the account's place counts the players with a strictly larger top-up. At most
// QueryRankLimit players are listed.
DevReply RankData(const DevReader&, DevAccount& account, DevStore&) {
    const DevEventSeed seed = SeedCopy(kRank);
    // The other players come from a seed of their own, separate from the ranking's table, and the
    // list is a copy that can be extended and sorted freely.
    std::vector<Game::AddGoldRankRecord> ranks =
        ReadOrNew<Game::AddGoldRankingData>(SeedCopy(DevEventStore::RankPlayersFamily).table)->RecordRanks;
    auto own = ReadOrNew<Game::AddGoldRankRecord>(RecordOf(account, kRank, seed));
    own->Name = account.name;
    own->HeadPic = account.headPic;
    own->HeadFrame = account.headFrame;
    // Counted before the account joins the list and before the list is cut, so the place can lie
    // beyond the last listed player. With others at 500, 300 and 300 and the account at 300, one
    // is larger and the place is 2.
    const int place = 1 + static_cast<int>(std::count_if(ranks.begin(), ranks.end(), [&](const auto& other) {
                          return other.AccumulateGold > own->AccumulateGold;
                      }));
    // Added last, and the stable sort keeps that order among equals, so the account is listed
    // behind seeded players with the same top-up. An account with nothing topped up still gets a
    // place but no entry.
    if (own->AccumulateGold > 0) ranks.push_back(*own);
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto& a, const auto& b) { return a.AccumulateGold > b.AccumulateGold; });
    if (ranks.size() > static_cast<std::size_t>(Game::AddGoldRankManager::QueryRankLimit))
        ranks.resize(static_cast<std::size_t>(Game::AddGoldRankManager::QueryRankLimit));
    Game::AddGoldRankingData reply;
    reply.SelfRank = place;
    reply.RecordRanks = std::move(ranks);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(reply));
}

// ---- the spending rewards ----

DevReply ClaimCostGold(const DevReader& request, DevAccount& account, DevStore& store, const char* family) {
    using Game::CostGoldRewardManager;
    const DevEventSeed seed = SeedCopy(family);
    if (!Open(seed)) return Refuse(CostGoldRewardManager::ErrorVersion);
    const auto table = ReadOrNew<Game::CostGoldRewardTable>(seed.table);
    auto record = ReadOrNew<Game::CostGoldRewardRecord>(RecordOf(account, family, seed));
    const int index = request.Int(CostGoldRewardManager::IndexKey, -1);
    const auto row = std::find_if(table->AllRewardItems.begin(), table->AllRewardItems.end(),
                                  [&](const auto& item) { return item.RewardItem.IndexID == index; });
    if (row == table->AllRewardItems.end()) return Refuse(CostGoldRewardManager::ErrorReward);
    // The order decides the answer: a row already taken is reported as received even if the record
    // would no longer meet its target.
    if (record->IsClaimed(*row)) return Refuse(CostGoldRewardManager::ErrorReceived);
    if (!record->CanClaim(*row)) return Refuse(CostGoldRewardManager::ErrorTargetGold);
    record->RewardedIndexID.push_back(index);
    StoreRecord(account, family, Game::JsonSerializer::SerializeToJson(*record));
    return Granted(ordered_json::array({Give(account, store, row->RewardItem.ID, row->RewardItem.Count)}));
}

// ---- the first top-up ----

DevReply ClaimFirstAddGold(const DevReader&, DevAccount& account, DevStore& store) {
    using Game::FirstAddGoldManager;
    const DevEventSeed seed = SeedCopy(kFirstAddGold);
    // Kept as JSON rather than a typed record, so setting "Rewarded" leaves the record's other
    // members as they were. The key "Complated" must keep this spelling to match the stored data.
    ordered_json record = RecordOf(account, kFirstAddGold, seed);
    if (!record.value("Complated", false)) return Refuse(FirstAddGoldManager::Error_NoComplated);
    if (record.value("Rewarded", false)) return Refuse(FirstAddGoldManager::Error_Rewarded);
    // The rewards are not in this family's own seed but under key "128" of the generic reward
    // tables. No window is checked for this claim.
    const ordered_json tables = SeedCopy(DevEventStore::RewardTableFamily).table;
    const auto found = tables.find("128");
    if (found == tables.end() || !found->is_object()) return Refuse(FirstAddGoldManager::Error_NoData);
    const auto rows = ReadOrNew<Game::RewardItems>(*found);
    // Refused before anything is marked, so an empty table does not use up the account's single
    // claim.
    if (rows->AllRewardItems.empty()) return Refuse(FirstAddGoldManager::Error_NoData);
    ordered_json lines = ordered_json::array();
    for (const auto& row : rows->AllRewardItems)
        lines.push_back(Give(account, store, row.ID, row.Count));
    record["Rewarded"] = true;
    StoreRecord(account, kFirstAddGold, std::move(record));
    return Granted(std::move(lines));
}

// ---- the growth plan ----

DevReply ClaimGrowthPlan(const DevReader& request, DevAccount& account, DevStore& store) {
    using Game::GrowthPlanManager;
    const std::string id = request.Text(GrowthPlanManager::IDKey);
    const auto row = Game::GrowthPlanStaticData::GetStaticData(id);
    if (!row) return Refuse(GrowthPlanManager::ErrorStaticData);
    auto record = ReadOrNew<Game::GrowthPlanRecord>(RecordOf(account, kGrowthPlan, SeedCopy(kGrowthPlan)));
    if (!record->IsActive) return Refuse(GrowthPlanManager::ErrorActive);
    if (std::find(record->RewardedIDs.begin(), record->RewardedIDs.end(), id) != record->RewardedIDs.end())
        return Refuse(GrowthPlanManager::ErrorReceived);
    // The row's level is inclusive: for a row of level 10, an account at 9 is refused and one at
    // 10 passes.
    if (account.level < row->Level) return Refuse(GrowthPlanManager::ErrorQualifications);
    record->RewardedIDs.push_back(id);
    StoreRecord(account, kGrowthPlan, Game::JsonSerializer::SerializeToJson(*record));
    return Granted(ordered_json::array({Give(account, store, row->RewardItem, row->Count)}));
}

// ---- the first-defeat reward ----

constexpr const char* kFirstFailGame = "FirstFailGameHandler";

// Sends the stored table as it is, without the id and window that ServedTable would add.
DevReply FirstFailTable(const DevReader&, DevStore&) {
    const ordered_json tables = SeedCopy(DevEventStore::RewardTableFamily).table;
    const auto found = tables.find(std::string(Game::VersionControlManager::FirstFailGame));
    if (found == tables.end() || !found->is_object()) return Refuse("Error_NoTable");
    return DevReply::Object(*found);
}

// Only the flag is sent, false when the record lacks it; other members such as "TableID" stay on
// the server.
DevReply FirstFailRecord(const DevReader&, DevAccount& account, DevStore&) {
    const ordered_json record = RecordOf(account, kFirstFailGame, SeedCopy(kFirstFailGame));
    return DevReply::Object({{"Rewarded", record.value("Rewarded", false)}});
}

DevReply ClaimFirstFail(const DevReader&, DevAccount& account, DevStore& store) {
    ordered_json record = RecordOf(account, kFirstFailGame, SeedCopy(kFirstFailGame));
    if (record.value("Rewarded", false)) return Refuse("Rewarded");
    const ordered_json tables = SeedCopy(DevEventStore::RewardTableFamily).table;
    const auto found = tables.find(std::string(Game::VersionControlManager::FirstFailGame));
    // The table must be found before items are given or the flag is set, so a refused claim leaves
    // the record unchanged and can be tried again.
    if (found == tables.end() || !found->is_object()) return Refuse("Error_NoTable");
    ordered_json lines = ordered_json::array();
    const auto rows = ReadOrNew<Game::RewardItems>(*found);
    for (const auto& row : rows->AllRewardItems)
        lines.push_back(Give(account, store, row.ID, row.Count));
    record["Rewarded"] = true;
    StoreRecord(account, kFirstFailGame, std::move(record));
    return Granted(std::move(lines));
}

// Stores an explicit false instead of removing the record. Without a stored record the account
// would fall back to the seed's, whose flag may be true. The old record is replaced as a whole.
DevReply RestartFirstFail(const DevReader&, DevAccount& account, DevStore&) {
    StoreRecord(account, kFirstFailGame, {{"Rewarded", false}});
    return DevReply::Object({{"Rewarded", false}});
}

// ---- the generic reward tables and the hub pictures ----

DevReply RewardTable(const DevReader& request, DevStore&) {
    const DevEventSeed seed = SeedCopy(DevEventStore::RewardTableFamily);
    const std::string version = request.Text(Game::BusinessActivityManager::TableDataKey);
    // The family's seed holds several tables keyed by version, and its single window applies to
    // all of them.
    const auto found = seed.table.find(version);
    if (version.empty() || found == seed.table.end() || !found->is_object()) return Refuse("Error_NoTable");
    // A seed is built for the one table so that ServedTable can add id and window as usual.
    // Version "135" without an "_id" of its own gets the reward family's name followed by
    // "-135-DEMO".
    DevEventSeed one = seed;
    one.table = *found;
    one.table["Version"] = version;
    return DevReply::Object(ServedTable(std::string(DevEventStore::RewardTableFamily) + "-" + version, one));
}

DevReply Images(const DevReader&, DevStore&) {
    return DevReply::Object(SeedCopy(DevEventStore::ImageFamily).table);
}

} // namespace

void DevEventStore::Register(DevRouteTable& table) {
    // The table routes share one handler shape and differ only in the family name. The growth plan
    // is absent because its rows come from static data.
    for (const char* family :
         {kA, kB, kC, kStep, kContinue, kDouble, kDoubleAllLife, kRank, kCostGold, kNewAccountCostGold})
        table.Add(std::string(family) + ".QueryTable", TableRoute(family), DevLock::Account);
    // The ranking and the continuous top-up are left out because their record queries also check
    // the table id; the double top-up follows separately because its route name differs.
    for (const char* family : {kA, kB, kC, kStep, kDoubleAllLife, kCostGold, kNewAccountCostGold, kGrowthPlan})
        table.Add(std::string(family) + ".QueryRecord", RecordRoute(family), DevLock::Account);
    table.Add(std::string(kDouble) + ".QueryDoubleAddGoldRecord", RecordRoute(kDouble), DevLock::Account);
    table.Add(Game::AddGoldRankManager::QueryRecordRoute, WithAccount(&RankRecord), DevLock::Account);
    table.Add(Game::AddGoldRankManager::QueryRankRoute, WithAccount(&RankData), DevLock::Account);
    for (const char* family : {kCostGold, kNewAccountCostGold})
        table.Add(std::string(family) + ".ReceiveReward",
                  WithAccount([family](const DevReader& request, DevAccount& account, DevStore& store) {
                      return ClaimCostGold(request, account, store, family);
                  }),
                  DevLock::Account);
    table.Add(Game::FirstAddGoldManager::QueryRecordRoute, RecordRoute(kFirstAddGold), DevLock::Account);
    table.Add(Game::FirstAddGoldManager::ReceiveRewardRoute, WithAccount(&ClaimFirstAddGold), DevLock::Account);
    table.Add(Game::GrowthPlanManager::ReceiveRoute, WithAccount(&ClaimGrowthPlan), DevLock::Account);
    table.Add(Game::AddGoldContinueManager::QueryRecordRoute, WithAccount(&ContinueRecord), DevLock::Account);
    table.Add(std::string(kA) + ".ReceiveReward", WithAccount(&ClaimA), DevLock::Account);
    table.Add(std::string(kB) + ".ReceiveReward",
              WithAccount([](const DevReader& request, DevAccount& account, DevStore& store) {
                  return ClaimSingleTarget(request, account, store, kB, true);
              }),
              DevLock::Account);
    table.Add(std::string(kC) + ".ReceiveReward",
              WithAccount([](const DevReader& request, DevAccount& account, DevStore& store) {
                  return ClaimSingleTarget(request, account, store, kC, false);
              }),
              DevLock::Account);
    table.Add(std::string(kStep) + ".ReceiveReward", WithAccount(&ClaimStep), DevLock::Account);
    table.Add(Game::AddGoldContinueManager::ReceiveRoute, WithAccount(&ClaimContinue), DevLock::Account);
    table.Add(Game::BusinessActivityManager::QueryRewardTableRoute, &RewardTable, DevLock::Account);
    table.Add(Game::BusinessActivityManager::QueryActivityImageDataRoute, &Images, DevLock::Account);
    using Game::BusinessActivityManager;
    table.Add(BusinessActivityManager::QueryFirstFailGameRewardTableRoute, &FirstFailTable, DevLock::Account);
    table.Add(BusinessActivityManager::QueryFirstFailGameRecordRoute, WithAccount(&FirstFailRecord), DevLock::Account);
    table.Add(BusinessActivityManager::FirstFailGameRewardRoute, WithAccount(&ClaimFirstFail), DevLock::Account);
    table.Add(BusinessActivityManager::RestartFirstFailGameRecordRoute, WithAccount(GmOnly(&RestartFirstFail)),
              DevLock::Account);
}

// Replaces the family's whole seed, or adds a new family; nothing of the old seed is merged in.
// Accounts that already stored a record keep it, so the new seed record reaches only those without
// one.
void DevEventStore::SetSeed(const std::string& family, const ordered_json& table, double startDays, double endDays,
                            const ordered_json& record) {
    std::lock_guard lock(SeedMutex());
    Seeds()[family] = DevEventSeed{table, startDays, endDays, record};
}

ordered_json DevEventStore::SeedTable(const std::string& family) {
    return SeedCopy(family).table;
}

ordered_json DevEventStore::SeedRecord(const std::string& family) {
    return SeedCopy(family).record;
}

ordered_json DevEventStore::ServedSeedTable(const std::string& family) {
    return ServedTable(family, SeedCopy(family));
}

// Also true for a family without a seed, since the default window of -1 to 30 days is open.
bool DevEventStore::SeedOpen(const std::string& family) {
    return Open(SeedCopy(family));
}

ordered_json DevEventStore::Give(DevAccount& account, DevStore& store, const std::string& id, int count) {
    // The qualifier is needed: inside the class, plain Give would find this member and call itself
    // without end.
    return devserver::Give(account, store, id, count);
}

ordered_json DevEventStore::AccountRecord(const DevAccount& account, const std::string& family) {
    return RecordOf(account, family, SeedCopy(family));
}

void DevEventStore::StoreAccountRecord(DevAccount& account, const std::string& family, const ordered_json& record) {
    StoreRecord(account, family, record);
}

// Copies the seeds of all families, so changes made while the scope lives can be undone together,
// including families added meanwhile. Records stored in accounts are not part of the snapshot.
DevEventStore::Scope::Scope() : saved_(std::make_unique<Saved>()) {
    std::lock_guard lock(SeedMutex());
    saved_->seeds = Seeds();
}

// Puts the snapshot back whole. Nested scopes must end in reverse order, or the outer snapshot
// would be overwritten by the inner, later one.
DevEventStore::Scope::~Scope() {
    std::lock_guard lock(SeedMutex());
    Seeds() = std::move(saved_->seeds);
}

} // namespace devserver
