/*
 * Checks the desktop web view, which records what it is told instead of showing a page. Page
 * messages are simulated with ReceiveMessage and reach the Init callback on the next frame.
 * Destroying a view makes later calls do nothing and drops messages still waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "engine/device/DesktopWebView.h"

using namespace eng;
using namespace eng::device;

namespace {

class WebViewTest : public device_test::DeviceFixture {};

TEST_F(WebViewTest, RecordsAddressMarginsAndVisibilityAndDeliversPageMessagesNextFrame) {
    auto view = std::dynamic_pointer_cast<DesktopWebView>(services().CreateWebView());
    ASSERT_NE(view, nullptr);
    std::vector<std::string> messages;
    view->Init([&](const std::string& m) { messages.push_back(m); });
    view->LoadUrl("https://example.com/terms");
    view->SetMargins({0, 120, 0, 80});
    view->SetVisible(true);

    EXPECT_EQ(view->url(), "https://example.com/terms");
    EXPECT_EQ(view->margins(), (Margins{0, 120, 0, 80}));
    EXPECT_TRUE(view->visible());

    view->ReceiveMessage("agree");
    EXPECT_TRUE(messages.empty());
    Step();
    EXPECT_EQ(messages, std::vector<std::string>{"agree"});
}

TEST_F(WebViewTest, DestroyedViewIgnoresCallsAndDropsMessagesOnTheirWay) {
    auto view = std::make_shared<DesktopWebView>();
    int messages = 0;
    view->Init([&](const std::string&) { ++messages; });
    view->LoadUrl("https://a.example");
    // Queued before Destroy but due after it, so the callback must not run even though the message
    // came first.
    view->ReceiveMessage("late");
    view->Destroy();
    view->LoadUrl("https://b.example");
    view->SetVisible(true);
    Step();
    EXPECT_EQ(messages, 0);
    // The address from before Destroy stays, which shows that the later LoadUrl was ignored.
    EXPECT_EQ(view->url(), "https://a.example");
    EXPECT_FALSE(view->visible());
    EXPECT_TRUE(view->destroyed());
}

TEST_F(WebViewTest, TheFactoryDecidesWhatCreateGives) {
    auto made = std::make_shared<DesktopWebView>();
    // The factory returns one known object, so comparing pointers proves that CreateWebView used
    // it.
    services().SetWebViewFactory([made] { return made; });
    EXPECT_EQ(services().CreateWebView(), made);
}

} // namespace
