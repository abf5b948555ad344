#include "devserver/SdkHandler.h"

#include <ctime>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxIdLength = 256;

std::string TextOf(const ordered_json& data, const char* key) {
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Today as "yyyy/M/d" (UTC): the advert count starts again each day.
std::string Today() {
    const std::time_t now = std::time(nullptr);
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
DevReply QuerySdkKey(const ordered_json&, DevStore&) {
    ordered_json list = ordered_json::array();
    list.push_back(
        {{"_id", "1"},
         {"Name", "AdMob"},
         {"TipList", {"AndroidAppID", "AndroidAdID", "IosAppID", "IosAdID"}},
         {"KeyList", {"dev-admob-android-app", "dev-admob-android-unit", "dev-admob-ios-app", "dev-admob-ios-unit"}}});
    return DevReply::Object({{"SdkKeyList", list}});
}

// "SdkHandler.SaveGoogleAdsID" / "SdkHandler.SaveAppleIDFA": keeps nothing but checks the request.
DevReply SaveId(const ordered_json& data, DevStore& store, const char* member) {
    if (!store.Find(TextOf(data, "AID"))) return DevReply::Error("NoAccount", "no such account");
    const std::string id = TextOf(data, member);
    if (id.empty() || id.size() > kMaxIdLength) return DevReply::Error("RequestError", "the id is empty or too long");
    return DevReply::Object({{member, id}});
}

} // namespace

void SdkHandler::Register(DevRouteTable& table) {
    auto state = std::make_shared<SdkState>();
    table.Add("SdkHandler.QuerySdkKey", &QuerySdkKey);
    table.Add("SdkHandler.QueryAdMob", [state](const ordered_json& data, DevStore&) {
        const std::string aid = TextOf(data, "AID");
        return DevReply::Object(AdvertJson(aid, RecordOf(*state, aid), false));
    });
    // One watched advert: counted and paid (premium currency) while the day's count is below MaxCount.
    table.Add("SdkHandler.UpdateAdMob", [state](const ordered_json& data, DevStore& store) {
        const std::string aid = TextOf(data, "AID");
        AdvertRecord& record = RecordOf(*state, aid);
        if (record.count >= MaxCount) return DevReply::Error("AdMobMax", "no adverts left today");
        ++record.count;
        if (DevAccount* account = store.Find(aid)) account->freeGold += RewardCount;
        return DevReply::Object(AdvertJson(aid, record, true));
    });
    table.Add("SdkHandler.QueryAdMobServerData", [](const ordered_json&, DevStore&) {
        return DevReply::Object({{"Time", 1}, {"Reward", RewardCount}, {"MaxCount", MaxCount}});
    });
    table.Add("SdkHandler.SaveGoogleAdsID",
              [](const ordered_json& data, DevStore& store) { return SaveId(data, store, "GoogleAdsID"); });
    table.Add("SdkHandler.SaveAppleIDFA",
              [](const ordered_json& data, DevStore& store) { return SaveId(data, store, "AppleIDFA"); });
}

} // namespace devserver
