/*
 * Drives the boss screens in a real lobby session and compares what they draw with hand-built
 * races or with the test server's own race. A test either passes a race or a fight result straight
 * to a panel, or opens the guild panel on its boss page, then steps frames until the web requests
 * have drained and reads the widgets. Timers and the current level are reached through static
 * members and a shared loader, so they carry over between screens and are set before the panel
 * that reads them opens. Where a refresh matters, the requests in the server's journal are
 * counted. The score share and the hours left are plain calculations, tested without a lobby.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "challenges/data/PlayerWorldBossDamage.h"
#include "challenges/data/WorldBossData.h"
#include "challenges/data/WorldBossInfo.h"
#include "challenges/ui/CoGameRoomListPanel.h"
#include "challenges/ui/NetRoomListPanel.h"
#include "content/LocalizationText.h"
#include "core/TimeHelper.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "guilds/GuildBossManager.h"
#include "guilds/data/GuildBossContainer.h"
#include "guilds/data/GuildBossData.h"
#include "guilds/data/GuildBossInfo.h"
#include "guilds/ui/GuildBossPanel.h"
#include "guilds/ui/GuildBossResultPanel.h"
#include "guilds/ui/GuildPanel.h"
#include "items/data/ItemData.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/StageControl.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/PVEResult.h"
#include "social/data/RankData.h"
#include "social/ui/widgets/RankItemUI.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LoadLevelInfo.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace guild_boss_screens_test {

using Game::GuildBossInfoUI;
using Game::GuildBossPanel;
using Game::GuildBossResultPanel;

// The expected share is own / (own + enemy), with 0 when both scores are zero so that nothing is
// divided by zero. The scores are 64-bit because one case has 3,000,000,000 on the own side, more
// than 32 bits can hold signed.
struct ScoreCase {
    const char* name;
    std::int64_t own;
    std::int64_t enemy;
    float share;
};

class ScoreSliderTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreSliderTest, TheBarIsTheOwnShareOfBothScores) {
    const ScoreCase& c = GetParam();
    EXPECT_FLOAT_EQ(GuildBossPanel::ScoreShare(c.own, c.enemy), c.share);
}

// 300 against 100 gives 300 / 400 = 0.75, and the large pair has the same ratio, so a sum cut to
// 32 bits would show as a different share. The last argument names the cases; gtest accepts
// letters, digits and underscores there, hence the names without spaces.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreSliderTest,
    ::testing::Values(ScoreCase{"NothingOnEitherSide", 0, 0, 0.0f}, ScoreCase{"AScoreWithoutARival", 5, 0, 1.0f},
                      ScoreCase{"ThreeHundredAgainstOneHundred", 300, 100, 0.75f},
                      ScoreCase{"ScoresPastThirtyTwoBits", 3'000'000'000LL, 1'000'000'000LL, 0.75f}),
    [](const auto& row) { return std::string(row.param.name); });

// With 24 hours allowed, 10.5 hours gone leave 13.5, while 30 hours gone would leave -6 and are
// cut to 0.
TEST(GuildBossInfoUITest, TheOnTimeHoursLeftNeverGoBelowZero) {
    EXPECT_FLOAT_EQ(GuildBossInfoUI::OnTimeHoursLeft(24, 30.0), 0.0f);
    EXPECT_FLOAT_EQ(GuildBossInfoUI::OnTimeHoursLeft(24, 10.5), 13.5f);
}

// The known account (a member of the seeded guild "G1" Lantern Hall) in the shipped lobby, texts in English.
class GuildBossScreensTest : public gc_test::LobbyTest {
protected:
    // A failed ASSERT here ends the set-up, and gtest then skips the test body, so the tests can
    // rely on a logged-in account, loaded tables and an entered lobby.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_GT(gc_test::LoadDemoTables(), 0);
        ASSERT_TRUE(EnterLobby());
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
        // The time is static and some tests push it to 1e9; without this reset the boss page of a
        // later test would hold back its query.
        GuildBossPanel::NextQueryTime = 0.0f;
    }
    void TearDown() override {
        if (auto* loader = Game::StageControl::Instance()) loader->CurrentLevelInfo = savedLevel;
    }
    // Steps frames until no web request is pending, and answers false if some still are when the
    // limit of 10 is reached. Callers assert it before reading what a reply has changed.
    bool Settle() {
        return StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
    }
    // The guild panel opened on its boss page, as the guild boss entry opens it.
    GuildBossPanel* OpenBossPage() {
        // The page to show is a static choice, so it has to be set before the panel is opened.
        Game::GuildPanel::OpenFunction = Game::GuildPanel::EOpenFunction::Boss;
        Game::GuildPanel* opened = nullptr;
        Game::GuildPanel::ShowGuildPanel([&opened](Game::GuildPanel* panel) { opened = panel; });
        if (!StepUntilReal([&] { return opened != nullptr; }, 10)) return nullptr;
        // Both clocks of the guild panel are put 1e6 ahead, far beyond the waits of these tests,
        // so that its own timed refresh does not mix with the requests a test counts.
        opened->_QueryTime = 1e6f;
        opened->_LastUpdateTime = eng::Time::realtimeSinceStartup() + 1e6;
        if (!Settle()) return nullptr;
        Step();
        // The search takes inactive children too, so a page that exists but is hidden is found and
        // then turned into null by the active check. Callers get null for a missing page, a hidden
        // one and a timeout alike.
        auto* page = opened->gameObject().GetComponentInChildren<GuildBossPanel>(true);
        return page && page->gameObject().activeInHierarchy() ? page : nullptr;
    }
    // Existing is not enough: a panel object that is there but inactive does not count as shown.
    // After a timeout the answer is null, which callers assert on.
    GuildBossResultPanel* ResultPanel() {
        const auto shown = [] {
            auto* panel = PanelOf<GuildBossResultPanel>();
            return panel && panel->gameObject().activeSelf();
        };
        return StepUntilReal(shown, 10) ? PanelOf<GuildBossResultPanel>() : nullptr;
    }
    // Counts entries of the server's journal, so the number runs on through a test until
    // ClearJournal empties it.
    int Queries() const { return static_cast<int>(Received(Game::GuildBossManager::QueryGuildBossDatasRoute).size()); }
    // A continuous fight of the scene is the current load.
    void PlayingContinuously(const std::string& scene) {
        // This ASSERT leaves only this helper; the calling test runs on, with its failure
        // recorded.
        auto* loader = Game::StageControl::Instance();
        ASSERT_NE(loader, nullptr);
        savedLevel = loader->CurrentLevelInfo;
        auto level = std::make_shared<Game::LoadLevelInfo>();
        level->SceneStaticID = scene;
        level->IsContinuousFight = true;
        loader->CurrentLevelInfo = level;
    }
    // A panel that was never created counts as no offer, the same as one that is hidden.
    static bool FightOnOffered() {
        const auto* offer = PanelOf<Game::ContinueFightPanel>();
        return offer && offer->gameObject().activeSelf();
    }
    // Builds an open side on scene "Gboss1"; tests that need another scene or a closed race
    // overwrite those fields afterwards.
    static std::shared_ptr<Game::GuildBossInfo> Side(const std::string& guild, std::int64_t score) {
        auto side = std::make_shared<Game::GuildBossInfo>();
        side->Scene = "Gboss1";
        side->GuildName = guild;
        side->NowScore = score;
        side->IsOpen = true;
        return side;
    }
    // Only the id is filled in. With no player name, a ranking line shows just the guild in
    // brackets, which the ranking test relies on.
    static std::shared_ptr<Game::PlayerPVEBossDamage> Row(const std::string& id) {
        auto row = std::make_shared<Game::PlayerPVEBossDamage>();
        row->_id = id;
        return row;
    }

    std::shared_ptr<Game::LoadLevelInfo> savedLevel;
};

// ---- the boss result ----

struct ResultCase {
    const char* name;
    // Picks which ShowPanel overload the case goes through. The best value is read for world boss
    // cases only.
    bool guild;
    std::int64_t best; // the player's ranking row's best; -1: no row
    std::int64_t damage;
    const char* damageText;
    // The damage is written in red when it beats the earlier best or when there is no earlier best
    // to beat.
    bool red;
    const char* bestText;
    const char* leftText; // empty: the world boss's day left
};

// The world boss texts fit a boss of 3,000,000,000 HP: 3,000,000 damage is 0.100%, a best of
// 2,000,000 is 0.067% and one of 5,000,000 is 0.167%. The damage of 2,147,483,653 lies 5 above
// 2^31 and must come out as 71.583%, so it may not pass through a signed 32-bit value on its way
// to the panel.
TEST_F(GuildBossScreensTest, TheResultWritesEachShareInSinglePrecisionWithThreeDecimals) {
    // A default-built info has the same HP as the unknown scene used for the guild cases below, so
    // the full value reads 100.000% and leaves 0.000%, and a quarter of it reads 25.000% and
    // leaves 75.000%.
    const std::int64_t guildHP = Game::GuildBossInfo().BossMaxHP();
    const ResultCase cases[] = {
        {"a world boss fight past the best", false, 2'000'000, 3'000'000, "0.100%", true, "0.067%", ""},
        {"a world boss fight below the best", false, 5'000'000, 3'000'000, "0.100%", false, "0.167%", ""},
        {"the first world boss fight", false, -1, 3'000'000, "0.100%", true, "-", ""},
        {"a world boss fight past 2^31", false, 1, 2'147'483'653LL, "71.583%", true, "0.000%", ""},
        {"a guild boss kill", true, -1, guildHP, "100.000%", true, "-", "0.000%"},
        {"a quarter of a guild boss", true, -1, guildHP / 4, "25.000%", true, "-", "75.000%"},
    };
    const eng::DateTime now = Game::TimeHelper::NowTime();
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = std::make_shared<Game::PVEResult>();
        result->BossDamage = c.damage;
        // The fight's drops reach the reward list.
        result->Result = std::make_shared<Game::SceneResultData>();
        auto drop = std::make_shared<Game::ItemData>();
        drop->_StaticID = "1";
        // The count is the case's index plus one, 1 to 6, so a reward list left over from the
        // round before cannot pass for the current one.
        drop->Count = static_cast<int>(&c - cases) + 1;
        result->Result->ItemList.push_back(drop);
        if (c.guild) {
            auto race = std::make_shared<Game::GuildBossData>();
            race->Info = Side("Lantern Hall", 0);
            race->Info->Scene = "NoSuchBoss"; // the fallback HP
            GuildBossResultPanel::ShowPanel(race, result, GuildBossResultPanel::GuildBossType, [] {});
        } else {
            auto boss = std::make_shared<Game::WorldBossData>();
            boss->Info->Scene = "WBoss";
            boss->Info->StartTime = now;
            // A best of -1 adds no damage row, which is the first-fight case and shows "-". The
            // row carries the account's own id, since that is how the panel tells the player's row
            // from others.
            if (c.best >= 0) {
                auto own = std::make_shared<Game::PlayerWorldBossDamage>();
                own->AID = Info()._id.value_or("");
                own->MaxDamage = c.best;
                boss->Damages.push_back(own);
            }
            // This overload takes the damage as an argument of its own; the guild one above has no
            // such argument and gets it from the result's BossDamage.
            GuildBossResultPanel::ShowPanel(result, boss, c.damage, GuildBossResultPanel::WorldBossType, [] {});
        }
        GuildBossResultPanel* panel = ResultPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(panel->Damage, c.damage) << "kept whole";
        EXPECT_EQ(panel->DamageText->text, c.damageText);
        EXPECT_EQ(panel->DamageText->color == eng::Color::red, c.red);
        EXPECT_EQ(panel->MaxDamageText->text, c.bestText);
        // What is left of a world boss moves with the clock, so it cannot be listed as a fixed
        // text; it is worked out from the info the panel itself holds.
        const std::string left = *c.leftText
                                     ? std::string(c.leftText)
                                     : GuildBossResultPanel::ShareText(panel->WorldBossData->Info->NowLeaveTime());
        EXPECT_EQ(panel->LastHP->text, left);
        ASSERT_NE(panel->Reward, nullptr);
        ASSERT_EQ(panel->Reward->Items().size(), 1u);
        EXPECT_EQ(panel->Reward->Items()[0]->Count, drop->Count);
        // Closed so that ResultPanel() in the next round waits for the new result instead of
        // finding this one.
        panel->Close();
    }
}

TEST_F(GuildBossScreensTest, AWorldBossFightOnRestartsOnlyWhileTheBossFoughtIsTodays) {
    PlayingContinuously("304");
    const eng::DateTime now = Game::TimeHelper::NowTime();
    // The round without an offer goes first: FightOnOffered() accepts any active offer panel, so
    // one left up by today's round would be taken for yesterday's.
    for (const bool today : {false, true}) {
        SCOPED_TRACE(today ? "today's boss" : "yesterday's boss");
        auto boss = std::make_shared<Game::WorldBossData>();
        boss->Info->Scene = "WBoss";
        boss->Info->StartTime = today ? now : now.AddDays(-1);
        GuildBossResultPanel::ShowPanel(std::make_shared<Game::PVEResult>(), boss, 10,
                                        GuildBossResultPanel::WorldBossType, [] {});
        ASSERT_NE(ResultPanel(), nullptr);
        // Two more frames give an offer the time to appear, without which its absence would prove
        // nothing.
        Step(2);
        EXPECT_EQ(FightOnOffered(), today);
    }
}

TEST_F(GuildBossScreensTest, AGuildBossFightOnNeedsTheRefreshedRaceOnTheLevelsScene) {
    // The devserver's race of the account's guild fights its chain's first boss.
    bool asked = false;
    // The race is asked for first to learn which scene the server will answer with when the result
    // panel refreshes it.
    Account().GuildBossManager->QueryGuildBossDatas([&](auto, auto) { asked = true; });
    ASSERT_TRUE(StepUntilReal([&] { return asked; }, 10));
    const auto held = Account().GuildBossManager->GuildBossContainer();
    ASSERT_TRUE(held && held->Data && held->Data->Info);
    const std::string raceScene = held->Data->Info->Scene;
    // Only the scene of the level being played changes between the rounds; the race handed to the
    // panel is on the server's scene in both. The round without an offer again goes first.
    for (const bool sameScene : {false, true}) {
        SCOPED_TRACE(sameScene ? "the race's scene" : "another scene");
        PlayingContinuously(sameScene ? raceScene : std::string("304"));
        auto race = std::make_shared<Game::GuildBossData>();
        race->Info = Side("Lantern Hall", 0);
        race->Info->Scene = raceScene;
        auto result = std::make_shared<Game::PVEResult>();
        result->BossDamage = 1;
        // Drops the query made above and those of the earlier round, so that the count of 1 below
        // is the panel's own refresh.
        session.server.ClearJournal();
        GuildBossResultPanel::ShowPanel(race, result, GuildBossResultPanel::GuildBossType, [] {});
        ASSERT_NE(ResultPanel(), nullptr);
        ASSERT_TRUE(Settle());
        Step(2);
        EXPECT_EQ(Queries(), 1) << "the race is refreshed";
        EXPECT_EQ(FightOnOffered(), sameScene);
    }
}

// ---- the boss page ----

TEST_F(GuildBossScreensTest, ThePageShowsBothSidesOfTheServersRaceAndTheResultsRefreshHoldsTheNextQuery) {
    GuildBossPanel* page = OpenBossPage();
    ASSERT_NE(page, nullptr);
    EXPECT_GE(Queries(), 1);
    ASSERT_NE(page->SelectGuildBossData, nullptr);
    EXPECT_EQ(page->MyGuildName->text, "Lantern Hall");
    EXPECT_FALSE(page->CountInfo->text.empty());
    EXPECT_FALSE(page->WinReward->Items().empty()) << "the boss's rank-1 on-time drops";

    // A result's refresh pushes the page's next query: the page reopened right after it redraws what is held.
    auto result = std::make_shared<Game::PVEResult>();
    GuildBossResultPanel::ShowPanel(page->SelectGuildBossData, result, GuildBossResultPanel::GuildBossType, [] {});
    ASSERT_NE(ResultPanel(), nullptr);
    ASSERT_TRUE(Settle());
    // Taken after the requests have drained, so the result's own refresh is already included and
    // only a further query by the reopened page could raise the number.
    const int afterResult = Queries();
    // Hiding and showing the page makes it start again, which is when it would query if its time
    // had come.
    page->gameObject().SetActive(false);
    page->gameObject().SetActive(true);
    StepFor(0.5);
    EXPECT_EQ(Queries(), afterResult) << "no query within 30 s of the result's refresh";
}

TEST_F(GuildBossScreensTest, TheRankingListsOwnRowsThenTheRivalsWithTheirSideIconsAndGuildNames) {
    GuildBossPanel* page = OpenBossPage();
    ASSERT_NE(page, nullptr);
    // Keeps the page from querying, as a reply of the server would replace the race built here.
    GuildBossPanel::NextQueryTime = 1e9f;
    auto race = std::make_shared<Game::GuildBossData>();
    race->Info = Side("Lantern Hall", 300);
    race->Enemy = Side("Ember Court", 100);
    race->Damages = {Row("a1"), Row("a2")};
    race->EnemyDamages = {Row("b1")};
    page->SetSelectGuildBossData(race);
    Step(2);
    // 300 / (300 + 100) = 0.75.
    EXPECT_FLOAT_EQ(page->ScoreSlider->value(), 0.75f);
    EXPECT_EQ(page->EnemyGuildName->text, "Ember Court");
    ASSERT_EQ(page->RankDataList.size(), 3u);
    std::vector<Game::RankItemUI*> rows;
    // Rows are compared in the order they have in the object tree, so that order has to match the
    // ranks; rows that are not shown are passed over.
    for (auto* row : page->RankingScrollView->gameObject().GetComponentsInChildren<Game::RankItemUI>())
        if (row->gameObject().activeInHierarchy()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const char* rank;
        const char* name;
        const std::string& sprite;
    };
    const Expected expected[] = {{"1", "(Lantern Hall)", page->MySideIcon->sprite},
                                 {"2", "(Lantern Hall)", page->MySideIcon->sprite},
                                 {"3", "(Ember Court)", page->EnemySideIcon->sprite}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->Rank->text, expected[i].rank);
        EXPECT_EQ(rows[i]->Name->text, expected[i].name);
        EXPECT_EQ(rows[i]->Crown->sprite, expected[i].sprite);
        EXPECT_TRUE(rows[i]->Crown->gameObject().activeSelf());
    }
    // If both sides had the same icon, the sprite comparisons above could not tell whose row is
    // whose.
    EXPECT_NE(page->MySideIcon->sprite, page->EnemySideIcon->sprite);

    // Without a rival: an empty side, its score "0", the bar by the own score alone.
    race->Enemy = nullptr;
    race->EnemyDamages.clear();
    // The race was changed in place, so it has to be handed over again for the page to redraw from
    // it.
    page->SetSelectGuildBossData(race);
    EXPECT_EQ(page->EnemyScore->text, "0");
    EXPECT_EQ(page->EnemyGuildName->text, "");
    EXPECT_FALSE(page->EnemyGuildIcon->activeSelf());
    EXPECT_FLOAT_EQ(page->ScoreSlider->value(), 1.0f);
}

TEST_F(GuildBossScreensTest, ABossWithoutARankOneRewardRowKeepsTheRewardLists) {
    GuildBossPanel* page = OpenBossPage();
    ASSERT_NE(page, nullptr);
    GuildBossPanel::NextQueryTime = 1e9f;
    // Puts a known entry into the list, because keeping an empty list would look the same as
    // clearing it.
    page->KillBossReward->SetItems(Game::ItemListUIControl::CountList{{"1", 5}});
    const auto before = page->KillBossReward->Items().size();
    ASSERT_GT(before, 0u);
    auto race = std::make_shared<Game::GuildBossData>();
    race->Info = Side("Lantern Hall", 0);
    race->Info->Scene = "NoSuchBoss";
    page->SetSelectGuildBossData(race);
    EXPECT_EQ(page->KillBossReward->Items().size(), before);
}

TEST_F(GuildBossScreensTest, ABossRowOfAClosedRaceShowsTheRewardReminderOnlyWithARewardWaiting) {
    // The row is put together by hand with the four widgets this case touches. They are children
    // of one object, so destroying that object at the end takes them along.
    eng::GameObject* object = eng::GameObject::Create("GuildBossInfoUI");
    auto* row = object->AddComponent<GuildBossInfoUI>();
    row->NameText = eng::GameObject::Create("Name", object)->AddComponent<eng::ui::Text>();
    row->Damage = eng::GameObject::Create("Damage", object)->AddComponent<eng::ui::Text>();
    row->OnTimeValue = eng::GameObject::Create("OnTimeValue", object)->AddComponent<eng::ui::Text>();
    row->ValueBarRoot = eng::GameObject::Create("ValueBarRoot", object);
    // The same row is used for both rounds, with the reward first, so the second round also shows
    // that a reminder once visible is hidden again. Its text is the same in both; only the
    // visibility differs.
    for (const bool reward : {true, false}) {
        SCOPED_TRACE(reward ? "a reward waiting" : "no reward");
        auto race = std::make_shared<Game::GuildBossData>();
        race->Info = Side("Lantern Hall", 0);
        race->Info->IsOpen = false;
        race->Info->IsCanGetReward = reward;
        row->SetGuildBossData(race);
        EXPECT_EQ(row->Damage->gameObject().activeSelf(), reward);
        EXPECT_EQ(row->Damage->text, Game::LocalizationText::Get("UI_GuildBossRewardTitle"));
        EXPECT_FALSE(row->OnTimeValue->gameObject().activeSelf());
        EXPECT_FALSE(row->ValueBarRoot->activeSelf());
    }
    eng::Destroy(*object);
}

TEST_F(GuildBossScreensTest, TheJoinButtonOpensTheRoomListOfTheBossSceneAndItsActivity) {
    GuildBossPanel* page = OpenBossPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->SelectGuildBossData, nullptr);
    ASSERT_NE(page->SelectGuildBossData->Info, nullptr);
    const auto scene = page->SelectGuildBossData->Info->SceneStaticData();
    ASSERT_NE(scene, nullptr);
    // The entry checks pass: the account has the boss scene's level.
    Info().Level = std::max(Info().Level, scene->MinLevel);
    ASSERT_NE(page->EnterSceneButton, nullptr);
    ASSERT_TRUE(page->EnterSceneButton->Press());
    // The list opens preselected on the scene's activity (whose one scene for the guild is no choice of its own:
    // the activity alone selects) and asks the broker for its rooms.
    Game::NetRoomListPanel* list = nullptr;
    // Waits for the chosen activity as well as for the panel to be active, since the checks below
    // read the activity through its pointer.
    ASSERT_TRUE(StepUntilReal(
        [&] {
            list = PanelOf<Game::NetRoomListPanel>();
            return list && list->gameObject().activeInHierarchy() && list->NowActivity;
        },
        10))
        << "the room list did not open on the boss scene's activity";
    EXPECT_EQ(list->NowActivity->ID, scene->Activity);
    ASSERT_TRUE(Settle());
    const auto queries = Received(Game::MatchRoomManager::QueryRoomListRoute);
    ASSERT_FALSE(queries.empty());
    // A request without the key reads as an empty text, so it fails the comparison with the whole
    // request printed instead of throwing.
    EXPECT_EQ(queries.front().value("ActivityId", ""), scene->Activity) << queries.front().dump();
    const auto* boss = PanelOf<Game::CoGameRoomListPanel>();
    EXPECT_FALSE(boss && boss->gameObject().activeInHierarchy()) << "the boss-room list is the create button's";
}

} // namespace guild_boss_screens_test
