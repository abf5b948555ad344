/*
 * Covers the one-on-one ladder from its records to its screen and its server requests. The record
 * tests compute levels and score changes without a client. The screen test shows a result in the
 * lobby and closes it, and the request tests let the account's manager talk to a test server and
 * then look at what it kept, what it told the quests and what it sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "account/data/AccountInfo.h"
#include "challenges/PVP1V1Manager.h"
#include "challenges/data/KingScore.h"
#include "challenges/data/PVP1V1Result.h"
#include "challenges/data/PVP1V1Score.h"
#include "challenges/ui/PVP1V1ResultPanel.h"
#include "core/ui/PanelLookup.h"
#include "engine/core/GameObject.h"
#include "items/data/ItemData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "net/http/WWWError.h"
#include "progression/data/StageResultRecords.h"
#include "quests/QuestManager.h"
#include "rooms/data/EndPointData.h"
#include "social/RankDataList.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace pvp1_v1_test {

using Game::PVP1V1Manager;

TEST(PVP1V1RecordsTest, BothScoreClassesReadOneLevelTable) {
    struct Case {
        int score, level;
    };
    // Compares addresses, not contents: both classes must refer to one table object, so a changed
    // threshold reaches both.
    EXPECT_EQ(&Game::PVP1V1Score::sLevelScores, &Game::KingScore::sLevelScores);
    for (const Case& c :
         {Case{-1, 0}, Case{0, 1}, Case{299, 1}, Case{300, 2}, Case{2399, 7}, Case{2400, 8}, Case{100000, 8}}) {
        SCOPED_TRACE(c.score);
        Game::PVP1V1Score ladder;
        ladder.Score = c.score;
        Game::KingScore king;
        king.Score = c.score;
        EXPECT_EQ(ladder.ScoreLevel(), c.level);
        EXPECT_EQ(king.ScoreLevel(), c.level);
    }
}

TEST(PVP1V1RecordsTest, AFightAddsTheWinOrLossScoreAndTheStrengthBonus) {
    struct Case {
        int fightValue, level;
        bool win;
        int add;
    };
    // A loss also adds score. The two losses share a fight value of 10000 and differ in level, 5
    // against 70, so the step from 60 to 68 comes from the level alone.
    for (const Case& c : {Case{60000, 40, true, 94}, Case{10000, 5, false, 60}, Case{10000, 70, false, 68},
                          Case{125000, 10, true, 100}}) {
        SCOPED_TRACE(c.fightValue);
        Game::AccountInfo info;
        info.FightValue = c.fightValue;
        info.Level = c.level;
        Game::PVP1V1Result result;
        // The constructor already creates ResultData; the screen test below relies on that when it
        // adds items straight to its list.
        ASSERT_TRUE(result.ResultData);
        result.SetResult(info, c.win);
        EXPECT_EQ(result.IsWin, c.win);
        EXPECT_EQ(result.AddScore, c.add);
    }
}

// Needs a logged-in account in the lobby before a panel can be shown. A failed assertion here
// makes the test framework skip the test body.
class PVP1V1ResultScreenTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(EnterLobby());
    }
};

TEST_F(PVP1V1ResultScreenTest, TheResultShowsTheOutcomesBannerTheScoreAndItsChangeAndTheRewards) {
    struct Case {
        bool win;
        int now, add;
        const char *nowText, *addText;
    };
    for (const Case& c : {Case{true, 1200, 94, "1200", "94"}, Case{false, 880, -60, "880", "-60"}}) {
        SCOPED_TRACE(c.nowText);
        auto result = std::make_shared<Game::PVP1V1Result>();
        result->IsWin = c.win;
        result->NowScore = c.now;
        result->AddScore = c.add;
        // The panel must leave out the entry with count 0, so two items go in and a single one,
        // with count 3, is expected on the screen.
        for (const int count : {3, 0}) {
            auto item = std::make_shared<Game::ItemData>();
            item->_StaticID = "1";
            item->Count = count;
            result->ResultData->ItemList.push_back(item);
        }
        int closed = 0;
        Game::PVP1V1ResultPanel::ShowPanel(result, [&] { ++closed; });
        // The panel is not expected to be there as soon as ShowPanel returns, so frames are run
        // until it is found on the top canvas.
        ASSERT_TRUE(TickUntil([] { return Game::ShownOnTopCanvas<Game::PVP1V1ResultPanel>() != nullptr; }, 60));
        auto* panel = Game::ShownOnTopCanvas<Game::PVP1V1ResultPanel>();
        ASSERT_TRUE(panel->WinObject && panel->LostObject && panel->NowScore && panel->AddScore &&
                    panel->ItemListUIControl && panel->CloseButton);
        EXPECT_EQ(panel->WinObject->activeSelf(), c.win);
        EXPECT_EQ(panel->LostObject->activeSelf(), !c.win);
        EXPECT_EQ(panel->NowScore->text, c.nowText);
        EXPECT_EQ(panel->AddScore->text, c.addText);
        ASSERT_EQ(panel->ItemListUIControl->Items().size(), 1u) << "the item of count 0 is no reward";
        EXPECT_EQ(panel->ItemListUIControl->Items()[0]->Count, 3);
        // One press must do two things: run the callback given to ShowPanel exactly once and
        // switch the panel off. The second case then shows a panel again with its own result.
        ASSERT_TRUE(Screen().Press(*panel->CloseButton));
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(panel->gameObject().activeSelf());
    }
}

class PVP1V1RequestsTest : public gc_test::RequestsServerTest {
protected:
    PVP1V1Manager& Ladder() { return *account->PVP1V1Manager; }
    // The manager's callback takes two arguments while Await hands back one value, so the error
    // and the list are joined in a pair.
    std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::RankDataList>> Query() {
        return Await<std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::RankDataList>>>([&](auto done) {
            Ladder().QueryPVP1V1RankRankDatas(
                [done](std::shared_ptr<Game::WWWError> e, std::shared_ptr<Game::RankDataList> l) {
                    done({e, l});
                });
        });
    }
};

// The score is first raised through a GM request, then the ranking is queried, since it is the
// ranking reply that carries the player's own row.
TEST_F(PVP1V1RequestsTest, TheLadderReportsTheScoreLevelToTheQuests) {
    ASSERT_TRUE(Ladder().RankDataList) << "an empty list before the first reply";
    ASSERT_EQ(Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Ladder().GMPVP1V1AddScore(650, done); }),
              nullptr);
    const auto [error, list] = Query();
    ASSERT_EQ(error, nullptr);
    ASSERT_TRUE(list && list->PlayerData);
    // The caller receives the very list the manager keeps, not a copy of it.
    EXPECT_EQ(list, Ladder().RankDataList);
    EXPECT_EQ(list->PlayerData->Value, 650);
    ASSERT_EQ(list->Ranks.size(), 1u);
    EXPECT_EQ(list->Ranks[0]->Rank, 1);
    // The 3 is the level of a score of 650, not the score itself.
    EXPECT_EQ(Quests(), (Progress{{91, 3, 0}}));

    // The next week starts again at 0.
    ASSERT_EQ(Await<std::shared_ptr<Game::WWWError>>([&](auto done) { Ladder().GMPVP1V1NextWeek(done); }), nullptr);
    // The player's row is still in the reply after the change of week, with its value back at 0.
    EXPECT_EQ(Query().second->PlayerData->Value, 0);
}

// The reply is handed straight to ApplyRankDataList, so no server is involved. It has a ranking
// row but sets no PlayerData; the list must still replace the kept one, and the quests must stay
// untouched.
TEST_F(PVP1V1RequestsTest, AReplyWithoutTheOwnRowReportsNothingAndIsKept) {
    auto reply = std::make_shared<Game::RankDataList>();
    reply->Ranks.push_back(std::make_shared<Game::RankData>());
    Ladder().ApplyRankDataList(reply);
    EXPECT_EQ(Ladder().RankDataList, reply);
    EXPECT_TRUE(Quests().empty());
}

TEST_F(PVP1V1RequestsTest, MatchingWithoutARoomServerFailsAndCarriesTheRegion) {
    const auto [error, endpoint] =
        Await<std::pair<std::shared_ptr<Game::WWWError>, std::shared_ptr<Game::EndPointData>>>([&](auto done) {
            Ladder().MatchPVP1V1Room([done](std::shared_ptr<Game::WWWError> e, std::shared_ptr<Game::EndPointData> p) {
                done({e, p});
            });
        });
    // Failure is reported through the callback with an error and a null endpoint, so a caller has
    // to look at the error before using the endpoint.
    EXPECT_NE(error, nullptr);
    EXPECT_EQ(endpoint, nullptr);
    // The request is sent even though matching fails, which lets its body be checked here.
    ASSERT_EQ(SentTo(PVP1V1Manager::MatchPVP1V1RoomRoute).size(), 1u);
    EXPECT_EQ(SentTo(PVP1V1Manager::MatchPVP1V1RoomRoute)[0]["Region"], 1);
}

} // namespace pvp1_v1_test
