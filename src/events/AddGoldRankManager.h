#pragma once

#include "events/AddGoldRewardRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The top-up ranking event: its table, kept once asked. ClearCache drops it.
class AddGoldRankManager {
public:
    static constexpr const char* QueryTableRoute = "AddGoldRankHandler.QueryTable";

    explicit AddGoldRankManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    AddGoldRankManager(const AddGoldRankManager&) = delete;
    AddGoldRankManager& operator=(const AddGoldRankManager&) = delete;

    // The held table, else "AddGoldRankHandler.QueryTable"; none on error.
    void QueryTable(StoredQuery<WindowOnlyTable>::Callback callback) {
        Table.Query(Account, QueryTableRoute, false, std::move(callback));
    }
    void ClearCache() { Table.Clear(); }

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<WindowOnlyTable> Table;
};

} // namespace Game
