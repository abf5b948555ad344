/*
 * Keeps each account's share record and pays a fixed reward for a share, at most once per
 * game-clock day. Times are seconds already shifted to the account's clock, so midnight is a plain
 * multiple of a day. Handlers that use the record call MakeRecord first, because the reward test
 * compares against the period boundary it sets.
 */
#include "devserver/FBShareHandler.h"

#include <cstdint>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kRewardGold = 50;
constexpr int kRewardMoney = 1000;

// The account's game clock now, in seconds since 1970.
std::int64_t GameNow(const DevAccount& account) {
    int offset = 8;
    try {
        // std::stoi throws on text without a leading number or on one too large; the offset then
        // falls back to 8 hours.
        offset = std::stoi(account.utcOffset);
    } catch (...) {
        offset = 8;
    }
    return DevClock::UnixSeconds() + static_cast<std::int64_t>(offset) * 3600;
}

std::int64_t NextMidnight(std::int64_t t) {
    // Integer division drops the time of day: 190800 (day 2, 05:00) gives 259200. A time exactly
    // at midnight gives the following midnight, not itself.
    return (t / kDay + 1) * kDay;
}

// "yyyy/M/d H:m:s" as the client reads dates.
std::string DateText(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // The offset is already inside the seconds, so the UTC conversion yields the account's local
    // fields; a local-time conversion would shift them twice. The parts are not zero-padded, so 0
    // reads "1970/1/1 0:0:0".
    gmtime_r(&t, &tm);
    return std::to_string(tm.tm_year + 1900) + "/" + std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday) +
           " " + std::to_string(tm.tm_hour) + ":" + std::to_string(tm.tm_min) + ":" + std::to_string(tm.tm_sec);
}

// The account's share record, made at its first use.
void MakeRecord(DevAccount& account, std::int64_t now) {
    if (account.shareRecord) return;
    account.shareRecord = true;
    // A new record's period started at today's 00:00, so a share is rewarded today.
    account.shareNextTime = NextMidnight(now) - kDay;
}

ordered_json RecordJson(const DevAccount& account) {
    return {{"AID", account.id},
            {"ShareTime", DateText(account.shareTime)},
            {"GetRewardTime", DateText(account.shareRewardTime)},
            {"NextTime", DateText(account.shareNextTime)}};
}

ordered_json RewardItems() {
    // Built from the same constants that GetFBShareReward credits, so the preview, the claim reply
    // and the amounts paid agree.
    return ordered_json::array({{{"_id", ""}, {"_StaticID", "50"}, {"Count", kRewardGold}},
                                {{"_id", ""}, {"_StaticID", "1"}, {"Count", kRewardMoney}}});
}

// "FBShareHandler.QueryAccountFBShareData": the account's share record.
DevReply QueryAccountFBShareData(const DevReader&, DevAccount& account, DevStore&) {
    MakeRecord(account, GameNow(account));
    return DevReply::Object(RecordJson(account));
}

// "FBShareHandler.UpdateAccountFBShare": a share now.
DevReply UpdateAccountFBShare(const DevReader&, DevAccount& account, DevStore&) {
    const std::int64_t now = GameNow(account);
    MakeRecord(account, now);
    account.shareTime = now;
    return DevReply::Object(RecordJson(account));
}

// "FBShareHandler.GetFBShareReward": the reward of a share made in the running period, once a period.
DevReply GetFBShareReward(const DevReader&, DevAccount& account, DevStore&) {
    const std::int64_t now = GameNow(account);
    MakeRecord(account, now);
    // After a claim at 15:00 the boundary is the coming midnight, so a share at 18:00 earns
    // nothing and one made the next morning does. The same test turns down a second claim on one
    // share.
    if (account.shareTime <= account.shareNextTime || now <= account.shareNextTime)
        return DevReply::Error("NoShare", "no share to reward in this period");
    account.shareRewardTime = now;
    account.shareNextTime = NextMidnight(now);
    account.freeGold += kRewardGold;
    account.money += kRewardMoney;
    return DevReply::Object({{"Items", RewardItems()}});
}

} // namespace

void FBShareHandler::Register(DevRouteTable& table) {
    table.Add("FBShareHandler.QueryAccountFBShareData", WithAccount(&QueryAccountFBShareData), DevLock::Account);
    table.Add("FBShareHandler.UpdateAccountFBShare", WithAccount(&UpdateAccountFBShare), DevLock::Account);
    table.Add(
        "FBShareHandler.GetFBShareRewardData",
        [](const DevReader&, DevStore&) {
            // Shows the reward without paying it, so no account is needed.
            return DevReply::Object({{"Items", RewardItems()}});
        },
        DevLock::Account);
    table.Add("FBShareHandler.GetFBShareReward", WithAccount(&GetFBShareReward), DevLock::Account);
}

} // namespace devserver
