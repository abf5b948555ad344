/*
 * Serves the quest routes from one in-memory book per account, holding quest values, claimed ids,
 * finished bits and two final-reward flags. A request passes WithAccount, then withBook, which
 * locks the store and finds or seeds the book; the handler then reads the static quest rows
 * against it. A claim grants the drop and marks the book, and the reply carries the bits as they
 * stand afterwards. No route here raises a quest's value: values come from the seed, and the two
 * GM routes drop them.
 */
#include "devserver/QuestHandler.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/BaseBitData.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devtools/GmManager.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

using Group = Game::QuestStaticData::MainQuestType;

// The values every account's quests start from: a daily stage quest done, five friends gifted (a value the client
// recounts), the stage-6 achievement done, the first step of a two-step stage chain done, the carnival's day-1 quest
// done and the first new-account quest done and claimed; of the two carnivals' demo quests, each carnival's first
// done, the new-account one's third under way and its day-2 quest done.
const std::map<int, int> kSeedValues = {{101, 3}, {104, 5},   {201, 3},  {211, 2},   {401, 100},
                                        {701, 1}, {411, 100}, {413, 10}, {414, 100}, {421, 100}};
// Each id here also gets its finished bit in BookOf, so a row with 701 as its pre-task passes that
// test at once. An id that is only in kSeedValues, such as 101, has its value but still waits to
// be claimed.
const std::set<int> kSeedClaimed = {701};
// The final reward of a new-account set.
constexpr const char* kNewAccountRewardDrop = "DROP_START";

// The finished bits and the rewarded set move together: the seed and Claim set both, and the GM
// routes clear both. Changing one without the other would make listing and claiming disagree about
// a quest.
struct QuestBook {
    Game::BaseBitData finished;
    std::map<int, int> values;
    std::set<int> rewarded;
    bool newAccountReward = false;
    bool newAccountAdvanceReward = false;
};

bool IsNewAccountGroup(Group group) {
    return group == Group::NewAccount || group == Group::NewAccountAdvance;
}

class QuestStore {
public:
    // Hold this before calling BookOf and for as long as the returned book is in use; BookOf takes
    // no lock itself.
    std::mutex mutex;

    // try_emplace makes a book only for an unseen account, so the seed is applied once and does
    // not overwrite later claims or resets. The reference stays good while other accounts are
    // added, because std::map does not move its nodes.
    QuestBook& BookOf(const DevAccount& account) {
        auto [it, added] = books_.try_emplace(account.id);
        if (added) {
            it->second.values = kSeedValues;
            it->second.rewarded = kSeedClaimed;
            for (int id : kSeedClaimed)
                it->second.finished.SetIndex(id);
        }
        return it->second;
    }

private:
    std::map<std::string, QuestBook> books_;
};

// A quest of the account the server keeps a value for, listed now.
bool IsTracked(const Game::QuestStaticData& row, const QuestBook& book, const DevAccount& account) {
    if (Game::QuestStaticData::IsClientComputedKind(row.Type) || row.MainType == Group::GuildActivity) return false;
    // Carnival rows skip the version switches; every other group must pass them.
    if (row.MainType != Group::Carnival && !row.CheckVersion(account.versionControlInfo)) return false;
    // The pre-task must have been claimed, not merely completed, since its bit is set by a claim
    // or the seed. With 101 at value 3 but unclaimed, a row whose PreTasks is 101 stays hidden;
    // claiming 101 lets it past this test.
    if (row.PreTasks != 0 && !book.finished.IsContainIndex(row.PreTasks)) return false;
    // Rows with Days of 1 or more and both new-account groups stay listed after a claim, with
    // Rewarded telling that they are taken.
    const bool lasting = row.Days < 1 && !IsNewAccountGroup(row.MainType);
    return !(lasting && book.finished.IsContainIndex(row.ID));
}

Game::QuestData RecordOf(const Game::QuestStaticData& row, const QuestBook& book) {
    Game::QuestData quest;
    quest.StaticID = row.ID;
    const auto value = book.values.find(row.ID);
    // A quest with no entry counts as 0, which is why the GM routes can reset one by erasing it.
    quest.Value = value == book.values.end() ? 0 : value->second;
    quest.Rewarded = book.rewarded.count(row.ID) > 0;
    return quest;
}

