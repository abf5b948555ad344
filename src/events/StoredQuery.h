#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "items/data/CreateItemResult.h"
#include "net/http/WWWError.h"

namespace Game {

// One table or record an event manager keeps: answered from the held copy unless forced, else asked of the game
// server. A successful reply is post-processed (`Received`, when set) and becomes the held copy; a failed one keeps
// it and calls back with none. A reply that arrives but does not read as T keeps the held copy and calls back with
// it, or, with `EmptyWhenUnread`, holds a new empty T and calls back with that. The callback always runs, at once
// for a held copy and on the main thread for a reply. Requests overlap freely: the last reply to arrive is held.
template <class T> class StoredQuery {
public:
    using Callback = std::function<void(std::shared_ptr<T>)>;

    template <class Request = EmptyRequest>
    void Query(AccountManager& account, const std::string& route, bool force, Callback callback,
               const Request& request = {}) {
        if (Held && !force) {
            if (callback) callback(Held);
            return;
        }
        Send(account, route, std::move(callback), request);
    }
    // Always asks the server.
    template <class Request = EmptyRequest>
    void Send(AccountManager& account, const std::string& route, Callback callback, const Request& request = {}) {
        ++Sent;
        auto shared = std::make_shared<Callback>(std::move(callback));
        account.SendRequest<T>(
            route, request, {},
            [this, shared](std::shared_ptr<WWWError> error, std::shared_ptr<T> reply) {
                if (!error && reply) {
                    if (Received) Received(*reply);
                    Held = reply;
                }
                if (*shared) (*shared)(error ? nullptr : reply);
            },
            [this, shared] {
                if (EmptyWhenUnread) Held = std::make_shared<T>();
                if (*shared) (*shared)(Held);
            });
    }
    void Clear() { Held.reset(); }

    std::shared_ptr<T> Held;
    // Runs on each reply before it is held (rows sorted, for instance).
    std::function<void(T&)> Received;
    // A reply that does not read as T is held as a new empty T.
    bool EmptyWhenUnread = false;
    // Requests sent so far.
    int Sent = 0;
};

// Sorts an event table's rows by their TargetValue, smallest first; rows of equal targets keep their order.
template <class Row> void SortByTargetValue(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.TargetValue < b.TargetValue; });
}

// The claimed items of an event's claim, or none after an error.
using EventClaimCallback = std::function<void(std::shared_ptr<CreateItemResult>)>;

// The account id the claim bodies name ("AID"); empty before the account data arrived.
std::string EventAccountId(const AccountManager& account);
// Applies a claim's reward through the account's item manager (nothing without one).
void ApplyEventReward(AccountManager& account, const CreateItemResult& items);

// Sends an event's claim. On success `mark` runs first (the manager marks the claimed rows in its held record),
// then the reward is applied through the account's item manager, then the callback (may be empty) gets it; an
// error gives the callback none and changes nothing.
template <class Request>
void SendEventClaim(AccountManager& account, const std::string& route, const Request& request,
                    std::function<void()> mark, EventClaimCallback callback) {
    account.SendRequest<CreateItemResult>(
        route, request, {},
        [&account, mark = std::move(mark), callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                           std::shared_ptr<CreateItemResult> items) {
            if (error || !items) {
                if (callback) callback(nullptr);
                return;
            }
            if (mark) mark();
            ApplyEventReward(account, *items);
            if (callback) callback(items);
        });
}

// The table and the player's record of one server event, on the routes "<handler>.QueryTable",
// "<handler>.QueryRecord" and "<handler>.ReceiveReward"; each is kept once asked and ClearCache drops both.
template <class Table, class Record> class EventTableAndRecord {
public:
    EventTableAndRecord(AccountManager& inAccountManager, const std::string& handler)
        : Account(inAccountManager), QueryTableRoute(handler + ".QueryTable"),
          QueryRecordRoute(handler + ".QueryRecord"), ReceiveRewardRoute(handler + ".ReceiveReward") {}
    EventTableAndRecord(const EventTableAndRecord&) = delete;
    EventTableAndRecord& operator=(const EventTableAndRecord&) = delete;

    // The held table unless re-queried, else the table route; none on error.
    void QueryTable(bool reQuery, typename StoredQuery<Table>::Callback callback) {
        TableQuery.Query(Account, QueryTableRoute, reQuery, std::move(callback));
    }
    // The held record unless forced, else the record route; none on error. With `RecordNeedsOpenTable`, nothing
    // at all (no callback) unless a table is held and open now.
    void QueryRecord(bool force, typename StoredQuery<Record>::Callback callback = {}) {
        if (RecordNeedsOpenTable && !(TableQuery.Held && TableQuery.Held->CheckTime())) return;
        RecordQuery.Query(Account, QueryRecordRoute, force, std::move(callback));
    }
    void ClearCache() {
        TableQuery.Clear();
        RecordQuery.Clear();
    }

    // The account model that owns this manager.
    AccountManager& Account;
    const std::string QueryTableRoute;
    const std::string QueryRecordRoute;
    const std::string ReceiveRewardRoute;
    StoredQuery<Table> TableQuery;
    StoredQuery<Record> RecordQuery;
    bool RecordNeedsOpenTable = false;

protected:
    // Sends the claim route with `request`; on success `mark` runs on the held record (when there is one).
    template <class Request>
    void Claim(const Request& request, std::function<void(Record&)> mark, EventClaimCallback callback) {
        SendEventClaim(
            Account, ReceiveRewardRoute, request,
            [this, mark = std::move(mark)] {
                if (RecordQuery.Held && mark) mark(*RecordQuery.Held);
            },
            std::move(callback));
    }
};

} // namespace Game
