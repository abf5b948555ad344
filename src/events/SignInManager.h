#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountManager;

// One day of a sign-in table (what the reminders read of it).
class SignRewardInfo {
public:
    int Day = 1;
    std::string ItemID;
    int Count = 0;
};
ENG_RECORD_DECLARE(SignRewardInfo)

class SignInTable {
public:
    std::vector<SignRewardInfo> Rewards;
};
ENG_RECORD_DECLARE(SignInTable)

// The account's progress in one seven-day kind.
class SignInRecord {
public:
    // Unset (the minimum time) while nothing was claimed.
    eng::DateTime LastRewardTime = eng::DateTime::MinValue;
    int RewardTimes = 0;
    int ContinuousTimes = 0;
    bool IsContinuSignIn = true;
    // The server counts the account as a returning player.
    bool IsReturn = false;

    // The last claim falls on today's game-clock day.
    bool IsRewardedToday() const;
};
ENG_RECORD_DECLARE(SignInRecord)

// The reply of a seven-day query: the kind's table and the account's record (none when the reply has none).
class QueryAllSignInData {
public:
    Game::SignInTable SignInTable;
    std::shared_ptr<Game::SignInRecord> SignInRecord;
};
ENG_RECORD_DECLARE(QueryAllSignInData)

// The seven-day sign-ins (new accounts, an activity, returning players): one cached answer, of the kind asked last.
class SignInManager {
public:
    enum class SevenDaySignIn { NewAccount = 0, Activity = 1, Return = 2 };
    static constexpr const char* QuerySignInDataRoute = "SignInHandler.QuerySignInData";
    static constexpr const char* SaveReturnSignInDataRoute = "SignInHandler.SaveReturnSignInData";

    explicit SignInManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    SignInManager(const SignInManager&) = delete;
    SignInManager& operator=(const SignInManager&) = delete;

    // Answers at once when the kind is the selected one, its data is held and was claimed today, unless forced;
    // else makes the kind the selected one and sends "SignInHandler.QuerySignInData" with its name as
    // "TableType". A reply replaces the held data; an error keeps it. The callback always runs.
    void QuerySignInData(SevenDaySignIn type, std::function<void()> callback, bool force = false);
    // "SignInHandler.SaveReturnSignInData" with "TableType": "Return"; a reply becomes the held data (the
    // returning-player record with an empty table; the selected kind stays). Calls back on any reply.
    void SaveReturnLastSignInTime(std::function<void()> callback = {});
    // True without held data or once more than six days were claimed.
    bool IsAllComplate() const;
    // The kind the held data belongs to (meaningful while data is held).
    SevenDaySignIn SignInDataType() const { return heldType_; }
    // Drops the held data so that the next query asks the server (the selected kind stays).
    void ClearCache() { SignInData.reset(); }

    static const char* TypeName(SevenDaySignIn type);
    // False for an unset time; else both fall on the same game-clock day (shifted by the activity time shift).
    static bool IsTheSameDay(eng::DateTime time, eng::DateTime now);

    // The kind last asked for, shared by every manager of the process.
    static inline SevenDaySignIn SelectType = SevenDaySignIn::NewAccount;

    AccountManager& Account;
    std::shared_ptr<QueryAllSignInData> SignInData;
    // Requests sent so far.
    int QueryCount = 0;

private:
    SevenDaySignIn heldType_ = SevenDaySignIn::NewAccount;
};

} // namespace Game
