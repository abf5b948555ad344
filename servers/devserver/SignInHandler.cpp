#include "devserver/SignInHandler.h"

#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr const char* kLongAgo = "2024/1/1 10:0:0";

ordered_json Days(int count) {
    ordered_json rewards = ordered_json::array();
    for (int day = 1; day <= count; ++day)
        rewards.push_back({{"Day", day}, {"ItemID", "1001"}, {"Count", day * 10}});
    return rewards;
}

ordered_json Record(int claimed, bool isReturn) {
    return {{"LastRewardTime", kLongAgo},
            {"RewardTimes", claimed},
            {"ContinuousTimes", claimed},
            {"IsContinuSignIn", true},
            {"IsReturn", isReturn}};
}

ordered_json SevenDays(const std::string& kind) {
    int claimed = 2;
    if (kind == "Activity") claimed = 7;
    if (kind == "Return") claimed = 1;
    return {{"SignInTable", {{"Rewards", Days(7)}}}, {"SignInRecord", Record(claimed, false)}};
}

int ServerMonth() {
    const std::time_t now = static_cast<std::time_t>(DevClock::UnixSeconds());
    std::tm tm{};
    gmtime_r(&now, &tm);
    return tm.tm_mon + 1;
}

} // namespace

void SignInHandler::Register(DevRouteTable& table) {
    table.Add(
        "SignInHandler.QuerySignInData",
        [](const DevReader& request, DevStore&) { return DevReply::Object(SevenDays(request.Text("TableType"))); },
        DevLock::Account);
    table.Add(
        "SignInHandler.SaveReturnSignInData",
        [](const DevReader&, DevStore&) {
            return DevReply::Object({{"SignInRecord", Record(1, false)}});
        },
        DevLock::Account);
    table.Add(
        "SignIn_MonthHandler.QueryTable",
        [](const DevReader&, DevStore&) {
            return DevReply::Object({{"Month", ServerMonth()}, {"Rewards", Days(7)}});
        },
        DevLock::Account);
    table.Add(
        "SignIn_MonthHandler.QueryRecord",
        [](const DevReader&, DevStore&) {
            return DevReply::Object({{"Month", ServerMonth()},
                                     {"CountinueDays", 3},
                                     {"LastRewardTime", kLongAgo},
                                     {"RewardTimes", 3},
                                     {"FillSignTimes", 0}});
        },
        DevLock::Account);
}

} // namespace devserver
