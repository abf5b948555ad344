#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/LanguageStringList.h"
#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class AccountManager;
class AllSignInWeekRecord;
class AllSignInWeekTable;
class CreateItemResult;

// One day of a sign-in table as the server sends it. Day 8 of a seven-day table is the continuous-sign-in bonus.
class SignRewardInfo {
public:
    int Day = 1;
    LanguageStringList ItemName_Lang;
    std::string IconName;
    // The item frame colour (0 to 5).
    int Color = 0;
    LanguageStringList TitleName_Lang;
    LanguageStringList SubTitleName_Lang;
    std::string ImageName;
    // Drop ids joined by "-".
    std::string DropIDs;
    std::string ItemID;
    int Count = 0;

    // Empty without an icon; the icon itself when it names a folder under "Icon/"; else the item icon folder's.
    std::string IconFullName() const;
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
    eng::DateTime LastLogin = eng::DateTime::MinValue;
    // The server counts the account as a returning player.
    bool IsReturn = false;

    // The last claim falls on today's game-clock day.
    bool IsRewardedToday() const;
};
ENG_RECORD_DECLARE(SignInRecord)

// The server's returning-player setting (days of absence); kept, not read.
class ReturnSignInDays {
public:
    std::string Key = "ReturnDay";
    int Days = 0;
};
ENG_RECORD_DECLARE(ReturnSignInDays)

// The reply of a seven-day query: the kind's table and the account's record (none when the reply has none).
class QueryAllSignInData {
public:
    Game::SignInTable SignInTable;
    std::shared_ptr<Game::SignInRecord> SignInRecord;
    Game::ReturnSignInDays ReturnSignInDays;
};
ENG_RECORD_DECLARE(QueryAllSignInData)

// The seven-day sign-ins (new accounts, an activity, returning players): one cached answer, of the kind asked last.
class SignInManager {
public:
    enum class SevenDaySignIn { NewAccount = 0, Activity = 1, Return = 2 };
    static constexpr const char* QuerySignInDataRoute = "SignInHandler.QuerySignInData";
    static constexpr const char* SaveReturnSignInDataRoute = "SignInHandler.SaveReturnSignInData";
    static constexpr const char* ReceiveSignInRewardRoute = "SignInHandler.ReceiveSignInReward";
    static constexpr const char* FillSignInRewardRoute = "SignInHandler.FillSignInReward";
    static constexpr const char* QueryAllSignInWeekTableRoute = "SignInHandler.QueryAllSignInWeekTable";
    static constexpr const char* QueryAllSignInWeekRecordRoute = "SignInHandler.QueryAllSignInWeekRecord";
    static constexpr const char* ReceiveSignInWeekRewardRoute = "SignInHandler.ReceiveSignInWeekReward";
    static constexpr const char* GMResetRewardTimeRoute = "SignInHandler.GMResetRewardTime";
    static constexpr const char* GMUpdateRewardTimeRoute = "SignInHandler.GMUpdateRewardTime";
    static constexpr const char* GMSetReturnTimeRoute = "SignInHandler.GMSetReturnTime";
    static constexpr const char* theSignInTableType = "TableType";
    static constexpr const char* SignInType_FirstWeek = "FirstWeek";
    static constexpr const char* SignInType_Week = "Week";
    static constexpr const char* theReturnSignInDayKey = "ReturnDay";
    // The premium currency a seven-day catch-up costs on the client (the server's balance stays authoritative).
    static constexpr int FillSignInCost = 50;
    using ItemsCallback = std::function<void(std::shared_ptr<CreateItemResult>)>;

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
    // Claims the kind's next day, when the held data is of that kind, is not claimed today and days remain; else
    // calls back with none unsent. Held data of another kind (the cache holds the kind asked last) is replaced
    // first by a query of this kind, so the claim never goes out against another kind's record. On success the
    // held record counts the claim before the reward is applied; the callback gets the reward, none on error.
    void ReciveReward(SevenDaySignIn type, ItemsCallback callback);
    // The paid catch-up of a missed day (no local guard): on success one more day counts, the reward is applied
    // and the premium currency drops by FillSignInCost.
    void FillSignInReward(ItemsCallback callback);
    // The weekly sign-in: each reply replaces the held one; the callback runs after success or error.
    void QueryAllSignInWeekTable(std::function<void()> callback);
    void QueryAllSignInWeekRecord(std::function<void()> callback);
    // Claims a week's reward; the held week record is not updated.
    void ReceiveSignInWeekReward(const std::string& staticId, ItemsCallback callback);
    // GM moves of the server's sign-in clock: a reply record replaces the held one (dropped while none is held).
    void GMResetRewardTime(std::function<void()> callback = {});
    void GMUpdateRewardTime(std::function<void()> callback = {});
    void GMSetReturnTime(std::function<void()> callback = {});
    // True without held data or once more than six days were claimed.
    bool IsAllComplate() const;
    // The kind the held data belongs to (meaningful while data is held).
    SevenDaySignIn SignInDataType() const { return heldType_; }
    // Drops the held data so that the next query asks the server (the selected kind stays).
    void ClearCache() { SignInData.reset(); }

    // The running client's sign-in model, or null without an account model.
    static SignInManager* Current();
    // The running client's account feature switches (for the drops a day shows); empty without an account.
    static std::string AccountSwitches();

    static const char* TypeName(SevenDaySignIn type);
    // False for an unset time; else both fall on the same game-clock day (shifted by the activity time shift).
    static bool IsTheSameDay(eng::DateTime time, eng::DateTime now);
    // True for an unset time; else `now` is exactly one game-clock day after `time`.
    static bool IsTheYesterday(eng::DateTime time, eng::DateTime now);
    // False for an unset time; else at least `days` game-clock days lie between them.
    static bool IsTheReturn(eng::DateTime time, eng::DateTime now, int days);
    static SevenDaySignIn NowSelectType() { return SelectType; }
    static void SetNowSelect(SevenDaySignIn type) { SelectType = type; }

    // The kind last asked for, shared by every manager of the process.
    static inline SevenDaySignIn SelectType = SevenDaySignIn::NewAccount;

    AccountManager& Account;
    std::shared_ptr<QueryAllSignInData> SignInData;
    // The last weekly replies, none until asked.
    std::shared_ptr<Game::AllSignInWeekTable> AllSignInWeekTable;
    std::shared_ptr<Game::AllSignInWeekRecord> AllSignInWeekRecord;
    // Requests sent so far.
    int QueryCount = 0;

private:
    void SendClaim(SevenDaySignIn type, ItemsCallback callback);
    void SendGM(const char* route, SevenDaySignIn type, std::function<void()> callback);
    // Days between the two times on the shifted game clock.
    static int DayDistance(eng::DateTime time, eng::DateTime now);

    SevenDaySignIn heldType_ = SevenDaySignIn::NewAccount;
};

} // namespace Game
