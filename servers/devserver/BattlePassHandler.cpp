/*
 * Runs the monthly battle pass: a reward table made from the clock, and for each account a score,
 * the claimed steps and the purchases. The account handlers start with LoadPass, which reads the
 * pass out of the account's socialState text and starts it over in a new month. Handlers that
 * change this copy must call SavePass before they answer, or the change is lost. Rewards go
 * through Pay, and its result lines form the reply.
 */
#include "devserver/BattlePassHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevSocialState.h"
#include "devserver/DevStore.h"
#include "events/data/BattlePassBuyRecord.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "quests/QuestManager.h"
#include "quests/data/BattlePassData.h"
#include "quests/data/BattlePassRewardTable.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr const char* kStateKey = "BattlePass";
constexpr const char* kBuyTimesKey = "BuyTimes";

// Both lists have the same steps and prizes: step n needs n * StepPoints points and pays n * 1000
// money, so step 3 pays 3000.
Game::BattlePassRewardTable MonthTable() {
    Game::BattlePassRewardTable table;
    table.Month = Game::TimeHelper::NowTime().Month();
    table._id = "BP-DEMO";
    for (int step = 1; step <= BattlePassHandler::Steps; ++step) {
        Game::AccumulateBattlePassReward reward;
        reward.TargetScore = step * BattlePassHandler::StepPoints;
        reward.RewardItem = {Game::ItemStaticData::MoneyItemID, step * 1000};
        table.NormalRewardItems.push_back(reward);
        // Set after the normal entry was copied, so just the last member step carries the tag.
        reward.IsTag = step == BattlePassHandler::Steps;
        table.MemberRewardItems.push_back(reward);
    }
    return table;
}

// The account's pass, kept under "BattlePass" of DevAccount::socialState: the data record and the purchases.
struct Pass {
    Game::BattlePassData data;
    Game::BattlePassBuyRecord buys;

    bool Member() const { return buys.IsMemberEnable(); }
    // The points a normal step counts: all of them for a member, else up to the day's cap.
    int NormalPoints() const {
        if (Member()) return data.Value;
        // The cap grows with the day of the month: at a limit of 100 points, day 5 allows 500, so
        // a score of 700 counts as 500 and one of 300 stays 300.
        const int cap = Game::PublicVariableStaticData::BattlePassLimitPoint() * Game::TimeHelper::NowTime().Day();
        return std::min(data.Value, cap);
    }
};

Pass LoadPass(const DevAccount& account) {
    Pass pass;
    pass.data.AID = account.id;
    // Starting values for an account with nothing stored, whose first normal step already counts
    // as claimed. They also stand when the stored data can't be read.
    pass.data.Value = BattlePassHandler::StartPoints;
    pass.data.NormalRewardRecord = {BattlePassHandler::StepPoints};
    const ordered_json state = SocialStateOf(account);
    if (state.contains(kStateKey)) {
        const ordered_json& stored = state[kStateKey];
        if (const auto data = Game::JsonSerializer::DeserializeFromString<Game::BattlePassData>(stored.dump()))
            pass.data = *data;
        if (stored.contains(kBuyTimesKey)) pass.buys = Game::BattlePassBuyRecord::From(&stored);
    }
    // A new month starts a new pass.
    const std::string month = Game::BattlePassData::GetTimeString();
    // An empty TimeString marks a pass not yet stamped, which keeps its values. The reset clears
    // the points and both claim records and leaves the purchases alone.
    if (!pass.data.TimeString.empty() && pass.data.TimeString != month) pass.data = {};
    pass.data.TimeString = month;
    pass.data.AID = account.id;
    pass.buys.AID = account.id;
    return pass;
}

// Rereads the whole social state and replaces just the "BattlePass" entry, so the other entries
// survive.
void SavePass(DevAccount& account, const Pass& pass) {
    ordered_json state = SocialStateOf(account);
    ordered_json stored = Game::JsonSerializer::SerializeToJson(pass.data);
    // The purchases share one object with the pass data, where LoadPass looks for them.
    stored[kBuyTimesKey] = Game::JsonSerializer::SerializeToJson(pass.buys)[kBuyTimesKey];
    state[kStateKey] = std::move(stored);
    account.socialState = state.dump();
}

DevReply PassError(const char* id, const char* message) {
    return DevReply::Error(std::string("BattlePassError_") + id, message);
}

bool Claimed(const std::vector<int>& claimed, int score) {
    return std::find(claimed.begin(), claimed.end(), score) != claimed.end();
}

// Currencies are credited through DevPet; any other id goes into the inventory. Either way the
// result is the line for the reply.
ordered_json Pay(DevAccount& account, DevStore& store, const Game::BattlePassItem& item) {
    const bool currency = item.ID == Game::ItemStaticData::MoneyItemID || item.ID == Game::ItemStaticData::GoldItemID ||
                          item.ID == Game::ItemStaticData::EnergyItemID;
    return currency ? DevPet::Currency(account, store, item.ID, item.Count)
                    : DevInventory(account).Give(store, item.ID, item.Count);
}

