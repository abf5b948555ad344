#include "devserver/SdkHandler.h"

#include <ctime>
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

// The account's advert record of today (a record of another day starts again at 0).
void StartToday(DevAccount& account) {
    const std::string today = Today();
    if (account.advertDay == today) return;
    account.advertDay = today;
    account.advertCount = 0;
}

ordered_json AdvertJson(const DevAccount& account, bool withReward) {
    ordered_json reward = ordered_json::array();
    if (withReward) reward.push_back({{"_id", ""}, {"_StaticID", "50"}, {"Count", SdkHandler::RewardCount}});
    return {{"_id", account.id}, {"Day", account.advertDay}, {"Count", account.advertCount}, {"Reward", reward}};
}

// "SdkHandler.QueryAdMob": today's advert record.
DevReply QueryAdMob(const DevReader&, DevAccount& account, DevStore&) {
    StartToday(account);
    return DevReply::Object(AdvertJson(account, false));
}

// "SdkHandler.UpdateAdMob": one watched advert, counted and paid (premium currency) while the day's count is below
// MaxCount.
DevReply UpdateAdMob(const DevReader&, DevAccount& account, DevStore&) {
    StartToday(account);
    if (account.advertCount >= SdkHandler::MaxCount) return DevReply::Error("AdMobMax", "no adverts left today");
    ++account.advertCount;
    account.freeGold += SdkHandler::RewardCount;
    return DevReply::Object(AdvertJson(account, true));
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
    // The keys are asked for as the account model starts, before the login.
    table.AddBeforeLogin("SdkHandler.QuerySdkKey", &QuerySdkKey);
    table.Add("SdkHandler.QueryAdMob", WithAccount(&QueryAdMob), DevLock::Account);
    table.Add("SdkHandler.UpdateAdMob", WithAccount(&UpdateAdMob), DevLock::Account);
    table.Add(
        "SdkHandler.QueryAdMobServerData",
        [](const DevReader&, DevStore&) {
            return DevReply::Object({{"Time", 1}, {"Reward", RewardCount}, {"MaxCount", MaxCount}});
        },
        DevLock::Account);
    table.Add("SdkHandler.SaveGoogleAdsID", WithAccount(SaveId("GoogleAdsID")), DevLock::Account);
    table.Add("SdkHandler.SaveAppleIDFA", WithAccount(SaveId("AppleIDFA")), DevLock::Account);
}

} // namespace devserver
