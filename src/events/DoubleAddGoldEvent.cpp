/*
 * Fetches a double top-up's table and record for the account and tells from the two held replies
 * whether a pack still pays double. IsIAPItemActive sends nothing itself, so both queries must
 * have been answered before it can return true.
 */
#include "events/DoubleAddGoldEvent.h"

#include <algorithm>

#include "core/VersionControlManager.h"
#include "events/data/AddGoldRewardRecords.h"

namespace Game {

void DoubleAddGoldEvent::QueryTable(StoredQuery<DoubleAddGoldTable>::Callback callback) {
    AddGoldAccountRequest request;
    request.AID = EventAccountId(Account);
    Table.Query(Account, QueryTableRoute, false, std::move(callback), request);
}

void DoubleAddGoldEvent::QueryRecord(bool forceUpdate, StoredQuery<DoubleAddGoldRecord>::Callback callback) {
    AddGoldAccountRequest request;
    request.AID = EventAccountId(Account);
    Record.Query(Account, QueryRecordRoute, forceUpdate, std::move(callback), request);
}

bool DoubleAddGoldEvent::IsIAPItemActive(const std::string& inIAPStaticID) const {
    // A missing switch manager counts as switched off.
    if (!Account.VersionControlManager || !Account.VersionControlManager->IsVersionActive(SwitchId)) return false;
    if (!Table.Held || !Record.Held) return false;
    const auto lists = [&inIAPStaticID](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), inIAPStaticID) != ids.end();
    };
    // A pack stays active until the record lists it too: with packs A and B in the table and A in
    // the record, only B pays double.
    return lists(Table.Held->IAPStaticIDs) && !lists(Record.Held->IAPStaticIDs);
}

} // namespace Game
