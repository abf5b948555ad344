#pragma once

#include <string>
#include <string_view>

#include "events/StoredQuery.h"
#include "events/data/DoubleAddGoldRecords.h"

namespace Game {

class AccountManager;

// A double top-up event: its table and the account's record, each kept once asked (the record asked anew when
// forced), and whether a pack pays double now. ClearCache drops both.
class DoubleAddGoldEvent {
public:
    DoubleAddGoldEvent(AccountManager& inAccountManager, std::string inTableRoute, std::string inRecordRoute,
                       std::string_view inSwitchId)
        : Account(inAccountManager), QueryTableRoute(std::move(inTableRoute)),
          QueryRecordRoute(std::move(inRecordRoute)), SwitchId(inSwitchId) {}
    DoubleAddGoldEvent(const DoubleAddGoldEvent&) = delete;
    DoubleAddGoldEvent& operator=(const DoubleAddGoldEvent&) = delete;

    // The held table, else the table route with {"AID"}; none on error.
    void QueryTable(StoredQuery<DoubleAddGoldTable>::Callback callback);
    // The held record unless forced, else the record route with {"AID"}; none on error.
    void QueryRecord(bool forceUpdate, StoredQuery<DoubleAddGoldRecord>::Callback callback);
    // The event's switch is on, a table and a record are held, the table lists the pack and the record does not.
    bool IsIAPItemActive(const std::string& inIAPStaticID) const;
    void ClearCache() {
        Table.Clear();
        Record.Clear();
    }

    // The account model that owns this manager.
    AccountManager& Account;
    const std::string QueryTableRoute;
    const std::string QueryRecordRoute;
    const std::string_view SwitchId;
    StoredQuery<DoubleAddGoldTable> Table;
    StoredQuery<DoubleAddGoldRecord> Record;
};

} // namespace Game
