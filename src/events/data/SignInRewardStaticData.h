#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The first-week and weekly sign-in rewards, "StaticData/SignInReward": "FirstWeek" rows in table order, and "Week"
// rows grouped by the stage condition they need. Rows of any other type are ignored.
class SignInRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SignInReward";
    using Rows = std::vector<std::shared_ptr<SignInRewardStaticData>>;
    // The two row types (the sign-in model's SignInType_FirstWeek and SignInType_Week).
    static constexpr const char* FirstWeekType = "FirstWeek";
    static constexpr const char* WeekType = "Week";

    std::string _id;
    // "FirstWeek" or "Week".
    std::string Type;
    int WeekDay = 0;
    // An integer as text.
    std::string StageCondition = "0";
    std::string DropID;
    std::string Name;
    std::string Icon;

    // Reads the table unless it holds a first-week row and the read is not forced.
    static void InitStaticData(std::string_view text, bool force);
    // "FirstWeek": the first-week rows. "Week": the group of the largest stage condition strictly below the given
    // one (an integer, 0 when the text is none), else the group "0" (none when it is missing). Other types: none.
    static Rows GetStaticDataByType(std::string_view type, std::string_view stageCondition);
};

ENG_RECORD_DECLARE(SignInRewardStaticData)

} // namespace Game