ordered_json ProgressJson(const DevAccount& account, const QuestBook& book) {
    return {{"_id", "QP-" + account.id}, {"Progress", book.finished.BitString()}};
}

void Claim(const Game::QuestStaticData& row, DevAccount& account, DevStore& store, QuestBook& book,
           ordered_json& lines) {
    // The drop is granted before the marks, so if GiveDrop throws, the quest stays unclaimed.
    // ComplateAllQuest hands the same `lines` to each claim and sends them in one reply.
    DevPet::GiveDrop(account, store, row.Drop, lines);
    book.rewarded.insert(row.ID);
    book.finished.SetIndex(row.ID);
}

// Call it after the last claim: the bits are read here, so an earlier call would send progress
// without the new claims.
DevReply ClaimReply(const DevAccount& account, const QuestBook& book, ordered_json lines) {
    return DevReply::Object(
        {{"QuestProgress", ProgressJson(account, book)}, {"Rewards", {{"Items", std::move(lines)}}}});
}

DevReply QuestError(const char* id, const char* message) {
    return DevReply::Error(id, message);
}

void RegisterQuestRoutes(DevRouteTable& table, const std::shared_ptr<QuestStore>& quests) {
    // Each route runs with the account's book, under the store's lock.
    const auto withBook = [quests](auto handler) {
        // Each route holds a copy of the shared pointer, which keeps the store alive. The lock
        // covers the whole handler, so two requests for one quest cannot both pass the rewarded
        // check; it also makes requests of different accounts wait for one another.
        return [quests, handler](const DevReader& request, DevAccount& account, DevStore& store) {
            std::lock_guard lock(quests->mutex);
            return handler(request, account, store, quests->BookOf(account));
        };
    };
    table.Add(
        Game::QuestManager::QueryAllQuestRoute,
        WithAccount(withBook([](const DevReader&, DevAccount& account, DevStore&, QuestBook& book) {
            ordered_json list = ordered_json::array();
            for (const auto& row : Game::QuestStaticData::StaticDataMap()) {
                if (!IsTracked(*row, book, account)) continue;
                const auto quest = RecordOf(*row, book);
                list.push_back({{"_id", "Q" + std::to_string(row->ID) + "-" + account.id},
                                {"CreateTime", "2024/1/1 0:0:0"},
                                {"Rewarded", quest.Rewarded},
                                {"StaticID", quest.StaticID},
                                {"Value", quest.Value}});
            }
            return DevReply::Object({{"QuestProgress", ProgressJson(account, book)}, {"Quests", std::move(list)}});
        })));
    table.Add(Game::QuestManager::ComplateQuestRoute,
              WithAccount(withBook([](const DevReader& request, DevAccount& account, DevStore& store, QuestBook& book) {
                  const auto row = Game::QuestStaticData::GetQuestStaticData(request.Int("StaticID"));
                  if (!row || row->MainType == Group::GuildActivity)
                      return QuestError(Game::QuestManager::ErrorNoQuest, "no such quest");
                  // Tested before IsTracked, which drops a claimed lasting quest; the other order
                  // would answer ErrorNoVersion for a reward already taken.
                  if (book.rewarded.count(row->ID) || (row->Days < 1 && book.finished.IsContainIndex(row->ID)))
                      return QuestError(Game::QuestManager::ErrorRewarded, "the reward was taken");
                  const bool computed = Game::QuestStaticData::IsClientComputedKind(row->Type);
                  if (!computed && !IsTracked(*row, book, account))
                      return QuestError(Game::QuestManager::ErrorNoVersion, "the quest is not open");
                  if (!computed && !RecordOf(*row, book).IsComplated())
                      return QuestError(Game::QuestManager::ErrorNotComplate, "the quest is not complete");
                  ordered_json lines = ordered_json::array();
                  Claim(*row, account, store, book, lines);
                  return ClaimReply(account, book, std::move(lines));
              })));
    table.Add(Game::QuestManager::ComplateAllQuestRoute,
              WithAccount(withBook([](const DevReader&, DevAccount& account, DevStore& store, QuestBook& book) {
                  ordered_json lines = ordered_json::array();
                  int claimed = 0;
                  // Claims made in this loop count for the rows after them. If B has A as its
                  // pre-task and comes later in the map, claiming A can open B, and a complete B
                  // is then claimed in the same pass; if B comes first, it waits for the next
                  // call.
                  for (const auto& row : Game::QuestStaticData::StaticDataMap()) {
                      if (!IsTracked(*row, book, account) || IsNewAccountGroup(row->MainType)) continue;
                      if (!RecordOf(*row, book).IsCanReceieve()) continue;
                      Claim(*row, account, store, book, lines);
                      ++claimed;
                  }
                  if (claimed == 0) return QuestError(Game::QuestManager::ErrorNoQuest, "nothing to claim");
                  return ClaimReply(account, book, std::move(lines));
              })));
    table.Add(Game::QuestManager::ReceviedNewQuestRewardRoute,
              WithAccount(withBook([](const DevReader& request, DevAccount& account, DevStore& store, QuestBook& book) {
                  const int set = request.Int(Game::QuestManager::QuestTypeKey);
                  if (set != static_cast<int>(Group::NewAccount) && set != static_cast<int>(Group::NewAccountAdvance))
                      return DevReply::Error("RequestError", "QuestType must be 5 or 6");
                  bool& taken =
                      set == static_cast<int>(Group::NewAccount) ? book.newAccountReward : book.newAccountAdvanceReward;
                  if (taken) return QuestError(Game::QuestManager::ErrorRewarded, "the reward was taken");
                  taken = true;
                  ordered_json lines = ordered_json::array();
                  DevPet::GiveDrop(account, store, kNewAccountRewardDrop, lines);
                  return ClaimReply(account, book, std::move(lines));
              })));
    table.Add(Game::QuestManager::GetNewQuestRewardGetDataRoute,
              WithAccount(withBook([](const DevReader&, DevAccount& account, DevStore&, QuestBook& book) {
                  return DevReply::Object({{"_id", account.id},
                                           {"NewAccountRewardGet", book.newAccountReward},
                                           {"NewAccountAdvanceRewardGet", book.newAccountAdvanceReward}});
              })));
    // A created quest starts over: its progress and reward are forgotten; answers its record.
    table.Add(
        Game::GmManager::CreateQuestRoute,
        WithAccount(GmOnly(withBook([](const DevReader& request, DevAccount& account, DevStore&, QuestBook& book) {
            const auto row = Game::QuestStaticData::GetQuestStaticData(request.Int(Game::GmManager::QuestIDKey));
            if (!row) return QuestError(Game::QuestManager::ErrorNoQuest, "no such quest");
            // The seed is not restored: 101 goes from 3 to 0, and BookOf does not seed an existing
            // book again. The final-reward flags stay as they are, even for a new-account quest.
            book.values.erase(row->ID);
            book.rewarded.erase(row->ID);
            book.finished.ResetIndex(row->ID);
            const auto quest = RecordOf(*row, book);
            return DevReply::Object({{"_id", "Q" + std::to_string(row->ID) + "-" + account.id},
                                     {"CreateTime", "2024/1/1 0:0:0"},
                                     {"Rewarded", quest.Rewarded},
                                     {"StaticID", quest.StaticID},
                                     {"Value", quest.Value}});
        }))));
    table.Add(Game::QuestManager::GMOpenNewQuestRoute,
              WithAccount(GmOnly(withBook([](const DevReader&, DevAccount&, DevStore&, QuestBook& book) {
                  for (const auto& row : Game::QuestStaticData::GetAllNewAccountQuests()) {
                      book.values.erase(row->ID);
                      book.rewarded.erase(row->ID);
                      book.finished.ResetIndex(row->ID);
                  }
                  book.newAccountReward = false;
                  book.newAccountAdvanceReward = false;
                  return DevReply::Empty();
              }))));
}

} // namespace

// Each call makes its own store, so two tables registered in one process share no progress.
void QuestHandler::Register(DevRouteTable& table) {
    RegisterQuestRoutes(table, std::make_shared<QuestStore>());
}

} // namespace devserver
