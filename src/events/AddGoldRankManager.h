#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/StoredQuery.h"
#include "events/data/AddGoldRankRecords.h"

namespace Game {

class AccountManager;

// The top-up ranking event: its table (ranges sorted by first place), the account's own record and the last
// ranking, each kept once asked; ClearCache drops all three. The server hands out the rewards: there is no claim.
class AddGoldRankManager {
public:
    static constexpr const char* QueryTableRoute = "AddGoldRankHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "AddGoldRankHandler.QueryRecord";
    static constexpr const char* QueryRankRoute = "AddGoldRankHandler.QueryRankData";
    // Named keys the client never sends.
    static constexpr const char* AccumulateGoldKey = "AccumulateGold";
    static constexpr const char* NameKey = "Name";
    // The last place shown as the player's own place.
    static constexpr int QueryRankLimit = 100;

    explicit AddGoldRankManager(AccountManager& inAccountManager);
    AddGoldRankManager(const AddGoldRankManager&) = delete;
    AddGoldRankManager& operator=(const AddGoldRankManager&) = delete;

    // The held table, else "AddGoldRankHandler.QueryTable"; none on error.
    void QueryTable(StoredQuery<AddGoldRankTable>::Callback callback) {
        Table.Query(Account, QueryTableRoute, false, std::move(callback));
    }
    // None at once without a held table with ranges; else the held record unless forced, else
    // "AddGoldRankHandler.QueryRecord" with the table's id; none on error.
    void QueryRecord(bool forceUpdate, StoredQuery<AddGoldRankRecord>::Callback callback);
    // The held ranking unless forced, else "AddGoldRankHandler.QueryRankData"; none on error.
    void QueryRank(bool forceUpdate, StoredQuery<AddGoldRankingData>::Callback callback) {
        RankData.Query(Account, QueryRankRoute, forceUpdate, std::move(callback));
    }
    // The reward place `inRank` earns with the record's top-up: from the first range that holds the place, the
    // first range on whose target the top-up reaches; none when no range holds the place or none is reached.
    static std::optional<std::map<std::string, int>> GetRewardMap(const AddGoldRankTable& inTable,
                                                                  const AddGoldRankRecord& inRecord, int inRank);
    // The places of the ranked players: 1 + the number of players with a strictly larger top-up (equal amounts
    // share a place and the next places are skipped: 1, 1, 3).
    static std::vector<int> Places(const std::vector<AddGoldRankRecord>& inRanks);
    void ClearCache() {
        Record.Clear();
        RankData.Clear();
        Table.Clear();
    }

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<AddGoldRankTable> Table;
    StoredQuery<AddGoldRankRecord> Record;
    StoredQuery<AddGoldRankingData> RankData;
};

} // namespace Game
