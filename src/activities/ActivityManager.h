#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activities/ActivityGroupSettingContainer.h"
#include "activities/data/ActivityTimeShift.h"
#include "engine/base/DateTime.h"

namespace Game {

class AccountDataList;
class AccountManager;
class ActivityData;
class ActivityDataContainer;
class OutcastTimeDataContainer;
class ActivityStaticData;
class AddAcivityCountResult;
class CompanyProductData;
class PlayerPVETotalPoint;
class SceneData;
class SceneStaticData;
class WWWError;

// The activity manager: the account's plays of each activity (how many are left, what a buy-back costs, counting
// a play when a stage of the activity ends, buying plays back), outcast end times and the other players' accounts
// query. One per account model.
class ActivityManager {
public:
    // Request and record keys.
    static constexpr const char* ActivityIDKey = "Activity";
    static constexpr const char* CountKey = "Count";
    static constexpr const char* TimeKey = "Time";
    static constexpr const char* RetryCountKey = "RetryCount";
    static constexpr const char* ServerActivityKey = "SActivity";
    // Error markers of the activity routes' replies.
    static constexpr const char* Error_Data = "Error Data";
    static constexpr const char* Error_Time = "Error WeekDay";
    static constexpr const char* AddAcivityCountRoute = "ActivityHandler.AddAcivityCount";
    static constexpr const char* QueryAcivitySettingsRoute = "ActivityHandler.QueryAcivitySettings";
    static constexpr const char* QueryActivityContainerRoute = "ActivityHandler.QueryActivityContainer";
    static constexpr const char* QueryOutcastContainerRoute = "ActivityHandler.QueryOutcastContainer";
    static constexpr const char* QueryAIAccountsRoute = "ActivityHandler.QueryAIAccounts";
    static constexpr const char* QueryLimitedTimeActivityPointRewardRoute =
        "ActivityHandler.QueryLimitedTimeActivityPointReward";
    static constexpr const char* QueryCompanyRoute = "ActivityHandler.QueryCompany";
    static constexpr const char* GMResetAllActivityRoute = "ActivityHandler.GMResetAllActivity";
    // Hours added to both times when play records compare days.
    static inline int& TimeShift = ActivityTimeShift;

    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    explicit ActivityManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ActivityManager(const ActivityManager&) = delete;
    ActivityManager& operator=(const ActivityManager&) = delete;

    // "ActivityHandler.QueryAIAccounts" (empty: the count is not sent): other players' whole accounts, handed on
    // and not kept; (error, none) on an error.
    void QueryAIAccounts(int count,
                         std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AccountDataList>)> callback);
    // "ActivityHandler.AddAcivityCount" with "Activity": buys back the activity's plays. On success the
    // account's record of the activity is replaced by the reply's and the premium currency set to its "Gold";
    // the callback receives the error, or none on success.
    void AddAcivityCount(const std::string& inActivityID, ErrorCallback inCallback);
    // "ActivityHandler.QueryAcivitySettings": the reply replaces the schedule; an error keeps the held one.
    void QueryAcivitySettings(
        std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::ActivityGroupSettingContainer>)>
            inCallback);
    // "ActivityHandler.QueryActivityContainer": the reply's records replace the account's play records.
    void QueryActivityContainer(
        std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<ActivityDataContainer>)> inCallback);
    // "ActivityHandler.QueryOutcastContainer": the reply's end times replace the outcast end times.
    void QueryOutcastEndTimeList(
        std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<OutcastTimeDataContainer>)> inCallback);
    // "ActivityHandler.QueryLimitedTimeActivityPointReward" with "Activity": asks the server to settle the point
    // rewards of a limited-time activity; nothing of a good reply is read. An error removes the account's first
    // point-activity item (item type 27). Calls back on any reply.
    void QueryLimitedTimeActivityPointReward(const std::string& inActivityID, std::function<void()> inCallback);
    // "ActivityHandler.QueryCompany" (the account id and the language come from the request layer): a reply with
    // a picture is kept as CompanyProductData and handed on; an error or a reply without a picture calls back
    // (error, none) and keeps what is held.
    void
    QueryCompany(std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::CompanyProductData>)> inCallback);
    // "ActivityHandler.GMResetAllActivity": on success the account's play records are emptied.
    void GMResetAllActivity(ErrorCallback inCallback);
    // Puts an "ActivityHandler.AddAcivityCount" reply into the account model.
    void ApplyAddAcivityCount(const AddAcivityCountResult& inResult);

    // The account's record of the activity, or null.
    std::shared_ptr<ActivityData> GetActivityData(const std::string& inActivityID) const;
    // The record of the stage's activity; null when the stage names no activity row.
    std::shared_ptr<ActivityData> GetActivityData(const SceneStaticData& inScene) const;
    // Plays left today: the row's count minus the plays used, at least 0; the row's count (negative when
    // unlimited) without a record; 0 without a row.
    int GetNowCanJoinCount(const std::string& inActivityID) const;
    int GetNowCanJoinCount(const std::shared_ptr<ActivityStaticData>& inRow) const;
    // Whether the stage's activity may be played now: the level reaches the stage, the activity is open today and
    // the account's record has plays left (a co-operative boss activity needs only its weekday). False for a
    // stage without an activity row.
    bool CanPlay(const SceneStaticData& inScene) const;
    // The end time stored for the key, or now when none is.
    eng::DateTime GetOutcastEndTime(const std::string& inKey) const;
    // The play-count hook of the end of a stage: for a stage of an activity, makes the account's record when it
    // has none, counts a rewarded play (not for an expedition) and reports the activity's quest progress.
    void OnEndScene(const SceneData& inScene, const std::map<std::string, int>& inKilledEnemys, bool isGetReward);

    AccountManager& Account;
    std::map<std::string, eng::DateTime> OutcastEndTimeMap;
    // The account's guild-boss point record; none until queried.
    std::shared_ptr<Game::PlayerPVETotalPoint> PlayerPVETotalPoint;
    // The partner product from the last successful company query; none before it.
    std::shared_ptr<Game::CompanyProductData> CompanyProductData;
    // The server's activity schedule, replaced whole by each reply of "ActivityHandler.QueryAcivitySettings". Until
    // the first one it holds no groups, so every table row counts as current and no limited-time activity runs.
    Game::ActivityGroupSettingContainer ActivityGroupSettingContainer;

private:
    // Removes the account's first item of the point-activity type.
    void DropFirstPointItem();
};

} // namespace Game
