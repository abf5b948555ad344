/*
 * Keeps an account's mailbox as JSON text in its mailState and serves the routes that list,
 * receive, delete and add mails. A handler parses the text with StateOf, edits that local copy and
 * writes it back with Save; without Save the edit is lost. Receiving goes through Receive and
 * GiveItems, which change the account's currency, roles and inventory directly, so Save has to
 * follow or the same mail could be paid again. The routes are registered with DevLock::Account to
 * keep these steps together.
 */
#include "devserver/MailHandler.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "items/data/ItemStaticData.h"
#include "social/MailManager.h"

namespace devserver {

using Game::MailManager;
using nlohmann::ordered_json;

namespace {

// Builds a mail in the one shape used both for storage and for replies. Items is an object from
// item id to count.
ordered_json Mail(const char* id, const char* kind, const char* sent, bool received, ordered_json titles,
                  ordered_json contents, ordered_json items) {
    return {{"_id", id},        {"StaticID", kind},     {"CreateTime", sent},       {"Received", received},
            {"Titles", titles}, {"Contents", contents}, {"Items", std::move(items)}};
}

// The game clock now, as replies write dates.
std::string Now() {
    return Game::TimeHelper::NowTime().ToString("yyyy/M/d H:m:s");
}

// The mailbox an account starts with.
ordered_json FirstMails() {
    // The JSON library turns a braced list of pairs that start with a string into an object, and a
    // list of plain strings into an array. That is why the items become a map while titles and
    // contents become lists; a mail without items needs an explicit object().
    return ordered_json::array(
        {Mail("M-WELCOME", "1", "2024/1/1 9:0:0", true, {"Traveller"}, {"UI_Mail_Arg_World", "Enjoy your stay."},
              ordered_json::object()),
         Mail("M-GIFT", "2", "2024/1/2 9:0:0", false, {"server maintenance"},
              {"UI_Mail_Arg_Maintenance", "1000 coins and a new companion"},
              {{Game::ItemStaticData::MoneyItemID, 1000}, {"6003", 1}}),
         Mail("M-EVENT", MailHandler::AutoDeleteKind, "2024/1/1 12:0:0", false, ordered_json::array(),
              {"T_ITEM_Source_59"}, {{Game::ItemStaticData::GoldItemID, 20}})});
}

// ---- stored state: {"Mails": [...], "Next": number of the next test mail} ----

ordered_json StateOf(const DevAccount& account) {
    // With exceptions turned off, text that does not parse gives a value that is not an object, so
    // it leads to the starting mailbox as well. An emptied mailbox still holds its Mails array, so
    // deleted starting mails do not come back.
    auto state = ordered_json::parse(account.mailState, nullptr, false);
    if (!state.is_object() || !state.contains("Mails") || !state["Mails"].is_array())
        state = {{"Mails", FirstMails()}, {"Next", 1}};
    return state;
}

void Save(DevAccount& account, const ordered_json& state) {
    account.mailState = state.dump();
}

// Returns an iterator into the caller's array, fit for erase, or end() when no mail has the id.
// Callers must compare with end() before using it.
ordered_json::iterator FindMail(ordered_json& mails, const std::string& id) {
    for (auto it = mails.begin(); it != mails.end(); ++it)
        if ((*it).value("_id", "") == id) return it;
    return mails.end();
}

bool IsAutoDelete(const ordered_json& mail) {
    return mail.value("StaticID", "") == MailHandler::AutoDeleteKind;
}

// Hands a mail's items out: currencies to the account, a role card's role to the roles (the line is answered,
// nothing stored), anything else to the inventory. Appends the reward lines.
void GiveItems(DevAccount& account, DevStore& store, const ordered_json& mail, ordered_json& lines) {
    const auto items = mail.find("Items");
    if (items == mail.end() || !items->is_object()) return;
    DevInventory inventory(account);
    for (const auto& [itemId, countJson] : items->items()) {
        // A count that is not an integer reads as 0, and the line below skips it without a reward
        // line.
        const int count = countJson.is_number_integer() ? countJson.get<int>() : 0;
        if (count < 1) continue;
        const auto row = Game::ItemStaticData::GetStaticData(itemId);
        // Currencies are told by their ids before the item row is looked at, so they need no row.
        if (itemId == Game::ItemStaticData::MoneyItemID || itemId == Game::ItemStaticData::GoldItemID) {
            lines.push_back(DevPet::Currency(account, store, itemId, count));
        } else if (row && row->IsRoleType()) {
            // A role already owned is not added twice, and a count above 1 still adds one role.
            // The reward line is answered either way, with the mail's count.
            if (!DevRole::IsOwned(account, row->Value)) account.roles.push_back(row->Value);
            lines.push_back({{"_id", "r" + store.NewSession()}, {"_StaticID", itemId}, {"Count", count}});
        } else {
            lines.push_back(inventory.Give(store, itemId, count));
        }
    }
}

// Marks the mail received now and pays its items out.
void Receive(DevAccount& account, DevStore& store, ordered_json& mail, ordered_json& lines) {
    // Nothing here looks at the Received flag, so callers must leave out mails already received or
    // the items are given twice.
    GiveItems(account, store, mail, lines);
    mail["Received"] = true;
    mail["GetTime"] = Now();
}

// Does not save: a new account sees the starting mails rebuilt on each query until some handler
// changes and stores the mailbox.
DevReply QueryAllMail(const DevReader&, DevAccount& account, DevStore&) {
    const ordered_json state = StateOf(account);
    return DevReply::Object({{"Mails", state["Mails"]}});
}

DevReply ReceiveMail(const DevReader& request, DevAccount& account, DevStore& store) {
    ordered_json state = StateOf(account);
    ordered_json& mails = state["Mails"];
    const auto mail = FindMail(mails, request.Text("_id"));
    if (mail == mails.end()) return DevReply::Error(MailManager::ErrorNoMail, "no such mail");
    // Both refusals come before anything is given or saved. A mail without the flag counts as
    // unread.
    if ((*mail).value("Received", false)) return DevReply::Error(MailManager::ErrorAlreadyGet, "already received");
    ordered_json lines = ordered_json::array();
    Receive(account, store, *mail, lines);
    // Erased only after Receive, which still needs the mail, and the iterator is invalid
    // afterwards. Asking for such a mail again finds no mail, rather than one already received.
    if (IsAutoDelete(*mail)) mails.erase(mail);
    Save(account, state);
    return DevReply::Object({{"Items", lines}});
}

DevReply ReceiveAllMail(const DevReader&, DevAccount& account, DevStore& store) {
    ordered_json state = StateOf(account);
    // Builds a new list instead of erasing while iterating. From the starting mailbox, M-WELCOME
    // is kept unpaid, M-GIFT is paid and kept, and M-EVENT is paid and dropped: two mails remain
    // and three reward lines are answered.
    ordered_json kept = ordered_json::array();
    ordered_json lines = ordered_json::array();
    for (auto& mail : state["Mails"]) {
        if (mail.value("Received", false)) {
            kept.push_back(std::move(mail));
            continue;
        }
        Receive(account, store, mail, lines);
        // The kind is read before the move, which empties the mail. The moved-out entries stay in
        // the old array until it is replaced below.
        if (!IsAutoDelete(mail)) kept.push_back(std::move(mail));
    }
    state["Mails"] = std::move(kept);
    Save(account, state);
    return DevReply::Object({{"Items", lines}});
}

// Deletes read and unread mails alike; items not yet received go with the mail and are not paid
// out.
DevReply DelMail(const DevReader& request, DevAccount& account, DevStore&) {
    ordered_json state = StateOf(account);
    ordered_json& mails = state["Mails"];
    const auto mail = FindMail(mails, request.Text("_id"));
    if (mail == mails.end()) return DevReply::Error(MailManager::ErrorNoMail, "no such mail");
    mails.erase(mail);
    Save(account, state);
    return DevReply::Empty();
}

// A compensation mail sent now, with a custom title and 100 coins.
DevReply SendTestMail(const DevReader&, DevAccount& account, DevStore&) {
    ordered_json state = StateOf(account);
    // The counter is stored with the mailbox and only goes up, so deleting a test mail does not
    // free its id. With Next at 4, this mail is M-TEST-4 and 5 is stored.
    const int number = state.value("Next", 1);
    state["Next"] = number + 1;
    const std::string id = "M-TEST-" + std::to_string(number);
    // Kind 2 is not the auto-delete kind, so a test mail stays in the mailbox after it is
    // received.
    ordered_json mail = Mail(id.c_str(), "2", "", false, ordered_json::array(), {"UI_Mail_Arg_Test", "100 coins"},
                             {{Game::ItemStaticData::MoneyItemID, 100}});
    mail["CreateTime"] = Now();
    mail["CustomTitle"] = "Test mail " + std::to_string(number);
    state["Mails"].push_back(std::move(mail));
    Save(account, state);
    return DevReply::Empty();
}

} // namespace

void MailHandler::Register(DevRouteTable& table) {
    table.Add(MailManager::QueryAllMailRoute, WithAccount(&QueryAllMail), DevLock::Account);
    table.Add(MailManager::ReceiveMailRoute, WithAccount(&ReceiveMail), DevLock::Account);
    table.Add(MailManager::ReceiveAllMailRoute, WithAccount(&ReceiveAllMail), DevLock::Account);
    table.Add(MailManager::DelMailRoute, WithAccount(&DelMail), DevLock::Account);
    // The one route here wrapped in GmOnly, as it creates coins out of nothing.
    table.Add(MailManager::SendTestMailRoute, WithAccount(GmOnly(&SendTestMail)), DevLock::Account);
}

} // namespace devserver
