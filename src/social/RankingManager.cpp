/*
 * Sends the ranking queries through the account model and holds the latest good reply of each
 * board. A board or role reply first gets the player's or guild's own row merged in, is then
 * sorted and renumbered, and only then replaces the held list; the guild activity replies are held
 * untouched. A failed query leaves the held list as it was. The reply handlers refer to members of
 * this manager, so it has to outlive its pending requests.
 */
#include "social/RankingManager.h"

#include <algorithm>
#include <utility>

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "net/http/WWWError.h"
#include "social/RankDataList.h"
#include "social/data/GuildPVEActivityRankInfo.h"

namespace Game {

// The body of the role query: the role id travels as StaticID.
class RoleFightValueRequest {
public:
    std::string StaticID;
};
ENG_RECORD(RoleFightValueRequest, ENG_FIELD(StaticID))

namespace {

// Competition ranking over rows already sorted by value: `own` keeps its place, and later rows of its value take it.
template <class Row> void Renumber(std::vector<std::shared_ptr<Row>>& rows, const std::shared_ptr<Row>& own) {
    // The sort is stable, so an own row that was appended last ends up behind the listed rows of
    // equal value.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Value > b->Value; });
    int previous = -1;
    int rank = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = *rows[i];
        // The own row is recognised by being the same object, not by its name; a listed copy of
        // the player is numbered like the others. With a null `own` no row matches, because the
        // callers remove null rows first.
        const bool isOwn = rows[i] == own;
        if (row.Value != previous) {
            previous = row.Value;
            // The place is the index plus one, which leaves the gap after a tie. Values 90, 80 and
            // an own 70 that the server placed 120th give 1, 2, 120.
            if (!isOwn) row.Rank = static_cast<int>(i) + 1;
            // Read back from the row, so that an own row leading its value hands the server's
            // place to the ties behind it: values 90, own 80 at place 7, 80, 70 give 1, 7, 7, 4.
            rank = row.Rank;
        } else if (!isOwn) {
            row.Rank = rank;
        }
    }
}

} // namespace

// The fixed boards start as empty lists, so a callback gets a list even when the first query
// fails. The role map starts without entries; each role's entry is made when its reply arrives.
RankingManager::RankingManager(AccountManager& inAccountManager)
    : Account(inAccountManager), PlayerFightValueRankList(std::make_shared<RankDataList>()),
      PlayerTotalFightValueRankList(std::make_shared<RankDataList>()),
      AchieveCountRankList(std::make_shared<RankDataList>()), GuildFightValueRankList(std::make_shared<RankDataList>()),
      GuildActiveList(std::make_shared<RankDataList>()),
      GuildActivePVERankList(std::make_shared<GuildPVEActivityRankInfoList>()),
      GuildMemberActivePVERankList(std::make_shared<GuildPVEActivityRankInfoList>()) {}

RankingManager::~RankingManager() = default;

void RankingManager::ReRankAll(RankDataList& list) {
    // Null rows must go first, because the sort and the numbering dereference each row.
    std::erase(list.Ranks, nullptr);
    Renumber(list.Ranks, list.PlayerData);
}

void RankingManager::PVEReRankAll(GuildPVEActivityRankInfoList& list) {
    std::erase(list.List, nullptr);
    Renumber(list.List, list.PlayerData);
}

void RankingManager::RemovePlayerDataInRandDataList(RankDataList& list) {
    if (!list.PlayerData) return;
    const auto named = std::find_if(list.Ranks.begin(), list.Ranks.end(), [&](const auto& row) {
        // Null rows can still be present at this point, as ReRankAll drops them later. The own
        // object itself is skipped, so only another row with its name is removed.
        return row && row != list.PlayerData && row->Name == list.PlayerData->Name;
    });
    if (named != list.Ranks.end()) list.Ranks.erase(named);
}

void RankingManager::ApplyPlayerRanking(RankDataList& list) {
    // The same shared object goes into the rows, which is how the numbering finds the own row.
    // Apply a reply only once: a second pass would append the row again.
    if (list.PlayerData) list.Ranks.push_back(list.PlayerData);
    ReRankAll(list);
}

void RankingManager::ApplyGuildRanking(RankDataList& list) {
    // The removal has to come before the append and the renumbering, or the guild would be listed
    // twice and push the rows below it down a place.
    RemovePlayerDataInRandDataList(list);
    if (list.PlayerData) list.Ranks.push_back(list.PlayerData);
    ReRankAll(list);
}

