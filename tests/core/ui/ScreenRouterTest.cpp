#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ClientServices.h"
#include "core/ui/ScreenRouter.h"
#include "engine/base/Log.h"

namespace screen_router_test {

using Game::ScreenKey;
using Game::ScreenRouter;

struct PickArgs {
    std::string title;
    int count = 0;
    std::function<void(int)> onPick;
};
struct OtherArgs {
    std::string title;
};

constexpr ScreenKey<PickArgs> Pick{"test.Pick"};
// The same name with another record: what a stale or mistyped key of a caller looks like.
constexpr ScreenKey<OtherArgs> PickMistyped{"test.Pick"};
constexpr ScreenKey<Game::NoScreenArgs> Plain{"test.Plain"};
constexpr ScreenKey<PickArgs> Nobody{"test.Nobody"};

// The screen gets the caller's values, and the caller's callback reaches the caller when the screen calls it.
TEST(ScreenRouterTest, ARegisteredScreenGetsTheRecordAndCallsTheCallerBack) {
    ScreenRouter router;
    std::vector<std::string> opened;
    router.Register(Pick, [&](const PickArgs& args) {
        opened.push_back(args.title + ":" + std::to_string(args.count));
        args.onPick(args.count * 2);
    });
    int picked = -1;
    EXPECT_TRUE(router.Open(Pick, {.title = "gems", .count = 3, .onPick = [&](int n) { picked = n; }}));
    EXPECT_EQ(opened, std::vector<std::string>{"gems:3"});
    EXPECT_EQ(picked, 6);

    int plain = 0;
    router.Register(Plain, [&](const Game::NoScreenArgs&) { ++plain; });
    EXPECT_TRUE(router.Open(Plain));
    EXPECT_EQ(plain, 1);
}

// A key nobody registered does nothing and logs one error naming it, however often it is opened; once its folder
// registers it, it opens.
TEST(ScreenRouterTest, AnUnregisteredScreenLogsOnceAndDoesNothing) {
    ScreenRouter router;
    eng::log::Capture log;
    bool called = false;
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(router.Open(Nobody, {.title = "x", .count = 1, .onPick = [&](int) { called = true; }}));
    EXPECT_FALSE(called);
    EXPECT_EQ(log.Count(eng::log::Level::Error), 1u);
    EXPECT_TRUE(log.HasError("test.Nobody"));
    EXPECT_FALSE(router.Registered("test.Nobody"));

    int opened = 0;
    router.Register(Nobody, [&](const PickArgs&) { ++opened; });
    EXPECT_TRUE(router.Open(Nobody, {}));
    EXPECT_EQ(opened, 1);
}

// A record of another type under a registered name never reaches the screen's function: the open is refused
// with an error naming both records, each time.
TEST(ScreenRouterTest, ARecordOfAnotherTypeIsRefusedWithBothTypesNamed) {
    ScreenRouter router;
    int opened = 0;
    router.Register(Pick, [&](const PickArgs&) { ++opened; });
    eng::log::Capture log;
    EXPECT_FALSE(router.Open(PickMistyped, {.title = "gems"}));
    EXPECT_FALSE(router.Open(PickMistyped, {.title = "gems"}));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(log.Count(eng::log::Level::Error), 2u);
    EXPECT_TRUE(log.HasError("PickArgs"));
    EXPECT_TRUE(log.HasError("OtherArgs"));
    EXPECT_TRUE(log.HasError("test.Pick"));
    EXPECT_TRUE(router.Open(Pick, {}));
    EXPECT_EQ(opened, 1);
}

// A screen's function may open further screens and register new ones while it runs (a screen that opens a popup
// at once, a folder's lazy registration); a second registration of a name replaces the first.
TEST(ScreenRouterTest, AScreenMayOpenAndRegisterWhileItOpensAndALaterRegistrationWins) {
    ScreenRouter router;
    std::vector<std::string> order;
    router.Register(Plain, [&](const Game::NoScreenArgs&) { order.push_back("plain"); });
    router.Register(Pick, [&](const PickArgs& args) {
        order.push_back("pick " + args.title);
        // Enough new names that the table grows while this function runs.
        for (int i = 0; i < 64; ++i) {
            const std::string name = "test.Late" + args.title + std::to_string(i);
            router.Register(ScreenKey<Game::NoScreenArgs>{name}, [](const Game::NoScreenArgs&) {});
        }
        router.Open(Plain);
        order.push_back("pick end " + args.title);
    });
    EXPECT_TRUE(router.Open(Pick, {.title = "a"}));
    EXPECT_EQ(order, (std::vector<std::string>{"pick a", "plain", "pick end a"}));

    router.Register(Plain, [&](const Game::NoScreenArgs&) { order.push_back("plain again"); });
    EXPECT_TRUE(router.Open(Plain));
    EXPECT_EQ(order.back(), "plain again");
}

// Core's install sets the router first; installing again keeps it and what the folders registered on it. Each
// set of services has its own router.
TEST(ScreenRouterTest, TheRouterIsTheSetsOwnAndSurvivesASecondInstall) {
    Game::ClientServices first;
    ScreenRouter::Install(first);
    int opened = 0;
    first.Get<ScreenRouter>().Register(Plain, [&](const Game::NoScreenArgs&) { ++opened; });
    ScreenRouter::Install(first);
    EXPECT_TRUE(first.Get<ScreenRouter>().Open(Plain));
    EXPECT_EQ(opened, 1);

    Game::ClientServices second;
    ScreenRouter::Install(second);
    eng::log::Capture log;
    EXPECT_FALSE(second.Get<ScreenRouter>().Open(Plain));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(log.HasError("test.Plain"));
}

} // namespace screen_router_test
