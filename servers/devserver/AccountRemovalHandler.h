#pragma once

namespace devserver {

class DevRouteTable;

// The login of an account its owner has taken back (withdrawn with "AccountHandler.LockSelfAccount"): answered
// with the error id "RemoveAccountError " (trailing blank included) and the account id as message, which makes
// the client show its taken-back box. Every other login goes on to the login route registered before.
class AccountRemovalHandler {
public:
    static constexpr const char* RemoveAccountError = "RemoveAccountError ";

    // Wraps the login route already in the table; register after AccountHandler.
    static void Register(DevRouteTable& table);
};

} // namespace devserver
