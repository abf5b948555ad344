/*
 * Puts a check in front of the login route: Register copies the login handler and its lock from
 * the table, and the wrapper either refuses a locked account or passes the request on unchanged.
 */
#include "devserver/AccountRemovalHandler.h"

#include <utility>

#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

namespace {

constexpr const char* kLoginRoute = "AccountHandler.Login";

} // namespace

void AccountRemovalHandler::Register(DevRouteTable& table) {
    const DevRoute* found = table.Find(kLoginRoute);
    DevRouteHandler login = found ? found->handler : DevRouteHandler{};
    // Under the login's own lock: it reads the account the login names, nothing else.
    const DevLock lock = found ? found->lock : DevLock::Store;
    auto checked = [login = std::move(login)](const DevReader& request, DevStore& store) -> DevReply {
        // An AID that fails the check, or names no account, goes on to the wrapped login, which
        // gives its own answer.
        if (const auto aid = request.CheckedText("AID")) {
            const DevAccount* account = store.Find(*aid);
            if (account && account->locked) return DevReply::Error(RemoveAccountError, account->id);
        }
        if (!login) return DevReply::Error("RequestError", "no login route");
        return login(request, store);
    };
    table.AddBeforeLogin(kLoginRoute, std::move(checked), lock);
}

} // namespace devserver
