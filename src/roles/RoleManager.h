#pragma once

#include <functional>

namespace Game {

class AccountManager;

// The role manager. The least form the account root builds: the role requests land with the role screens.
class RoleManager {
public:
    explicit RoleManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    RoleManager(const RoleManager&) = delete;
    RoleManager& operator=(const RoleManager&) = delete;

    // "RoleHandler.QueryAllRole": a reply with a role list replaces the owned roles; calls back on any reply.
    void QueryAllRole(std::function<void()> callback = {});

    AccountManager& Account;
};

} // namespace Game
