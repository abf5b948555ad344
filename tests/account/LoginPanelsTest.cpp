/*
 * Opens the terms, legal, consent and customer-service panels and checks what they show, store and
 * open. Nothing leaves the process: the fake application records quit requests and opened
 * addresses, and each web view the panels ask for is kept in a list, so its address, visibility
 * and destruction can be read later. Stored settings decide several results, such as whether terms
 * can still be refused, so tests write them before the call that reads them. Text and message
 * boxes need frames to arrive, which is why the tests step the engine between an action and its
 * check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/model/AccountManager.h"
#include "account/ui/ContractUIControl.h"
#include "account/ui/JapLawsPanel.h"
#include "account/ui/PendrixContractPanel.h"
#include "account/ui/PendrixCustomServicePanel.h"
#include "content/Languages.h"
#include "core/client/CoreRegistration.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/device/DesktopWebView.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/ServicesOverride.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIObjects.h"
#include "support/ScreenDriver.h"
#include "support/client/FakeConfirm.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::ContractUIControl;
using Game::JapLawsPanel;
using Game::PendrixContractPanel;

// The terms and legal panels from their templates under a main canvas, with in-memory stored settings, a
// recording application and a web-view factory that keeps every view it made.
class LoginPanelsTest : public gc_test::ScreenTest {
protected:
    LoginPanelsTest() {
        // The panels are built from templates, which can only create component types that have
        // been registered, so this comes before any panel is opened.
        auto& registry = eng::ComponentRegistry::Instance();
        registry.Register<ContractUIControl>();
        registry.Register<JapLawsPanel>();
        registry.Register<PendrixContractPanel>();
        registry.Register<Game::PendrixCustomServicePanel>();
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetApplication(application);
        // The factory captures the fixture and adds to views, so it may only be called while the
        // fixture is alive.
        services.services().SetWebViewFactory([this] {
            auto view = std::make_shared<eng::device::DesktopWebView>();
            views.push_back(view);
            return view;
        });
    }
    ~LoginPanelsTest() override {
        // The engine belongs to the base class and would otherwise be destroyed after the members
        // declared here. Releasing it first lets the panels go while the overrides, the
        // application and the views still exist.
        engine.reset();
        // A static value that would carry over into other tests; the service-panel test depends on
        // it being empty at the start.
        Game::AccountManager::CustomerServiceURL.clear();
    }

    // Returns null when the panel did not open, so callers check it first. The text arrives some
    // frames after the panel, hence the wait of at most 100 steps.
    ContractUIControl* OpenTerms() {
        ContractUIControl::ShowPanel();
        ContractUIControl* panel = OpenedPanel<ContractUIControl>();
        if (panel) StepUntil([&] { return !panel->ContractText->text.empty(); }, 100);
        return panel;
    }
    // Null until a panel has asked for a view.
    std::shared_ptr<eng::device::DesktopWebView> LastView() const { return views.empty() ? nullptr : views.back(); }

    eng::StoredSettings::Scope stored;
    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeApplication> application;
    // Shared ownership keeps a view readable after its panel has destroyed it.
    std::vector<std::shared_ptr<eng::device::DesktopWebView>> views;
};

TEST_F(LoginPanelsTest, TermsPagesCycleForwardAndBackAcrossTheEnds) {
    ContractUIControl* terms = OpenTerms();
    ASSERT_NE(terms, nullptr);
    EXPECT_EQ(terms->ContractIndex, 1);
    EXPECT_NE(terms->ContractText->text.find("(1/3)"), std::string::npos);
    gc_test::ScreenDriver screen(*engine);
    // Going back from page 1 wraps to page 3, and going forward from 3 wraps to 1.
    terms->OnLeft();
    // Waits for the page mark in the text. A timeout is not reported here; the checks below then
    // fail.
    StepUntil([&] { return terms->ContractText->text.find("(3/3)") != std::string::npos; }, 100);
    EXPECT_EQ(terms->ContractIndex, 3);
    EXPECT_NE(terms->ContractText->text.find("(3/3)"), std::string::npos);
    ASSERT_TRUE(screen.Press(*terms->RightButton));
    StepUntil([&] { return terms->ContractText->text.find("(1/3)") != std::string::npos; }, 100);
    EXPECT_EQ(terms->ContractIndex, 1);
    EXPECT_NE(terms->ContractText->text.find("(1/3)"), std::string::npos);
}

TEST_F(LoginPanelsTest, AgreeingStoresTheAnswerAndRefusingQuits) {
    ContractUIControl* terms = OpenTerms();
    ASSERT_NE(terms, nullptr);
    // NoButton and NOButton are separate members that differ only in case: the first is the object
    // whose active state is checked, the second the button that is pressed.
    EXPECT_TRUE(terms->NoButton->activeSelf());
    EXPECT_TRUE(terms->NormalContarctBtn->activeSelf());
    EXPECT_FALSE(terms->JapSpecialBtn->activeSelf());
    gc_test::ScreenDriver screen(*engine);
    // Refusing comes first because the fake application only records the request. The panel stays
    // open, so agreeing can be tested on the same one.
    ASSERT_TRUE(screen.Press(*terms->NOButton));
    EXPECT_TRUE(application->QuitRequested());
    EXPECT_FALSE(ContractUIControl::IsConfirmed());
    ASSERT_TRUE(screen.Press(*terms->OKButton));
    EXPECT_TRUE(ContractUIControl::IsConfirmed());
    EXPECT_FALSE(terms->gameObject().activeSelf());
}

TEST_F(LoginPanelsTest, TheRefuseButtonIsAbsentOnceTheTermsWereAccepted) {
    // Stored before the panel opens, because the refuse button is shown or hidden according to
    // this value.
    eng::StoredSettings::Instance().SetInt(ContractUIControl::Key, 1);
    ContractUIControl* terms = OpenTerms();
    ASSERT_NE(terms, nullptr);
    EXPECT_FALSE(terms->NoButton->activeSelf());
}

struct TextPathCase {
    Game::Languages language;
    int page;
    const char* path;
};
// Works out a path from a language and a page through a static function, so it needs neither the
// engine nor the panel fixture.
class ContractTextPathTest : public ::testing::TestWithParam<TextPathCase> {};

TEST_P(ContractTextPathTest, ALanguageWithoutItsOwnTermsReadsTheEnglishText) {
    const auto& c = GetParam();
    EXPECT_EQ(ContractUIControl::ContractTextPath(Game::LanguageInfo::Number(c.language), c.page), c.path);
}

// Four languages have terms of their own. Japanese has none, so its page 1 maps to Contract_ENG1:
// the language falls back while the page number is kept.
INSTANTIATE_TEST_SUITE_P(Languages, ContractTextPathTest,
                         ::testing::Values(TextPathCase{Game::Languages::CHT, 1, "StaticData/Text/Contract_CHT1"},
                                           TextPathCase{Game::Languages::CHS, 3, "StaticData/Text/Contract_CHS3"},
                                           TextPathCase{Game::Languages::RUS, 2, "StaticData/Text/Contract_RUS2"},
                                           TextPathCase{Game::Languages::ENG, 2, "StaticData/Text/Contract_ENG2"},
                                           TextPathCase{Game::Languages::JPN, 1, "StaticData/Text/Contract_ENG1"}));

TEST_F(LoginPanelsTest, AnotherLegalPageReplacesTheWebViewAndShowsOnlyItsCover) {
    bool closed = false;
    JapLawsPanel::ShowPanel(4, [&] { closed = true; });
    JapLawsPanel* laws = OpenedPanel<JapLawsPanel>();
    ASSERT_NE(laws, nullptr);
    ASSERT_EQ(views.size(), 1u);
    // Kept so that this view can still be examined after the next page has replaced it.
    const auto fourth = LastView();
    EXPECT_EQ(fourth->url(), laws->web4);
    EXPECT_TRUE(fourth->visible());
    EXPECT_EQ(fourth->margins(), (eng::device::Margins{128, 100, 128, 0}));
    EXPECT_TRUE(laws->Web4BlockBtn->activeSelf());

    // A page change makes a new view and destroys the old one, so two have been made in total but
    // only one is live.
    laws->OnSetWebNumber(2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_TRUE(fourth->destroyed());
    EXPECT_EQ(LastView()->url(), laws->web2);
    EXPECT_EQ(laws->Title->text, "隱私權政策");
    EXPECT_EQ(laws->LoadText->text, "WebView Loading... Please Wait\n" + laws->web2);
    // The cover of the page on show is the only active one; the other three, including the one
    // from page 4, must be off.
    EXPECT_TRUE(laws->Web2BlockBtn->activeSelf());
    EXPECT_FALSE(laws->Web1BlockBtn->activeSelf());
    EXPECT_FALSE(laws->Web3BlockBtn->activeSelf());
    EXPECT_FALSE(laws->Web4BlockBtn->activeSelf());

    laws->OnSetWebNumber(5); // no such page: nothing changes
    EXPECT_EQ(views.size(), 2u);
    EXPECT_EQ(laws->URL, laws->web2);

    // Closing has three effects: the view is destroyed, the caller's callback runs and the panel
    // is hidden.
    laws->OnClose();
    EXPECT_TRUE(LastView()->destroyed());
    EXPECT_TRUE(closed);
    EXPECT_FALSE(laws->gameObject().activeSelf());
}

TEST_F(LoginPanelsTest, TheConsentDateIsTodayUntilOneIsStored) {
    // 20:00 UTC on March 6 is 04:00 on March 7 in local time, so a date taken from UTC would be a
    // day behind. Month and day are written without leading zeros.
    engine->manualClock()->SetUtcNow(*eng::DateTime::FromYMDHMS(2024, 3, 6, 20, 0, 0, 0, eng::DateTime::Kind::Utc));
    EXPECT_EQ(PendrixContractPanel::SaveDateString(), "2024/3/7"); // local time is eight hours ahead
    eng::StoredSettings::Instance().SetString(PendrixContractPanel::ContractTimeKey, "2023/12/1");
    // The stored text comes back as it was saved and takes the place of the current date.
    EXPECT_EQ(PendrixContractPanel::SaveDateString(), "2023/12/1");
}

TEST_F(LoginPanelsTest, ConsentNeedsBothTogglesAndAWarningReopensThePages) {
    // Set in advance so that the warning raised further down is answered and closes without a
    // press.
    gc_test::Answer(Game::MessageBoxControl::PanelName, "yes");
    // A list instead of a flag, so that a second call of the callback would show up.
    std::vector<bool> answers;
    PendrixContractPanel::ShowPanel([&](bool given) { answers.push_back(given); });
    PendrixContractPanel* consent = OpenedPanel<PendrixContractPanel>();
    ASSERT_NE(consent, nullptr);
    Step(2);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->url(), consent->PublisherHost + PendrixContractPanel::PrivacyPath);
    EXPECT_EQ(views[1]->url(), consent->PublisherHost + PendrixContractPanel::TermsPath);

    // With one toggle on, confirming brings up the warning, gives no answer and leaves the panel
    // open.
    consent->Toggle1->SetIsOn(true);
    consent->OnConfirm();
    // Gives the warning enough frames to open, take its prepared answer and close before the state
    // is checked.
    Step(5);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(consent->gameObject().activeSelf());
    EXPECT_TRUE(views[0]->visible()); // opened again once the warning closed

    consent->Toggle2->SetIsOn(true);
    EXPECT_NE(consent->TimeTips->text, "");
    consent->OnConfirm();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(consent->gameObject().activeSelf());
    // The date is stored on consent, so SaveDateString() returns it from then on and no longer
    // follows the clock.
    EXPECT_TRUE(eng::StoredSettings::Instance().HasKey(PendrixContractPanel::ContractTimeKey));
    EXPECT_TRUE(views[0]->destroyed());
    EXPECT_TRUE(views[1]->destroyed());
}

TEST_F(LoginPanelsTest, TheServicePanelOpensItsPagesInTheBrowser) {
    Game::PendrixCustomServicePanel::ShowPanel();
    auto* panel = OpenedPanel<Game::PendrixCustomServicePanel>();
    ASSERT_NE(panel, nullptr);
    panel->OnCustomService(); // no customer-service link: nothing opens
    EXPECT_TRUE(application->openedUrls().empty());
    Game::AccountManager::CustomerServiceURL = "https://help.example.com/";
    panel->OnCustomService();
    panel->OnTerms();
    panel->OnPrivacy();
    // The whole list is compared, which fixes the order and shows that the first press, made
    // without a link, added nothing.
    EXPECT_EQ(application->openedUrls(),
              (std::vector<std::string>{"https://help.example.com/",
                                        panel->PublisherHost + Game::PendrixCustomServicePanel::TermsPath,
                                        panel->PublisherHost + Game::PendrixCustomServicePanel::PrivacyPath}));
}

} // namespace
