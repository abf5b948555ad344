#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Game {

class AccountData;
class ActivityStaticData;

// The account's activity schedule. So far the activity table's rows in their time windows; the server's schedule
// groups land with the activity framework.
class ActivityGroupSettingContainer {
public:
    // The first scheduled activity of that type whose window contains now, or none.
    std::shared_ptr<ActivityStaticData> GetFirstActivityByType(std::string_view inType) const;
    // The current multi-player co-operative activities open to the account, in table order: rows that allow
    // rooms and are open today, except the abyss and the world boss, and the guild boss only for a guild member.
    std::vector<std::shared_ptr<ActivityStaticData>> GetAllMutiPVEActivitys(const AccountData& inAccount) const;
};

} // namespace Game
