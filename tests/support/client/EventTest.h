#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "activities/ActivityGroupSetting.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "core/TimeHelper.h"
#include "engine/base/DateTime.h"
#include "support/client/KnownAccountPlayTest.h"

namespace gc_test {

// Event and activity play tests: the whole client logged in to the known account of an in-process development
// server (KnownAccountPlayTest), with the activity table, the account's play records and the server's schedule
// seeded relative to the game clock's now, and the requests the client sent read from the server's journal.
class EventTest : public KnownAccountPlayTest {
protected:
    ~EventTest() override { Game::ActivityStaticData::Clear(); }

    static Game::ActivityManager& Activities() { return *Account().ActivityManager; }
    static Game::AccountData& Data() { return *Account().AccountData; }
    static eng::DateTime Now() { return Game::TimeHelper::NowTime(); }
    // A date-time as the activity table and the login overrides write it.
    static std::string DateText(eng::DateTime time) { return time.ToString("yyyy/MM/dd HH:mm:ss"); }

    // Reads the activity table from its text (a header line, then the rows), replacing what was read.
    static void SeedActivities(const std::string& table) { Game::ActivityStaticData::InitStaticData(table, true); }
    // Gives the account a play record of the activity, made now.
    static std::shared_ptr<Game::ActivityData> SeedRecord(const std::string& id, int count, int retryCount = 0) {
        auto record = std::make_shared<Game::ActivityData>();
        record->Activity = id;
        record->Count = count;
        record->RetryCount = retryCount;
        record->Time = Now();
        Data().ActivityDatas.push_back(record);
        return record;
    }
    // A schedule group of the rotation that started `daysAgo` days before now and runs `length` days, with slots
    // of `day` days.
    static std::shared_ptr<Game::ActivityGroupSetting> Group(const std::string& groupId, std::vector<std::string> ids,
                                                             double daysAgo = 1, double length = 28, int day = 7) {
        auto group = std::make_shared<Game::ActivityGroupSetting>();
        group->GroupID = groupId;
        group->Name = groupId;
        group->StartTime = Now().AddDays(-daysAgo);
        group->EndTime = group->StartTime.AddDays(length);
        group->Day = day;
        group->Activitys = std::move(ids);
        return group;
    }
    // The manager holds the schedule of these groups, as a reply of the server would leave it.
    static void SeedSchedule(std::vector<std::shared_ptr<Game::ActivityGroupSetting>> groups) {
        Activities().ActivityGroupSettingContainer.Settings = std::move(groups);
    }
    // The bodies the client sent on the route, oldest first.
    std::vector<nlohmann::json> Sent(const std::string& route) const { return Received(route); }
};

} // namespace gc_test
