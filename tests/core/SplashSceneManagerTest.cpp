/*
 * Runs a splash controller frame by frame and checks which page is visible, when it advances and
 * when the next scene loads. Make builds the controller with its pages, StepUntil waits out the
 * pre-login step, and the tests then read Shown, PageIndex and NextLoaded between steps. The
 * fixture keeps references to the pages, so their visibility can still be read after the scene
 * change. StepUntil takes a step limit, so a controller that gets stuck fails the test instead of
 * hanging it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/client/SplashSceneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/ServicesOverride.h"
#include "engine/input/Input.h"
#include "engine/storage/StoredSettings.h"
#include "support/EngineTest.h"

namespace {

using Game::SplashSceneManager;

// A splash controller over three pages with the given times and disabled marks, leading to the scene "Next".
// On the desktop the pre-login step passes at once (no Java, so no permission to ask for).
class SplashSceneManagerTest : public gc_test::EngineTest {
protected:
    SplashSceneManagerTest() {
        // The controller changes scene by name, so "Next" has to be registered; this loader builds
        // nothing and reports success.
        engine->RegisterScene("Next", [](const std::string&) { return true; });
    }

    SplashSceneManager* Make(std::vector<float> times, std::vector<std::uint8_t> disabled, bool inactiveLast) {
        auto* root = eng::GameObject::Create("Splash");
        engine->MakePersistent(root);
        // The root stays inactive while the fields are filled in, so the controller has its
        // complete lists when it is activated below.
        root->SetActive(false);
        auto* manager = root->AddComponent<SplashSceneManager>();
        for (int i = 0; i < 3; ++i) {
            auto* page = eng::GameObject::Create("Page" + std::to_string(i));
            engine->MakePersistent(page); // kept through the scene change, to be looked at afterwards
            pages.emplace_back(page);
            manager->splashList.emplace_back(page);
        }
        manager->splashTimeList = std::move(times);
        manager->splashDisabledList = std::move(disabled);
        manager->isInactiveLastSplash = inactiveLast;
        manager->nextSceneName = "Next";
        root->SetActive(true);
        return manager;
    }
    // A page whose reference has gone null counts as not shown, so the result keeps one entry per
    // page.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (auto& page : pages)
            shown.push_back(page && page->activeSelf());
        return shown;
    }
    bool NextLoaded() { return engine->ActiveSceneName() == "Next"; }

    eng::StoredSettings::Scope stored;
    eng::device::ServicesOverride services;
    std::vector<eng::Ref<eng::GameObject>> pages;
};

TEST_F(SplashSceneManagerTest, ShowsTheFirstEnabledPageAloneAndAdvancesWhenItsTimeRunsOut) {
    SplashSceneManager* manager = Make({0.5f, 1.0f, 1.0f}, {1, 0, 0}, false);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false})); // hidden until the pre-login step is done
    ASSERT_TRUE(StepUntil([&] { return manager->SDKInit; }, 10));
    EXPECT_EQ(manager->PageIndex, 1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
    Step(45); // 0.75 s: still on the second page
    EXPECT_EQ(manager->PageIndex, 1);
    // 65 steps of 1/60 s make about 1.08 s, just past the 1.0 s of page 1 and well before page 2
    // runs out.
    Step(20);
    EXPECT_EQ(manager->PageIndex, 2);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
}

// What the last page does while the next scene loads.
class SplashLastPageTest : public SplashSceneManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SplashLastPageTest, TheLastPageStaysVisibleUnlessAskedToHide) {
    const bool inactiveLast = GetParam();
    // Only page 2 is enabled, and its 0.1 s is about 6 steps, well within the 20 allowed for the
    // load.
    SplashSceneManager* manager = Make({0, 0, 0.1f}, {1, 1, 0}, inactiveLast);
    ASSERT_TRUE(StepUntil([&] { return manager->PageIndex == 2; }, 10));
    ASSERT_TRUE(StepUntil([&] { return NextLoaded(); }, 20));
    EXPECT_EQ(pages[2]->activeSelf(), !inactiveLast);
}

INSTANTIATE_TEST_SUITE_P(, SplashLastPageTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Hidden" : "KeptVisible"; });

TEST_F(SplashSceneManagerTest, ATouchOnTheFirstPageLoadsTheNextSceneAtOnce) {
    // An empty disabled list leaves the pages enabled. Ten seconds is 600 steps, more than this
    // test runs, so only the touch can end the page.
    SplashSceneManager* manager = Make({10, 10, 10}, {}, false);
    ASSERT_TRUE(StepUntil([&] { return manager->PageIndex == 0; }, 10));
    eng::Input::Get().TouchBegin(1, {10, 10});
    Step();
    EXPECT_EQ(manager->PageIndex, -1);
    EXPECT_TRUE(StepUntil([&] { return NextLoaded(); }, 10));
}

TEST_F(SplashSceneManagerTest, WithEveryPageDisabledTheNextSceneLoadsWithoutAPage) {
    SplashSceneManager* manager = Make({1, 1, 1}, {1, 1, 1}, false);
    ASSERT_TRUE(StepUntil([&] { return manager->SDKInit; }, 10));
    // With no page to show, the index is already -1 when the pre-login step ends, the same value a
    // touch leaves behind.
    EXPECT_EQ(manager->PageIndex, -1);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(StepUntil([&] { return NextLoaded(); }, 10));
}

} // namespace
