/*
 * Drives the world boss page inside the running lobby against a test server. Opening the page
 * queries the boss of the day, and the tests then either count the queries the server received or
 * hand the page data of their own and read the texts it draws. The time of the next permitted
 * query is static and outlives a page, so it is reset before every test; the server's journal is
 * cleared as well, so that counts begin at zero.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/WorldBossManager.h"
#include "challenges/data/PlayerWorldBossDamage.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossInfo.h"
#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/WorldBossPanel.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/http/WWWManager.h"
#include "progression/data/SceneStaticData.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace world_boss_page_test {

using Game::WorldBossPanel;

// The world boss page of the known account in the shipped lobby, over the development server's boss of the day.
class WorldBossPageTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        ASSERT_TRUE(EnterLobby());
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        // Without this, a query made by an earlier test could still hold back the first one here,
        // and the page would open without asking the server.
        WorldBossPanel::NextQueryTime = 0.0f;
        // Comes last, so requests made while logging in and entering the lobby are not counted.
        session.server.ClearJournal();
    }
    // Runs frames until no web request is pending, and returns false when that takes too long.
    bool Settle() {
        return StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    }
    // Returns the page only after its query has been answered; the two extra steps let it draw the
    // data. Null means that the page or the reply did not arrive in time.
    WorldBossPanel* Open() {
        WorldBossPanel* opened = nullptr;
        WorldBossPanel::ShowPanel([&opened](WorldBossPanel* page) { opened = page; });
        if (!StepUntilReal([&] { return opened != nullptr; }, 10) || !Settle()) return nullptr;
        Step(2);
        return opened;
    }
    // Counts the queries since the journal was last cleared, not since the page was opened.
    int Queries() const { return static_cast<int>(Received(Game::WorldBossManager::QueryWorldBossDataRoute).size()); }
    static std::string RowText(eng::GameObject* row, const char* name) {
        eng::GameObject* child = row ? row->FindDescendant(name) : nullptr;
        auto* text = child ? child->GetComponent<eng::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static std::string RowText(Game::KingPlayerInfoUI* row, const char* name) {
        return RowText(row ? &row->gameObject() : nullptr, name);
    }
    // Damage is 64 bits wide because the tests use totals that do not fit an int. The same value
    // serves as total and as maximum.
    static std::shared_ptr<Game::PlayerWorldBossDamage> Row(const std::string& aid, int rank, std::int64_t damage) {
        auto row = std::make_shared<Game::PlayerWorldBossDamage>();
        row->AID = aid;
        row->Name = "P" + aid;
        row->Rank = rank;
        row->Damage = damage;
        row->MaxDamage = damage;
        return row;
    }
    // The account id is how the page recognises the player's own row among the damages.
    std::string Own() const { return Info()._id.value_or(""); }
};

TEST_F(WorldBossPageTest, ReopeningWithinThirtySecondsRedrawsWithoutASecondQuery) {
    WorldBossPanel* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Queries(), 1);
    ASSERT_NE(page->WorldBossData, nullptr) << "the day's boss";
    // Hiding the page keeps its object, so the second Open must return the same pointer. Both
    // reopening and switching the toggle on would normally ask the server, and both have to
    // respect the waiting time.
    page->gameObject().SetActive(false);
    WorldBossPanel* again = Open();
    ASSERT_EQ(again, page);
    page->OnToggle(true);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Queries(), 1);
}

TEST_F(WorldBossPageTest, WithoutDataThePageShowsDashesAndTheOwnRowHasNoRank) {
    WorldBossPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // Null is a valid argument and stands for no boss data: the page has to fill its texts with
    // placeholders rather than read from it.
    page->SetWorldBossData(nullptr);
    for (const auto& text : {page->RankText, page->DamageTotalText, page->DamageMaxText, page->JoinCountText})
        EXPECT_EQ(text->text, "-");
    EXPECT_EQ(page->StatusTipText->text, "");
    EXPECT_EQ(RowText(page->MyKingPlayerInfoUI.Get(), "Rank"), "-");
    EXPECT_EQ(RowText(page->MyKingPlayerInfoUI.Get(), "Score"), "-");
    EXPECT_EQ(RowText(page->MyKingPlayerInfoUI.Get(), "Guild"), "");
    // The list is emptied by hand first, so the check shows that DisplayRanking adds no rows of
    // its own.
    page->RankDataList.clear();
    page->DisplayRanking();
    EXPECT_TRUE(page->RankDataList.empty()) << "no rows without data";
}

TEST_F(WorldBossPageTest, TheOwnRowIsTheRankingRowOfMyRankElseTheLastAndTheDamageIsKeptWhole) {
    WorldBossPanel* page = Open();
    ASSERT_NE(page, nullptr);
    auto data = std::make_shared<Game::WorldBossData>();
    // A new record has no scene of its own, so it takes over the one from the loaded boss.
    data->Info->Scene = page->WorldBossData->Info->Scene;
    // 3,000,000,000 is above 2,147,483,647, the largest 32-bit signed value, so a narrowing
    // anywhere on the way to the text would change the digits.
    data->Damages = {Row("x1", 1, 3'000'000'000LL), Row(Own(), 2, 5000), Row("x3", 3, 10)};
    page->SetWorldBossData(data);
    page->DisplayRanking();
    Step(2);
    EXPECT_EQ(page->MyRank, 2);
    EXPECT_EQ(page->RankText->text, "2");
    EXPECT_EQ(RowText(page->MyKingPlayerInfoUI.Get(), "Rank"), "2");
    EXPECT_EQ(RowText(page->MyKingPlayerInfoUI.Get(), "Score"), "5000");
    // The shown rows: the first one's damage past 32 bits, the player's highlighted.
    std::vector<eng::GameObject*> cells;
    // Finds the visible rows through their Score texts and keeps the parent, which is the row
    // object. Inactive ones are skipped, so the count of three covers only what the player sees.
    for (auto* child : page->RankingScrollView->gameObject().GetComponentsInChildren<eng::ui::Text>())
        if (child->gameObject().name() == "Score" && child->gameObject().activeInHierarchy())
            cells.push_back(child->gameObject().parent());
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(RowText(cells[0], "Score"), "3000000000");
    // Each row is drawn by the king row widget, which keeps the row it shows.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto* widget = cells[i]->GetComponent<Game::KingPlayerInfoUI>();
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->KingScore().Rank, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(page->MyKingPlayerInfoUI->KingScore().Rank, 2);
    auto* ownName = cells[1]->FindDescendant("Name")->GetComponent<eng::ui::Text>();
    // A green value of 0.4 marks the highlighted name. The first row is checked for a different
    // value, so colouring every row would fail.
    EXPECT_FLOAT_EQ(ownName->color.g, 0.4f);
    EXPECT_NE(cells[0]->FindDescendant("Name")->GetComponent<eng::ui::Text>()->color.g, 0.4f);

    // Without a row of the player the rank stays and, with no row of that rank, the own row shows the last row.
    data->Damages = {Row("x1", 1, 900), Row("x3", 3, 10)};
    page->SetWorldBossData(data);
    page->DisplayRanking();
    // SetWorldBossData changes MyRank only when it finds the player among the damages, so the 2
    // from before remains. The rows now have ranks 1 and 3, no row matches, and the own row falls
    // back to the last one, rank 3.
    EXPECT_EQ(page->MyRank, 2);
    EXPECT_EQ(RowText(page->MyKingPlayerInfoUI.Get(), "Rank"), "3");
    EXPECT_EQ(RowText(page->MyKingPlayerInfoUI.Get(), "Guild"),
              Game::LocalizationText::Get("UI_Activity_ScoreLevel") + ":0");
}

TEST_F(WorldBossPageTest, NoPlaysLeftBlocksTheStartWithTheEnergyAndADeadBossSaysSo) {
    WorldBossPanel* page = Open();
    ASSERT_NE(page, nullptr);
    const auto scene = page->WorldBossData->Info->SceneStaticData();
    ASSERT_NE(scene, nullptr);
    const auto activity = Game::ActivityStaticData::GetStaticData(scene->Activity);
    ASSERT_NE(activity, nullptr);
    const int count = activity->Count;
    // This changes the row in the static activity table itself. The old count is kept and written
    // back at the end, because later tests read the same row.
    activity->Count = 0;
    auto data = std::make_shared<Game::WorldBossData>(*page->WorldBossData);
    // Info gets a copy of its own, so setting IsDead below changes this test's boss and not the
    // one the page loaded.
    data->Info = std::make_shared<Game::WorldBossInfo>(*page->WorldBossData->Info);
    page->SetWorldBossData(data);
    // With no plays left the start button is disabled and the blocking one is shown in its place,
    // still with the energy cost; the start text stays the usual one until the boss is dead.
    EXPECT_FALSE(page->StartButton->interactable);
    EXPECT_TRUE(page->BlockStartButton->activeSelf());
    EXPECT_EQ(page->NeedEnergyText2->text, std::to_string(Account().AccountData->GetSceneEnergy(*scene)));
    EXPECT_EQ(page->StartText->text, Game::LocalizationText::Get("UI_WorldBossEnterScene"));
    data->Info->IsDead = true;
    page->SetWorldBossData(data);
    EXPECT_EQ(page->StartText->text, Game::LocalizationText::Get("UI_WorldBossClose"));
    EXPECT_EQ(page->StatusTipText->text, Game::LocalizationText::Get("UI_Activity_TimeRebirth"));
    EXPECT_FALSE(page->StartButton->interactable);
    activity->Count = count;
}

TEST_F(WorldBossPageTest, AnOpenPageQueriesOnceInTheFirstFiveMinutesAfterTheReborn) {
    struct Case {
        const char* name;
        int minute;
        int queries;
    };
    for (const Case& c : {Case{"at 00:06", 6, 0}, Case{"at 00:02", 2, 1}}) {
        SCOPED_TRACE(c.name);
        WorldBossPanel* page = Open();
        ASSERT_NE(page, nullptr);
        // The check is switched on by hand for each case, so both begin in the same state whatever
        // the previous round did to the flag.
        page->BossReBornCheck = true;
        // Yesterday's boss is held.
        const eng::DateTime today = At(3, 10, 0, c.minute);
        auto held = std::make_shared<Game::WorldBossData>();
        held->Info->Scene = page->WorldBossData->Info->Scene;
        // The held boss ended at 23:59 on the 9th and the clock goes to shortly after midnight on
        // the 10th. At 00:02 the page asks for the new boss; at 00:06 the five minutes are over
        // and it does not.
        held->Info->EndTime = At(3, 9, 23, 59);
        // The manager and the page both get the old boss, so neither still holds the current one.
        Account().WorldBossManager->SetWorldBossData(held);
        page->SetWorldBossData(held);
        SetGameClock(today);
        // Drops the query made by Open, leaving only those caused by the clock change. Five steps
        // may bring one query at most, so the check must not fire again on each frame.
        session.server.ClearJournal();
        // The fixed-step checks of a few frames.
        Step(5);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Queries(), c.queries);
        page->gameObject().SetActive(false);
    }
}

TEST_F(WorldBossPageTest, AFailedRoomServerRequestEndsTheMatchWithTheDisconnectBox) {
    // Capturing starts before the match does, since the message box is recognised by its text in
    // the log.
    eng::log::Capture boxes;
    WorldBossPanel* page = Open();
    ASSERT_NE(page, nullptr);
    // Matching runs as a coroutine on the page, so it advances only while the frames below are
    // stepped.
    page->StartCoroutine(page->MatchRoom(page->WorldBossData->Info->SceneStaticData()));
    const std::string disconnect = Game::LocalizationText::Get("UI_Room_Disconnect");
    const auto boxed = [&] {
        for (const auto& entry : boxes.Entries())
            if (entry.message.find(disconnect) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(StepUntilReal(boxed, 10));
    // The failed request is not repeated before the box appears.
    EXPECT_EQ(Received("MatchRoomHandler.GetServerIP").size(), 1u);
    EXPECT_EQ(page->WorldBossData != nullptr, true) << "the page stays as it was";
}

} // namespace world_boss_page_test
