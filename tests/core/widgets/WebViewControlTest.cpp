/*
 * Checks the web page panel from opening to teardown. The fixture replaces the web view factory
 * with one that records each view it creates, and Show opens the panel and steps frames until it
 * is visible. Tests then read the recorded address, margins and destroyed flag, along with the
 * addresses passed to the system browser. Because the views list shares ownership, a view can
 * still be inspected after its panel has gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WidgetTest.h"
#include "core/CustomSetting.h"
#include "core/client/CoreInstall.h"
#include "core/model/GameControl.h"
#include "core/ui/WebViewControl.h"
#include "core/ui/WebViewObject.h"
#include "engine/device/DesktopWebView.h"
#include "support/client/FakeClientLinks.h"

namespace widget_test {

using Game::WebViewControl;

class WebViewControlTest : public WidgetTest {
protected:
    WebViewControlTest() {
        services.services().SetWebViewFactory([this] {
            auto view = std::make_shared<eng::device::DesktopWebView>();
            views.push_back(view);
            return view;
        });
        auto screen = std::make_shared<gc_test::FakeFirstSeenScreen>();
        // A tenth of 1080 gives the 108 expected as the last margin.
        screen->height = 1080;
        Game::ClientServices::Current().Set<Game::FirstSeenScreen>(screen);
    }

    // The panel may take several frames to load, so this waits up to 20. The result is null if the
    // registered panel is not a WebViewControl.
    WebViewControl* Show(const std::string& url) {
        WebViewControl::ShowPanel(url);
        EXPECT_TRUE(StepUntil([] { return WebViewControl::IsShow(); }, 20));
        return dynamic_cast<WebViewControl*>(main->FindPanel(WebViewControl::Name));
    }

    std::vector<std::shared_ptr<eng::device::DesktopWebView>> views;
};

TEST_F(WebViewControlTest, LoadsTheAddressAboveAStripOfATenthOfTheFirstSeenHeight) {
    WebViewControl* panel = Show("https://example.com/news");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().name(), "UI/WebViewControl");
    EXPECT_EQ(panel->LoadText->text, "WebView Loading... Please Wait\nhttps://example.com/news");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->url(), "https://example.com/news");
    EXPECT_EQ(views[0]->margins(), (eng::device::Margins{0, 0, 0, 108}));
    EXPECT_TRUE(views[0]->visible());
    EXPECT_TRUE(application->openedUrls().empty()); // a phone shows the page itself
}

// Shipped wiring: the first-seen height is the one the client object's local settings recorded, even after the
// screen has changed size.
TEST_F(WebViewControlTest, TheCoreInstallSizesThePageFromTheRecordedFirstScreen) {
    Game::ClientServices fresh;
    // Makes the fresh services current for this test, which leaves out the fake screen set by the
    // fixture. It is declared after fresh so that it ends first.
    Game::ClientServices::Scope scope(fresh);
    Game::InstallCore(fresh);
    Game::GameControl* control = Game::GameControl::Instance();
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->CustomSetting, nullptr);
    // The height of 900 differs from the fake's 1080, so a last margin of 90 can only come from
    // this recorded value.
    control->CustomSetting->OriginalResolution = {1600.0f, 900.0f};
    Show("https://example.com/news");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0]->margins(), (eng::device::Margins{0, 0, 0, 90}));
}

TEST_F(WebViewControlTest, ClosingDestroysThePageAndReopeningLoadsAFreshOne) {
    WebViewControl* panel = Show("https://example.com/a");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->CloseButton->gameObject().GetComponent<eng::ui::Button>()->Press());
    EXPECT_FALSE(WebViewControl::IsShow());
    // Closing must destroy the page itself, not just hide the panel.
    EXPECT_TRUE(views[0]->destroyed());

    panel = Show("https://example.com/b");
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1]->url(), "https://example.com/b");
    EXPECT_FALSE(views[1]->destroyed());
    // Clearing the canvas at a scene change takes the page with the panel.
    main->DestroyAllUI();
    Step();
    EXPECT_TRUE(views[1]->destroyed());
}

TEST_F(WebViewControlTest, RefusesAddressesThatAreNotWebPages) {
    // A script, a local file, an address without a scheme and a custom scheme. The panel still
    // opens for these, but without a page, and the browser list stays empty too.
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "example.com", "game://pay"}) {
        WebViewControl* panel = Show(url);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->WebViewObj) << url;
        // Closed on each round so that the next Show has to open the panel again and cannot pass
        // on the previous one.
        panel->OnClose();
    }
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(application->openedUrls().empty());
    EXPECT_TRUE(log.HasError());
}

TEST_F(WebViewControlTest, OnADesktopTheAddressAlsoGoesToTheSystemBrowser) {
    // Set before Show, because the choice to call the browser as well depends on the platform at
    // opening.
    device->platformKind = eng::device::Platform::Desktop;
    Show("http://example.com/");
    EXPECT_EQ(application->openedUrls(), std::vector<std::string>{"http://example.com/"});
}

TEST_F(WebViewControlTest, HideWhenNeverOpenedLoadsThePanelAndLeavesItHidden) {
    WebViewControl::HidePanel();
    ASSERT_TRUE(StepUntil([this] { return main->ContainPanel(WebViewControl::Name); }, 20));
    // Gives the newly registered panel one more frame, in which it must neither appear nor create
    // a page.
    Step();
    EXPECT_FALSE(WebViewControl::IsShow());
    EXPECT_TRUE(views.empty());
}

} // namespace widget_test
