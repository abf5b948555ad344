/*
 * Turns handlers that expect a ready account or inventory entry into plain route handlers by
 * wrapping them in lookups. A request passes from the outer wrapper inwards: WithAccount finds the
 * account, GmOnly may refuse it, WithItem or WithItemOfId finds the entry, and the first failed
 * step answers without calling the inner handler.
 */
#include "devserver/DevHandlers.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/DevInventory.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

using Lookup = int (DevInventory::*)(const std::string&) const;

// Runs `handler` with the entry that `lookup` finds for the request's member `key`; NoItemReply when none.
DevAccountHandler WithEntry(std::string key, Lookup lookup, DevItemHandler handler) {
    // The returned function outlives this call, so it owns the key and the handler by value.
    return [key = std::move(key), lookup, handler = std::move(handler)](const DevReader& request, DevAccount& account,
                                                                        DevStore& store) {
        DevInventory inventory(account);
        const int index = (inventory.*lookup)(request.Text(key));
        if (index < 0) return NoItemReply();
        // A parsed copy: changes a handler makes to it are lost unless it calls DevItem::Save. The
        // DevItem refers to locals of this call, so the handler must not keep it.
        ordered_json entry = inventory.Read(index);
        DevItem item{inventory, index, entry};
        return handler(request, account, item, store);
    };
}

} // namespace

// If the write removes the entry, later entries move down one place and `index` no longer names
// this one, so the item must not be saved again.
void DevItem::Save() const {
    inventory.Write(index, entry);
}

DevReply NoAccountReply() {
    return DevReply::Error("NoAccount", "no such account");
}

DevReply NoRightReply() {
    return DevReply::Error("NoRight", "GM commands need a GM account");
}

DevReply NoItemReply() {
    return DevReply::Error("Error NoItem", "the account holds no such item");
}

DevRouteHandler WithAccount(DevAccountHandler handler) {
    return [handler = std::move(handler)](const DevReader& request, DevStore& store) {
        DevAccount* account = store.Find(request.Text("AID"));
        return account ? handler(request, *account, store) : NoAccountReply();
    };
}

DevAccountHandler GmOnly(DevAccountHandler handler) {
    return [handler = std::move(handler)](const DevReader& request, DevAccount& account, DevStore& store) {
        return account.gm ? handler(request, account, store) : NoRightReply();
    };
}

DevAccountHandler WithItem(std::string uidKey, DevItemHandler handler) {
    return WithEntry(std::move(uidKey), &DevInventory::FindByUid, std::move(handler));
}

DevAccountHandler WithItemOfId(std::string idKey, DevItemHandler handler) {
    return WithEntry(std::move(idKey), &DevInventory::FindById, std::move(handler));
}

} // namespace devserver
