#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "social/data/MailData.h"

namespace Game {

class AccountManager;
class ItemData;

// The mail manager: the account's mailbox, newest first, and the mail requests. A failed request changes nothing
// and tells its callback: no lists for the receives, false for the delete.
class MailManager {
public:
    using Delete = MailDelete;
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    // The items received and the roles among them new to the account; both none when the receive failed, both
    // lists (perhaps empty) when it succeeded.
    using ReceiveCallback = std::function<void(std::optional<ItemList> items, std::optional<ItemList> newRoles)>;

    static constexpr const char* QueryAllMailRoute = "MailHandler.QueryAllMail";
    static constexpr const char* ReceiveMailRoute = "MailHandler.ReceiveMail";
    static constexpr const char* ReceiveAllMailRoute = "MailHandler.ReceiveAllMail";
    static constexpr const char* DelMailRoute = "MailHandler.DelMail";
    static constexpr const char* SendTestMailRoute = "MailHandler.SendTestMail";
    // The server's refusals of a missing mail and of items already received (shown like any other error).
    static constexpr const char* ErrorNoMail = "Error!  No Mail !!!";
    static constexpr const char* ErrorAlreadyGet = "Error! Already Get !!!";

    explicit MailManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;

    // A reply replaces `Mails`, newest first by the whole second each was sent in (mails less than a second apart
    // may come in either order); an error keeps them. The callback runs after every reply.
    void QueryAllMail(std::function<void()> callback);
    // The query reply put into the model: its mails become `Mails`, sorted as above.
    void ApplyQueryAllMail(QueryAllMailResult& reply);
    // Receives one mail's items. On success the held mail of that id is marked received (and leaves the mailbox
    // when its kind is AutoDelete) before the items are applied and the callback runs.
    void ReceveMail(const std::shared_ptr<MailData>& mail, ReceiveCallback callback);
    // Receives every mail's items; on success every held mail is marked received and the AutoDelete ones leave.
    void ReceiveAllMail(ReceiveCallback callback);
    // Deletes a mail on the server; on success the first held mail of its id leaves the mailbox (none may be left)
    // and the callback gets true.
    void DelMail(const std::shared_ptr<MailData>& mail, Delete deleter, std::function<void(bool)> callback);
    // The GM's test mail: the server sends one; the reply's body is not read. `done`, when given, is called once
    // the server has answered (the mail is stored by then), whether it succeeded or not.
    void GMTestMail(std::function<void()> done = {});
    // Appends three fixed local mails (for trying the screens without a server).
    void CreateTestMail();

    // The role items among the items whose role the account does not own yet, each item entry once.
    ItemList GetNewRole(const ItemList& items) const;

    // The account model that owns this manager.
    AccountManager& Account;
    // The held mails, newest first; empty before the first query.
    std::vector<std::shared_ptr<MailData>> Mails;

private:
    // The items of a receive reply applied, after the roles new to the account are noted; the callback gets both.
    void ApplyReceived(const ItemList& items, const ReceiveCallback& callback);
    void RemoveAutoDeleted();
};

} // namespace Game
