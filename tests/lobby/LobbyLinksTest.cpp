/*
 * Checks LobbyLinks, the interface through which other screens reach the lobby without holding its
 * classes. Some tests take the links from ClientServices and follow a call to its effect on the
 * bar, the main screen or a panel. One test builds LobbyLinks::Default beside a living lobby and
 * checks that its calls change nothing there. The fixture supplies the bar, the home screen and
 * the panels, and a test calls MakeLobby when it needs a lobby.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LobbyBarFixture.h"
#include "character/data/CharacterStaticData.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyToolBarTitleControl.h"
#include "engine/base/Log.h"
#include "lobby/ui/DescriptionPanel.h"
#include "lobby/ui/LobbyRoleControl.h"
#include "lobby/ui/SettingsUIControl.h"
#include "quests/QuestGoTarget.h"
#include "quests/data/QuestStaticData.h"
#include "social/ui/FriendUIControl.h"

namespace {

using Game::LobbyLinks;
using Game::LobbyRedPoint;
using lobby_test::LobbyBarTest;

// Gives null for a missing home object too, so a test can assert on the result alone.
Game::LobbyMainUIControl* LinksMainScreen(eng::GameObject* home) {
    return home ? home->GetComponent<Game::LobbyMainUIControl>() : nullptr;
}

// A quest's go button (quests) asks the lobby's links for the friends page: the lobby's own handler opens it on the
// bar's history over the hidden main screen, and a Back asked through the links pops it and shows the main screen.
TEST_F(LobbyBarTest, AScreenOfAnotherFolderOpensTheFriendsPageAndGoesBackThroughTheLinks) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    ASSERT_TRUE(home->activeSelf());
    // An empty row is enough here, since the friends page is opened by the screen value.
    const Game::QuestStaticData row;
    Game::QuestGoTarget::Open(Game::QuestGoTarget::Screen::Friends, row);
    Game::FriendUIControl* friends = OpenedPanel<Game::FriendUIControl>();
    ASSERT_NE(friends, nullptr) << "the friends page did not open";
    Step();
    // The page has to be on the bar's history and not merely visible, because Back works on that
    // history.
    EXPECT_EQ(bar->NowPanel(), &friends->gameObject()) << "the page is not on top of the bar's history";
    EXPECT_FALSE(home->activeSelf()) << "the main screen stays shown under the page";

    LobbyLinks& links = Game::ClientServices::Current().Get<LobbyLinks>();
    EXPECT_EQ(links.TopPanel(), &friends->gameObject());
    links.Back();
    // Several frames let the page close and the main screen return before the checks.
    Step(5);
    EXPECT_EQ(bar->NowPanel(), nullptr);
    EXPECT_FALSE(friends->gameObject().activeSelf()) << "the page stays shown after Back";
    EXPECT_TRUE(home->activeSelf()) << "the main screen did not come back";
}

// The links read and put out the main screen's flags, and answer none once the main screen is gone.
TEST_F(LobbyBarTest, TheLinksReadTheMainScreensRedPointsWhileItLives) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    Game::LobbyMainUIControl* screen = LinksMainScreen(home);
    ASSERT_NE(screen, nullptr);
    // Two red points get both of their flags set and the lucky cat gets none. A mix-up between red
    // points would then show in the badge that is read or cleared.
    screen->IsShowMonthCard_Button = true;
    screen->IsShowMonthCard_Remind = true;
    screen->IsShowOnlineReward_Button = true;
    screen->IsShowOnlineReward_Remind = true;
    LobbyLinks& links = Game::ClientServices::Current().Get<LobbyLinks>();

    const auto card = links.Badge(LobbyRedPoint::MonthCard);
    ASSERT_TRUE(card.has_value());
    EXPECT_TRUE(card->shown);
    EXPECT_TRUE(card->lit);
    const auto cat = links.Badge(LobbyRedPoint::LuckyCat);
    ASSERT_TRUE(cat.has_value());
    EXPECT_FALSE(cat->shown || cat->lit) << "another red point's flags answered for the lucky cat";

    // Clearing puts out the remind flag and leaves the button flag alone, so the entry stays
    // reachable after its badge is gone.
    links.ClearRedPoint(LobbyRedPoint::OnlineReward);
    EXPECT_FALSE(screen->IsShowOnlineReward_Remind);
    EXPECT_TRUE(screen->IsShowOnlineReward_Button) << "putting out the badge hid the button";
    EXPECT_TRUE(screen->IsShowMonthCard_Remind) << "another red point was put out";

    eng::Destroy(home);
    // The links are the same object as before. After this frame they must notice that the screen
    // is gone instead of answering from it.
    Step();
    EXPECT_FALSE(links.Badge(LobbyRedPoint::MonthCard).has_value()) << "flags answered without a main screen";
    EXPECT_EQ(links.HomeScreen(), nullptr);
}

// A battle's pause opens the settings panel through the links, in its battle form (without the lobby's account
// pages), also while no lobby screen is up.
TEST_F(LobbyBarTest, TheLinksOpenTheSettingsPanelInItsBattleFormWithoutALobby) {
    ASSERT_TRUE(Ready());
    // MakeLobby is not called in this test, so the panel has to open without a main screen.
    Game::ClientServices::Current().Get<LobbyLinks>().Open(Game::LobbyScreen::BattleSettings);
    Game::SettingsUIControl* settings = OpenedPanel<Game::SettingsUIControl>();
    ASSERT_NE(settings, nullptr) << "the settings panel did not open";
    EXPECT_FALSE(settings->IsLobby);
}

// The links for a client without a lobby act on nothing, even while a lobby lives, and log nothing.
TEST_F(LobbyBarTest, TheDefaultLinksLeaveALivingLobbyAloneAndLogNothing) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    eng::GameObject* panel = MakePanel("Page");
    Game::LobbyMainUIControl* screen = LinksMainScreen(home);
    ASSERT_NE(screen, nullptr);
    screen->IsShowMonthCard_Remind = true;

    // The capture starts after the lobby is built, so messages from building it are not counted.
    eng::log::Capture log;
    // Built directly and not taken from ClientServices, whose links act on the living lobby.
    LobbyLinks::Default links;
    // Counts how often the action given to Record runs. It stays 0 because the default neither
    // runs the action nor keeps it for later.
    int replayed = 0;
    // Holds the calls that would change something in a real lobby. A new call of that kind on
    // LobbyLinks belongs in this list, together with a check below that its effect is absent.
    const std::vector<std::function<void()>> calls = {
        [&] { links.Open(Game::LobbyScreen::Friends); },
        [&] { links.Open(Game::LobbyScreen::Store); },
        [&] { links.Open(Game::LobbyScreen::BattleSettings); },
        [&] { links.ShowPanel(*panel, true); },
        [&] { links.Push(*bar, true); },
        [&] { links.AddOverlay(*panel); },
        [&] { links.RemoveTop(); },
        [&] { links.Back(); },
        [&] { links.Home(); },
        [&] { EXPECT_FALSE(links.DeviceBack()); },
        [&] { links.ShowBar(false); },
        [&] { links.ClearRedPoint(LobbyRedPoint::MonthCard); },
        [&] { links.RefreshRedPoint(LobbyRedPoint::Mail); },
        [&] { links.ShowLimitedOffer(); },
        [&] { links.ClearChatLine(); },
        [&] { links.InitViewers(); },
        [&] { links.SetLobbyPetID("7"); },
        [&] { links.SetLobbyRoleID("1003"); },
        [&] { links.ShowTitle("Title_A", "Help_A"); },
        [&] { links.TakeBackTitle("Ivy", ""); },
        [&] { links.ShowHelp("Help_A"); },
        [&] {
            links.Record([&](std::function<void()> finish) {
                ++replayed;
                finish();
            });
        },
    };
    for (const auto& call : calls)
        call();
    // Something opened or loaded with a delay would appear within these frames, so the checks come
    // after them.
    Step(3);

    EXPECT_TRUE(History().empty()) << "the default pushed onto the living bar";
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(bar->gameObject().activeSelf()) << "the default hid the living bar";
    EXPECT_TRUE(home->activeSelf());
    EXPECT_TRUE(screen->IsShowMonthCard_Remind) << "the default put out the living main screen's red point";
    EXPECT_TRUE(Game::LobbyToolBar::SaveLoadActions().empty()) << "the default recorded on the lobby's reopen list";
    EXPECT_EQ(replayed, 0);
    EXPECT_FALSE(links.BarUp());
    EXPECT_FALSE(links.HomeReady());
    EXPECT_EQ(links.HomeScreen(), nullptr);
    EXPECT_EQ(links.TopPanel(), nullptr);
    EXPECT_FALSE(links.Badge(LobbyRedPoint::MonthCard).has_value());
    EXPECT_EQ(links.RoleViewer(), nullptr);
    EXPECT_EQ(links.PetViewer(), nullptr);
    EXPECT_TRUE(links.LobbyPetID().empty());
    EXPECT_EQ(links.FramedModel(), nullptr);
    EXPECT_EQ(bar->NowTitle(), "Ivy") << "the default titled the living bar";
    EXPECT_EQ(engine->FindObjectOfType<Game::DescriptionPanel>(true), nullptr) << "the default showed a help";
    // The list above asked for role 1003, so still finding the initial role shows that the request
    // went nowhere.
    EXPECT_EQ(Game::LobbyRoleControl::LobbyRoleID(), Game::CharacterStaticData::InitShowLobbyRoleID())
        << "the default changed the lobby role";
    EXPECT_TRUE(links.CardColorIcons().empty());
    EXPECT_EQ(engine->FindObjectOfType<Game::SettingsUIControl>(true), nullptr) << "the default opened the settings";
    // Warnings count as well as errors, since a client without a lobby may make these calls in its
    // normal course.
    EXPECT_EQ(log.Count(eng::log::Level::Error) + log.Count(eng::log::Level::Warning), 0u);
}

// A panel's title handler of another folder reaches the lobby's bar and help through the links: the title while it
// is enabled, the help button's picture of its help id; the account's lobby role is set through them too.
TEST_F(LobbyBarTest, APanelsTitleHelpAndTheLobbyRoleGoThroughTheLinksToTheLobby) {
    ASSERT_TRUE(Ready());
    MakeLobby();
    eng::GameObject* panel = MakePanel("Page");
    auto* title = panel->AddComponent<Game::LobbyToolBarTitleControl>();
    title->TitleID = "Title_Page";
    title->HelperID = "Help_Page";
    // Showing the panel enables its title component, which puts the title on the bar.
    bar->ShowPanel(panel, true);
    EXPECT_EQ(bar->NowTitle(), "Title_Page");
    Step(10);
    // Showing the page can bring up its help by itself. That one is closed first, so the panel
    // found later comes from the button.
    if (auto* shown = engine->FindObjectOfType<Game::DescriptionPanel>(false)) shown->OnClickOK();
    Step(3);
    ASSERT_EQ(engine->FindObjectOfType<Game::DescriptionPanel>(false), nullptr);
    // Called directly in place of a press on the help button.
    title->OnShowDescription();
    Step(10);
    Game::DescriptionPanel* help = engine->FindObjectOfType<Game::DescriptionPanel>(false);
    ASSERT_NE(help, nullptr) << "the help button showed no help";
    EXPECT_EQ(help->Description, "Help_Page");
    // Hiding the panel disables the title component, and the bar goes back to the title it had
    // before.
    panel->SetActive(false);
    EXPECT_EQ(bar->NowTitle(), "Ivy") << "the title was not taken back";

    Game::ClientServices::Current().Get<LobbyLinks>().SetLobbyRoleID("1003");
    EXPECT_EQ(Game::LobbyRoleControl::LobbyRoleID(), "1003");
}

} // namespace
