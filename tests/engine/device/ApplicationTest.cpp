/*
 * Drives the application service through the fixture's Services. The address and quit tests
 * install a FakeApplication, call through the service as a caller would, and read the outcome back
 * from the fake. The pause test keeps the application the fixture supplies and observes it from a
 * component in the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DeviceFixture.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/FakeApplication.h"

using namespace eng;
using namespace eng::device;

namespace {

struct UrlCase {
    const char* url;
    bool opened;
};

class OpenUrlTest : public device_test::DeviceFixture, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(OpenUrlTest, HandsOnlyWebAddressesToTheBrowser) {
    auto app = std::make_shared<FakeApplication>();
    // The test keeps its own pointer to the fake, so it can read what calls made through
    // services() left behind.
    services().SetApplication(app);
    log::Capture capture;

    EXPECT_EQ(services().application().OpenUrl(GetParam().url), GetParam().opened);

    if (GetParam().opened) {
        EXPECT_EQ(app->openedUrls(), std::vector<std::string>{GetParam().url});
    } else {
        EXPECT_TRUE(app->openedUrls().empty());
        EXPECT_TRUE(capture.Contains(log::Level::Warning, "Refused to open"));
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, OpenUrlTest,
                         ::testing::Values(UrlCase{"http://example.com/page?a=1", true},
                                           UrlCase{"https://example.com", true}, UrlCase{"HTTPS://Example.com/x", true},
                                           UrlCase{"ftp://example.com/file", false},
                                           UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                                           UrlCase{"market://details?id=x", false}, UrlCase{"example.com", false},
                                           UrlCase{"http://", false}, UrlCase{"https:///path-without-host", false},
                                           UrlCase{"http://example.com/a b", false},
                                           UrlCase{"http://example.com/\nrm", false}, UrlCase{"", false}));

class ApplicationTest : public device_test::DeviceFixture {};

TEST_F(ApplicationTest, QuitRaisesARequestAndKeepsTheFirstExitCode) {
    auto app = std::make_shared<FakeApplication>();
    services().SetApplication(app);

    EXPECT_FALSE(app->QuitRequested());
    services().application().Quit(3);
    // A second request with another code must neither replace the 3 nor count as a new request.
    services().application().Quit(0);

    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(app->ExitCode(), 3);
    EXPECT_EQ(app->quitRequestCount(), 1);
}

struct PauseRecorder : Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST_F(ApplicationTest, SimulatedPauseReachesComponentsOnlyWhenTheStateChanges) {
    auto* recorder = GameObject::Create("Client")->AddComponent<PauseRecorder>();
    Step();
    Application& app = services().application();

    // Three calls make two changes: the first true pauses, the second finds the state already set
    // and sends nothing, and false resumes. The recorder therefore holds {true, false}.
    app.SimulatePause(true);
    app.SimulatePause(true);
    app.SimulatePause(false);

    EXPECT_EQ(recorder->seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(app.IsPaused());
}

} // namespace
