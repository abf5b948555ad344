#pragma once

#include "events/AddGoldRewardRecords.h"
#include "events/StoredQuery.h"

namespace Game {

class AccountManager;

// The double top-up event: its table, kept once asked. ClearCache drops it.
class DoubleAddGoldManager {
public:
    static constexpr const char* QueryTableRoute = "DoubleAddGoldHandler.QueryTable";

    explicit DoubleAddGoldManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    DoubleAddGoldManager(const DoubleAddGoldManager&) = delete;
    DoubleAddGoldManager& operator=(const DoubleAddGoldManager&) = delete;

    // The held table, else "DoubleAddGoldHandler.QueryTable"; none on error.
    void QueryTable(StoredQuery<WindowOnlyTable>::Callback callback) {
        Table.Query(Account, QueryTableRoute, false, std::move(callback));
    }
    void ClearCache() { Table.Clear(); }

    // The account model that owns this manager.
    AccountManager& Account;
    StoredQuery<WindowOnlyTable> Table;
};

} // namespace Game
