#include "devserver/FBShareHandler.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "devserver/DevClock.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr int kRewardGold = 50;
constexpr int kRewardMoney = 1000;

struct ShareRecord {
    std::int64_t shareTime = 0; // game-clock seconds since 1970; 0: never
    std::int64_t rewardTime = 0;
    std::int64_t nextTime = 0;
};

struct ShareState {
    std::map<std::string, ShareRecord> records;
};

// The account's game clock now, in seconds since 1970.
std::int64_t GameNow(const DevAccount* account) {
    int offset = 8;
    if (account) {
        try {
            offset = std::stoi(account->utcOffset);
        } catch (...) {
            offset = 8;
        }
    }
    return DevClock::UnixSeconds() + static_cast<std::int64_t>(offset) * 3600;
}

std::int64_t NextMidnight(std::int64_t t) {
    return (t / kDay + 1) * kDay;
}

// "yyyy/M/d H:m:s" as the client reads dates.
std::string DateText(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return std::to_string(tm.tm_year + 1900) + "/" + std::to_string(tm.tm_mon + 1) + "/" + std::to_string(tm.tm_mday) +
           " " + std::to_string(tm.tm_hour) + ":" + std::to_string(tm.tm_min) + ":" + std::to_string(tm.tm_sec);
}

ShareRecord& RecordOf(ShareState& state, const std::string& aid, std::int64_t now) {
    auto [it, added] = state.records.try_emplace(aid);
    // A new record's period started at today's 00:00, so a share is rewarded today.
    if (added) it->second.nextTime = NextMidnight(now) - kDay;
    return it->second;
}

ordered_json RecordJson(const std::string& aid, const ShareRecord& record) {
    return {{"AID", aid},
            {"ShareTime", DateText(record.shareTime)},
            {"GetRewardTime", DateText(record.rewardTime)},
            {"NextTime", DateText(record.nextTime)}};
}

ordered_json RewardItems() {
    return ordered_json::array({{{"_id", ""}, {"_StaticID", "50"}, {"Count", kRewardGold}},
                                {{"_id", ""}, {"_StaticID", "1"}, {"Count", kRewardMoney}}});
}

} // namespace

void FBShareHandler::Register(DevRouteTable& table) {
    auto state = std::make_shared<ShareState>();
    table.Add("FBShareHandler.QueryAccountFBShareData", [state](const DevReader& request, DevStore& store) {
        const std::string aid = request.Text("AID");
        return DevReply::Object(RecordJson(aid, RecordOf(*state, aid, GameNow(store.Find(aid)))));
    });
    table.Add("FBShareHandler.UpdateAccountFBShare", [state](const DevReader& request, DevStore& store) {
        const std::string aid = request.Text("AID");
        const std::int64_t now = GameNow(store.Find(aid));
        ShareRecord& record = RecordOf(*state, aid, now);
        record.shareTime = now;
        return DevReply::Object(RecordJson(aid, record));
    });
    table.Add("FBShareHandler.GetFBShareRewardData", [](const DevReader&, DevStore&) {
        return DevReply::Object({{"Items", RewardItems()}});
    });
    table.Add("FBShareHandler.GetFBShareReward", [state](const DevReader& request, DevStore& store) {
        const std::string aid = request.Text("AID");
        DevAccount* account = store.Find(aid);
        const std::int64_t now = GameNow(account);
        ShareRecord& record = RecordOf(*state, aid, now);
        if (record.shareTime <= record.nextTime || now <= record.nextTime)
            return DevReply::Error("NoShare", "no share to reward in this period");
        record.rewardTime = now;
        record.nextTime = NextMidnight(now);
        if (account) {
            account->freeGold += kRewardGold;
            account->money += kRewardMoney;
        }
        return DevReply::Object({{"Items", RewardItems()}});
    });
}

} // namespace devserver
