/*
 * Checks the abyss screens from two sides. The parameterised test asks for a row's up, down or
 * same sprite index from a bare record, with no server or scene. The page tests put the server's
 * record into a known state, open the real panel, wait for the replies and then read the widgets.
 * Several of them then change the record the client holds and call OnQueried, which redraws the
 * page from that record without another request. The result panel gets a record and a battle
 * result built in the test, so its numbers don't depend on the server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "challenges/AbyssManager.h"
#include "challenges/data/AbyssPlayerContainer.h"
#include "challenges/data/AbyssPlayerData.h"
#include "challenges/ui/AbyssPanel.h"
#include "challenges/ui/AbyssPlayerInfoUI.h"
#include "challenges/ui/AbyssResultPanel.h"
#include "core/MiscSetting.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "net/http/WWWManager.h"
#include "progression/StageControl.h"
#include "rooms/PVEResult.h"
#include "support/client/KnownAccountPlayTest.h"

namespace abyss_screens_test {

using Game::AbyssPanel;
using Game::AbyssPlayerData;
using Game::AbyssPlayerInfoUI;

struct MoveCase {
    const char* name;
    int rank;
    int layer;
    int lastSceneLv;
    int sprite; // 0 up, 1 down, 2 same
};

class AbyssMoveTest : public ::testing::TestWithParam<MoveCase> {};

// The sprite compares the record's layer with the one it would get next week. Layer 2 with rank 1
// and 20 passed goes to 3, so the index is 0.
TEST_P(AbyssMoveTest, TheRowsSpriteFollowsNextWeeksLayer) {
    const MoveCase& c = GetParam();
    AbyssPlayerData record;
    record.Week = 10;
    record.Layer = c.layer;
    record.LastSceneLv = c.lastSceneLv;
    EXPECT_EQ(AbyssPlayerInfoUI::UpDownIndex(record, c.rank), c.sprite);
}

// Two cases pin the ends of the layer range, where the rank alone would move the row: rank 16 on
// layer 0 and rank 1 on layer 7 both expect 2, since the layer can't leave 0 to 7.
INSTANTIATE_TEST_SUITE_P(Ranks, AbyssMoveTest,
                         ::testing::Values(MoveCase{"FirstWithTwentyPassedMovesUp", 1, 2, 20, 0},
                                           MoveCase{"SixteenthMovesDown", 16, 3, 25, 1},
                                           MoveCase{"SixteenthOnTheBottomLayerStays", 16, 0, 25, 2},
                                           MoveCase{"TenPassedKeepTheLayer", 10, 3, 10, 2},
                                           MoveCase{"TopLayerCannotRise", 1, 7, 25, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

// The abyss page of the known account over the in-process development server (a set of one: the account).
class AbyssPageTest : public gc_test::KnownAccountPlayTest {
protected:
    // Waits until no web request is pending, so the widgets are read after the replies have been
    // handled. A timeout comes back as false, which Open turns into nullptr.
    bool Settle() {
        return StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    }
    // Returns nullptr as soon as a step fails, so callers must assert on the result before using
    // it. The server's record is reset, and moved to lastSceneLv if that is 0 or more, before the
    // panel is shown; the page then starts from that state. The default of -1 skips the second
    // request and leaves a record with nothing passed.
    AbyssPanel* Open(int lastSceneLv = -1) {
        if (!loggedIn) return nullptr;
        Game::StageControl::Instance()->BackLobbyScene("", false, nullptr);
        if (!TickUntil([this] { return Game::StageControl::Instance()->IsLevelLoaded() && ActiveScene() == "lobby"; }))
            return nullptr;
        if (!Send(Game::AbyssManager::GMResetRoute, nlohmann::ordered_json::object())) return nullptr;
        if (lastSceneLv >= 0 &&
            !Send(Game::AbyssManager::GMEndStageRoute, {{AbyssPlayerData::LastSceneLvKey, lastSceneLv}}))
            return nullptr;
        AbyssPanel::ShowPanel({});
        if (!TickUntil([] { return PanelOf<AbyssPanel>() != nullptr; }, 100) || !Settle()) return nullptr;
        Tick(2);
        return PanelOf<AbyssPanel>();
    }
    // Dereferences the held record, so it needs a query to have brought one. Writing through it
    // changes the client's copy and leaves the server's alone.
    static AbyssPlayerData& Mine() { return *Account().AbyssManager->MyPlayerData; }
};

TEST_F(AbyssPageTest, ThePageShowsTheNextSceneTheBossHPLeftAndTheRankedRows) {
    // Three distinct names in index order let the chosen sprite be read back from the icon: index
    // 2 shows as "same".
    Game::MiscSetting::Instance().RankUpDown = {"up", "down", "same"};
    AbyssPanel* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(Account().AbyssManager->MyPlayerData, nullptr);
    EXPECT_EQ(page->DayActivitySceneUI->GetSceneStaticData(), Mine().NextScene());
    EXPECT_TRUE(page->EnterButton->gameObject().activeSelf());
    // BossDamage is a percentage already dealt, so 37 leaves 100 - 37 = 63, shown as "63%" and as
    // a bar fill of 0.63.
    Mine().BossDamage = 37;
    page->OnQueried(false, nullptr);
    EXPECT_NE(page->Damage->text.find("63%"), std::string::npos) << page->Damage->text;
    EXPECT_NEAR(page->ValueBar->fillAmount(), 0.63f, 1e-5f);

    const auto rows = page->PlayerList->gameObject().GetComponentsInChildren<AbyssPlayerInfoUI>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->Rank->text, "1");
    EXPECT_EQ(rows[0]->LastLevelInfo->text, "") << "nothing passed yet";
    // Rank 1 isn't enough to rise: with nothing passed the record is short of the 20 that moving
    // up takes.
    EXPECT_EQ(rows[0]->UpDownIcon->sprite, "same");
}

// Tests both sides of the limit on one page: 29 hides the control and 28 brings it back, so a
// redraw has to set the state both ways and not just hide.
TEST_F(AbyssPageTest, FromSceneLevelTwentyNineTheEnterControlIsHidden) {
    AbyssPanel* page = Open(29);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Mine().LastSceneLv, 29);
    EXPECT_FALSE(page->EnterButton->gameObject().activeSelf());
    Mine().LastSceneLv = 28;
    page->OnQueried(true, nullptr);
    EXPECT_TRUE(page->EnterButton->gameObject().activeSelf());
}

TEST_F(AbyssPageTest, TheWeeklyCountdownIsRedrawnAtMostOnceASecond) {
    AbyssPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // A redraw overwrites the mark: the first one found, the next must wait a second.
    page->WeekResetTime->text = "mark";
    ASSERT_TRUE(TickUntil([&] { return page->WeekResetTime->text != "mark"; }, 40));
    page->WeekResetTime->text = "mark";
    // 25 ticks must leave the mark and 10 more must replace it, which places the next redraw
    // between the 26th and the 35th tick after the last one.
    Tick(25);
    EXPECT_EQ(page->WeekResetTime->text, "mark") << "redrawn again within a second";
    EXPECT_TRUE(TickUntil([&] { return page->WeekResetTime->text != "mark"; }, 10)) << "not redrawn after a second";
}

TEST_F(AbyssPageTest, TheResultShowsTheBossHPLeftAndNoneAfterAWin) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        bool win;
        const char* text;
        float fill;
    };
    // Both cases use the same record with 37 dealt, so the difference comes from Win alone: a win
    // shows 0% whatever the record still says.
    for (const Case& c : {Case{false, "63%", 0.63f}, Case{true, "0%", 0.0f}}) {
        SCOPED_TRACE(c.text);
        auto record = std::make_shared<AbyssPlayerData>();
        record->BossDamage = 37;
        record->Layer = 2;
        auto result = std::make_shared<Game::PVEResult>();
        result->Win = c.win;
        bool closed = false;
        Game::AbyssResultPanel::ShowPanel(record, result, nullptr, [&] { closed = true; });
        ASSERT_TRUE(TickUntil([] { return PanelOf<Game::AbyssResultPanel>() != nullptr; }, 60));
        auto* panel = PanelOf<Game::AbyssResultPanel>();
        EXPECT_EQ(panel->Damage->text, c.text);
        EXPECT_NEAR(panel->ValueBar->fillAmount(), c.fill, 1e-5f);
        EXPECT_EQ(panel->WinObject->activeSelf(), c.win);
        EXPECT_EQ(panel->LostObject->activeSelf(), !c.win);
        // Close has to run the callback before it returns, as the flag is read straight after. It
        // also ends this panel before the next case waits for its own.
        panel->Close();
        EXPECT_TRUE(closed);
    }
}

} // namespace abyss_screens_test
