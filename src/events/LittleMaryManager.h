#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "events/StoredQuery.h"
#include "events/data/LittleMaryRecords.h"

namespace Game {

class AccountData;
class AccountManager;

// The slot-style reward minigame ("LittleMaryHandler"): table and record are asked of the server every time (the
// plays change daily); a play or a pool redraw changes the held ones in place and applies its currency and items.
class LittleMaryManager {
public:
    static constexpr const char* TableIDKey = "TableID";
    static constexpr const char* TotalGoldKey = "TotalGold";
    static constexpr const char* PlayTimesKey = "PlayTime";
    static constexpr const char* ErrorData = "Error Data";
    static constexpr const char* ErrorTime = "Error Time";
    static constexpr const char* ErrorGold = "Gold Not Enough";
    static constexpr const char* GoldPoolRewardID = "41";
    static constexpr const char* QueryTableRoute = "LittleMaryHandler.QueryTable";
    static constexpr const char* QueryRecordRoute = "LittleMaryHandler.QueryRecord";
    static constexpr const char* PlayRoute = "LittleMaryHandler.LittleMary";
    static constexpr const char* ResetRewardPoolRoute = "LittleMaryHandler.ResetRewardPool";

    // The ring positions won, or none after an error.
    using PlayCallback = std::function<void(std::optional<std::vector<int>>)>;

    explicit LittleMaryManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    LittleMaryManager(const LittleMaryManager&) = delete;
    LittleMaryManager& operator=(const LittleMaryManager&) = delete;

    // The table; none on error.
    void QueryTable(StoredQuery<LittleMaryTable>::Callback callback);
    // The record ({"AID"}); none on error.
    void QueryRecord(StoredQuery<LittleMaryRecord>::Callback callback);
    // Plays 1 or 10 times ({"AID", "PlayTime"}). On a reply: the held table takes the jackpot and its winners, the
    // held record today's plays; the prizes and the score are applied as one reward; the balance becomes the
    // reply's; then the callback gets the positions won.
    void LittleMary(int playTimes, PlayCallback callback);
    // Redraws the pool ({"AID"}). On a reply: the balance, the winners, the record's pool and next redraw time, the
    // score. The callback runs after a failure too.
    void ResetRewardPool(std::function<void()> callback);
    void ClearCache() {
        Table.Clear();
        Record.Clear();
    }

    AccountData* GetAccountData() const;

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<Game::LittleMaryTable> Table;
    StoredQuery<Game::LittleMaryRecord> Record;
};

} // namespace Game
