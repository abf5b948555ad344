#include "devserver/SdkHandler.h"

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdLength = 256;

// Today as "yyyy/M/d" (UTC): the advert count starts again each day.
std::string Today() {
    const std::time_t now = static_cast<std::time_t>(DevClock::UnixSeconds());
    std::tm tm{};
    gmtime_r(&now, &tm);
    return std::to_string(tm.tm_year + 1900) + "/" + std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday);
}

struct AdvertRecord {
    std::string day;
    int count = 0;
};

struct SdkState {
    std::map<std::string, AdvertRecord> adverts;
};

AdvertRecord& RecordOf(SdkState& state, const std::string& aid) {
    AdvertRecord& record = state.adverts[aid];
    const std::string today = Today();
    if (record.day != today) record = {today, 0};
    return record;
}

ordered_json AdvertJson(const std::string& aid, const AdvertRecord& record, bool withReward) {
    ordered_json reward = ordered_json::array();
    if (withReward) reward.push_back({{"_id", ""}, {"_StaticID", "50"}, {"Count", SdkHandler::RewardCount}});
    return {{"_id", aid}, {"Day", record.day}, {"Count", record.count}, {"Reward", reward}};
}

// "SdkHandler.QuerySdkKey": the demo SDK keys. The AdMob entry lists the Android app id, the Android unit id,
// the iOS app id and the iOS unit id, in that order; they are placeholders, not real identifiers.
DevReply QuerySdkKey(const DevReader&, DevStore&) {
    ordered_json list = ordered_json::array();
    list.push_back(
        {{"_id", "1"},
         {"Name", "AdMob"},
         {"TipList", {"AndroidAppID", "AndroidAdID", "IosAppID", "IosAdID"}},
         {"KeyList", {"dev-admob-android-app", "dev-admob-android-unit", "dev-admob-ios-app", "dev-admob-ios-unit"}}});
    return DevReply::Object({{"SdkKeyList", list}});
}

// "SdkHandler.SaveGoogleAdsID" / "SdkHandler.SaveAppleIDFA": keeps nothing but checks the request.
DevAccountHandler SaveId(const char* member) {
    return [member](const DevReader& request, DevAccount&, DevStore&) {
        const std::string id = request.Text(member);
        if (id.empty() || id.size() > kMaxIdLength)
            return DevReply::Error("RequestError", "the id is empty or too long");
        return DevReply::Object({{member, id}});
    };
}

} // namespace

void SdkHandler::Register(DevRouteTable& table) {
    auto state = std::make_shared<SdkState>();
    table.Add("SdkHandler.QuerySdkKey", &QuerySdkKey);
    table.Add("SdkHandler.QueryAdMob", [state](const DevReader& request, DevStore&) {
        const std::string aid = request.Text("AID");
        return DevReply::Object(AdvertJson(aid, RecordOf(*state, aid), false));
    });
    // One watched advert: counted and paid (premium currency) while the day's count is below MaxCount.
    table.Add("SdkHandler.UpdateAdMob", [state](const DevReader& request, DevStore& store) {
        const std::string aid = request.Text("AID");
        AdvertRecord& record = RecordOf(*state, aid);
        if (record.count >= MaxCount) return DevReply::Error("AdMobMax", "no adverts left today");
        ++record.count;
        if (DevAccount* account = store.Find(aid)) account->freeGold += RewardCount;
        return DevReply::Object(AdvertJson(aid, record, true));
    });
    table.Add("SdkHandler.QueryAdMobServerData", [](const DevReader&, DevStore&) {
        return DevReply::Object({{"Time", 1}, {"Reward", RewardCount}, {"MaxCount", MaxCount}});
    });
    table.Add("SdkHandler.SaveGoogleAdsID", WithAccount(SaveId("GoogleAdsID")));
    table.Add("SdkHandler.SaveAppleIDFA", WithAccount(SaveId("AppleIDFA")));
}

} // namespace devserver
