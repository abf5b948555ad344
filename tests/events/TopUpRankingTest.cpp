/*
 * Runs the top-up ranking of the client against seeded replies from the development server, and
 * checks its place and reward rules as plain functions. The fixture enters the lobby on a set game
 * clock and then has replies arrive before their requests return, so a test seeds its data first,
 * opens the screen and steps a few frames. Screen, board and tests read the same ranking held by
 * the manager, and an unscaled-time deadline on the panel decides when it is asked for again. The
 * rule tests at the end need no client: they pass records straight to the manager's static
 * functions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "activities/data/BaseBusinessActivityTable.h"
#include "core/VersionControlManager.h"
#include "core/ui/UiText.h"
#include "core/widgets/CustomColor.h"
#include "devserver/DevEventStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "events/AddGoldRankManager.h"
#include "events/ui/ActivityRankBoardItem.h"
#include "events/ui/ActivityRankBoardPanel.h"
#include "events/ui/AddGoldRankItem.h"
#include "events/ui/AddGoldRankPanel.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using nlohmann::ordered_json;

constexpr const char* kRank = "AddGoldRankHandler";

// Only the gold is set and the other fields keep their defaults, which is enough for the place and
// reward rules below.
Game::AddGoldRankRecord Player(float gold) {
    Game::AddGoldRankRecord record;
    record.AccumulateGold = gold;
    return record;
}

// The place bounds come first and the target last, unlike the order of the JSON keys. Range(2, 3,
// 1000) is the range for places 2 to 3 with a target of 1000 and one piece of item "50".
ordered_json Range(int start, int end, int target, const char* item = "50") {
    return {{"TargetGold", target},
            {"Rank_Start", start},
            {"Rank_End", end},
            {"Rewards", ordered_json::array({{{"ID", item}, {"Count", 1}}})}};
}

ordered_json Ranked(const char* name, double gold) {
    return {{"Name", name}, {"GName", "Moon"}, {"HeadPic", "1"}, {"HeadFrame", "1"}, {"AccumulateGold", gold}};
}

// The top-up ranking over the development server's event store: the screen (opened by its registry name: the
// event hub that opens it is not in the client yet), its place rules, the ranking board and the places.
class TopUpRankingTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        SetGameClock(At(2, 1, 12));
        ASSERT_TRUE(EnterLobby());
        StepFor(0.3);
        HoldReplies("(no route)"); // from here every reply comes before its request returns
    }
    // Opens the screen as its opener does and waits until it is shown and filled.
    Game::AddGoldRankPanel* Open() {
        // The result of the wait is not asserted here. If the panel never registers, the lookup at
        // the end returns null, so callers assert the pointer before using it.
        Game::AddGoldRankPanel::ShowPanel();
        StepUntilReal(
            [] {
                auto* panel = Game::AddGoldRankPanel::Registered();
                return panel && panel->gameObject().activeInHierarchy();
            },
            30);
        Step(5); // replies come at once: a few frames, not the ten seconds of unscaled time the ranking waits
        return Game::AddGoldRankPanel::Registered();
    }
    // The other players of the ranking: `count` players with `gold` each.
    static void SeedPlayers(int count, double gold) {
        // A count of 0 seeds an empty list, so nobody stands above the account and its place is 1.
        ordered_json players = ordered_json::array();
        for (int i = 0; i < count; ++i)
            players.push_back(Ranked("Other", gold));
        DevEventStore::SetSeed(DevEventStore::RankPlayersFamily, {{"RecordRanks", players}}, -1, 30,
                               ordered_json::object());
    }
    // Passes the seed table for the ranges back in and changes just the account's own record, so a
    // test can vary the gold without restating the ranges.
    static void SeedOwnGold(double gold) {
        DevEventStore::SetSeed(kRank, DevEventStore::SeedTable(kRank), -1, 30,
                               {{"AccumulateGold", gold}, {"Rewarded", false}});
    }
    Game::AddGoldRankManager& Rank() { return *Account().AddGoldRankManager; }
    // A board that exists but is hidden counts as none. That lets a test wait for the board to
    // appear, and makes a press after Hide() prove that the board was shown again.
    static Game::ActivityRankBoardPanel* Board() {
        auto* board = eng::Engine::Current().FindObjectOfType<Game::ActivityRankBoardPanel>();
        return board && board->gameObject().activeInHierarchy() ? board : nullptr;
    }

    // gtest builds a new fixture for each test, so this scope opens before SetUp and ends after
    // the test body, around the SetSeed calls of that test.
    DevEventStore::Scope seeds_;
};

TEST_F(TopUpRankingTest, TheScreenListsTheRangesByFirstPlaceWithTheirTextsColoursAndTheTopUpAndPlace) {
    // The ranges are seeded with first places 11, 1, 51, 2, 4, so the expected order 1, 2, 4, 11,
    // 51 can only come from sorting.
    DevEventStore::SetSeed(
        kRank,
        {{"_id", "AGR-T"},
         {"SettingList", ordered_json::array({Range(11, 50, 100), Range(1, 1, 3000), Range(51, 100, 10),
                                              Range(2, 3, 1000), Range(4, 10, 500)})}},
        -1, 30, {{"AccumulateGold", 800}, {"Rewarded", false}});
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Rank().Table.Held, nullptr);
    // Opening the screen has to leave the table marked as seen; otherwise it would still count as
    // new after the player looked at it.
    EXPECT_FALSE(Rank().Table.Held->Unseen(Game::VersionControlManager::AddGoldRank));
    ASSERT_FALSE(Received(Game::AddGoldRankManager::QueryRecordRoute).empty());
    // The record is asked for by the ID of the table in use. The assertion above guards the index
    // into the received requests.
    EXPECT_EQ(Received(Game::AddGoldRankManager::QueryRecordRoute)[0].value("TableID", ""), "AGR-T");
    EXPECT_EQ(panel->AddGoldText->text, Game::UiText::GetFormat("UI_AddGoldGold", 800.0f));
    EXPECT_EQ(panel->MyRankText->text, Game::UiText::GetFormat("UI_AddGoldRank_RankInfo", 4))
        << "three demo players topped up more than 800";

    ASSERT_EQ(panel->List->totalCount(), 5);
    // The colour is an index into the row's three colours: first row 0, second row 1, and from the
    // third on it stays at 2. A range of a single place reads "1", not "1-1".
    const struct {
        const char* place;
        int target;
        bool placeShown;
        int colour;
    } rows[] = {{"1", 3000, true, 0},
                {"2-3", 1000, true, 1},
                {"4-10", 500, true, 2},
                {"11-50", 100, true, 2},
                {"51-100", 10, false, 2}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        eng::GameObject* cell = panel->List->CellFor(i);
        auto* row = cell ? cell->GetComponent<Game::AddGoldRankItem>() : nullptr;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->RankText->text, Game::UiText::GetFormat("UI_AddGoldRank_RankInfo", rows[i].place));
        EXPECT_EQ(row->TargetGoldText->text, Game::UiText::GetFormat("UI_AddGoldRank_GoldInfo", rows[i].target));
        // The text of the last row is still filled in, as the check above shows; only its object
        // is switched off.
        EXPECT_EQ(row->RankText->gameObject().activeSelf(), rows[i].placeShown) << "the last range hides its place";
        ASSERT_EQ(row->CustomColor->ColorList.size(), 3U);
        EXPECT_EQ(row->RankText->color, row->CustomColor->ColorList[static_cast<std::size_t>(rows[i].colour)]);
    }
}

TEST_F(TopUpRankingTest, TheOwnPlaceShowsUpToTheLimitAndOnlyWithATopUp) {
    // The other players each hold 900, more than the account's 800, so the account's place is
    // `better` + 1: 99 players give place 100, which is still shown, and 100 give 101, which is
    // not. In the last case the place would be 1, but a gold of 0 does not count as ranked.
    const struct {
        const char* name;
        int better;
        double gold;
        int place; // 0: not ranked
    } cases[] = {{"place 100", 99, 800, 100}, {"place 101", 100, 800, 0}, {"no top-up at place 1", 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SeedPlayers(c.better, 900);
        SeedOwnGold(c.gold);
        // Without this the ranking and record held from the previous case could answer for the new
        // seeds.
        Rank().ClearCache();
        auto* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Makes the ranking due at once. The previous round's reply set a deadline 10 s ahead, and
        // SetData would otherwise keep to it.
        panel->_NextUpdateTime = 0;
        panel->SetData();
        StepFor(0.3);
        ASSERT_NE(Rank().RankData.Held, nullptr);
        // The held place is 101 in the second case and 1 in the third, so hiding it is the
        // screen's decision and not the server's.
        EXPECT_EQ(Rank().RankData.Held->SelfRank, c.better + 1) << "the server's place";
        EXPECT_EQ(panel->MyRankText->text, c.place ? Game::UiText::GetFormat("UI_AddGoldRank_RankInfo", c.place)
                                                   : Game::UiText::Get("UI_AddGOldRank_NoRank"));
    }

    auto* panel = Game::AddGoldRankPanel::Registered();
    ASSERT_NE(panel, nullptr);
    // Place 3 is well within the limit, so the missing own record alone must bring up the text for
    // no rank.
    Rank().RankData.Held->SelfRank = 3;
    Rank().Record.Held.reset();
    panel->RefreshRank();
    EXPECT_EQ(panel->MyRankText->text, Game::UiText::Get("UI_AddGOldRank_NoRank")) << "no own record: no top-up";
    Rank().RankData.Held.reset();
    // A marker that no refresh would write, so finding it afterwards proves that RefreshRank left
    // the text alone.
    panel->MyRankText->text = "kept";
    panel->RefreshRank();
    EXPECT_EQ(panel->MyRankText->text, "kept") << "without a ranking the text stays";
}

TEST_F(TopUpRankingTest, TheBoardShowsThePlayersWithSharedPlacesAndAsksTheRankingAtMostEveryTenSeconds) {
    DevEventStore::SetSeed(DevEventStore::RankPlayersFamily,
                           {{"RecordRanks", ordered_json::array({Ranked("Aster", 12345678), Ranked("Briar", 1200),
                                                                 Ranked("Cobalt", 1200), Ranked("Dune", 300)})}},
                           -1, 30, ordered_json::object());
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    const auto asked = [&] { return Received(Game::AddGoldRankManager::QueryRankRoute).size(); };
    ASSERT_EQ(asked(), 1U) << "the screen's fill asks once";

    // The deadline was set when the reply came and a few frames have passed since, so a little
    // less than 10 s is left.
    const double wait = panel->_NextUpdateTime - eng::Time::unscaledTime();
    EXPECT_GT(wait, 9.0);
    EXPECT_LE(wait, 10.0) << "the next ranking is due 10 s of unscaled time after the reply";

    ASSERT_TRUE(Screen().Press(*panel->RankButton));
    ASSERT_TRUE(StepUntil([] { return Board() != nullptr; }, 120));
    Step(2);
    auto* board = Board();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(asked(), 1U) << "within 10 s the held ranking is shown";
    ASSERT_EQ(board->List->totalCount(), 5);
    // The account's own 800 is merged between the seeded players, which makes five rows out of
    // four seeds. Both players with 1200 are second, so the account is fourth. 12345678 is shown
    // with seven significant digits. A null name marks the own row, whose name is not compared.
    const struct {
        const char* place;
        const char* name;
        const char* value;
    } rows[] = {{"1", "Aster", "1.234568E+07"},
                {"2", "Briar", "1200"},
                {"2", "Cobalt", "1200"},
                {"4", nullptr, "800"},
                {"5", "Dune", "300"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        eng::GameObject* cell = board->List->CellFor(i);
        auto* row = cell ? cell->GetComponent<Game::ActivityRankBoardItem>() : nullptr;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->RankText->text, rows[i].place);
        if (rows[i].name) {
            EXPECT_EQ(row->Name->text, rows[i].name);
        }
        EXPECT_EQ(row->GoldNumText->text, rows[i].value);
    }

    board->Hide();
    // Quarter-second steps stop with between a quarter and half a second left, so the press that
    // follows still falls before the deadline.
    while (eng::Time::unscaledTime() < panel->_NextUpdateTime - 0.5)
        Step(1, 0.25f);
    ASSERT_TRUE(Screen().Press(*panel->RankButton));
    Step(2);
    EXPECT_EQ(asked(), 1U) << "half a second before the 10 s are over";
    ASSERT_NE(Board(), nullptr);
    Board()->Hide();
    // One second in four steps, more than the half second that was left at most, so the ranking is
    // now due.
    Step(4, 0.25f);
    ASSERT_TRUE(Screen().Press(*panel->RankButton));
    ASSERT_TRUE(StepUntil([&] { return asked() == 2U; }, 120)) << "past 10 s the board asks again";
}

TEST(TopUpRankingRules, EqualTopUpsShareAPlaceAndSkipTheNext) {
    // A place is one more than the number of players with strictly more gold: 500 is first, both
    // 300s are second, and 100 has three players above it and is fourth.
    EXPECT_EQ(Game::AddGoldRankManager::Places({Player(500), Player(300), Player(300), Player(100)}),
              (std::vector<int>{1, 2, 2, 4}));
    // The result has one place per record at the record's own index. The input need not be sorted
    // and is not reordered.
    EXPECT_EQ(Game::AddGoldRankManager::Places({Player(100), Player(500), Player(100)}), (std::vector<int>{2, 1, 2}))
        << "in the reply's order";
}

// The search starts at the range holding the place and moves on to later ranges until the gold
// meets a target. Place 7 with 200 misses the 500 of places 4 to 10 but meets the 100 of places 11
// to 50, so it gets item "50".
TEST(TopUpRankingRules, ThePlacesRewardIsTheFirstReachedRangeFromTheRangeHoldingThePlace) {
    Game::AddGoldRankTable table;
    const auto range = [](int start, int end, int target, const char* item) {
        Game::AddGoldRankInfo info;
        info.Rank_Start = start;
        info.Rank_End = end;
        info.TargetGold = target;
        // The same item is listed twice, so the map has to add the counts up: 2 + 3 gives the 5
        // expected below. Overwriting would give 3.
        info.Rewards = {{item, 2}, {item, 3}};
        return info;
    };
    table.SettingList = {range(1, 3, 1000, "301"), range(4, 10, 500, "64"), range(11, 50, 100, "50")};
    // Place 2 with exactly 1000 shows that meeting the target is enough, and place 7 with 600 that
    // the search never moves up to a better range. Place 7 with 50 reaches no target, and place 60
    // lies in no range, so even 5000 gold earns nothing.
    const struct {
        int place;
        float gold;
        std::optional<std::map<std::string, int>> reward;
    } cases[] = {{7, 200, std::map<std::string, int>{{"50", 5}}},
                 {7, 600, std::map<std::string, int>{{"64", 5}}},
                 {2, 1000, std::map<std::string, int>{{"301", 5}}},
                 {7, 50, std::nullopt},
                 {60, 5000, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + " with " + std::to_string(c.gold));
        EXPECT_EQ(Game::AddGoldRankManager::GetRewardMap(table, Player(c.gold), c.place), c.reward);
    }
}

} // namespace
