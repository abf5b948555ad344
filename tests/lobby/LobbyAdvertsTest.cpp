/*
 * Drives the adverts and popups a player meets in the lobby, checking what shows, what each
 * showing consumes, and what is remembered in stored settings. Most tests run on a miniature lobby
 * where the clock is set by hand, the gift catalogue is built in memory, and the screen or bar
 * methods are called directly. The later tests enter a lobby against a development server, and
 * read the reports it received to judge which adverts showed and in what order. Trigger lists held
 * by the gift store are the shared state: the screen and the tests file product ids there, and the
 * bar takes them out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "LobbyBarFixture.h"
#include "account/model/AccountManager.h"
#include "activities/data/CompanyProductData.h"
#include "activities/ui/CompanyProductUIControl.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObjects.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "quests/TeachingControl.h"
#include "quests/ui/TeachingUIPanel.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/CustomStoreGroup.h"
#include "shops/data/CustomStoreProduct.h"
#include "shops/ui/CustomStoreADUIControl.h"
#include "shops/ui/CustomStoreBuyUIControl.h"
#include "shops/ui/CustomStoreProductObject.h"
#include "shops/ui/StoreADUIControl.h"
#include "social/ui/AnnounceUIPanel.h"
#include "support/client/AccountServerTest.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::CustomStoreManager;
using Game::LobbyMainUIControl;
using Trigger = Game::CustomStoreProduct::ECustomStore_ADTrigger;

// The trigger is kept on the product as a plain integer, hence the cast from the enum. The
// catalogue tests pass group "10" for limited-time offers and "1" for ordinary products.
std::shared_ptr<Game::CustomStoreProduct> GiftProduct(std::string id, std::string group,
                                                      Trigger trigger = Trigger::None) {
    auto product = std::make_shared<Game::CustomStoreProduct>();
    product->_id = std::move(id);
    product->GroupID = std::move(group);
    product->AD_Trigger = static_cast<int>(trigger);
    product->BuyLimit = 1;
    return product;
}

// Only the id is filled in; a test sets the end time, switch or next advert time it needs and
// leaves the rest at the record's defaults.
std::shared_ptr<Game::CustomStoreRecord> GiftRecord(std::string id) {
    auto record = std::make_shared<Game::CustomStoreRecord>();
    record->StoreID = std::move(id);
    return record;
}

// The miniature lobby of the bar tests, its main screen with the offer widgets, a gift store held and the game
// clock set by the test.
class LobbyOfferTest : public lobby_test::LobbyBarTest {
protected:
    LobbyOfferTest() {
        // An EXPECT is used because gtest's fatal assertions cannot return from a constructor.
        // Ready has to come before MakeLobby, since it finds the client object and gives it the
        // account, and MakeLobby already runs a frame of the bar.
        EXPECT_TRUE(Ready({std::stoi(std::string(Game::VersionControlManager::AnnounceVerID)),
                           std::stoi(std::string(Game::VersionControlManager::CustomStore))}));
        MakeLobby();
        screen = home->GetComponent<LobbyMainUIControl>();
        eng::GameObject* button = eng::ui::CreateUIObject("LimitProductButton", home);
        // Starts hidden, so a test that finds it active knows that UpdateLimitTime turned it on.
        button->SetActive(false);
        screen->LimitProductButton.Reset(button);
        screen->LimitProductEndTime.Reset(
            eng::ui::CreateUIObject("LimitProductEndTime", home)->AddComponent<eng::ui::Text>());
        // An empty catalogue with no records; each test fills StoreList and RecordList itself, or
        // sets the whole store to null to try the case without data.
        store()._NetCustomStore = std::make_shared<Game::NetCustomStore>();
        store()._NetCustomStore->CustomStoreData = std::make_shared<Game::CustomStoreData>();
        SetGameClock(At(3, 2, 10));
    }
    // The bulletin address is static and would outlive the test, so the value saved at
    // construction is put back here.
    ~LobbyOfferTest() override { Game::AccountManager::WebBulletinURL = bulletin; }

    CustomStoreManager& store() { return *control->CustomStoreManager(); }
    Game::CustomStoreData& data() { return *store().GetCustomStoreData(); }
    eng::StoredSettings& Stored() { return eng::StoredSettings::Instance(); }
    // Takes the time as the game should read it and subtracts the zone offset to get UTC. Were the
    // offset 8, a game time of 10:00 would be set as 02:00 UTC.
    void SetGameClock(eng::DateTime gameTime) {
        engine->manualClock()->SetUtcNow(gameTime.AddHours(-Game::TimeHelper::TimeZoneUtcOffset()));
    }
    // The year is fixed at 2026. A date that does not exist gives the Unix epoch instead of
    // failing, so callers must pass real dates.
    static eng::DateTime At(int month, int day, int hour, int minute = 0, int second = 0) {
        return eng::DateTime::FromYMDHMS(2026, month, day, hour, minute, second).value_or(eng::DateTime::UnixEpoch);
    }
    // Runs three frames before looking, so every call also moves the lobby forward. A panel that
    // exists but is inactive, itself or through a parent, counts as not shown. The name hides the
    // base fixture's Shown, which lists panel names.
    template <class T> T* Shown() {
        Step(3);
        T* panel = engine->FindObjectOfType<T>();
        return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
    }
    // Only the current teaching ID changes; no tutorial panel is created.
    void StartTutorial(bool on) { control->TeachingControl()->SetNowTeachingID(on ? 7 : 0); }
    // Whether the announcement shows, and then that it is on the top canvas.
    bool AnnouncementOnTop() {
        auto* panel = Shown<Game::AnnounceUIPanel>();
        if (!panel) return false;
        // A wrong parent is recorded as a failure but the result is still true, so the caller's
        // own check speaks only of whether the panel shows.
        EXPECT_EQ(panel->gameObject().parent(), top) << "the announcement opens on the top canvas";
        EXPECT_EQ(Game::AnnounceUIPanel::Shown(), panel);
        return true;
    }

    LobbyMainUIControl* screen = nullptr;
    // Member initialisers run before the constructor body, so this holds the address from before
    // the test touched it.
    std::string bulletin = Game::AccountManager::WebBulletinURL;
};

// ---- the limited-time offer ----

TEST_F(LobbyOfferTest, TwoOffersCountDownTheEarlierThenTheOtherAndWithNoneLeftTheButtonHides) {
    // Read once, so that all end times and later clock settings are measured from the same moment.
    const eng::DateTime now = Game::TimeHelper::NowTime();
    data().StoreList = {GiftProduct("Late", "10"), GiftProduct("Early", "10"), GiftProduct("Plain", "1"),
                        GiftProduct("Off", "10")};
    // Two records must be passed over although they end first: Plain, at 5 minutes, is in group
    // "1", and Off, at 1 minute, has its trigger off. That leaves Early with 10:00 to run.
    for (const auto& [id, minutes, on] : std::vector<std::tuple<std::string, int, bool>>{
             {"Late", 20, true}, {"Early", 10, true}, {"Plain", 5, true}, {"Off", 1, false}}) {
        auto record = GiftRecord(id);
        record->IsTriggerOn = on;
        record->LimitEndTime = now.AddMinutes(minutes);
        data().RecordList.push_back(record);
    }
    screen->UpdateLimitTime();
    EXPECT_TRUE(screen->LimitProductButton->activeSelf());
    EXPECT_EQ(screen->LimitProductEndTime->text, "10:00");
    // One second past the end of Early, Late is the next to end: 20:00 less 10:01 leaves the 09:59
    // expected below.
    SetGameClock(now.AddMinutes(10).AddSeconds(1));
    screen->UpdateLimitTime();
    EXPECT_EQ(screen->LimitProductEndTime->text, "09:59");
    // Both offers are over at 21 minutes, as the later one ended at 20.
    SetGameClock(now.AddMinutes(21));
    screen->UpdateLimitTime();
    EXPECT_FALSE(screen->LimitProductButton->activeSelf());
    store()._NetCustomStore = nullptr;
    // Turned on by hand, because the step above had already hidden it and the check below would
    // otherwise prove nothing.
    screen->LimitProductButton->SetActive(true);
    screen->UpdateLimitTime();
    EXPECT_FALSE(screen->LimitProductButton->activeSelf()) << "no gift store, no offers";
}

// ---- the top bar's advert triggers ----

TEST_F(LobbyOfferTest, LoginProductsLeaveTheirMarkAndRightNowOnesShowAtTheNextSecondWhileLobbyOnesWaitForHome) {
    // An advert shows the catalogue's products of the ids.
    data().StoreList = {GiftProduct("N1", "1"), GiftProduct("N2", "1"), GiftProduct("B1", "1")};
    store().TriggerProductMap = {{Trigger::Login, {"L1", "L2"}}, {Trigger::Lobby, {"B1"}}, {Trigger::RightNow, {"N1"}}};
    // The bar handles its triggers at most once per game-clock second and has already run a frame
    // in the fixture. Setting the remembered time back to the minimum lets the next call through.
    bar->_ProcessCustomStoreADCDTime = eng::DateTime::MinValue;
    bar->ProcessCustomStoreAD();
    // L1 and L2 are not in the catalogue, yet their marks are written: leaving a mark does not
    // look the product up.
    EXPECT_EQ(Stored().GetInt("CustomStoreAD_L1", 0), 1);
    EXPECT_EQ(Stored().GetInt("CustomStoreAD_L2", 0), 1);
    auto* panel = Shown<Game::CustomStoreADUIControl>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ProductList, std::vector<std::string>{"N1"});
    // The Login and RightNow lists have been taken out; only the Lobby list still waits.
    EXPECT_EQ(store().TriggerProductMap.size(), 1u);
    EXPECT_EQ(store().TriggerProductMap.count(Trigger::Lobby), 1u);
    // Filed again within the same game-clock second: nothing until the next.
    store().TriggerProductMap[Trigger::RightNow] = {"N2"};
    bar->ProcessCustomStoreAD();
    EXPECT_EQ(store().TriggerProductMap.count(Trigger::RightNow), 1u);
    // Moving the clock on by one second is what opens the gate again; the very same call then
    // takes the list.
    SetGameClock(Game::TimeHelper::NowTime().AddSeconds(1));
    bar->ProcessCustomStoreAD();
    EXPECT_EQ(store().TriggerProductMap.count(Trigger::RightNow), 0u);
    // Each showing made a panel of its own.
    for (auto* shown : engine->FindObjectsOfType<Game::CustomStoreADUIControl>())
        shown->OnClose();
    // Frames for the closed panels to go, so that the next search can find only the one opened by
    // OnHome.
    Step(2);
    bar->OnHome();
    panel = Shown<Game::CustomStoreADUIControl>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ProductList, std::vector<std::string>{"B1"});
    EXPECT_TRUE(store().TriggerProductMap.empty());
}

TEST_F(LobbyOfferTest, WithoutTheGiftStoreDataNoAdvertShowsAndTheMarksStay) {
    store()._NetCustomStore = nullptr;
    store().TriggerProductMap = {{Trigger::Login, {"L1"}}, {Trigger::RightNow, {"N1"}}};
    bar->ProcessCustomStoreAD();
    // Both lists stay filed and no mark is written for L1, whereas the same call with a store
    // present consumes them.
    EXPECT_FALSE(Stored().HasKey("CustomStoreAD_L1"));
    EXPECT_EQ(store().TriggerProductMap.size(), 2u);
    EXPECT_FALSE(Shown<Game::CustomStoreADUIControl>());
}

// ---- adverts after a login ----

TEST_F(LobbyOfferTest, LoginAdvertsWithTheirMarkJoinTheLobbySetWhileTheScreenIsNotUp) {
    auto resting = GiftProduct("Resting", "1", Trigger::Login);
    data().StoreList = {GiftProduct("Marked", "1", Trigger::Login), GiftProduct("Unmarked", "1", Trigger::Login),
                        resting, GiftProduct("Other", "1", Trigger::RightNow)};
    auto rest = GiftRecord("Resting");
    // One hour ahead, so this product is still resting when the login adverts are gathered.
    rest->NextADTime = Game::TimeHelper::NowTime().AddHours(1);
    data().RecordList = {rest};
    // Unmarked gets no mark on purpose. Of the four products only Marked has the Login trigger, a
    // mark and no rest period, so it alone should be filed.
    for (const char* id : {"Marked", "Resting", "Other"})
        Stored().SetInt(std::string("CustomStoreAD_") + id, 1);
    // States the precondition in the test's name: the fixture keeps the screen disabled, so its
    // method runs while it is not up.
    ASSERT_FALSE(screen->isActiveAndEnabled());
    control->IsEnterLobbyByLogin = false;
    screen->ProcessCustomStoreADOnLogin();
    EXPECT_TRUE(Stored().HasKey("CustomStoreAD_Marked")) << "after a battle the marks wait for the next login";
    EXPECT_TRUE(store().TriggerProductMap.empty());
    control->IsEnterLobbyByLogin = true;
    screen->ProcessCustomStoreADOnLogin();
    // The index operator adds an empty list if none was filed, so a missing entry shows up as a
    // failed comparison.
    EXPECT_EQ(store().TriggerProductMap[Trigger::Lobby], std::vector<std::string>{"Marked"});
    EXPECT_FALSE(Stored().HasKey("CustomStoreAD_Marked"));
    EXPECT_TRUE(Stored().HasKey("CustomStoreAD_Resting")) << "a product not advertisable now keeps its mark";
    // The mark is kept because this product's trigger is RightNow, not Login.
    EXPECT_TRUE(Stored().HasKey("CustomStoreAD_Other"));
}

// ---- the daily popups ----

struct DailyCase {
    // Becomes the last part of the test's name, so it may hold only characters gtest accepts
    // there.
    const char* name;
    bool byLogin;
    // The stored refusal: a day number relative to today for the announcement.
    int storedDaysAgo;
    bool shown;
};

// The fixture is built anew for each case, so a refusal stored by one case is not seen by the
// next.
class AnnouncementTest : public LobbyOfferTest, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(AnnouncementTest, TheAnnouncementShowsAfterALoginUnlessRefusedToday) {
    const DailyCase& c = GetParam();
    Game::AccountManager::WebBulletinURL = "http://127.0.0.1/bulletin";
    control->IsEnterLobbyByLogin = c.byLogin;
    const auto today = Game::TimeHelper::GetDays(Game::TimeHelper::NowTime());
    // With 0 today's number is stored and the popup stays shut; with 1 yesterday's is stored and
    // it shows. A negative value stores nothing, as for a player who never refused.
    if (c.storedDaysAgo >= 0) Stored().SetInt("AnnonuceDays", static_cast<int>(today - c.storedDaysAgo));
    screen->ProcessAnnonuceUI();
    EXPECT_EQ(AnnouncementOnTop(), c.shown);
}

// The prefix is left empty and the last argument names each case, so a failure reads as
// NeverRefused and not as an index.
INSTANTIATE_TEST_SUITE_P(, AnnouncementTest,
                         ::testing::Values(DailyCase{"NeverRefused", true, -1, true},
                                           DailyCase{"RefusedToday", true, 0, false},
                                           DailyCase{"RefusedYesterday", true, 1, true},
                                           DailyCase{"AfterABattle", false, -1, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LobbyOfferTest, TheAnnouncementNeedsItsSwitchAndAnAddress) {
    control->IsEnterLobbyByLogin = true;
    Game::AccountManager::WebBulletinURL = "";
    screen->ProcessAnnonuceUI();
    EXPECT_FALSE(Shown<Game::AnnounceUIPanel>());
    Game::AccountManager::WebBulletinURL = "http://127.0.0.1/bulletin";
    // Replaces the account's whole switch set with one that has nothing on, while the address is
    // now given, so only the switch can hold the popup back.
    control->AccountManager->AccountData->VersionControlInfo = Switches({});
    screen->ProcessAnnonuceUI();
    EXPECT_FALSE(Shown<Game::AnnounceUIPanel>());
}

TEST_F(LobbyOfferTest, TheLobbyButtonShowsTheAnnouncementOnADayTheLoginLeftItShut) {
    Game::AccountManager::WebBulletinURL = "http://127.0.0.1/bulletin";
    control->IsEnterLobbyByLogin = true;
    // Stores today's day number, as a refusal would, so that the login path keeps the popup shut
    // while the lobby button must still open it.
    Stored().SetInt("AnnonuceDays", static_cast<int>(Game::TimeHelper::GetDays(Game::TimeHelper::NowTime())));
    screen->ProcessAnnonuceUI();
    ASSERT_FALSE(AnnouncementOnTop());
    ASSERT_FALSE(Game::AnnounceUIPanel::IsShow());
    // The flag is raised by hand so that its absence from the overlay's list further down shows
    // that the announcement released it.
    Game::ConnectionUI::Show(Game::AnnounceUIPanel::ConnectionFlag);
    screen->OnAnnounce();
    ASSERT_TRUE(AnnouncementOnTop());
    EXPECT_TRUE(Game::AnnounceUIPanel::IsShow());
    Game::ConnectionUI* overlay = Game::ConnectionUI::Live();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(std::count(overlay->FlagList.begin(), overlay->FlagList.end(), Game::AnnounceUIPanel::ConnectionFlag), 0)
        << "the showing releases the connecting overlay's flag";
    EXPECT_EQ(top->Children().back(), &Game::AnnounceUIPanel::Shown()->gameObject())
        << "the announcement stays in front of the other panels of its canvas";

    // Closed through HidePanel with the toggle off: the stored day stays, the page is gone.
    Game::AnnounceUIPanel* panel = Game::AnnounceUIPanel::Shown();
    // The panel pointer and the stored day are both taken before hiding, since the checks
    // afterwards compare against them.
    const int before = Stored().GetInt("AnnonuceDays", 0);
    Game::AnnounceUIPanel::HidePanel();
    EXPECT_FALSE(Game::AnnounceUIPanel::IsShow());
    EXPECT_EQ(panel->WebViewObj(), nullptr);
    EXPECT_EQ(Stored().GetInt("AnnonuceDays", 0), before);
    Game::AnnounceUIPanel::HidePanel(); // nothing shown: nothing to do
}

struct NotTodayCase {
    const char* name;
    // The day of the month the popup was refused on and the game clock's date now.
    int refusedOn;
    int month;
    int day;
    bool shown;
};

// Pairs the offer fixture with clock dates; each case sets its own date over the one from the
// constructor.
class StoreAdvertTest : public LobbyOfferTest, public ::testing::WithParamInterface<NotTodayCase> {};

TEST_P(StoreAdvertTest, TheDailyAdvertIsRefusedByTheDayOfTheMonth) {
    const NotTodayCase& c = GetParam();
    SetGameClock(At(c.month, c.day, 9));
    // Only the day of the month is stored, with 0 in the table meaning no refusal. A 5 stored in
    // March therefore also blocks the fifth of April, while on the sixth of March 5 differs from 6
    // and the advert shows.
    if (c.refusedOn) Stored().SetInt("StoreADTime", c.refusedOn);
    screen->ProcessStoreADOnLobby();
    // Started on the client object, as the screen's own object is inactive in this fixture.
    control->StartCoroutine(screen->ShowStoreAD());
    EXPECT_EQ(Shown<Game::StoreADUIControl>() != nullptr, c.shown);
    // Set in every case, also when the advert was refused: the lobby counts it as handled either
    // way.
    EXPECT_TRUE(bar->dontShowAD);
}

INSTANTIATE_TEST_SUITE_P(, StoreAdvertTest,
                         ::testing::Values(NotTodayCase{"NeverRefused", 0, 3, 5, true},
                                           NotTodayCase{"RefusedTheFifthAndItIsTheFifthNextMonth", 5, 4, 5, false},
                                           NotTodayCase{"RefusedTheFifthAndItIsTheSixth", 5, 3, 6, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LobbyOfferTest, ATutorialDefersTheDailyAdvertToTheBarWhichShowsItOnceTheTutorialEnds) {
    StartTutorial(true);
    screen->ProcessStoreADOnLobby();
    EXPECT_TRUE(bar->needShowAD);
    // Thirty frames give the bar ample chance to show the advert too early, which makes the check
    // below meaningful.
    Step(30);
    EXPECT_FALSE(Shown<Game::StoreADUIControl>());
    StartTutorial(false);
    // No further request is made; the frames run inside Shown are enough for the bar to act on
    // needShowAD.
    auto* popup = Shown<Game::StoreADUIControl>();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(bar->needShowAD);
    EXPECT_TRUE(bar->dontShowAD);
    // Handled for this lobby: another request shows nothing.
    popup->Hide();
    screen->ProcessStoreADOnLobby();
    EXPECT_FALSE(Shown<Game::StoreADUIControl>());
}

TEST_F(LobbyOfferTest, EachPopupClosedWithItsNotTodayToggleStoresItsDay) {
    // On the seventeenth the two ways of storing a refusal are easy to tell apart: the store
    // advert keeps 17, the others keep the running day number.
    SetGameClock(At(3, 17, 9));
    const int dayNumber = static_cast<int>(Game::TimeHelper::GetDays(Game::TimeHelper::NowTime()));
    Game::StoreADUIControl::ShowPanel();
    auto* advert = Shown<Game::StoreADUIControl>();
    ASSERT_TRUE(advert && advert->NotTodayToggle);
    // The toggle must be set before OnClose, which is where its state is turned into a stored day.
    advert->NotTodayToggle->SetIsOn(true);
    advert->OnClose();
    EXPECT_EQ(Stored().GetInt("StoreADTime", 0), 17);
    bool closed = false;
    // The callback is expected to have run by the time the panel is closed.
    Game::AnnounceUIPanel::ShowPanel([&closed] { closed = true; });
    auto* announce = Shown<Game::AnnounceUIPanel>();
    ASSERT_TRUE(announce && announce->NotTodayToggle);
    announce->NotTodayToggle->SetIsOn(true);
    announce->OnClose();
    EXPECT_EQ(Stored().GetInt("AnnonuceDays", 0), dayNumber);
    EXPECT_TRUE(closed);
    // The popup shows the product kept for the process (this fixture has no server to ask).
    Game::CompanyProductUIControl::CompanyProductData = std::make_shared<Game::CompanyProductData>();
    Game::CompanyProductUIControl::ShowPanel(nullptr);
    auto* company = Shown<Game::CompanyProductUIControl>();
    ASSERT_TRUE(company);
    company->OnClose();
    EXPECT_FALSE(Stored().HasKey("CompanyProductDays")) << "closed without the toggle";
    control->IsEnterLobbyByLogin = true;
    screen->CompanyProductUI();
    company = Shown<Game::CompanyProductUIControl>();
    ASSERT_TRUE(company && company->NotTodayToggle);
    company->NotTodayToggle->SetIsOn(true);
    company->OnClose();
    EXPECT_EQ(Stored().GetInt("CompanyProductDays", 0), dayNumber);
    screen->CompanyProductUI();
    EXPECT_FALSE(Shown<Game::CompanyProductUIControl>()) << "refused today";
    // The product data is static, so it is dropped here to keep it from reaching later tests in
    // the same process.
    Game::CompanyProductUIControl::CompanyProductData.reset();
}

// ---- against the development server's gift store ----

// The gift store switched on for the known account (its own switches leave it off). Every advert is reported twice:
// by the panel as it shows it and by the lobby that asked for it.
class LobbyGiftStoreTest : public gc_test::LobbyTest {
protected:
    bool EnterWithGiftStore() {
        // The switches must be in place before the lobby is entered, because the bar's first check
        // follows the entry.
        Account().AccountData->VersionControlInfo = gc_test::Switches({137});
        return EnterLobby();
    }
    // For reports whose order among themselves is not fixed, as panel and lobby each send their
    // own.
    static std::vector<std::string> Sorted(std::vector<std::string> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Lists every report received so far, oldest first, so the tests wait for running totals: 2
    // after the first advert, 4 after the second. A request without an id adds a blank entry.
    std::vector<std::string> Reported() const {
        std::vector<std::string> ids;
        for (const auto& request : Received(CustomStoreManager::ShowProductADRoute))
            ids.push_back(request.value("StoreID", ""));
        return ids;
    }
    static CustomStoreManager& Store() { return *Account().CustomStoreManager; }
    // Looks at the present state without running a frame; the caller has to step first.
    static Game::CustomStoreADUIControl* AdvertPanel() {
        auto* panel = eng::Engine::Current().FindObjectOfType<Game::CustomStoreADUIControl>();
        return panel && panel->gameObject().activeInHierarchy() ? panel : nullptr;
    }
};

TEST_F(LobbyGiftStoreTest, TheDemoStoresAdvertsShowByTriggerAndAShownAdvertRests) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithGiftStore());
    // The bar's first check: the login product leaves its mark, the one to show at once shows and is reported.
    ASSERT_TRUE(StepUntilReal([this] { return Reported().size() == 2u; }, 10));
    // The wait above ends as soon as the second report arrives. Running on a little would bring in
    // any surplus one before the exact comparison.
    StepFor(0.2);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"GIFT_NOW_1", "GIFT_NOW_1"}));
    EXPECT_EQ(eng::StoredSettings::Instance().GetInt("CustomStoreAD_GIFT_LOGIN_1", 0), 1);
    ASSERT_TRUE(AdvertPanel());
    EXPECT_EQ(AdvertPanel()->ProductList, std::vector<std::string>{"GIFT_NOW_1"});
    AdvertPanel()->Hide();
    // The limited offer runs.
    EXPECT_TRUE(StepUntilReal([] { return Home()->LimitProductButton->activeSelf(); }, 5));
    // Home shows the lobby's product; the one shown before rests and is not filed again.
    Game::LobbyToolBar::Live()->OnHome();
    ASSERT_TRUE(StepUntilReal([this] { return Reported().size() == 4u; }, 10));
    StepFor(0.3);
    EXPECT_EQ(Reported(), (std::vector<std::string>{"GIFT_NOW_1", "GIFT_NOW_1", "GIFT_LOBBY_1", "GIFT_LOBBY_1"}));
    ASSERT_TRUE(AdvertPanel());
    EXPECT_EQ(AdvertPanel()->ProductList, std::vector<std::string>{"GIFT_LOBBY_1"});
    EXPECT_EQ(Store().TriggerProductMap.count(Trigger::Lobby), 0u);
}

TEST_F(LobbyGiftStoreTest, ARightNowTriggerOfTwoGroupsOpensAPanelPerGroupTheSecondOnTopAndReportsEach) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterWithGiftStore());
    ASSERT_TRUE(StepUntilReal([this] { return Reported().size() == 2u; }, 10));
    StepFor(0.2);
    AdvertPanel()->OnClose();
    // Lets the closed panel go, as the test later counts exactly two.
    Step(2);
    // The limited offer's group "10" comes first in the catalogue, the login product's group "1" second; an id
    // listed twice shows once.
    Store().TriggerProductMap[Trigger::RightNow] = {"GIFT_LOGIN_1", "GIFT_LIMIT_1", "GIFT_LOGIN_1"};
    // The panels report each product shown once; the lobby reports the ids as filed.
    ASSERT_TRUE(StepUntilReal([this] { return Reported().size() == 7u; }, 10));
    StepFor(0.3);
    const auto reported = Reported();
    // The first two reports belong to the entry and are skipped. The five left are one from each
    // panel, GIFT_LIMIT_1 and GIFT_LOGIN_1, plus the three ids as filed, which makes two of the
    // former and three of the latter.
    EXPECT_EQ(
        Sorted({reported.begin() + 2, reported.end()}),
        (std::vector<std::string>{"GIFT_LIMIT_1", "GIFT_LIMIT_1", "GIFT_LOGIN_1", "GIFT_LOGIN_1", "GIFT_LOGIN_1"}));
    const auto panels = eng::Engine::Current().FindObjectsOfType<Game::CustomStoreADUIControl>();
    ASSERT_EQ(panels.size(), 2u);
    // The order of the search result is not relied on; the panels are told apart by their first
    // product.
    Game::CustomStoreADUIControl* limited = panels[0]->ProductList.front() == "GIFT_LIMIT_1" ? panels[0] : panels[1];
    Game::CustomStoreADUIControl* packs = limited == panels[0] ? panels[1] : panels[0];
    EXPECT_EQ(limited->ProductList, std::vector<std::string>{"GIFT_LIMIT_1"});
    EXPECT_EQ(packs->ProductList, std::vector<std::string>{"GIFT_LOGIN_1"});
    // Among siblings the higher index is drawn later and so lies in front.
    EXPECT_GT(packs->gameObject().SiblingIndex(), limited->gameObject().SiblingIndex()) << "second on top";
    EXPECT_EQ(packs->GroupName->text, "Packs");
    EXPECT_TRUE(Home()->LimitProductButton->activeSelf());
    EXPECT_EQ(Store().TriggerProductMap.count(Trigger::RightNow), 0u);
    // A cell of the panel opens the buy dialog.
    StepFor(0.2);
    // A single cell, although the id was filed twice.
    ASSERT_EQ(packs->LoopScrollRect->ActiveCells().size(), 1u);
    auto* cell = packs->LoopScrollRect->ActiveCells().front()->GetComponent<Game::CustomStoreProductObject>();
    ASSERT_TRUE(cell && cell->Product());
    EXPECT_EQ(cell->Product()->StoreID(), "GIFT_LOGIN_1");
    cell->OnClick();
    ASSERT_TRUE(StepUntilReal([] { return Game::CustomStoreBuyUIControl::IsShow(); }, 10));
}

TEST_F(LobbyGiftStoreTest, AtTheNextLoginTheMarkedLoginAdvertShowsBeforeTheBarsFirstAdverts) {
    ASSERT_TRUE(loggedIn);
    // Stands in for an earlier session that left the mark; it must be set before entering, when
    // the marks are read.
    eng::StoredSettings::Instance().SetInt("CustomStoreAD_GIFT_LOGIN_1", 1);
    Game::GameControl::Existing()->IsEnterLobbyByLogin = true;
    ASSERT_TRUE(EnterWithGiftStore());
    ASSERT_TRUE(StepUntilReal([this] { return Reported().size() == 4u; }, 10));
    StepFor(0.3);
    const auto reported = Reported();
    // Sorting is done within each pair only, so the order between the pairs is still tested: both
    // login reports must come before both of the bar's.
    EXPECT_EQ(Sorted({reported.begin(), reported.begin() + 2}),
              (std::vector<std::string>{"GIFT_LOGIN_1", "GIFT_LOGIN_1"}));
    EXPECT_EQ(Sorted({reported.begin() + 2, reported.end()}), (std::vector<std::string>{"GIFT_NOW_1", "GIFT_NOW_1"}));
    EXPECT_FALSE(Game::GameControl::Existing()->IsEnterLobbyByLogin) << "the entry ends the login's first lobby";
}

// Where the adverts show nothing and report nothing, and the limited panel, which skips both tests.
struct AdvertGateCase {
    // Names the case in the test output.
    const char* name;
    bool switchOn;
    bool tutorialUp;
};

// Runs on the server fixture, so each case logs in and enters the lobby for itself.
class AdvertGateTest : public LobbyGiftStoreTest, public ::testing::WithParamInterface<AdvertGateCase> {};

TEST_P(AdvertGateTest, AnAdvertNeedsTheSwitchAndNoTutorialWhileTheLimitedPanelNeedsNeither) {
    const AdvertGateCase& c = GetParam();
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    bool answered = false;
    // Asks for the store data directly, as the account's own switches leave the gift store off.
    // With the catalogue loaded, a panel that stays away is due to the gate under test and not to
    // missing data.
    Store().QueryShowData(true, [&](std::shared_ptr<Game::NetCustomStore>) { answered = true; });
    ASSERT_TRUE(StepUntilReal([&] { return answered; }, 10));
    StepFor(0.3);
    for (auto* panel : eng::Engine::Current().FindObjectsOfType<Game::CustomStoreADUIControl>())
        panel->OnClose();
    // Set only after the entry and the query, so that both cases reach this point in the same way.
    Account().AccountData->VersionControlInfo =
        gc_test::Switches(c.switchOn ? std::vector<int>{137} : std::vector<int>{});
    // Here the tutorial is a live panel on the main canvas, not a teaching ID as in the miniature
    // lobby.
    if (c.tutorialUp)
        eng::ui::CreateUIObject("Teaching", &Game::CanvasControl::Instance()->gameObject())
            ->AddComponent<Game::TeachingUIPanel>();
    Step(2);
    // Counted after everything has settled, so that reports from the entry do not disturb the
    // comparisons below.
    const std::size_t before = Reported().size();
    Game::CustomStoreADUIControl::ShowPanel({"GIFT_LOGIN_1"});
    // Nothing can be waited for when nothing should happen, so a fixed half second is given
    // instead.
    StepFor(0.5);
    EXPECT_FALSE(AdvertPanel());
    EXPECT_EQ(Reported().size(), before) << "nothing shown, nothing reported";
    // Its group carries a picture and a path: the picture wins.
    for (const auto& group : Store().GetCustomStoreData()->GroupList)
        if (group->GroupID == "1") {
            group->BGBase64 =
                "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==";
            group->BG = "Textures/NoSuchBackground";
        }
    // Same product and same closed gate as the refused call above; only the way of opening
    // differs.
    Game::CustomStoreADUIControl::ShowLimitPanel({"GIFT_LOGIN_1"});
    ASSERT_TRUE(StepUntilReal([] { return AdvertPanel() != nullptr; }, 10));
    EXPECT_TRUE(AdvertPanel()->IsLimit);
    EXPECT_EQ(AdvertPanel()->ProductList, std::vector<std::string>{"GIFT_LOGIN_1"});
    EXPECT_TRUE(AdvertPanel()->BG->gameObject().activeSelf());
    // A texture is present although the group also names a path, so the embedded picture was the
    // one used.
    EXPECT_NE(AdvertPanel()->BG->texture, nullptr);
    StepFor(0.3);
    EXPECT_EQ(Reported().size(), before) << "the limited panel reports nothing";
}

// Each case closes one gate and leaves the other open, so either one alone must be enough to stop
// the advert.
INSTANTIATE_TEST_SUITE_P(, AdvertGateTest,
                         ::testing::Values(AdvertGateCase{"SwitchedOff", false, false},
                                           AdvertGateCase{"TutorialUp", true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
