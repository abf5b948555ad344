/*
 * Defines plain value records in two trees: a table of weeks that own their days, and a list of
 * records with the reward state of each week. The vectors hold their elements by value, so copying
 * a table copies its weeks and days too.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The weekly sign-in as the server sends it: the weeks with their days, and the account's record per week.

class SignInDayData {
public:
    int Day = 1;
    std::string DropID;
    std::string ItemTitle;
    std::string ImagePath;
};
ENG_RECORD_DECLARE(SignInDayData)

class SignInWeekData {
public:
    std::string StaticID;
    std::string Title;
    // Until they are set, the two times span the whole range of dates, so the week has no limit on
    // either side.
    eng::DateTime StartTime = eng::DateTime::MinValue;
    eng::DateTime EndTime = eng::DateTime::MaxValue;
    std::vector<SignInDayData> AllSignInDayData;
};
ENG_RECORD_DECLARE(SignInWeekData)

class AllSignInWeekTable {
public:
    std::vector<SignInWeekData> AllSignInWeekData;
};
ENG_RECORD_DECLARE(AllSignInWeekTable)

class SignInWeekRecord {
public:
    std::string AID;
    std::string StaticID;
    // The smallest date stands for no reward so far, being earlier than any real one.
    eng::DateTime LastRewardTime = eng::DateTime::MinValue;
    int RewardTimes = 0;
    int ContinuousTimes = 0;
    bool IsContinuSignIn = true;
    eng::DateTime LastLogin = eng::DateTime::MinValue;
    bool IsReturn = false;

    bool IsRewardedToday() const;
};
ENG_RECORD_DECLARE(SignInWeekRecord)

class AllSignInWeekRecord {
public:
    std::vector<SignInWeekRecord> AllSignInRecord;
};
ENG_RECORD_DECLARE(AllSignInWeekRecord)

} // namespace Game
