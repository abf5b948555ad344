#include "devserver/ActivityHandler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "activities/ActivityStaticData.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "progression/SceneStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdBytes = 32;
constexpr const char* kActivityError = "ActivityError";

DevActivity& RecordOf(DevAccount& account, const std::string& id) {
    auto held = std::find_if(account.activities.begin(), account.activities.end(),
                             [&](const DevActivity& activity) { return activity.id == id; });
    if (held != account.activities.end()) return *held;
    account.activities.push_back({id});
    return account.activities.back();
}

// "ActivityHandler.AddAcivityCount": "Activity". Refuses an activity the table lacks ("Error Data"), a day whose
// buy-backs are all used ("Times not enough") and too little premium currency; otherwise takes the price of this
// buy-back (free currency first), clears today's plays and counts the buy-back. Answers the record and "Gold".
DevReply AddAcivityCount(const DevReader& request, DevAccount& account, DevStore&) {
    const auto id = request.CheckedText("Activity", {1, kMaxIdBytes});
    if (!id) return id.Refusal();
    const auto row = Game::ActivityStaticData::GetStaticData(*id);
    if (!row) return DevReply::Error(kActivityError, "Error Data");
    DevActivity& record = RecordOf(account, *id);
    const std::vector<int> prices = row->ResetGoldCosts();
    if (record.retryCount >= static_cast<int>(prices.size()))
        return DevReply::Error(kActivityError, "Times not enough");
    if (!DevPet::PayGold(account, prices[static_cast<std::size_t>(record.retryCount)]))
        return DevReply::Error(kActivityError, "Gold not enough");
    record.count = 0;
    ++record.retryCount;
    return DevReply::Object({{"Activity", record.id},
                             {"Count", record.count},
                             {"RetryCount", record.retryCount},
                             {"Gold", static_cast<long long>(account.freeGold) + account.realGold}});
}

// "ActivityHandler.QueryLimitedTimeActivityPointReward": "Activity". Refuses an activity the table lacks or that is
// not a limited-time one ("Error Data"); the demo keeps no point rewards, so it answers an empty object.
DevReply QueryLimitedTimeActivityPointReward(const DevReader& request, DevAccount&, DevStore&) {
    const auto id = request.CheckedText("Activity", {1, kMaxIdBytes});
    if (!id) return id.Refusal();
    const auto row = Game::ActivityStaticData::GetStaticData(*id);
    if (!row || row->Group != Game::ActivityStaticData::LimitedTimeGroup)
        return DevReply::Error(kActivityError, "Error Data");
    return DevReply::Empty();
}

} // namespace

void ActivityHandler::CountPlay(DevAccount& account, const Game::SceneStaticData& scene, bool rewarded) {
    const auto row = scene.ActivityStaticData();
    if (!row) return;
    DevActivity& record = RecordOf(account, row->ID);
    if (rewarded && row->Type != Game::ActivityStaticData::ExpeditionType) ++record.count;
}

void ActivityHandler::Register(DevRouteTable& table) {
    table.Add("ActivityHandler.AddAcivityCount", WithAccount(&AddAcivityCount), DevLock::Account);
    table.Add("ActivityHandler.QueryLimitedTimeActivityPointReward", WithAccount(&QueryLimitedTimeActivityPointReward),
              DevLock::Account);
}

} // namespace devserver
