/*
 * Presses the main lobby screen's feature handlers and checks which panel opens, in what state,
 * and what the top bar records about it. Each test builds a miniature lobby through the fixture,
 * calls a handler directly or presses a bound button, steps some frames and then searches the
 * engine for the panel. The account's switch text, the static activity table and the gift-store
 * data are the inputs, set by the tests themselves in place of a server. The top bar's history and
 * its list of reopen actions show whether a panel was pushed and whether it would come back after
 * a battle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyBarFixture.h"
#include "account/data/DataAnalysis.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/ActivitySevenDayRewardPanel.h"
#include "activities/ui/CarnivalPanel.h"
#include "activities/ui/FirstAddGoldPanel.h"
#include "activities/ui/HolidayActivityPanel.h"
#include "activities/ui/SevenDayRewardPanel.h"
#include "core/TimeHelper.h"
#include "core/ui/ConnectionUI.h"
#include "engine/base/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIObjects.h"
#include "events/ui/LittleMaryUIPanel.h"
#include "quests/ui/QuestPanel.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "shops/ui/CustomStoreADUIControl.h"
#include "social/ui/FriendUIControl.h"

namespace {

using Game::LobbyMainUIControl;
using lobby_test::LobbyBarTest;

// The lobby with the main screen's handlers on `screen`.
class FeatureButtonsTest : public LobbyBarTest {
protected:
    // Has to run before anything uses `screen`, because the component is fetched from the home
    // object after MakeLobby. It returns void because ASSERT_TRUE leaves its function with a plain
    // return. Ids not listed in `switches` count as off.
    void Lobby(const std::vector<int>& switches = {}) {
        ASSERT_TRUE(Ready(switches));
        MakeLobby();
        screen = home->GetComponent<LobbyMainUIControl>();
    }
    // Steps first, since a panel appears some frames after its handler ran. The search skips
    // inactive objects, so null means either that the panel was not created or that it is hidden.
    template <class T> T* Opened(int frames = 30) {
        Step(frames);
        return engine->FindObjectOfType<T>(false);
    }
    LobbyMainUIControl* screen = nullptr;
};

// ---- a handler whose switch is off does nothing ----

struct SwitchCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the list may not capture anything; the screen
    // arrives as the argument.
    void (*press)(LobbyMainUIControl&);
    int switchId;
    // Decides what counts as opened for this panel: OpenedPanel wants it active, LoadedPanel is
    // content with a hidden one.
    bool (*opened)(eng::Engine&);
};
template <class T> bool OpenedPanel(eng::Engine& engine) {
    return engine.FindObjectOfType<T>(false) != nullptr;
}
// A sign-in panel opens and then hides itself when its query finds no sign-in (as here, without a server).
template <class T> bool LoadedPanel(eng::Engine& engine) {
    // Passing true includes inactive objects, so a panel that has already hidden itself still
    // proves that the handler got past its switch.
    return engine.FindObjectOfType<T>(true) != nullptr;
}

class SwitchedHandlerTest : public FeatureButtonsTest, public ::testing::WithParamInterface<SwitchCase> {};

// Presses the same handler twice in one lobby, first with its switch off and then with it on. The
// first half guards the second: a panel left over from elsewhere would already fail there.
TEST_P(SwitchedHandlerTest, OpensItsPanelOnlyWhileItsSwitchIsOn) {
    const SwitchCase& c = GetParam();
    // No case uses id 1, so the switch under test is off here while the switch text is still not
    // empty.
    Lobby({1});
    c.press(*screen);
    Step(30);
    EXPECT_FALSE(c.opened(*engine)) << "switch off";
    EXPECT_FALSE(Game::MessageBoxControl::IsShow()) << "silently";
    EXPECT_TRUE(Game::LobbyToolBar::SaveLoadActions().empty());

    // The switch text is replaced on the running account and the lobby is not rebuilt, so the
    // handler must look the switch up at each press. A value kept from the lobby's start would
    // fail the second half.
    control->AccountManager->AccountData->VersionControlInfo = Switches({1, c.switchId});
    c.press(*screen);
    Step(30);
    EXPECT_TRUE(c.opened(*engine)) << "switch " << c.switchId << " on";
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, SwitchedHandlerTest,
    ::testing::Values(SwitchCase{"OnCarnival", [](LobbyMainUIControl& s) { s.OnCarnival(); }, 260,
                                 OpenedPanel<Game::CarnivalPanel_NewAccount>},
                      SwitchCase{"OnActivityCarnival", [](LobbyMainUIControl& s) { s.OnActivityCarnival(); }, 261,
                                 OpenedPanel<Game::CarnivalPanel_Activity>},
                      SwitchCase{"OnSevenDay_SignIn", [](LobbyMainUIControl& s) { s.OnSevenDay_SignIn(); }, 126,
                                 LoadedPanel<Game::SevenDayRewardPanel>},
                      SwitchCase{"OnActivitySevenDay_SignIn",
                                 [](LobbyMainUIControl& s) { s.OnActivitySevenDay_SignIn(); }, 517,
                                 LoadedPanel<Game::SevenDayReward_Panel_Activity>},
                      SwitchCase{"OnReturnSevenDay_SignIn", [](LobbyMainUIControl& s) { s.OnReturnSevenDay_SignIn(); },
                                 518, LoadedPanel<Game::SevenDayReward_Panel_Return>},
                      SwitchCase{"OnClickFirstAddGoldReward",
                                 [](LobbyMainUIControl& s) { s.OnClickFirstAddGoldReward(); }, 128,
                                 OpenedPanel<Game::FirstAddGoldPanel>},
                      SwitchCase{"OnClickLittleMary", [](LobbyMainUIControl& s) { s.OnClickLittleMary(); }, 122,
                                 OpenedPanel<Game::LittleMaryUIPanel>}),
    [](const ::testing::TestParamInfo<SwitchCase>& param) { return param.param.name; });

TEST_F(FeatureButtonsTest, TheCarnivalsAndSignInsOpenInTheirFormAndFillOnce) {
    // Switch 261 of the activity carnival stays off. The two ids cover one panel that joins the
    // history and one that does not, so the counts of 1 below must survive the second press
    // unchanged.
    Lobby({260, 518});
    screen->OnCarnival();
    auto* carnival = Opened<Game::CarnivalPanel_NewAccount>();
    ASSERT_NE(carnival, nullptr);
    EXPECT_TRUE(carnival->_IsNewAccount) << "filled in its own kind";
    // Searching inactive objects too shows that the other carnival form was not even loaded and
    // hidden.
    EXPECT_EQ(engine->FindObjectOfType<Game::CarnivalPanel_Activity>(true), nullptr);
    EXPECT_EQ(bar->HistoryPanels().size(), 1u) << "the carnival is pushed on the history";
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 1u) << "and reopened after a battle";
    screen->OnReturnSevenDay_SignIn();
    Step(30);
    auto* signIn = engine->FindObjectOfType<Game::SevenDayReward_Panel_Return>(true);
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->NowSevenDayType, Game::SignInManager::SevenDaySignIn::Return);
    EXPECT_EQ(bar->HistoryPanels().size(), 1u) << "the returning-player form is not pushed on the history";
    EXPECT_EQ(Game::LobbyToolBar::SaveLoadActions().size(), 1u) << "nor reopened after a battle";
}

// ---- the limited-time offers ----

std::shared_ptr<Game::CustomStoreProduct> Product(const std::string& id, const std::string& group) {
    // The id ties a product to its record, and the group decides whether it can be a limited-time
    // offer at all.
    auto product = std::make_shared<Game::CustomStoreProduct>();
    product->_id = id;
    product->GroupID = group;
    return product;
}
std::shared_ptr<Game::CustomStoreRecord> Record(const std::string& id, bool on, eng::DateTime end) {
    auto record = std::make_shared<Game::CustomStoreRecord>();
    record->StoreID = id;
    record->IsTriggerOn = on;
    record->LimitEndTime = end;
    return record;
}

// Goes through three states: no store data, a mix of running and unsuitable offers, and records
// without a running offer. The popup appears in the middle one alone.
TEST_F(FeatureButtonsTest, OnLimitProdutListsOnlyRunningOffersWithTheirRecords) {
    Lobby();
    screen->OnLimitProdut();
    EXPECT_EQ(Opened<Game::CustomStoreADUIControl>(), nullptr) << "no gift-store data";

    const eng::DateTime now = Game::TimeHelper::NowTime();
    // An hour either side of now is far more than the frames stepped here take, so no offer
    // changes state during the test.
    const eng::DateTime later = now + eng::TimeSpan::FromHours(1);
    const eng::DateTime earlier = now - eng::TimeSpan::FromHours(1);
    auto store = std::make_shared<Game::CustomStoreData>();
    // One product for each reason to be left out: NoRecord has no record, Ended is past its end
    // time, Plain is in group 3 instead of 10, and Off has its trigger off. Run1 and Run2 remain.
    store->StoreList = {Product("Run1", "10"), Product("NoRecord", "10"), Product("Ended", "10"),
                        Product("Plain", "3"), Product("Off", "10"),      Product("Run2", "10")};
    // Run2's record stands before Run1's on purpose: a list built in record order would give Run2,
    // Run1 and fail the order check below.
    store->RecordList = {Record("Run2", true, later), Record("Ended", true, earlier), Record("Plain", true, later),
                         Record("Off", false, later), Record("Run1", true, later)};
    control->CustomStoreManager()->_NetCustomStore = std::make_shared<Game::NetCustomStore>();
    control->CustomStoreManager()->_NetCustomStore->CustomStoreData = store;
    screen->OnLimitProdut();
    auto* offers = Opened<Game::CustomStoreADUIControl>();
    ASSERT_NE(offers, nullptr);
    EXPECT_TRUE(offers->IsLimit);
    EXPECT_EQ(offers->ProductList, (std::vector<std::string>{"Run1", "Run2"})) << "in the store's list order";
    EXPECT_TRUE(bar->HistoryPanels().empty()) << "the offer popup stays out of the history";

    // The popup must be hidden first, or the search for an active one would find it again and the
    // last check could not pass.
    offers->Hide();
    // `store` is the object the manager already holds, so the new records reach it without another
    // assignment. Run1 and Run2 now have no record.
    store->RecordList = {Record("Ended", true, earlier)};
    screen->OnLimitProdut();
    EXPECT_EQ(Opened<Game::CustomStoreADUIControl>(), nullptr) << "no running offer";
}

// ---- the holiday buttons ----

TEST_F(FeatureButtonsTest, AHolidayButtonOpensTheActivityNamedAsItUnderTheAccountsSwitches) {
    Lobby();
    // Three rows are named Snow. E1 is not of type Holiday, H2 needs switch 261, which is off
    // here, and H3 needs none, so a press on Snow must pass over two rows to reach H3.
    Game::ActivityStaticData::InitStaticData("ID,Name,Type,VERSION_SWITCH\n"
                                             "H1,Lanterns,Holiday,\n"
                                             "E1,Snow,Element,\n"
                                             "H2,Snow,Holiday,261\n"
                                             "H3,Snow,Holiday,\n",
                                             true);
    // The handler gets the button object itself and looks the activity up by that object's name,
    // so these names must match the Name column, not the ID.
    eng::GameObject* lanterns = eng::ui::CreateUIObject("Lanterns", home);
    eng::GameObject* nothing = eng::ui::CreateUIObject("Fireworks", home);
    eng::GameObject* snow = eng::ui::CreateUIObject("Snow", home);
    screen->OnHolidayActivity(nothing);
    EXPECT_EQ(Opened<Game::HolidayActivityPanel>(), nullptr) << "no activity of that name";
    screen->OnHolidayActivity(snow);
    auto* holiday = Opened<Game::HolidayActivityPanel>();
    ASSERT_NE(holiday, nullptr);
    ASSERT_NE(holiday->Activity, nullptr);
    EXPECT_EQ(holiday->Activity->ID, "H3") << "the row behind a switch that is off is passed over";
    // The panel is still open, and the check goes through the old pointer: the second press must
    // refill the same panel instead of opening another.
    screen->OnHolidayActivity(lanterns);
    Step(30);
    EXPECT_EQ(holiday->Activity->ID, "H1");
    // The activity table is static and outlives the fixture, so it is emptied for the tests that
    // follow.
    Game::ActivityStaticData::Clear();
}

// ---- the quest buttons count apart ----

TEST_F(FeatureButtonsTest, TheQuestAndStoryQuestButtonsCountSeparatelyOncePerOpenedPanel) {
    Lobby();
    // The counters sit in a singleton, and the exact figures below count on them being zero when
    // the test starts. The reference shows each later change.
    auto& counts = Game::DataAnalysis::Instance().QuestUICount;
    screen->OnQuest();
    auto* quests = Opened<Game::QuestPanel>();
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(quests->NowType, Game::QuestPanel::QuestType::EveryDay) << "the template's tab";
    EXPECT_EQ(counts.ToQuestCount_ByQuest, 1);
    EXPECT_EQ(counts.ToQuestCount_ByDrama, 0);
    // Pressed while the quest panel is open, so the same panel changes its tab and the other
    // counter goes up, without a second history entry.
    screen->OnQuestDrama();
    Step(30);
    EXPECT_EQ(quests->NowType, Game::QuestPanel::QuestType::MainDrama);
    EXPECT_EQ(counts.ToQuestCount_ByQuest, 1);
    EXPECT_EQ(counts.ToQuestCount_ByDrama, 1);
    EXPECT_EQ(bar->HistoryPanels().size(), 1u) << "the quest panel on top is not pushed twice";
}

// ---- binding and panels opened here ----

TEST_F(FeatureButtonsTest, BoundButtonsReachTheirHandlersAndTheFriendsPanelOnTopIsNotPushedAgain) {
    Lobby();
    // Binding goes by object name: OnFriend matches a handler, Unbound matches none and must do no
    // harm, and the children of OnHolidayActivity share one handler that receives the child
    // pressed.
    eng::GameObject* buttons = eng::ui::CreateUIObject("FeatureButtons", home);
    eng::ui::CreateUIObject("OnFriend", buttons)->AddComponent<eng::ui::Button>();
    eng::ui::CreateUIObject("Unbound", buttons)->AddComponent<eng::ui::Button>();
    eng::GameObject* holidays = eng::ui::CreateUIObject("OnHolidayActivity", buttons);
    eng::ui::CreateUIObject("Lanterns", holidays)->AddComponent<eng::ui::Button>();
    Game::ActivityStaticData::InitStaticData("ID,Name,Type\nH1,Lanterns,Holiday\n", true);
    // Called after the buttons exist, because they were added to a lobby that had already been
    // made.
    screen->BindFeatureButtons();

    ASSERT_TRUE(Screen().Press("Home/FeatureButtons/OnFriend"));
    auto* friends = Opened<Game::FriendUIControl>();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(bar->NowPanel(), &friends->gameObject());
    EXPECT_TRUE(Game::LobbyToolBar::SaveLoadActions().empty()) << "opened here: no reopen action";
    // Switches the home panel back on so its button can be pressed while the friends panel is
    // still the top bar's current one. The history must then stay at one entry.
    home->SetActive(true);
    ASSERT_TRUE(Screen().Press("Home/FeatureButtons/OnFriend"));
    Step(30);
    EXPECT_EQ(bar->HistoryPanels().size(), 1u);

    home->SetActive(true);
    ASSERT_TRUE(Screen().Press("Home/FeatureButtons/OnHolidayActivity/Lanterns"));
    auto* holiday = Opened<Game::HolidayActivityPanel>();
    ASSERT_NE(holiday, nullptr);
    EXPECT_EQ(holiday->Activity->ID, "H1");
    Game::ActivityStaticData::Clear();
}

} // namespace