DevReply RewardReply(ordered_json lines) {
    return DevReply::Object({{"Rewards", {{"Items", std::move(lines)}}}});
}

DevReply QueryBattlePassRewardTable(const DevReader&, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(MonthTable()));
}

// A month's reset made by LoadPass isn't stored by a query; each later load works it out again
// until a handler saves.
DevReply QuerryBattlePassData(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(LoadPass(account).data));
}

DevReply QuerryBattlePassBuyRecord(const DevReader&, DevAccount& account, DevStore&) {
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(LoadPass(account).buys));
}

DevReply GetBattlePassReward(const DevReader& request, DevAccount& account, DevStore& store) {
    const int score = request.Int("TargetScore");
    // Any other type value is treated as a normal step.
    const bool member = request.Int("type") == Game::QuestManager::BattlePassMemberReward;
    const Game::BattlePassRewardTable table = MonthTable();
    const auto& steps = member ? table.MemberRewardItems : table.NormalRewardItems;
    const auto step =
        std::find_if(steps.begin(), steps.end(), [score](const auto& s) { return s.TargetScore == score; });
    if (step == steps.end()) return PassError("ErrorData", "no such step");
    Pass pass = LoadPass(account);
    auto& claimed = member ? pass.data.MemberRewardRecord : pass.data.NormalRewardRecord;
    if (Claimed(claimed, score)) return PassError("Rewarded", "the step was claimed");
    if (member && !pass.Member()) return PassError("NotMember", "member steps need this month's membership");
    // Member steps go by the full score, normal steps by the capped one unless the account is a
    // member.
    if ((member ? pass.data.Value : pass.NormalPoints()) < score) return PassError("NotReached", "not enough points");
    claimed.push_back(score);
    ordered_json lines = ordered_json::array({Pay(account, store, step->RewardItem)});
    SavePass(account, pass);
    return RewardReply(std::move(lines));
}

DevReply GetBattlePassAllReward(const DevReader& request, DevAccount& account, DevStore& store) {
    const int score = request.Int("TargetScore");
    const Game::BattlePassRewardTable table = MonthTable();
    Pass pass = LoadPass(account);
    ordered_json lines = ordered_json::array();
    const auto payUpTo = [&](const std::vector<Game::AccumulateBattlePassReward>& steps, std::vector<int>& claimed,
                             int points) {
        for (const auto& step : steps) {
            // A step must lie within both the asked score and the points: asked 300 with 250
            // points pays the open steps up to 250. Claimed ones are passed over, so repeating the
            // request pays nothing twice.
            if (step.TargetScore > std::min(score, points) || Claimed(claimed, step.TargetScore)) continue;
            claimed.push_back(step.TargetScore);
            lines.push_back(Pay(account, store, step.RewardItem));
        }
    };
    payUpTo(table.NormalRewardItems, pass.data.NormalRewardRecord, pass.NormalPoints());
    // Without membership the member steps are left out without an error, unlike the single claim,
    // which answers NotMember.
    if (pass.Member()) payUpTo(table.MemberRewardItems, pass.data.MemberRewardRecord, pass.data.Value);
    SavePass(account, pass);
    return RewardReply(std::move(lines));
}

DevReply AddPoint(const DevReader& request, DevAccount& account, DevStore&) {
    Pass pass = LoadPass(account);
    // A negative value takes points away, down to 0 at the lowest.
    pass.data.Value = std::max(0, pass.data.Value + request.Int(Game::BattlePassData::BattlePassValueKey));
    SavePass(account, pass);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(pass.data));
}

DevReply BuyBattlePass(const DevReader&, DevAccount& account, DevStore&) {
    Pass pass = LoadPass(account);
    // Nothing is charged: a purchase stamped with the current time is added to the record that
    // Member judges.
    pass.buys.BuyTimes.push_back(Game::TimeHelper::NowTime());
    SavePass(account, pass);
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(pass.data));
}

} // namespace

void BattlePassHandler::Register(DevRouteTable& table) {
    using Game::QuestManager;
    // Added without WithAccount, since the table is the same for every account.
    table.Add(QuestManager::QueryBattlePassRewardTableRoute, &QueryBattlePassRewardTable, DevLock::Account);
    table.Add(QuestManager::QuerryBattlePassDataRoute, WithAccount(&QuerryBattlePassData), DevLock::Account);
    table.Add(QuestManager::QuerryBattlePassBuyRecordRoute, WithAccount(&QuerryBattlePassBuyRecord), DevLock::Account);
    table.Add(QuestManager::GetBattlePassRewardRoute, WithAccount(&GetBattlePassReward), DevLock::Account);
    table.Add(QuestManager::GetBattlePassAllRewardRoute, WithAccount(&GetBattlePassAllReward), DevLock::Account);
    table.Add(QuestManager::GMAddPointRoute, WithAccount(GmOnly(&AddPoint)), DevLock::Account);
    table.Add("BattlePassHandler.GM_BuyBattlePass", WithAccount(GmOnly(&BuyBattlePass)), DevLock::Account);
}

} // namespace devserver
