#include "devserver/FBInviteHandler.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

struct InviteRecord {
    int inviteCount = 0;
    std::vector<int> geted;
};

struct InviteState {
    std::map<std::string, InviteRecord> records;
};

ordered_json RecordJson(const std::string& aid, const InviteRecord& record) {
    return {{"_id", "invite-" + aid},
            {"Week", 1},
            {"AID", aid},
            {"InviteCount", record.inviteCount},
            {"GetedList", record.geted}};
}

} // namespace

void FBInviteHandler::Register(DevRouteTable& table) {
    auto state = std::make_shared<InviteState>();
    table.Add("FBInviteHandler.QueryFBInviteData", [state](const DevReader& request, DevStore&) {
        const std::string aid = request.Text("AID");
        return DevReply::Object(RecordJson(aid, state->records[aid]));
    });
    table.Add("FBInviteHandler.InviteCount", [state](const DevReader& request, DevStore&) {
        const auto count = request.CheckedInt("InviteCount", {.least = 0});
        if (!count) return DevReply::Error("RequestError", "InviteCount must be a count");
        const std::string aid = request.Text("AID");
        InviteRecord& record = state->records[aid];
        record.inviteCount =
            std::max(record.inviteCount, static_cast<int>(std::min<std::int64_t>(*count, kMaxInviteCount)));
        return DevReply::Object(RecordJson(aid, record));
    });
    // Grants the step's reward once the record has reached its invite count; a step is paid once.
    table.Add("FBInviteHandler.InviteReward", [state](const DevReader& request, DevStore& store) {
        const auto asked = request.CheckedInt("InviteCount");
        if (!asked) return DevReply::Error("RequestError", "InviteCount must be a count");
        const Step* step = nullptr;
        for (const Step& s : kSteps)
            if (s.inviteCount == *asked) step = &s;
        if (!step) return DevReply::Error("NoReward", "no reward at this invite count");
        const int count = step->inviteCount;
        const std::string aid = request.Text("AID");
        InviteRecord& record = state->records[aid];
        if (record.inviteCount < count) return DevReply::Error("InviteNotEnough", "not enough friends invited");
        if (std::find(record.geted.begin(), record.geted.end(), count) != record.geted.end())
            return DevReply::Error("Geted", "the reward was already received");
        record.geted.push_back(count);
        if (DevAccount* account = store.Find(aid)) {
            if (std::string(step->itemId) == "50") account->freeGold += step->count;
            if (std::string(step->itemId) == "1") account->money += step->count;
        }
        ordered_json line = {
            {"_id", "invite-reward-" + std::to_string(count)}, {"_StaticID", step->itemId}, {"Count", step->count}};
        return DevReply::Object({{"Items", ordered_json::array({line})}});
    });
}

} // namespace devserver
