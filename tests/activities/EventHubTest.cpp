/*
 * Drives the lobby's event hub, the cross-promotion popup and the announcement page over the
 * development server. The hub tests enter the lobby, set the account's switches, open the hub,
 * choose a row through its button or through Select, and read the outcome with PageOf. Replies and
 * page templates arrive over several frames, so a test runs Settle or StepUntilReal before it
 * checks what they bring. The popup tests work the same way, but their product sits in a static
 * member that outlives an account, so the fixture clears it around each test. Switches, seeds and
 * static addresses have to be set before the step that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/FBManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/FBShareData.h"
#include "account/ui/FBSharePanel.h"
#include "activities/ActivityManager.h"
#include "activities/data/CompanyProductData.h"
#include "activities/ui/ActivityEventButton.h"
#include "activities/ui/ActivityListPanel.h"
#include "activities/ui/CompanyProductUIControl.h"
#include "activities/ui/CostGoldRewardPanel.h"
#include "activities/ui/SerialNumberUIControl.h"
#include "core/CustomSetting.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/WebViewObject.h"
#include "devserver/DevEventStore.h"
#include "devserver/OnlineRewardHandler.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/ServicesOverride.h"
#include "engine/device/WebView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/OnlineRewardManager.h"
#include "events/data/OnlineRewardRecords.h"
#include "events/ui/MonthCardPanel.h"
#include "events/ui/OnlineRewardUI.h"
#include "events/ui/SignInMonthPanel.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "roles/ui/RoleSelectUIControl.h"
#include "social/ui/AnnounceUIPanel.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace {

using devserver::DevEventStore;
using Game::ActivityListPanel;
using HubRow = Game::ActivityListPanel::Row;
using nlohmann::ordered_json;

// The picture the tests seed as a good one; the button test sets it against an entry that does not
// decode.
constexpr const char* kHubPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP438AAAAQBAYDFKhhdAAAAAElFTkSuQmCC";

// The event hub in the lobby over the development server: its pages, its buttons' pictures and the lobby's flags.
class EventHubTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        ASSERT_TRUE(EnterLobby());
    }
    // Replaces the account's switch info as a whole, so ids from an earlier call do not carry
    // over.
    static void Switch(const std::vector<int>& ids) {
        Account().AccountData->VersionControlInfo = gc_test::Switches(ids);
    }
    static void AgeDays(double days) {
        // Dates the account's creation back from the present: 2 days become 48 hours before now.
        Info().CreateTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromHours(days * 24);
    }
    ActivityListPanel* OpenHub() {
        // Stays null if the callback does not come within the wait, so callers assert on the
        // result before using it.
        ActivityListPanel* hub = nullptr;
        bool called = false;
        ActivityListPanel::ShowPanel([&](ActivityListPanel* shown) {
            hub = shown;
            called = true;
        });
        StepUntilReal([&] { return called; }, 10);
        Settle();
        return hub;
    }
    // The hub opened with the share switch on and its share page chosen, once the page shows and the requests are
    // answered; null when either does not show.
    ActivityListPanel* OpenOnSharePage() {
        // Set before the hub opens, so that the opening already sees the share switch.
        Switch({50});
        ActivityListPanel* hub = OpenHub();
        if (!hub) return nullptr;
        hub->Select(HubRow::FBShare);
        // Select returns before the page has loaded, so the page is waited for here; Settle then
        // lets the requests it sent finish.
        if (!StepUntilReal([&] { return PageOf<Game::FBSharePanel>(*hub) != nullptr; }, 10)) return nullptr;
        Settle();
        return hub;
    }
    // Runs the requests out and a few frames for the pages to arrive.
    void Settle() {
        // The order matters: the replies come in first, and the three frames after them let the
        // coroutines and page loads they started take effect.
        StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 10);
        engine->Step(1.0f / 60.0f, 3);
    }
    // The hub's page when it is of type T, shown under the hub's anchor; else null.
    template <class T> static T* PageOf(const ActivityListPanel& hub) {
        // activeInHierarchy is also false while the hub itself is closed, so a page chosen earlier
        // counts as shown only when the hub is open.
        eng::GameObject* page = hub.NowPanel();
        if (!page || !page->activeInHierarchy() || page->parent() != hub.PanelAnchor.Get()) return nullptr;
        return page->GetComponent<T>();
    }

    DevEventStore::Scope seeds_;
};

TEST_F(EventHubTest, TheFirstOpeningShowsTheMonthlyPageWithItsSwitchOffAndReopeningShowsTheLastChosen) {
    Switch({112});
    // Opens the hub through the lobby's own button instead of OpenHub, so the panel has to be
    // looked up on the canvas afterwards.
    ASSERT_TRUE(Screen().Press("Canvas/LobbyMain/FeatureButtons/OnActivityList"));
    Settle();
    auto* found = Game::CanvasControl::Instance()->FindPanel(ActivityListPanel::Name);
    ActivityListPanel* hub = found ? found->gameObject().GetComponent<ActivityListPanel>() : nullptr;
    ASSERT_NE(hub, nullptr);
    Game::SignInMonthPanel* monthly = PageOf<Game::SignInMonthPanel>(*hub);
    ASSERT_NE(monthly, nullptr) << "the default page opens whatever its switch";

    eng::GameObject* cardButton = hub->ButtonOf(HubRow::MonthCard)->Button.Get();
    ASSERT_TRUE(cardButton->activeInHierarchy()) << "the lobby's month-card flag shows the button";
    ASSERT_TRUE(Screen().Toggle(*cardButton->GetComponent<eng::ui::Toggle>()));
    Settle();
    ASSERT_NE(PageOf<Game::MonthCardPanel>(*hub), nullptr);
    // The earlier page is deactivated, not destroyed, which is why the monthly pointer can still
    // be read here and after the reopening.
    EXPECT_FALSE(monthly->gameObject().activeSelf()) << "the page chosen before is hidden";

    hub->gameObject().SetActive(false);
    // NowPanel keeps pointing at the page while the hub is closed; that is how the reopening can
    // bring back the month card and not the default page.
    EXPECT_FALSE(hub->NowPanel()->activeSelf()) << "closing the hub hides its page";
    hub->gameObject().SetActive(true);
    Settle();
    EXPECT_NE(PageOf<Game::MonthCardPanel>(*hub), nullptr);
    EXPECT_FALSE(monthly->gameObject().activeSelf());
}

// The event pages ask whether the hub is shown to refresh the lobby's red points after a claim: the hub the lobby's
// button opens answers, and hiding it (the share page does) ends that.
TEST_F(EventHubTest, TheHubTheLobbyOpensCountsAsShownUntilItIsHidden) {
    // Checked before the press, so that the true below can only come from the lobby's button.
    EXPECT_FALSE(ActivityListPanel::IsShow());
    ASSERT_TRUE(Screen().Press("Canvas/LobbyMain/FeatureButtons/OnActivityList"));
    Settle();
    auto* found = Game::CanvasControl::Instance()->FindPanel(ActivityListPanel::Name);
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->gameObject().activeInHierarchy());
    EXPECT_TRUE(ActivityListPanel::IsShow());
    ActivityListPanel::HidePanel();
    EXPECT_FALSE(found->gameObject().activeSelf());
    EXPECT_FALSE(ActivityListPanel::IsShow());
}

TEST_F(EventHubTest, TheSpendingButtonOpensTheNewAccountEventForAYoungAccountAndNothingBeforeTheGeneralTable) {
    ActivityListPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);

    // An old account with the general event only: its record is not asked before its table, so nothing opens.
    AgeDays(30);
    Switch({138});
    hub->Select(HubRow::CostGoldReward);
    Settle();
    // The hub opens with a page of its own, so null also shows that choosing a row lets go of the
    // old page even when no new one follows.
    EXPECT_EQ(hub->NowPanel(), nullptr);

    // A young account with both switches: the new-account event, though the general one runs too.
    AgeDays(2);
    Switch({133, 138});
    hub->Select(HubRow::CostGoldReward);
    Settle();
    ASSERT_NE(PageOf<Game::CostGoldRewardPanel>(*hub), nullptr);
    EXPECT_EQ(Game::CostGoldRewardPanel::ChosenEvent(),
              static_cast<Game::CostGoldRewardEvent*>(Account().NewAccountCostGoldRewardManager.get()));
}

TEST_F(EventHubTest, AButtonTakesTheFirstPictureOfItsVersionAndIgnoresUnknownOnes) {
    // Version 999 belongs to no button. Version 130 comes twice, the good picture first and an
    // undecodable one after it, so a button that took the last entry would end up without a
    // texture.
    DevEventStore::SetSeed(
        DevEventStore::ImageFamily,
        {{"Datas", ordered_json::array({{{"Lang", "ENG"}, {"Version", "999"}, {"ListImageBase64", kHubPicture}},
                                        {{"Lang", "ENG"}, {"Version", "130"}, {"ListImageBase64", kHubPicture}},
                                        {{"Lang", "ENG"}, {"Version", "130"}, {"ListImageBase64", "%%"}}})}},
        -1, 30, ordered_json::object());
    ActivityListPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Game::ActivityEventButton* a = hub->ButtonOf(HubRow::AccumulateAddGold_A);
    Game::ActivityEventButton* b = hub->ButtonOf(HubRow::AccumulateAddGold_B);
    ASSERT_TRUE(a && a->Image && b && b->Image);
    EXPECT_TRUE(a->Image->gameObject().activeSelf());
    EXPECT_NE(a->Image->texture, nullptr) << "the first of the two pictures, the one that decodes";
    // The image object exists but is switched off, so a button without a picture shows no blank
    // area.
    EXPECT_FALSE(b->Image->gameObject().activeSelf()) << "no picture of its own";
}

TEST_F(EventHubTest, ABackgroundShowsItsStandInUntilItsTemplateLoadsUnderTheAnchorAndReopeningForgetsIt) {
    ActivityListPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    eng::GameObject* first = eng::GameObject::Create("FirstBackground", hub->BackgroundAnchor.Get());
    eng::GameObject* standIn = eng::GameObject::Create("StandIn", hub->BackgroundAnchor.Get());
    // Starts inactive, so that finding it active later proves ProcessBackground switched it on.
    standIn->SetActive(false);
    // The first run puts a loaded background in place, so that the second run below has something
    // to hide.
    hub->StartCoroutine(hub->ProcessBackground("UI/Event/EventBackground", eng::Ref<eng::GameObject>(first)));
    ASSERT_TRUE(StepUntilReal([&] { return hub->NowBackground() && hub->NowBackground() != first; }, 10));

    hub->StartCoroutine(hub->ProcessBackground("UI/Event/EventBackground", eng::Ref<eng::GameObject>(standIn)));
    eng::GameObject* loadedBefore = nullptr;
    // The loaded copy is reached only as a child of the anchor: whichever child is neither of the
    // two objects made here came from the template.
    for (eng::GameObject* child : hub->BackgroundAnchor->Children())
        if (child != first && child != standIn) loadedBefore = child;
    ASSERT_NE(loadedBefore, nullptr);
    EXPECT_FALSE(loadedBefore->activeSelf()) << "the current background is hidden";
    EXPECT_EQ(hub->NowBackground(), standIn);
    EXPECT_TRUE(standIn->activeSelf());
    ASSERT_TRUE(StepUntilReal([&] { return hub->NowBackground() != standIn; }, 10));
    eng::GameObject* loaded = hub->NowBackground();
    ASSERT_NE(loaded, nullptr);
    // The same template key gives a new object each time; the hidden background is not used again.
    EXPECT_NE(loaded, loadedBefore);
    EXPECT_EQ(loaded->parent(), hub->BackgroundAnchor.Get());
    EXPECT_TRUE(loaded->activeSelf());

    hub->gameObject().SetActive(false);
    hub->gameObject().SetActive(true);
    EXPECT_EQ(hub->NowBackground(), nullptr);
    // Only hidden, not destroyed, so the object is still there to be asked for its state.
    EXPECT_FALSE(loaded->activeSelf()) << "opening the hub again hides the background";
}

TEST_F(EventHubTest, TheButtonsFollowTheLobbysFlagsEveryFrame) {
    ActivityListPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Game::LobbyMainUIControl& lobby = *Home();
    lobby.IsShowFirstAddGold_Button = lobby.IsShowFirstAddGold_Remind = true;
    // The spending row stands for two events, so either flag is enough to show it. Here the
    // general button is off and the new-account one on, while the reminders are the other way
    // round, and both the button and its mark have to show.
    lobby.IsShowCostGoldReward_Button = false;
    lobby.IsShowNewAccountCostGoldReward_Button = true;
    lobby.IsShowCostGoldReward_Remind = true;
    lobby.IsShowNewAccountCostGoldReward_Remind = false;
    lobby.IsShowGrowthPlan_Button = false;
    // The flags are read during the hub's frame update, so nothing changes until a frame has run.
    engine->Step(1.0f / 60.0f, 1);
    const auto shown = [&](HubRow row) { return hub->ButtonOf(row)->Button->activeSelf(); };
    const auto reminded = [&](HubRow row) { return hub->ButtonOf(row)->Remind->activeSelf(); };
    // Stays hidden although both of its flags were set above: this row does not follow them.
    EXPECT_FALSE(shown(HubRow::FirstAddGold));
    EXPECT_TRUE(shown(HubRow::CostGoldReward));
    EXPECT_TRUE(reminded(HubRow::CostGoldReward));
    EXPECT_FALSE(shown(HubRow::GrowthPlan));

    // With the general flag still off from above, this leaves neither event to show the row.
    lobby.IsShowNewAccountCostGoldReward_Button = false;
    lobby.IsShowCostGoldReward_Remind = false;
    engine->Step(1.0f / 60.0f, 1);
    EXPECT_FALSE(shown(HubRow::CostGoldReward)) << "a flag turned off hides the button on the next frame";
}

// The share and gift-code entries: share is a page of the hub, filled before it shows; the gift code opens its own
// panel on the top canvas and leaves the hub without a page; either needs nothing but, for the gift code, its switch.
struct OutsideRowCase {
    // Used as the test's name suffix, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<int> switches;
    HubRow row;
    // The two outcomes expected after the row is chosen. Both are false when the gift code is
    // switched off: choosing it then opens nothing, yet still puts the old page away.
    bool sharePage;
    bool giftCodePanel;
};

class EventHubRowTest : public EventHubTest, public ::testing::WithParamInterface<OutsideRowCase> {};

TEST_P(EventHubRowTest, TheShareAndGiftCodeEntriesOpenWhatTheirRowSays) {
    const OutsideRowCase& c = GetParam();
    Switch(c.switches);
    ActivityListPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);
    Game::SignInMonthPanel* monthly = PageOf<Game::SignInMonthPanel>(*hub);
    ASSERT_NE(monthly, nullptr);
    // The lobby's own share refresh holds the share record and, with switch "50", shows the share button.
    Home()->RefreshRemind_FBShare();
    Settle();
    eng::GameObject* button = hub->ButtonOf(c.row)->Button.Get();
    auto* toggle = button->GetComponent<eng::ui::Toggle>();
    ASSERT_NE(toggle, nullptr);
    if (c.row == HubRow::SerialNumber) {
        EXPECT_FALSE(button->activeSelf()) << "the gift-code button is hidden while the hub shows";
        // An inactive button cannot be pressed on the screen, so the toggle is set directly, which
        // still runs its handler.
        toggle->SetIsOn(true);
    } else {
        ASSERT_TRUE(Screen().Toggle(*toggle));
    }
    Settle();
    // Waits only where a page is due; in the other cases the wait would run to its full limit for
    // nothing.
    if (c.sharePage) {
        ASSERT_TRUE(StepUntilReal([&] { return PageOf<Game::FBSharePanel>(*hub) != nullptr; }, 10));
    }
    EXPECT_FALSE(monthly->gameObject().activeSelf()) << "the page shown before is put away";

    auto* share = PageOf<Game::FBSharePanel>(*hub);
    EXPECT_EQ(share != nullptr, c.sharePage);
    if (share) {
        Game::FBManager* manager = Game::FBManager::Current();
        ASSERT_TRUE(manager && manager->FBShareData) << "the share record was asked for";
        // The expected buttons are worked out from the record the manager holds, so the check fits
        // whatever share state the server gave.
        const auto state = Game::FBSharePanel::ButtonStates(*manager->FBShareData, Game::TimeHelper::NowTime());
        EXPECT_EQ(share->GoShareButton->activeSelf(), state.goShare);
        EXPECT_EQ(share->GetRewardButton->activeSelf(), state.getReward);
        EXPECT_EQ(share->RewardButtonBlock->activeSelf(), state.rewardBlock);
    }
    Game::CanvasControl* top = Game::CanvasControl::TopCanva();
    ASSERT_NE(top, nullptr);
    // Looked up on the top canvas, since the gift-code panel does not open under the hub's anchor.
    EXPECT_EQ(top->IsPanelShow(Game::SerialNumberUIControl::Name), c.giftCodePanel);
    if (!c.sharePage) {
        EXPECT_EQ(hub->NowPanel(), nullptr) << "the gift-code panel is not a page of the hub";
    }
    EXPECT_TRUE(hub->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(, EventHubRowTest,
                         ::testing::Values(OutsideRowCase{"Share", {50}, HubRow::FBShare, true, false},
                                           OutsideRowCase{"GiftCode", {9}, HubRow::SerialNumber, false, true},
                                           OutsideRowCase{
                                               "GiftCodeSwitchedOff", {}, HubRow::SerialNumber, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The online-time row opens its page as the hub's page on the general event's table, once the table and its record
// are in; a row chosen before the page arrives keeps the page out of the hub.
TEST_F(EventHubTest, TheOnlineTimeRowShowsItsEventsTableUnlessAnotherRowWasChosenMeanwhile) {
    ordered_json steps = ordered_json::array();
    for (int i = 0; i < 3; ++i)
        steps.push_back({{"WaitTime", 60}, {"RewardItem", {{"IndexID", 1}, {"ID", "1"}, {"Count", 100}}}});
    // The table id is made up for this test, so that finding it on the page below proves the page
    // was given this event's table. The seed comes before the hub opens.
    DevEventStore::SetSeed(devserver::OnlineRewardHandler::Family, {{"_id", "OR-HUB"}, {"LoginRewards", steps}}, -1, 30,
                           {{"RewardTimes", 0}});
    ActivityListPanel* hub = OpenHub();
    ASSERT_NE(hub, nullptr);

    hub->Select(HubRow::OnlineReward);
    // The table and record replies come before the page load, so the test waits for the page
    // itself and not for a fixed number of frames.
    ASSERT_TRUE(StepUntilReal([&] { return PageOf<Game::OnlineRewardUI>(*hub) != nullptr; }, 10));
    Game::OnlineRewardUI* page = PageOf<Game::OnlineRewardUI>(*hub);
    ASSERT_NE(page->OnlineRewardTable, nullptr);
    EXPECT_EQ(page->OnlineRewardTable->_id, "OR-HUB");
    EXPECT_EQ(page->eType, Game::OnlineRewardManager::eLoginRewardType::OnlineReward);

    // Both choices are made without a frame between them, so the online page is still on its way
    // when the month card is chosen. When it arrives it has to see that its row is no longer the
    // chosen one.
    hub->Select(HubRow::OnlineReward);
    hub->Select(HubRow::MonthCard);
    Settle();
    ASSERT_NE(PageOf<Game::MonthCardPanel>(*hub), nullptr);
    EXPECT_FALSE(page->gameObject().activeSelf()) << "the online page that arrived late is hidden";
}

TEST_F(EventHubTest, ReopeningTheHubAfterTheSharePageShowsItAgainWithItsButtonsRefreshed) {
    ActivityListPanel* hub = OpenOnSharePage();
    ASSERT_NE(hub, nullptr) << "the share page shows in the hub";
    Game::FBSharePanel* share = PageOf<Game::FBSharePanel>(*hub);
    // The pointer taken above stays valid: closing the hub hides the share page, and the reopening
    // has to show the same object.
    hub->gameObject().SetActive(false);
    EXPECT_FALSE(share->gameObject().activeSelf());
    // The share is taken meanwhile: on the next showing the reward button replaces the share button.
    Game::FBManager* manager = Game::FBManager::Current();
    ASSERT_TRUE(manager && manager->FBShareData);
    // Both times are written straight into the held record without a request, so the changed
    // buttons can only come from the page reading that record again when it is shown.
    manager->FBShareData->NextTime = Game::TimeHelper::NowTime() - eng::TimeSpan::FromHours(1);
    manager->FBShareData->ShareTime = Game::TimeHelper::NowTime();
    hub->gameObject().SetActive(true);
    Settle();
    ASSERT_EQ(PageOf<Game::FBSharePanel>(*hub), share);
    EXPECT_TRUE(share->GetRewardButton->activeSelf());
    EXPECT_FALSE(share->GoShareButton->activeSelf());
    EXPECT_FALSE(share->RewardButtonBlock->activeSelf());
}

TEST_F(EventHubTest, GoShareOnTheSharePageOpensTheRoleMenuAndHidesTheHub) {
    ActivityListPanel* hub = OpenOnSharePage();
    ASSERT_NE(hub, nullptr) << "the share page shows in the hub";
    Game::CanvasControl* canvas = Game::CanvasControl::Instance();
    ASSERT_NE(canvas, nullptr);
    // Makes sure the menu is not open beforehand, or the wait at the end would pass without the
    // share having done anything.
    ASSERT_FALSE(canvas->IsPanelShow(Game::RoleSelectUIControl::Name));
    PageOf<Game::FBSharePanel>(*hub)->OnGoShare();
    // Checked without a frame in between: the hub hides within the call, while the role menu may
    // take some frames to load.
    EXPECT_FALSE(ActivityListPanel::IsShow()) << "the hub hides itself once the share goes to the role menu";
    EXPECT_TRUE(StepUntilReal([&] { return canvas->IsPanelShow(Game::RoleSelectUIControl::Name); }, 10))
        << "the role menu opens by its key";
}

} // namespace

namespace {

// The cross-promotion popup over the development server's product.
class CompanyProductTest : public gc_test::LobbyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(loggedIn);
        // Installed before the lobby is entered, so that any link opened from then on goes to the
        // fake.
        device_.services().SetApplication(application_);
        ASSERT_TRUE(EnterLobby());
        // Clears whatever an earlier test or the lobby left behind, so that the first Show has to
        // ask the server.
        Game::CompanyProductUIControl::CompanyProductData.reset();
        before_ = Received(Game::ActivityManager::QueryCompanyRoute).size();
    }
    // The static member lives as long as the process, so without this the product would leak into
    // later tests.
    void TearDown() override { Game::CompanyProductUIControl::CompanyProductData.reset(); }
    Game::CompanyProductUIControl* Show() {
        Game::CompanyProductUIControl* popup = nullptr;
        bool called = false;
        Game::CompanyProductUIControl::ShowPanel([&](Game::CompanyProductUIControl* shown) {
            popup = shown;
            called = true;
        });
        // Waits for the callback and for the replies too, since the popup can be handed over
        // before its product is in; the two frames after that let the popup fill itself.
        StepUntilReal([&] { return called && Game::WWWManager::Instance()->Pending() == 0; }, 10);
        engine->Step(1.0f / 60.0f, 2);
        return popup;
    }
    std::size_t Queries() const { return Received(Game::ActivityManager::QueryCompanyRoute).size(); }

    std::size_t before_ = 0;
    eng::device::ServicesOverride device_;
    // Keeps a list of the links it is asked to open, which the first test reads back.
    std::shared_ptr<eng::device::FakeApplication> application_ = std::make_shared<eng::device::FakeApplication>();
};

TEST_F(CompanyProductTest, TheProductIsAskedOnceForTheProcessAndOkHandsItsLinkToThePlatform) {
    Game::CompanyProductUIControl* popup = Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Queries(), 1U);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->CompanyStoreURL, "https://example.com/star-garden");
    popup->Hide();

    // A new account model holds no product of its own: the popup still shows the kept one without asking.
    Account().ActivityManager->CompanyProductData.reset();
    popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Queries(), 1U);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->CompanyStoreURL, "https://example.com/star-garden");
    popup->OnOK();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // The exact list also shows that opening the popup twice and hiding it did not open the link;
    // only OnOK did.
    EXPECT_EQ(application_->openedUrls(), std::vector<std::string>{"https://example.com/star-garden"});
}

TEST_F(CompanyProductTest, GetPanelHandsOverTheOpenedPopupWithoutFillingOrShowingIt) {
    Game::CompanyProductUIControl* shown = Show();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(Queries(), 1U);
    shown->Hide();
    // With no product kept, filling the popup would need a new request, and the count at the end
    // would rise to 2.
    Game::CompanyProductUIControl::CompanyProductData.reset();
    Game::CompanyProductUIControl* fetched = nullptr;
    bool called = false;
    Game::CompanyProductUIControl::GetPanel([&](Game::CompanyProductUIControl* popup) {
        fetched = popup;
        called = true;
    });
    ASSERT_TRUE(StepUntilReal([&] { return called; }, 10));
    // Gives a late request or a delayed showing time to appear; checking right after the callback
    // could miss either.
    StepFor(0.2);
    EXPECT_EQ(fetched, shown) << "the popup ShowPanel opened";
    EXPECT_FALSE(shown->gameObject().activeSelf()) << "not shown";
    EXPECT_EQ(Queries(), 1U) << "not filled: no product asked for";
}

TEST_F(CompanyProductTest, AProductWithoutItsPictureHidesThePopupAndTheNextOpeningAsksAgain) {
    HoldReplies(Game::ActivityManager::QueryCompanyRoute);
    // Passes no callback, so the popup is looked up on the canvas later instead of being handed
    // over.
    Game::CompanyProductUIControl::ShowPanel(nullptr);
    // The request goes out only after the popup has loaded, so the held reply cannot be rewritten
    // straight away.
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 10));
    // Has a name and a link but no picture field, which is enough for the popup to refuse the
    // product.
    ordered_json noPicture = {{"Lang", "ENG"}, {"ProductName", "Star Garden"}, {"ProductUrl", "https://x.test"}};
    HeldReplies()[0].reply = std::make_shared<ordered_json>(noPicture);
    ReleaseHeld({0});
    engine->Step(1.0f / 60.0f, 2);
    auto* found = Game::CanvasControl::Instance()->FindPanel(Game::CompanyProductUIControl::Name);
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->gameObject().activeSelf());
    // The refused product is not kept. If it were, the next opening would find it and never ask
    // again.
    EXPECT_EQ(Game::CompanyProductUIControl::CompanyProductData, nullptr);
    AnswerAtOnce(Game::ActivityManager::QueryCompanyRoute);
    Game::CompanyProductUIControl* popup = Show();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "asked again, and this time with its picture";
}

} // namespace

namespace {

TEST(AnnouncementMargins, ATenthOfTheWidthOnEachSideATenthOfTheHeightOnTopNoneBelow) {
    struct Case {
        float width, height;
        eng::device::Margins margins;
    };
    // Fractions are cut off, not rounded: a width of 1334 gives 133.4 and so 133, and 9 by 19
    // gives 0.9 and 1.9, which become 0 and 1. The zero size has to give zero margins.
    for (const Case& c : {Case{1920, 1080, {192, 108, 192, 0}}, Case{1334, 750, {133, 75, 133, 0}},
                          Case{9, 19, {0, 1, 0, 0}}, Case{0, 0, {0, 0, 0, 0}}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(Game::AnnounceUIPanel::PageMargins(c.width, c.height), c.margins);
    }
}

TEST_F(EventHubTest, TheAnnouncementToggleOpensThePageInAWebViewThatClosingDestroys) {
    Switch({6});
    // A static member, so it is set before the toggle that reads it and cleared again at the end
    // of the test.
    Game::AccountManager::WebBulletinURL = "https://example.com/news";
    ActivityListPanel* hub = OpenHub();
    ASSERT_TRUE(hub && hub->AnnounceToggle);
    ASSERT_TRUE(Screen().Toggle(*hub->AnnounceToggle));
    Settle();
    Game::AnnounceUIPanel* announce = Game::AnnounceUIPanel::Shown();
    ASSERT_NE(announce, nullptr) << "the page opens on the top canvas";
    Game::WebViewObject* page = announce->WebViewObj();
    ASSERT_NE(page, nullptr);
    const eng::device::WebView& view = page->View();
    EXPECT_EQ(view.url(), "https://example.com/news");
    EXPECT_TRUE(view.visible());
    // The margins are worked out from the original resolution the settings keep, so the expected
    // value is taken from there too.
    const auto size = Game::GameControl::Existing()->CustomSetting->GetOriginalResolution();
    EXPECT_EQ(view.margins(), Game::AnnounceUIPanel::PageMargins(size.width, size.height));
    EXPECT_EQ(announce->LoadText->text, "WebView Loading... Please Wait\nhttps://example.com/news");

    announce->OnClose();
    // Closing destroys the web view, so page and the view reference above must not be used from
    // here on. The panel itself is only hidden and can still be read.
    EXPECT_EQ(announce->WebViewObj(), nullptr) << "the page lives only while the panel is shown";
    EXPECT_FALSE(announce->gameObject().activeSelf());
    Game::AccountManager::WebBulletinURL.clear();
}

} // namespace
