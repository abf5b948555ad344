#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "devserver/DevReply.h"

namespace devserver {

class DevReader;
class DevStore;

// A route's handler: the reader of the request's data object (short keys already expanded) and the store.
using DevRouteHandler = std::function<DevReply(const DevReader& request, DevStore& store)>;

// What a handler may touch while it runs. `Account`: the request's own account (and the store's thread-safe
// services: NewSession, Draws, the settings fixed at start); the server then holds only that account's lock, so
// requests of other accounts run beside it. `Store`: anything (other accounts, the boss rooms, the tower records,
// the login steps, account creation); the server holds the whole store. A route before the login with the
// `Account` lock holds the lock of the account its "AID" names when the store has it (the login of a known
// account), the whole store otherwise (the login that makes an account).
enum class DevLock { Store, Account };

// One route: its handler, its lock, and whether it is answered without a session.
struct DevRoute {
    DevRouteHandler handler;
    DevLock lock = DevLock::Store;
    // Sent by a client before it has a session (the login itself, the bulletin, the patch and server lists, ...):
    // answered without the session check.
    bool beforeLogin = false;
    // Sent by the room server, not by a client: no session check either (the handler checks the room server's key),
    // and not a route before the login.
    bool roomServer = false;
};

// Route text to route. Each handler class adds its own routes, so each route text is written once, beside its
// handler. Every route needs the live session of the account its "AID" names unless it is added with
// AddBeforeLogin (or is the room server's, AddRoomServer).
class DevRouteTable {
public:
    void Add(std::string route, DevRouteHandler handler, DevLock lock = DevLock::Store) {
        routes_[std::move(route)] = {std::move(handler), lock, false};
    }
    void AddBeforeLogin(std::string route, DevRouteHandler handler, DevLock lock = DevLock::Store) {
        routes_[std::move(route)] = {std::move(handler), lock, true};
    }
    // A route of the room server: answered without a client session; its handler proves the caller. Under the
    // account lock it runs beside the requests of other accounts (the account named by "AID").
    void AddRoomServer(std::string route, DevRouteHandler handler, DevLock lock = DevLock::Store) {
        routes_[std::move(route)] = {std::move(handler), lock, true, true};
    }
    const DevRoute* Find(const std::string& route) const {
        auto it = routes_.find(route);
        return it == routes_.end() ? nullptr : &it->second;
    }
    std::size_t Size() const { return routes_.size(); }
    // The routes answered without a session, in text order.
    std::vector<std::string> BeforeLoginRoutes() const {
        std::vector<std::string> names;
        for (const auto& [name, route] : routes_)
            if (route.beforeLogin && !route.roomServer) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, DevRoute> routes_;
};

} // namespace devserver
