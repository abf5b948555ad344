#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;
class MailData;

// The mail manager: the account's mailbox, asked of the server on every query.
class MailManager {
public:
    static constexpr const char* QueryAllMailRoute = "MailHandler.QueryAllMail";

    explicit MailManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;

    // Sends "MailHandler.QueryAllMail"; a reply replaces `Mails`, newest first; an error keeps them. The callback
    // runs after every reply.
    void QueryAllMail(std::function<void()> callback);

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::shared_ptr<nlohmann::ordered_json>> MailList;
    // The held mails, newest first; empty before the first query.
    std::vector<std::shared_ptr<MailData>> Mails;
};

} // namespace Game
