#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Game {

class AccountData;
class ActivityStaticData;

// The account's activity schedule. So far the activity table's rows (with the server's windows merged in at
// login) in their time windows; the server's schedule groups land with the activity framework.
class ActivityGroupSettingContainer {
public:
    // The first scheduled activity of that type whose window contains now, or none.
    std::shared_ptr<ActivityStaticData> GetFirstActivityByType(std::string_view inType) const;
    // The everyday activities open now (today's weekday, inside the server window), sorted by group number and
    // then in table order: no limited-time or guild-boss ones; the local ones, or with `isNET` the networked ones.
    std::vector<std::shared_ptr<ActivityStaticData>> GetAllEverydayActivitys(bool isNET) const;
    // The first limited-time activity (group "10") whose server window contains now, or none. Its store end time
    // is not looked at.
    std::shared_ptr<ActivityStaticData> GetLimitedTimeActivity() const;
    // The current multi-player co-operative activities open to the account, in table order: rows that allow
    // rooms and are open today, except the abyss and the world boss, and the guild boss only for a guild member.
    std::vector<std::shared_ptr<ActivityStaticData>> GetAllMutiPVEActivitys(const AccountData& inAccount) const;
};

} // namespace Game
