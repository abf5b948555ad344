#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "activities/ActivityGroupSettingContainer.h"
#include "engine/base/DateTime.h"

namespace Game {

class AccountDataList;
class AccountManager;
class PlayerPVETotalPoint;

// The activity manager: outcast end times and the other players' accounts query. The least form the account
// root builds.
class ActivityManager {
public:
    explicit ActivityManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ActivityManager(const ActivityManager&) = delete;
    ActivityManager& operator=(const ActivityManager&) = delete;

    // "ActivityHandler.QueryAIAccounts" with "Count": other players' accounts, or none on an error.
    void QueryAIAccounts(int count, std::function<void(std::shared_ptr<AccountDataList>)> callback);

    // Hours the activity schedule's clock is shifted by; nothing changes it.
    static inline int TimeShift = 0;

    AccountManager& Account;
    std::map<std::string, eng::DateTime> OutcastEndTimeMap;
    // The account's guild-boss point record; none until queried.
    std::shared_ptr<Game::PlayerPVETotalPoint> PlayerPVETotalPoint;
    // The account's activity schedule.
    Game::ActivityGroupSettingContainer ActivityGroupSettingContainer;
};

} // namespace Game
