#pragma once

namespace devserver {

class DevRouteTable;

// The sign-ins, each account's progress kept in DevAccount::signInState.
//
// Seven days ("SignInHandler", the kind by "TableType"): "NewAccount" and "Return" have seven days, "Activity"
// eight (the eighth is the continuous-sign-in bonus). One claim a game-clock day, in order; a day missed ends the
// run's continuity. The returning-player kind counts an account as returning once it was away ReturnDays days (the
// last save of "SaveReturnSignInData", or "GMSetReturnTime"). "FillSignInReward" buys back a day of the new-account
// run for 50 premium currency once today is claimed. The weekly sign-in has one week of seven days. GM routes
// ("GMResetRewardTime", "GMUpdateRewardTime", "GMSetReturnTime") move the clock of a record and answer it.
//
// Monthly ("SignIn_MonthHandler"): one reward per day of the game clock's month (28 to 31), claimed in order once
// a day; a catch-up after today's claim while fewer days than today's date are claimed, at "FillSignInGold" plus
// "SignInMonthFillIncreaseCost" per catch-up of the month; every seventh continuous day adds "ContinuesSignInGold".
// Refusals: "Error Received", "Error RewardEnd", "Error Receive not yet", "Error Receive Limit",
// "Error ErrorGoldToFillSibnIn", "Error NoData".
class SignInHandler {
public:
    static constexpr int ReturnDays = 7;
    static constexpr int SevenDayFillGold = 50;
    static void Register(DevRouteTable& table);
};

} // namespace devserver
