#pragma once

#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountManager;

// The sign-in manager. The least form the account root builds: the sign-in tables and screens land with the
// events subsystem.
class SignInManager {
public:
    explicit SignInManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SignInManager(const SignInManager&) = delete;
    SignInManager& operator=(const SignInManager&) = delete;

    // "SignInHandler.SaveReturnSignInData" with "TableType": "Return"; a reply replaces the held return
    // sign-in record; calls back on any reply.
    void SaveReturnLastSignInTime(std::function<void()> callback = {});
    // Drops the cached sign-in table and record so that the next query asks the server (none is held yet; the
    // returning-player record is kept).
    void ClearCache() {}

    AccountManager& Account;
    std::shared_ptr<nlohmann::ordered_json> ReturnSignInData;
};

} // namespace Game
