#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "net/http/WWWError.h"

namespace Game {

// One table or record an event manager keeps: answered from the held copy unless forced, else asked of the game
// server. A successful reply becomes the held copy; a failed one keeps it and calls back with none. The callback
// always runs, at once for a held copy and on the main thread for a reply. Requests overlap freely: the last reply
// to arrive is the held one.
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
        account.SendRequest<T>(
            route, request, {},
            [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<T> reply) {
                if (!error && reply) Held = reply;
                if (callback) callback(error ? nullptr : reply);
            });
    }
    void Clear() { Held.reset(); }

    std::shared_ptr<T> Held;
    // Requests sent so far.
    int Sent = 0;
};

// The table and the player's record of one server event, on the routes "<handler>.QueryTable" and
// "<handler>.QueryRecord"; each is kept once asked and ClearCache drops both.
template <class Table, class Record> class EventTableAndRecord {
public:
    EventTableAndRecord(AccountManager& inAccountManager, const std::string& handler)
        : Account(inAccountManager), QueryTableRoute(handler + ".QueryTable"),
          QueryRecordRoute(handler + ".QueryRecord") {}
    EventTableAndRecord(const EventTableAndRecord&) = delete;
    EventTableAndRecord& operator=(const EventTableAndRecord&) = delete;

    // The held table unless re-queried, else the table route; none on error.
    void QueryTable(bool reQuery, typename StoredQuery<Table>::Callback callback) {
        TableQuery.Query(Account, QueryTableRoute, reQuery, std::move(callback));
    }
    // The held record unless forced, else the record route; none on error.
    void QueryRecord(bool force, typename StoredQuery<Record>::Callback callback = {}) {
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
    StoredQuery<Table> TableQuery;
    StoredQuery<Record> RecordQuery;
};

} // namespace Game
