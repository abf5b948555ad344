#pragma once

#include <memory>
#include <string_view>

namespace Game {

class ActivityStaticData;

// The account's activity schedule. So far the activity table's rows in their time windows; the server's schedule
// groups land with the activity framework.
class ActivityGroupSettingContainer {
public:
    // The first scheduled activity of that type whose window contains now, or none.
    std::shared_ptr<ActivityStaticData> GetFirstActivityByType(std::string_view inType) const;
};

} // namespace Game
