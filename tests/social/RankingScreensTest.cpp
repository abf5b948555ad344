/*
 * Opens the ranking panels in the lobby against the test server and checks the rows the recycling
 * list builds. Lists arrive through callbacks and cells are filled on later frames, so the helpers
 * step the engine before anything is read. The number of requests received per route tells whether
 * a tab reused its held list or asked again. Engine time is pushed forward to get past the 50
 * second window without waiting for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "social/RankDataList.h"
#include "social/RankingManager.h"
#include "social/data/RankData.h"
#include "social/ui/RankingPanel.h"
#include "social/ui/RoleRankingPanel.h"
#include "social/ui/widgets/RankItemUI.h"
#include "support/client/LobbyTest.h"

namespace ranking_screens_test {

using Game::RankingManager;
using Game::RankingPanel;
using Game::RankItemUI;
using Game::RoleRankingPanel;

// Pressing a row that opens a player card sends a request on this route, so its count shows
// whether a press had an effect.
constexpr const char* kRankCardRoute = "AccountHandler.GetPlayerCard";

// The leaderboards opened from the lobby's ranking button, over the development server's boards: five players and
// the known account "Tester" on the player boards, four guilds (the account's Lantern Hall second) on the guild
// boards, the crowns of the template's three crown pictures.
class RankingScreensTest : public gc_test::LobbyTest {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can rely on being logged
    // in and in the lobby.
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(EnterLobby());
    }
    // Counts since the start of the test, not since the last call, so expected numbers are running
    // totals.
    std::size_t Sent(const char* route) const { return Received(route).size(); }
    // Waits for the panel to be active and to have its first list, since the list comes with the
    // server's reply and later than the panel. The result is null if no panel appeared, so callers
    // assert on it first.
    RankingPanel* Open() {
        Home()->OnRanking();
        RankingPanel* panel = nullptr;
        StepUntilReal(
            [&] {
                panel = PanelOf<RankingPanel>();
                return panel && panel->gameObject().activeInHierarchy() && panel->NowRankDatas;
            },
            30);
        StepFor(0.3);
        return panel;
    }
    // Steps two frames so that the list can fill its cells, then collects one entry per data row.
    // A row without a cell gives null instead of being left out, which keeps index i in step with
    // Ranks[i].
    template <class P> std::vector<RankItemUI*> Rows(P& panel) {
        Step(2);
        std::vector<RankItemUI*> rows;
        for (int i = 0; i < panel.LoopVerticalScrollRect->totalCount(); ++i) {
            eng::GameObject* cell = panel.LoopVerticalScrollRect->CellFor(i);
            rows.push_back(cell ? cell->template GetComponent<RankItemUI>() : nullptr);
        }
        return rows;
    }
    static bool On(const eng::Ref<eng::ui::Image>& image) { return image && image->gameObject().activeSelf(); }
    // The assertion leaves only this helper when it fails. The test is marked as failed but its
    // body goes on.
    void Tab(eng::ui::Toggle& toggle) {
        ASSERT_TRUE(Screen().Toggle(toggle));
        StepFor(0.3);
    }
    // Large frames keep the number of steps low. The loop watches the clock instead of counting
    // steps, so it ends at the wanted time or at most a frame past it.
    void PassEngineTime(double seconds) {
        const double until = eng::Time::time() + seconds;
        while (eng::Time::time() < until)
            Step(1, 0.25f);
    }
};

TEST_F(RankingScreensTest, TabsSwitchedWithin50SecondsAskEachBoardOnceAndShowTheHeldList) {
    RankingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Sent(RankingManager::QueryPlayerFightValueRoute), 1u) << "the fight-value tab opens first";
    EXPECT_TRUE(panel->FightValueToggle->isOn());
    // Keeps the list itself, so the later comparison can show that the very same object is on
    // display again and not an equal one loaded anew.
    const auto shown = panel->NowRankDatas;
    EXPECT_EQ(shown, Account().RankingManager->PlayerFightValueRankList);

    Tab(*panel->AchieveToggle);
    EXPECT_EQ(Sent(RankingManager::QueryAchieveCountRoute), 1u);
    EXPECT_EQ(panel->TypeIndex, 2);
    EXPECT_FALSE(panel->FightValueToggle->isOn()) << "one tab on at a time";
    PassEngineTime(20);
    Tab(*panel->FightValueToggle);
    EXPECT_EQ(Sent(RankingManager::QueryPlayerFightValueRoute), 1u) << "within 50 s the held list shows";
    EXPECT_EQ(panel->NowRankDatas, shown);

    // With the 20 seconds above this makes 51 since the first fight-value query, just over the
    // window of 50.
    PassEngineTime(31);
    // The fight-value tab is already on, so the test goes to another tab and back to make the
    // panel choose its list again.
    Tab(*panel->AchieveToggle);
    Tab(*panel->FightValueToggle);
    EXPECT_TRUE(StepUntilReal([&] { return Sent(RankingManager::QueryPlayerFightValueRoute) == 2; }, 10))
        << "51 s after the first query it asks again";
}

TEST_F(RankingScreensTest, PlayerRowsOpenTheCardAndMarkTheOwnRowGuildRowsShowTheirIconsAndOpenNoCard) {
    RankingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 6u);
    const auto& datas = panel->NowRankDatas;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i], nullptr);
        // Rows are compared by pointer. "Tester" is listed twice, and only the added own row
        // carries the mark, not the one among the top five.
        EXPECT_EQ(On(rows[i]->IsPlayer), datas->Ranks[i] == datas->PlayerData) << i;
        EXPECT_TRUE(rows[i]->IsShowPlayerCard);
        EXPECT_TRUE(On(rows[i]->HeadPic));
        EXPECT_FALSE(On(rows[i]->GuildIcon));
        EXPECT_EQ(rows[i]->TypeSprite->sprite, "Icon/Rank/Type_FightValue");
    }
    ASSERT_TRUE(Screen().Press(*rows[0]->gameObject().GetComponent<eng::ui::Button>()));
    ASSERT_TRUE(StepUntilReal([&] { return Sent(kRankCardRoute) == 1; }, 10)) << "a player row opens the card";
    EXPECT_EQ(Received(kRankCardRoute)[0]["CardID"], "Juno");

    Tab(*panel->GuildFightValueToggle);
    // The rows are fetched again because the guild board has four entries where the player board
    // had six.
    rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::string> names = {"Ember Keep", "Lantern Hall", "Tidewatch", "Dawn"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(rows[i]->Name->text, names[i]);
        EXPECT_EQ(rows[i]->Rank->text, std::to_string(i + 1));
        EXPECT_EQ(On(rows[i]->Crown), i < 3) << "crowns for places 1 to 3 of three pictures";
        if (i < 3) {
            EXPECT_EQ(rows[i]->Crown->sprite, "Icon/Rank/Crown_" + std::to_string(i + 1));
        }
        EXPECT_FALSE(rows[i]->IsShowPlayerCard);
        EXPECT_FALSE(On(rows[i]->HeadPic));
        EXPECT_FALSE(On(rows[i]->HeadFrame));
        EXPECT_TRUE(On(rows[i]->GuildIcon));
        EXPECT_EQ(rows[i]->TypeSprite->sprite, "Icon/Rank/Type_Guild");
    }
    EXPECT_TRUE(On(rows[1]->IsPlayer)) << "the account's guild, listed once";
    EXPECT_TRUE(On(rows[0]->GuildFrame) && On(rows[0]->GuildBg)) << "three fields: icon, frame, background";
    EXPECT_FALSE(On(rows[2]->GuildFrame) || On(rows[2]->GuildBg)) << "one field: the icon alone";
    EXPECT_TRUE(On(rows[3]->GuildFrame) && !On(rows[3]->GuildBg)) << "two fields: icon and frame";
    ASSERT_TRUE(Screen().Press(*rows[0]->gameObject().GetComponent<eng::ui::Button>()));
    StepFor(0.3);
    // The count is still the one from the player row pressed earlier, so the guild row has sent
    // nothing.
    EXPECT_EQ(Sent(kRankCardRoute), 1u) << "guild rows open no card";
}

TEST_F(RankingScreensTest, AGuildIconWhosePictureIsMissingIsHiddenAndPlacesBeyondTheCrownsShowNone) {
    eng::GameObject* root = eng::GameObject::Create("BossRow");
    // The parts are told apart by the names of the child objects, so these images need exactly the
    // names used below.
    const auto image = [&](const char* name) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->SetParent(root, false);
        return child->AddComponent<eng::ui::Image>();
    };
    eng::ui::Image* icon = image("GuildIcon");
    eng::ui::Image* frame = image("GuildFrame");
    eng::ui::Image* bg = image("GuildBG");
    // The text holds up to three names joined by "-": icon, frame, background. Only the first has
    // no picture here, so only the icon is hidden.
    RankItemUI::DisplayGuildIcon("No_Such_Picture-Guild_Frame_01-Guild_BG_01", root);
    StepFor(0.3);
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_TRUE(frame->gameObject().activeSelf());
    EXPECT_TRUE(bg->gameObject().activeSelf());
    // The second call reuses the same objects. The icon hidden before must come back, and the
    // frame and background shown before must go, so nothing may be left over from the earlier
    // guild.
    RankItemUI::DisplayGuildIcon("Guild_01", root);
    StepFor(0.3);
    EXPECT_TRUE(icon->gameObject().activeSelf());
    EXPECT_FALSE(frame->gameObject().activeSelf());
    EXPECT_FALSE(bg->gameObject().activeSelf());

    auto* row = eng::GameObject::Create("Row")->AddComponent<RankItemUI>();
    row->Crown = image("Crown");
    row->CrownSprites = {"c1", "c2", "c3"};
    // Takes the edges of the range: with three pictures, places 1 and 3 have a crown, while 0 and
    // 4 lie just outside.
    for (const auto& [rank, crowned] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {3, true}, {4, false}}) {
        Game::RankData data;
        data.Rank = rank;
        row->SetRankData(data);
        EXPECT_EQ(row->Crown->gameObject().activeSelf(), crowned) << "place " << rank;
    }
}

TEST_F(RankingScreensTest, ARoleBoardShowsTheRolesPictureOnEveryRowAndForcesAtMostOnceIn50Seconds) {
    const auto character = Game::CharacterStaticData::GetStaticData("1002");
    ASSERT_NE(character, nullptr);
    // Set before the panel opens, so that the rows take up this picture. They show it by the last
    // part of the path, "C_002".
    character->ItemIcon = "Icon/Head/C_002";
    RoleRankingPanel* panel = nullptr;
    // The role is set inside the callback, and that starts the first query. The panel pointer is
    // filled there too, so the wait below tests it before reading the list.
    RoleRankingPanel::Open(Game::PanelCanvas::Main, [&](RoleRankingPanel& shown) {
        panel = &shown;
        shown.SetData("1002");
    });
    ASSERT_TRUE(StepUntilReal([&] { return panel && panel->NowRankDatas; }, 10));
    StepFor(0.3);
    EXPECT_EQ(panel->RoleName->text, character->CHAR_NAME());
    const auto rows = Rows(*panel);
    ASSERT_EQ(rows.size(), 2u) << "Juno and the account, who owns 1002";
    for (RankItemUI* row : rows) {
        EXPECT_EQ(row->HeadPic->sprite, "C_002") << row->Name->text;
        EXPECT_FALSE(On(row->HeadFrame));
        EXPECT_FALSE(row->IsShowPlayerCard);
    }
    EXPECT_TRUE(On(rows[1]->IsPlayer));
    // Holds the engine time at which the next forced query is due. It was set 50 seconds ahead,
    // and the bound of 45 leaves room for the steps since then.
    const float due = panel->_QueryActiveTime.at("1002");
    EXPECT_GT(due, eng::Time::time() + 45);

    PassEngineTime(10);
    panel->SetData("1002");
    ASSERT_TRUE(StepUntilReal([&] { return Sent(RankingManager::QueryRoleFightValueRoute) == 2; }, 10))
        << "sent without the force flag too";
    // Gives the reply time to be handled, so that a wrongly moved window would show in the
    // comparison below.
    StepFor(0.2);
    EXPECT_EQ(panel->_QueryActiveTime.at("1002"), due) << "an unforced query leaves the window";
    // 10 and 41 seconds make 51, so the window has run out and the next query may be forced.
    PassEngineTime(41);
    panel->SetData("1002");
    ASSERT_TRUE(StepUntilReal([&] { return panel->_QueryActiveTime.at("1002") > due; }, 10))
        << "50 s later the query is forced and the window starts again";
}

} // namespace ranking_screens_test
