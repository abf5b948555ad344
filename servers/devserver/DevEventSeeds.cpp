/*
 * Builds the starting data of the demo's events as one JSON object, keyed by event family. Seed
 * gives every entry the same four parts: the table, the two ends of its window in days, and a new
 * account's record. The small helpers above it shape the rows that the tables share. Many records
 * stand partway through their table, so that claimed, due and unreached rewards occur side by
 * side, and several tables list their rows out of order. Nothing is kept between calls; the caller
 * owns the object it gets.
 */
#include "devserver/DevEventSeeds.h"

#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

namespace devserver {

using nlohmann::ordered_json;

namespace {

// A 1×1 PNG picture as Base64 text.
constexpr const char* kPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP438AAAAQBAYDFKhhdAAAAAElFTkSuQmCC";

// The RewardedIndexID lists in the records hold this index, not the row's position, so it must be
// unique within its table.
ordered_json Reward(int index, const char* id, int count) {
    return {{"IndexID", index}, {"ID", id}, {"Count", count}};
}

// The innermost braces make one object with two members and array() wraps it, so ValueList stays a
// list even with a single language.
ordered_json Lang(const char* text) {
    return {{"ValueList", ordered_json::array({{{"Lang", "ENG"}, {"Value", text}}})}};
}

// The choices are alternatives within one step, so their indexes start again at 1 in each step.
ordered_json Step(double target, const char* title, ordered_json choices, const char* background = "") {
    return {{"TargetValue", target},
            {"TitleName_Lang", Lang(title)},
            {"StepName_Lang", Lang("Pick one")},
            {"BackgroundImage", background},
            {"RewardItems", std::move(choices)}};
}

ordered_json Setting(const char* id, int gold, int days, ordered_json rewards) {
    return {{"ID", id}, {"TargetGold", gold}, {"Day", days}, {"Rewards", std::move(rewards)}};
}

// A reward line without an index, for settings and rank ranges, whose records note a claim by the
// setting's ID or by a single flag.
ordered_json Pair(const char* id, int count) {
    return {{"ID", id}, {"Count", count}};
}

// Both ends belong to the range: 1 to 1 is the first place alone, and 2 to 3 follows it without a
// gap. The arguments start with the ranks, although TargetGold is written first.
ordered_json RankRange(int start, int end, int target, ordered_json rewards) {
    return {{"TargetGold", target}, {"Rank_Start", start}, {"Rank_End", end}, {"Rewards", std::move(rewards)}};
}

ordered_json Ranked(const char* name, const char* guild, double gold) {
    return {{"Name", name}, {"GName", guild}, {"HeadPic", "1"}, {"HeadFrame", "1"}, {"AccumulateGold", gold}};
}

// Each pair is the target value, then the index: {500, 2} becomes a row with TargetValue 500 and
// IndexID 2. Rows keep the order given, and all pay the same reward.
ordered_json Targets(std::initializer_list<std::pair<int, int>> targets) {
    ordered_json rows = ordered_json::array();
    for (const auto& [value, index] : targets)
        rows.push_back({{"TargetValue", value}, {"RewardItem", Reward(index, "301", 5)}});
    return rows;
}

} // namespace

namespace {

// The offsets count days, with a negative one lying earlier, and are doubles so that part of a day
// can be given. They stay plain numbers here; no date is worked out.
ordered_json Seed(ordered_json table, double startDays, double endDays, ordered_json record) {
    return {{"table", std::move(table)}, {"startDays", startDays}, {"endDays", endDays}, {"record", std::move(record)}};
}

} // namespace

ordered_json DemoEventSeeds() {
    ordered_json seeds = ordered_json::object();
    // The rows stand as 300, 100, 600 while their indexes follow the targets as 2, 1, 3. The
    // record's 150 reaches only the 100 row, and nothing is claimed, so one reward is due.
    seeds["AddGoldReward_A_Handler"] =
        Seed({{"AllRewardItems", ordered_json::array({{{"TargetValue", 300}, {"RewardItem", Reward(2, "50", 30)}},
                                                      {{"TargetValue", 100}, {"RewardItem", Reward(1, "1", 1000)}},
                                                      {{"TargetValue", 600}, {"RewardItem", Reward(3, "64", 3)}}})}},
             -1, 30, {{"AccumulateAddGold", 150}, {"RewardedIndexID", ordered_json::array()}});
    // One target serves all three rewards. With 600 against 500 it is met, and index 1 is already
    // claimed, which leaves 2 and 3.
    seeds["AddGoldReward_B_Handler"] =
        Seed({{"TargetValue", 500},
              {"AllRewardItems", ordered_json::array({Reward(1, "301", 5), Reward(2, "64", 2), Reward(3, "1", 5000)})}},
             -1, 30, {{"AccumulateAddGold", 600}, {"RewardedIndexID", ordered_json::array({1})}});
    // Both offsets are negative, so this window has ended before the day they count from: the case
    // of a closed event.
    seeds["AddGoldReward_C_Handler"] = Seed(
        {{"TargetValue", 500}, {"AllRewardItems", ordered_json::array({Reward(1, "50", 50), Reward(2, "301", 3)})}},
        -40, -10, {{"AccumulateAddGold", 0}, {"RewardedIndexID", ordered_json::array()}});
    // RewardedIndexID is an object here, from a step's target to the index of the choice taken:
    // {"100": 1}. With 250 gold the steps at 100 and 200 are reached, so the one at 200 is still
    // to be chosen. Only the step at 500 has a picture.
    seeds["AddGoldReward_Step_Handler"] =
        Seed({{"StepDatas",
               ordered_json::array(
                   {Step(500, "Step 3", ordered_json::array({Reward(1, "301", 10), Reward(2, "64", 5)}), kPicture),
                    Step(100, "Step 1", ordered_json::array({Reward(1, "1", 2000), Reward(2, "64", 1)})),
                    Step(200, "Step 2", ordered_json::array({Reward(1, "50", 20), Reward(2, "301", 2)})),
                    Step(1000, "Step 4", ordered_json::array({Reward(1, "50", 100), Reward(2, "64", 10)}))})}},
             -1, 30, {{"AccumulateAddGold", 250}, {"RewardedIndexID", {{"100", 1}}}});
    // Counting the days with at least TargetGold, C1 has 2 of its 3 days, C2 has 3 where 1 is
    // enough, C3 has 2 of 5 and C4 has 1 of 2. Only C2 is met, and the empty RewardedIDs leaves it
    // unclaimed.
    seeds["AddGoldContinueHandler"] =
        Seed({{"_id", "AGC-DEMO"},
              {"Settings", ordered_json::array({Setting("C1", 300, 3, ordered_json::array({Pair("50", 30)})),
                                                Setting("C2", 100, 1, ordered_json::array({Pair("1", 1000)})),
                                                Setting("C3", 300, 5, ordered_json::array({Pair("64", 5)})),
                                                Setting("C4", 500, 2, ordered_json::array({Pair("301", 3)}))})}},
             -1, 30, {{"DayOfGolds", {{"10", 300}, {"11", 500}, {"12", 100}}}, {"RewardedIDs", ordered_json::array()}});
    // The record names ids out of the table's own list: 101 is noted, while 102 and 103 are not.
    seeds["DoubleAddGoldHandler"] = Seed({{"IAPStaticIDs", ordered_json::array({"101", "102", "103"})}}, -1, 30,
                                         {{"IAPStaticIDs", ordered_json::array({"101"})}});
    seeds["DoubleAddGold_AllLife_Handler"] = Seed({{"IAPStaticIDs", ordered_json::array({"104", "105"})}}, -1, 3650,
                                                  {{"IAPStaticIDs", ordered_json::array()}});
    // The record's 800 meets the targets 500 and 100 but not 1000 or 3000. Placed by gold among
    // the four players of the next seed it would come fourth, in the range 4 to 10, whose target
    // of 500 it meets.
    seeds["AddGoldRankHandler"] =
        Seed({{"_id", "AGR-DEMO"},
              {"SettingList",
               ordered_json::array({RankRange(4, 10, 500, ordered_json::array({Pair("50", 20)})),
                                    RankRange(1, 1, 3000, ordered_json::array({Pair("301", 10), Pair("50", 100)})),
                                    RankRange(2, 3, 1000, ordered_json::array({Pair("301", 5)})),
                                    RankRange(11, 100, 100, ordered_json::array({Pair("1", 1000)}))})}},
             -1, 30, {{"AccumulateGold", 800}, {"Rewarded", false}});
    // The ranking has its own key beside the event's. It runs from most gold to least, with a tie
    // at 1200 and one player without a guild.
    seeds["AddGoldRankHandler.RecordRanks"] =
        Seed({{"RecordRanks", ordered_json::array({Ranked("Aster", "Moon", 5000), Ranked("Briar", "", 1200),
                                                   Ranked("Cobalt", "Moon", 1200), Ranked("Dune", "Sun", 300)})}},
             -1, 30, ordered_json::object());
    // 120 reaches the target 100, whose index 1 is already claimed, and not 500, so nothing is
    // due.
    seeds["CostGoldRewardHandler"] =
        Seed({{"_id", "CG-DEMO"}, {"AllRewardItems", Targets({{500, 2}, {100, 1}})}}, -1, 30,
             {{"AccumulateCostGold", 120}, {"RewardedIndexID", ordered_json::array({1})}});
    // The counterpart with a reward due: 300 reaches the target 200, index 1 is unclaimed, and 800
    // is still ahead.
    seeds["NewAccountCostGoldRewardHandler"] =
        Seed({{"_id", "NCG-DEMO"}, {"AllRewardItems", Targets({{200, 1}, {800, 2}})}}, -1, 30,
             {{"AccumulateCostGold", 300}, {"RewardedIndexID", ordered_json::array()}});
    seeds["FirstAddGoldHandler"] = Seed(ordered_json::object(), -1, 30, {{"Complated", true}, {"Rewarded", false}});
    // RewardedIDs holds strings, unlike the numbers in RewardedIndexID.
    seeds["GrowthPlanHandler"] =
        Seed(ordered_json::object(), -1, 30, {{"IsActive", true}, {"RewardedIDs", ordered_json::array({"1"})}});
    // The table is an object with one reward list per key, and indexes start again at 1 in each
    // list. ordered_json keeps "135" ahead of "128", as written.
    seeds["BusinessActivityHandler"] = Seed(
        {{"135", {{"AllRewardItems", ordered_json::array({Reward(1, "1", 500), Reward(2, "64", 1)})}}},
         {"128",
          {{"AllRewardItems", ordered_json::array({Reward(1, "1", 2000), Reward(2, "301", 5), Reward(3, "64", 2)})}}}},
        -1, 30, ordered_json::object());
    seeds["BusinessActivityImageHandler"] =
        Seed({{"Datas", ordered_json::array({{{"Lang", "ENG"}, {"Version", "130"}, {"ListImageBase64", kPicture}}})}},
             -1, 30, ordered_json::object());
    // The ids equal CarnivalHandler's two table ids. Its TableOf sets the start and end times
    // itself, so a change to the offsets here does not move the window it answers; the quest
    // version does come from this table.
    seeds["CarnivalHandler_NewAccount"] =
        Seed({{"_id", "CV-NEW"}, {"QuestVersionID", "260"}}, 0, 5, {{"ComplateQuestCount", 3}, {"IsRewarded", false}});
    seeds["CarnivalHandler"] =
        Seed({{"_id", "CV-ACT"}, {"QuestVersionID", "261"}}, -1, 4, {{"ComplateQuestCount", 0}, {"IsRewarded", false}});
    // Both online reward events share these rows and differ in id and title. The records set them
    // apart: RewardTimes is 1 in the first and 3, the number of rows, in the second.
    const auto online = [](const char* id, const char* title) {
        return ordered_json{
            {"_id", id},
            {"ActivityName_Lang", Lang(title)},
            {"LoginRewards", ordered_json::array({{{"WaitTime", 10}, {"RewardItem", Reward(1, "1", 500)}},
                                                  {{"WaitTime", 30}, {"RewardItem", Reward(2, "64", 1)}},
                                                  {{"WaitTime", 60}, {"RewardItem", Reward(3, "1", 2000)}}})}};
    };
    seeds["OnlineRewardHandler"] =
        Seed(online("OR-DEMO", "Online rewards"), -1, 30, {{"RewardTimes", 1}, {"StepEndTime", "2024/1/1 0:0:0"}});
    seeds["OnlineRewardHandler_NewAccount"] = Seed(online("ORN-DEMO", "Newcomer online rewards"), -1, 30,
                                                   {{"RewardTimes", 3}, {"StepEndTime", "2024/1/1 0:0:0"}});
    // The weights of each step add up to 1, and its gold ranges join without overlap, as 80 to 150
    // and 151 to 300 for step "1". The lowest prize is below the step's cost, 80 against 100. The
    // PlayMsg amounts 120, 480 and 730 each fit a range of step "1", "2" and "3" in turn.
    const auto luckyCat = [](const char* id) {
        const auto step = [](const char* stepId, int cost, ordered_json rates) {
            return ordered_json{{"ID", stepId}, {"GoldCost", cost}, {"LuckyCatGoldRates", std::move(rates)}};
        };
        const auto rate = [](double weight, int min, int max) {
            return ordered_json{{"Rate", weight}, {"GoldMin", min}, {"GoldMax", max}};
        };
        return ordered_json{
            {"_id", id},
            {"StartTime", "2024/1/1 0:0:0"},
            {"EndTime", "2099/1/1 0:0:0"},
            {"Datas",
             ordered_json::array({step("3", 300, ordered_json::array({rate(0.8, 240, 400), rate(0.2, 401, 900)})),
                                  step("1", 100, ordered_json::array({rate(0.7, 80, 150), rate(0.3, 151, 300)})),
                                  step("2", 200, ordered_json::array({rate(0.8, 160, 260), rate(0.2, 261, 600)}))})},
            {"PlayMsg", ordered_json::array({{{"Name", "Aster"}, {"GetGold", 120}},
                                             {{"Name", "Briar"}, {"GetGold", 480}},
                                             {{"Name", "Cobalt"}, {"GetGold", 730}}})}};
    };
    // StepID refers to a step's ID and not its position: step "1", which costs 100, stands second
    // in Datas.
    seeds["LuckyCatHandler"] = Seed(luckyCat("LC-DEMO"), -1, 30, {{"StepID", "1"}});
    seeds["NewAccountLuckyCatHandler"] = Seed(luckyCat("NLC-DEMO"), -1, 30, {{"StepID", ""}});
    ordered_json pool = ordered_json::array();
    // Items repeat with different counts, so the pool must stay a list and cannot be keyed by
    // item. It has 16 entries, one of them with a count of 0. The list type is spelled out because
    // nested braces alone give the loop no type to deduce.
    for (const auto& [item, count] : std::initializer_list<std::pair<const char*, int>>{{"1", 500},
                                                                                        {"64", 1},
                                                                                        {"301", 2},
                                                                                        {"50", 10},
                                                                                        {"1", 1000},
                                                                                        {"41", 0},
                                                                                        {"301", 5},
                                                                                        {"64", 2},
                                                                                        {"1", 2000},
                                                                                        {"50", 20},
                                                                                        {"301", 1},
                                                                                        {"64", 3},
                                                                                        {"1", 800},
                                                                                        {"50", 5},
                                                                                        {"301", 3},
                                                                                        {"42", 10}})
        pool.push_back({{"ItemID", item}, {"Count", count}});
    // The pool belongs to the account's record and not to the table, so it can differ between
    // accounts. The best player, with 650, also heads the GoldRewardPlayer list.
    seeds["LittleMaryHandler"] =
        Seed({{"_id", "LM-DEMO"},
              {"StartTime", "2024/1/1 0:0:0"},
              {"EndTime", "2099/1/1 0:0:0"},
              {"LastBestRewardPlayer", {{"Name", "Dune"}, {"GetGold", 650}}},
              {"GoldRewardPlayer",
               ordered_json::array({{{"Name", "Dune"}, {"GetGold", 650}}, {{"Name", "Aster"}, {"GetGold", 410}}})}},
             -1, 30, {{"PoolItemDatas", pool}, {"TodayPlayTimes", 1}});
    // MonthCardPaid has a fraction, so a reader must not take it as an integer.
    seeds["MonthCardHandler"] =
        Seed(ordered_json::object(), -1, 30, {{"MonthCard_AllLife_Active", false}, {"MonthCardPaid", 12.5}});
    return seeds;
}

} // namespace devserver
