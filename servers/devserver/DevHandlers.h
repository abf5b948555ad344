#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "devserver/DevRouteTable.h"

namespace devserver {

class DevInventory;
struct DevAccount;

// The inventory entry a request names, as an item handler gets it: its place and a copy to change.
struct DevItem {
    DevInventory& inventory;
    int index;
    nlohmann::ordered_json& entry;
    // Stores `entry` back; an entry whose "Count" fell below 1 leaves the inventory.
    void Save() const;
};

// A handler of an account's request: the reader, the account the request's "AID" names and the store.
using DevAccountHandler = std::function<DevReply(const DevReader& request, DevAccount& account, DevStore& store)>;
// A handler of a request about one inventory entry of the account.
using DevItemHandler =
    std::function<DevReply(const DevReader& request, DevAccount& account, DevItem& item, DevStore& store)>;

// The wrappers' answers, for handlers that look an account or an entry up themselves.
DevReply NoAccountReply(); // "NoAccount_no such account"
DevReply NoRightReply();   // "NoRight_GM commands need a GM account"
DevReply NoItemReply();    // "Error NoItem_the account holds no such item"

// Runs the handler with the account whose id is the request's "AID"; NoAccountReply when there is none. Nothing
// else of the request has been read by then, so an unknown account is the first thing a client hears of.
DevRouteHandler WithAccount(DevAccountHandler handler);
// Runs the handler for a GM account only; NoRightReply for any other, before anything else is looked at.
DevAccountHandler GmOnly(DevAccountHandler handler);
// Runs the handler with the entry whose unique id is the request's member `uidKey`; NoItemReply when the account
// holds none.
DevAccountHandler WithItem(std::string uidKey, DevItemHandler handler);
// The same with the account's first entry of the item id in the member `idKey`.
DevAccountHandler WithItemOfId(std::string idKey, DevItemHandler handler);

} // namespace devserver
