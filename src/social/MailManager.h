#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;
class MailData;

// The mail manager; the mail list starts empty. The least form the account root builds; its own subsystem fills it
// in.
class MailManager {
public:
    explicit MailManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::shared_ptr<nlohmann::ordered_json>> MailList;
    // The held mails; empty before the first query.
    std::vector<std::shared_ptr<MailData>> Mails;
};

} // namespace Game
