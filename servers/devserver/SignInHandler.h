#pragma once

namespace devserver {

class DevRouteTable;

// The sign-ins. Seven days ("SignInHandler.QuerySignInData" by "TableType"): the new-account kind has two of
// seven days claimed, the last long ago (claimable today); the activity kind has all seven claimed; the
// returning-player kind is not for this account (not returning). "SignInHandler.SaveReturnSignInData" answers
// that returning record. Monthly ("SignIn_MonthHandler"): the table of the server's current month with seven
// rewards and a record of three days claimed long ago (claimable today).
class SignInHandler {
public:
    static void Register(DevRouteTable& table);
};

} // namespace devserver
