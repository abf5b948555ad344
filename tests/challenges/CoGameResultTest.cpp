/*
 * Checks the co-operative result panel: the score arithmetic, the order and look of the rows, and
 * what leaving or fighting on sets off. The fixture enters the lobby, and Open creates the panel,
 * gives it a room and a ranking and has it redraw, so the tests control all the data behind the
 * rows. Rows then copies the shown texts for comparison. The later tests watch the stage loader's
 * CurrentLevelInfo, which shows whether a level load has begun, and the panel's Callback. The last
 * test merges a room server's result into the account without opening a panel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountInfo.h"
#include "challenges/ui/CoGameResultPanel.h"
#include "challenges/ui/PVPKingPanel.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/StageControl.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/KingResult.h"
#include "rooms/data/RoomInfo.h"
#include "social/data/PVERankDataList.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace co_game_result_test {

using Game::CoGameResultPanel;

// All three numbers are 64-bit, as a damage may exceed what a signed 32-bit integer holds.
struct ScoreCase {
    const char* name;
    std::int64_t damage;
    std::int64_t translation;
    std::int64_t score;
};

class CoGameScoreTest : public ::testing::TestWithParam<ScoreCase> {};

// A whole-number division that drops the remainder: 1050 / 100 gives 10, and 3,000,000,050 / 100
// gives 30,000,000. A translation of 0 gives a score of 0 in place of a division by zero.
TEST_P(CoGameScoreTest, TheScoreIsTheDamageOverTheTranslationRoundedTowardZero) {
    const ScoreCase& c = GetParam();
    EXPECT_EQ(CoGameResultPanel::ScoreOf(c.damage, c.translation), c.score);
}

INSTANTIATE_TEST_SUITE_P(Scores, CoGameScoreTest,
                         ::testing::Values(ScoreCase{"OneThousandFiftyOverOneHundred", 1050, 100, 10},
                                           ScoreCase{"AZeroTranslation", 1050, 0, 0},
                                           ScoreCase{"DamagePastThirtyTwoBits", 3'000'000'050LL, 100, 30'000'000}),
                         [](const auto& row) { return std::string(row.param.name); });

// The co-operative result panel in the shipped lobby (no battle stage: no boss), over a ranking of the test's own.
class CoGameResultTest : public gc_test::LobbyTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can take the login,
    // the tables and the lobby for granted.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        ASSERT_TRUE(EnterLobby());
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    }
    // The panel arrives through a callback, so the helper waits for it and returns nullptr if it
    // doesn't come. Room and ranking must be set before RefreshData, which builds the rows from
    // them. The scene ID decides whether scores are shown: "Gboss1" shows them, "304" does not.
    CoGameResultPanel* Open(const std::string& scene, std::shared_ptr<Game::PVERankDataList> ranks) {
        CoGameResultPanel* opened = nullptr;
        CoGameResultPanel::OpenOrNull(Game::PanelCanvas::Top, [&](CoGameResultPanel* panel) { opened = panel; });
        if (!StepUntilReal([&] { return opened != nullptr; }, 10)) return nullptr;
        auto room = std::make_shared<Game::RoomInfo>();
        room->SceneID = scene;
        opened->RoomInfo = room;
        opened->PVERankDataList = std::move(ranks);
        opened->RefreshData();
        return opened;
    }
    static std::shared_ptr<Game::PVERankData> Rank(const std::string& id, const std::string& name,
                                                   std::int64_t damage) {
        auto row = std::make_shared<Game::PVERankData>();
        row->Player = std::make_shared<Game::AccountInfo>();
        row->Player->_id = id;
        row->Player->Name = name;
        row->Damage = damage;
        return row;
    }
    // One row as the player sees it; scoreShown needs both the score item and its banner to be
    // active.
    struct Shown {
        std::string rank, name, damage, score;
        bool scoreShown;
    };
    static std::vector<Shown> Rows(const CoGameResultPanel& panel) {
        std::vector<Shown> out;
        for (const auto& row : panel.CoGamePlayerInfoUIList)
            out.push_back({row->Rank->text, row->NameText->text, row->Damage->text, row->Score->text,
                           row->ScoreItem->activeSelf() && row->ScoreBanner->activeSelf()});
        return out;
    }
};

TEST_F(CoGameResultTest, TheRowsFollowTheDamageHighestFirstWithTheOwnNameColouredAndPeersMarkupDropped) {
    auto ranks = std::make_shared<Game::PVERankDataList>();
    // The own row is recognised by account ID, so the test takes the real one; the name "Me" plays
    // no part in it.
    const std::string own = Info()._id.value_or("");
    // Given out of order on purpose: 300, 1200, 800 must come out as 1200, 800, 300. The tags in
    // Bee's name must be dropped, or a peer could style the text in someone else's panel.
    ranks->Ranks = {Rank(own, "Me", 300), Rank("b", "<b>Bee</b>", 1200), Rank("c", "Cee", 800)};
    CoGameResultPanel* panel = Open("304", ranks);
    ASSERT_NE(panel, nullptr);
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rank, "1");
    EXPECT_EQ(rows[0].name, "Bee");
    EXPECT_EQ(rows[0].damage, "1200") << "no boss: no cap";
    EXPECT_EQ(rows[1].name, "Cee");
    EXPECT_EQ(rows[2].rank, "3");
    EXPECT_EQ(rows[2].name, "<color=#F9B4AC>Me</color>");
    for (const auto& row : rows)
        EXPECT_FALSE(row.scoreShown) << "not a guild boss room";
    // Sorted in the shared list.
    EXPECT_EQ(ranks->Ranks.front()->Player->_id.value_or(""), "b");
    // The panel holds the same list object as the test, so its sort is visible here too. Code that
    // shares the list can't rely on the order it put in.
    EXPECT_EQ(ranks->Ranks.front()->Damage, 1200);
}

TEST_F(CoGameResultTest, AGuildBossRoomShowsEachDamagesScoreInSixtyFourBits) {
    // The expected scores below are worked out with 100, so a change in the table fails here
    // first.
    ASSERT_EQ(Game::PublicVariableStaticData::PVEScoreTranslation(), 100);
    auto ranks = std::make_shared<Game::PVERankDataList>();
    // The second damage is above 2,147,483,647, so a signed 32-bit step in the sort, the damage
    // text or the score would show up as a wrong row.
    ranks->Ranks = {Rank("a", "A", 1050), Rank("b", "B", 3'000'000'050LL)};
    CoGameResultPanel* panel = Open("Gboss1", ranks);
    ASSERT_NE(panel, nullptr);
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].damage, "3000000050");
    EXPECT_EQ(rows[0].score, "30000000");
    EXPECT_EQ(rows[1].damage, "1050");
    EXPECT_EQ(rows[1].score, "10");
    EXPECT_TRUE(rows[0].scoreShown && rows[1].scoreShown);
}

TEST_F(CoGameResultTest, OKRunsTheClosingActionOnceBeforeTheLobbyLoadEndsTheBattleScene) {
    CoGameResultPanel* panel = Open("304", std::make_shared<Game::PVERankDataList>());
    ASSERT_NE(panel, nullptr);
    auto* loader = Game::StageControl::Instance();
    ASSERT_NE(loader, nullptr);
    // Kept for comparison: a lobby load replaces this object, so an equal pointer inside the
    // callback proves that the load had not begun.
    const auto levelBefore = loader->CurrentLevelInfo;
    int closed = 0;
    std::shared_ptr<Game::LoadLevelInfo> levelAtClose;
    panel->Callback = [&] {
        ++closed;
        levelAtClose = loader->CurrentLevelInfo;
    };
    panel->OnOK();
    // The action ends the room's game on the room link, which the lobby load closes: it runs first, once.
    EXPECT_EQ(levelAtClose, levelBefore) << "the closing action ran after the lobby load had begun";
    ASSERT_NE(loader->CurrentLevelInfo, levelBefore) << "no lobby load began";
    ASSERT_EQ(loader->CurrentLevelInfo->LevelName, "lobby");
    EXPECT_EQ(closed, 1);
    // Leaving again after OK must not repeat the closing action; the count is checked once more
    // after the lobby has loaded.
    panel->OnExit();
    ASSERT_TRUE(StepUntilReal([] { return Game::StageControl::Instance()->IsLevelLoaded(); }, 20));
    EXPECT_EQ(ActiveScene(), "lobby");
    EXPECT_EQ(closed, 1);
}

TEST_F(CoGameResultTest, FightingOnSetsTheKingPagesFlagAndLeaves) {
    CoGameResultPanel* panel = Open("304", std::make_shared<Game::PVERankDataList>());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(GiveItems({{"65", 1}}));
    auto* loader = Game::StageControl::Instance();
    const auto savedLevel = loader->CurrentLevelInfo;
    auto level = std::make_shared<Game::LoadLevelInfo>();
    level->IsContinuousFight = true;
    loader->CurrentLevelInfo = level;
    int closed = 0;
    panel->Callback = [&closed] { ++closed; };
    // A static flag that keeps its value between tests: cleared here so that the later check
    // proves OnOK set it, and cleared again afterwards.
    Game::PVPKingPanel::IsContinueFight = false;

    panel->PrcoessContinueFight();
    Game::ContinueFightPanel* offer = nullptr;
    // The offer appears some time after the call, so the condition looks it up at each step and
    // keeps the pointer once it is found.
    ASSERT_TRUE(StepUntilReal(
        [&] { return (offer = eng::Engine::Current().FindObjectOfType<Game::ContinueFightPanel>(false)) != nullptr; },
        10));
    offer->OnOK();
    EXPECT_TRUE(Game::PVPKingPanel::IsContinueFight);
    EXPECT_EQ(closed, 1);
    Game::PVPKingPanel::IsContinueFight = false;
    loader->CurrentLevelInfo = savedLevel;
}

TEST_F(CoGameResultTest, ARoomServerResultIsMergedUnlessItIsASessionError) {
    const int money = Info().Money;
    // The session error has to come first: it must leave the money as it was, and the second pass
    // then raises it by 30. In the other order the money would already be changed when the error
    // is checked.
    for (const bool sessionError : {true, false}) {
        SCOPED_TRACE(sessionError ? "a session error" : "a result");
        auto result = std::make_shared<Game::KingResult>();
        if (sessionError) result->Error = Game::KingResult::SessionErrorID;
        result->ResultData = std::make_shared<Game::SceneResultData>();
        // A full copy of the current account with just the money altered, so merging it changes
        // nothing else.
        result->ResultData->AccountInfo = std::make_shared<Game::AccountInfo>(Info());
        result->ResultData->AccountInfo->Money = money + 30;
        CoGameResultPanel::ProcessKingResult(result);
        EXPECT_EQ(Info().Money, sessionError ? money : money + 30);
    }
}

} // namespace co_game_result_test
