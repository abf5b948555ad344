#include "devserver/FBInviteHandler.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// The highest invite count the client reports; larger counts are clamped.
constexpr int kMaxInviteCount = 20;

struct Step {
    int inviteCount;
    const char* itemId;
    int count;
};
// The steps of the demo table resources/StaticData/FBInviteReward.txt.
constexpr Step kSteps[] = {{1, "50", 20}, {3, "1", 5000}, {5, "50", 50}, {10, "50", 100}, {20, "50", 200}};

ordered_json RecordJson(const DevAccount& account) {
    return {{"_id", "invite-" + account.id},
            {"Week", 1},
            {"AID", account.id},
            {"InviteCount", account.inviteCount},
            {"GetedList", account.inviteRewards}};
}

// "FBInviteHandler.QueryFBInviteData": the account's invite record.
DevReply QueryFBInviteData(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(RecordJson(account));
}

// "FBInviteHandler.InviteCount": "InviteCount", the friends invited; the record keeps the highest count.
DevReply InviteCount(const DevReader& request, DevAccount& account, DevStore&) {
    const auto count = request.CheckedInt("InviteCount", {.least = 0});
    if (!count) return DevReply::Error("RequestError", "InviteCount must be a count");
    account.inviteCount =
        std::max(account.inviteCount, static_cast<int>(std::min<std::int64_t>(*count, kMaxInviteCount)));
    return DevReply::Object(RecordJson(account));
}

// "FBInviteHandler.InviteReward": "InviteCount", a step of the table. Grants the step's reward once the record has
// reached its invite count; a step is paid once.
DevReply InviteReward(const DevReader& request, DevAccount& account, DevStore&) {
    const auto asked = request.CheckedInt("InviteCount");
    if (!asked) return DevReply::Error("RequestError", "InviteCount must be a count");
    const Step* step = nullptr;
    for (const Step& s : kSteps)
        if (s.inviteCount == *asked) step = &s;
    if (!step) return DevReply::Error("NoReward", "no reward at this invite count");
    const int count = step->inviteCount;
    if (account.inviteCount < count) return DevReply::Error("InviteNotEnough", "not enough friends invited");
    if (std::find(account.inviteRewards.begin(), account.inviteRewards.end(), count) != account.inviteRewards.end())
        return DevReply::Error("Geted", "the reward was already received");
    account.inviteRewards.push_back(count);
    if (std::string(step->itemId) == "50") account.freeGold += step->count;
    if (std::string(step->itemId) == "1") account.money += step->count;
    ordered_json line = {
        {"_id", "invite-reward-" + std::to_string(count)}, {"_StaticID", step->itemId}, {"Count", step->count}};
    return DevReply::Object({{"Items", ordered_json::array({line})}});
}

} // namespace

void FBInviteHandler::Register(DevRouteTable& table) {
    table.Add("FBInviteHandler.QueryFBInviteData", WithAccount(&QueryFBInviteData), DevLock::Account);
    table.Add("FBInviteHandler.InviteCount", WithAccount(&InviteCount), DevLock::Account);
    table.Add("FBInviteHandler.InviteReward", WithAccount(&InviteReward), DevLock::Account);
}

} // namespace devserver
