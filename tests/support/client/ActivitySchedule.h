#pragma once

#include <memory>
#include <string>
#include <vector>

#include "activities/ActivityGroupSetting.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "core/TimeHelper.h"

namespace gc_test {

// A schedule group running the given rotation now: started a day ago on the game clock, ending in a week, one slot
// per week (the first id is current).
inline std::shared_ptr<Game::ActivityGroupSetting> RunningGroup(const std::string& groupId,
                                                                std::vector<std::string> ids) {
    auto group = std::make_shared<Game::ActivityGroupSetting>();
    group->GroupID = groupId;
    group->StartTime = Game::TimeHelper::NowTime().AddDays(-1);
    group->EndTime = Game::TimeHelper::NowTime().AddDays(7);
    group->Day = 7;
    group->Activitys = std::move(ids);
    return group;
}

// The schedule the server would send with those groups.
inline void HoldSchedule(Game::ActivityGroupSettingContainer& schedule,
                         std::vector<std::shared_ptr<Game::ActivityGroupSetting>> groups) {
    schedule.Settings = std::move(groups);
}

} // namespace gc_test