void RankingManager::ApplyRoleRanking(RankDataList& list) {
    RemovePlayerDataInRandDataList(list);
    // Rank 0 stands for no place. The listed row of the same name is gone by then in either case.
    if (list.PlayerData && list.PlayerData->Rank != 0) list.Ranks.push_back(list.PlayerData);
    ReRankAll(list);
}

// `held` is captured by reference and written when the reply arrives, so it must be a member of
// the manager, not a local. Overlapping queries of one board are not ordered: the last good reply
// to arrive stays.
void RankingManager::QueryBoard(const char* route, std::shared_ptr<RankDataList>& held, Apply apply,
                                Callback callback) {
    Account.SendRequest<RankDataList>(route, EmptyRequest{}, {},
                                      [&held, apply, callback = std::move(callback)](
                                          std::shared_ptr<WWWError> error, std::shared_ptr<RankDataList> reply) {
                                          if (!error && reply) {
                                              // Applied before it is stored, so the held list is
                                              // already merged and numbered whenever it is read.
                                              // Storing swaps the pointer, and a screen that still
                                              // has the earlier list keeps it unchanged.
                                              apply(*reply);
                                              held = std::move(reply);
                                          }
                                          if (callback) callback(held);
                                      });
}

void RankingManager::QueryPlayerFightValue(Callback callback) {
    QueryBoard(QueryPlayerFightValueRoute, PlayerFightValueRankList, &ApplyPlayerRanking, std::move(callback));
}

void RankingManager::QueryPlayerTotalFightValue(Callback callback) {
    QueryBoard(QueryPlayerTotalFightValueRoute, PlayerTotalFightValueRankList, &ApplyPlayerRanking,
               std::move(callback));
}

void RankingManager::QueryAchieveCount(Callback callback) {
    QueryBoard(QueryAchieveCountRoute, AchieveCountRankList, &ApplyPlayerRanking, std::move(callback));
}

void RankingManager::QueryGuildFightValue(Callback callback) {
    QueryBoard(QueryGuildFightValueRoute, GuildFightValueRankList, &ApplyGuildRanking, std::move(callback));
}

void RankingManager::QueryGuildActive(Callback callback) {
    QueryBoard(QueryGuildActiveRoute, GuildActiveList, &ApplyGuildRanking, std::move(callback));
}

void RankingManager::QueryRoleFightValue(bool /*force*/, const std::string& roleId, Callback callback) {
    Account.SendRequest<RankDataList>(QueryRoleFightValueRoute, RoleFightValueRequest{roleId}, {},
                                      [this, roleId, callback = std::move(callback)](
                                          std::shared_ptr<WWWError> error, std::shared_ptr<RankDataList> reply) {
                                          // Looking the role up creates its entry, even after a
                                          // failure. The role id was copied into the handler
                                          // because the caller's string may be gone by now.
                                          std::shared_ptr<RankDataList>& held = QueryRoleFightValueRankMap[roleId];
                                          if (!error && reply) {
                                              ApplyRoleRanking(*reply);
                                              held = std::move(reply);
                                          }
                                          // After a failed first query the new entry is still
                                          // null; an empty list takes its place, so the callback
                                          // gets a list as with the fixed boards.
                                          if (!held) held = std::make_shared<RankDataList>();
                                          if (callback) callback(held);
                                      });
}

void RankingManager::QueryActivity(const char* route, std::shared_ptr<GuildPVEActivityRankInfoList>& held,
                                   PVECallback callback) {
    Account.SendRequest<GuildPVEActivityRankInfoList>(
        route, EmptyRequest{}, {},
        [&held, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                std::shared_ptr<GuildPVEActivityRankInfoList> reply) {
            // No merging or renumbering here: the rows keep the server's order and places.
            if (!error && reply) held = std::move(reply);
            if (callback) callback(held);
        });
}

void RankingManager::QueryGuildActivePVERank(PVECallback callback) {
    QueryActivity(QueryGuildActivePVERankRoute, GuildActivePVERankList, std::move(callback));
}

void RankingManager::QueryGuildMemeberActivePVERank(PVECallback callback) {
    QueryActivity(QueryGuildMemeberActivePVERankRoute, GuildMemberActivePVERankList, std::move(callback));
}

} // namespace Game
