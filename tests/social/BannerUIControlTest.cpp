// The lobby's rotating banner, in the lobby entered with the known account of the development server.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/LimitedTimeActivityPanel.h"
#include "challenges/ui/CoGameRoomListPanel.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/GameObject.h"
#include "events/ui/BattlePassUIControl.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneData.h"
#include "shops/ui/NewStoreUIControl.h"
#include "social/BannerManager.h"
#include "social/ui/BannerUIControl.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/LobbyTest.h"

namespace {

using Game::BannerUIControl;

constexpr const char* kBannerPath = "Canvas/LobbyMain/Banner/BannerImage";

// Finds the panel by its static Name on the canvas. A missing canvas, a missing panel and an
// inactive one all give false, so this can be polled at any moment.
template <class T> bool Shown() {
    Game::CanvasControl* canvas = Game::CanvasControl::Instance();
    auto* panel = canvas ? canvas->FindPanel(T::Name) : nullptr;
    return panel && panel->gameObject().activeInHierarchy();
}

// There is no shared SetUp, because the tests differ in what they do between login and EnterLobby:
// some replace the banners there, and one also takes over picture loading.
class BannerTest : public gc_test::LobbyTest {
protected:
    // The account's banners replaced by these (time, picture id, type), before the lobby sets its banner up.
    void UseBanners(const std::vector<std::tuple<int, std::string, int>>& banners) {
        // The login's own banner query has answered first.
        ASSERT_TRUE(StepUntilReal([] { return Game::WWWManager::Instance()->Pending() == 0; }, 30));
        // A new table object replaces the login's, and its rows keep the order of the arguments;
        // the tests rely on that when they treat index 0 as the first banner given.
        auto table = std::make_shared<Game::BannerTable>();
        for (const auto& [seconds, picture, type] : banners) {
            auto banner = std::make_shared<Game::BannerData>();
            banner->CarouselTime = seconds;
            banner->PictureID = picture;
            banner->Type = type;
            table->AllBannerData.push_back(banner);
        }
        Account().BannerManager->BannerTable = table;
    }
    static BannerUIControl* Banner() { return eng::Engine::Current().FindObjectOfType<BannerUIControl>(); }
    // Frames of a tenth of a second until the banner changes; the seconds it stayed (0 when it never changed).
    double SecondsShown() {
        BannerUIControl* banner = Banner();
        // Timing starts at the call, so the result is a banner's full time only when that banner
        // has just come up. On return the next banner is already showing.
        const int start = banner->CurrentIndex;
        // The cap is 200 frames of 0.1 s, or 20 s, well above the longest time used here, 8 s. A
        // change on frame 50 returns 5.0.
        for (int frame = 1; frame <= 200; ++frame) {
            Step(1, 0.1f);
            if (banner->CurrentIndex != start) return frame * 0.1;
        }
        return 0;
    }
    // Backs the cases where a tap must open nothing. A screen that a banner can open but that is
    // not listed here would go unnoticed by them.
    static bool AnyShown() {
        return Shown<Game::NewStoreUIControl>() || Shown<Game::CoGameRoomListPanel>() ||
               Shown<Game::BattlePassUIControl>() || Shown<Game::LimitedTimeActivityPanel>();
    }
};

TEST_F(BannerTest, TheLobbyShowsTheServersBannersAndATapOnTheFirstOpensTheSummonScreen) {
    ASSERT_TRUE(loggedIn);
    ASSERT_TRUE(EnterLobby());
    BannerUIControl* banner = Banner();
    ASSERT_NE(banner, nullptr);
    // The table and the pictures arrive separately, so both the query and the first picture are
    // awaited before the sprite is read.
    ASSERT_TRUE(StepUntilReal([&] { return banner->IsQurryComplete && banner->IsLoaded(0); }, 10));
    // Fatal, because the tap at the end needs the first banner to be of type 1, the one that opens
    // the summon screen.
    ASSERT_EQ(banner->Types, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(banner->CarouselTimes, (std::vector<int>{5, 8, 3, 4}));
    for (std::size_t slot = 0; slot < banner->BannerBar.size(); ++slot)
        EXPECT_TRUE(banner->BannerBar[slot]->activeSelf()) << slot;
    EXPECT_FALSE(banner->BannerImage->sprite.empty()) << "the first banner's picture";
    EXPECT_TRUE(banner->BannerSelectBar[0]->activeSelf());
    EXPECT_FALSE(banner->BannerSelectBar[1]->activeSelf());
    ASSERT_TRUE(Screen().Press(kBannerPath));
    EXPECT_TRUE(StepUntilReal([] { return Shown<Game::NewStoreUIControl>(); }, 10));
}

TEST_F(BannerTest, EachBannerStaysItsOwnTimeInTurnAndPicturesArrivingOutOfOrderKeepTheirBanner) {
    ASSERT_TRUE(loggedIn);
    // The three times lie further apart than the tolerance used below, and the types differ from
    // the indexes, so using a neighbour's time or mixing up index and type fails the test.
    UseBanners({{5, "Banner_Summon", 1}, {8, "Banner_Battle", 3}, {3, "Banner_Store", 4}});
    std::vector<std::pair<std::string, Game::SpriteLoader::SpriteCallback>> held;
    // Installed before EnterLobby, so the lobby's own picture requests are caught. Banner pictures
    // are held back for the test to answer in its own order, while other sprites are answered at
    // once with their path.
    gc_test::UseSprites([&](const std::string& path, Game::SpriteLoader::SpriteCallback done) {
        if (path.rfind("UI/Banner/", 0) == 0) {
            held.emplace_back(path, std::move(done));
        } else if (done) {
            done(path);
        }
    });
    ASSERT_TRUE(EnterLobby());
    BannerUIControl* banner = Banner();
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(held.size(), 3u);
    // One step of 30 s is longer than a whole round of 5 + 8 + 3 = 16 s, so a timer already
    // running would have had time to turn the banner.
    Step(1, 30.0f);
    EXPECT_EQ(banner->CurrentIndex, 0) << "nothing turns before a picture arrived";
    // The last picture first, then the first, then the second: each named after its own path.
    for (const std::size_t at : {2u, 0u, 1u})
        held[at].second(held[at].first);
    const std::vector<std::string> pictures{held[0].first, held[1].first, held[2].first};
    // The fourth row repeats the first to prove that index 2 is followed by index 0.
    const struct {
        int index;
        double seconds;
        int type;
    } turns[] = {{0, 5, 1}, {1, 8, 3}, {2, 3, 4}, {0, 5, 1}};
    for (const auto& turn : turns) {
        ASSERT_EQ(banner->CurrentIndex, turn.index);
        EXPECT_EQ(banner->BannerImage->sprite, pictures[turn.index]);
        EXPECT_EQ(banner->NowType, turn.type);
        EXPECT_TRUE(banner->BannerSelectBar[turn.index]->activeSelf());
        // Waits out this banner's turn, which also brings up the next one for the following pass.
        // The tolerance allows a turn to end one 0.1 s frame early or late.
        EXPECT_NEAR(SecondsShown(), turn.seconds, 0.15) << "banner " << turn.index;
    }
    // The arrows wrap both ways.
    ASSERT_EQ(banner->CurrentIndex, 1);
    ASSERT_TRUE(Screen().Press("Canvas/LobbyMain/Banner/Right"));
    ASSERT_TRUE(Screen().Press("Canvas/LobbyMain/Banner/Right"));
    EXPECT_EQ(banner->CurrentIndex, 0);
    ASSERT_TRUE(Screen().Press("Canvas/LobbyMain/Banner/Left"));
    EXPECT_EQ(banner->CurrentIndex, 2);
    EXPECT_EQ(banner->NowType, 4);
    EXPECT_FALSE(banner->BannerSelectBar[0]->activeSelf());
}

// A banner query answered with an error, or with a reply that is no banner table: the table held stays, and the
// callback runs.
class BannerQueryKeepTest : public BannerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BannerQueryKeepTest, AFailedOrUnreadableQueryKeepsTheTableAndStillCallsBack) {
    const bool failed = GetParam();
    ASSERT_TRUE(loggedIn);
    UseBanners({{5, "Banner_Summon", 1}});
    // Shares ownership of the current table object, so the check at the end can tell the same
    // object from an equal replacement.
    const auto kept = Account().BannerManager->BannerTable;
    // Starts after UseBanners has waited for the login's requests to finish, so the one reply held
    // is that of the query made below.
    HoldReplies(Game::BannerManager::QueryBannerTableRoute);
    bool called = false;
    Account().BannerManager->QueryBannerTable([&] { called = true; });
    ASSERT_TRUE(StepUntilReal([&] { return HeldReplies().size() == 1; }, 10));
    if (failed) {
        HeldReplies()[0].error = std::make_shared<Game::WWWError>("ServerError", "down");
        HeldReplies()[0].reply = nullptr;
    } else {
        // This is a valid JSON string, not a parse error, so the case tests a reply of the wrong
        // shape arriving without any network error.
        HeldReplies()[0].reply = std::make_shared<nlohmann::ordered_json>("no table");
    }
    ReleaseHeld({0});
    ASSERT_TRUE(StepUntilReal([&] { return called; }, 10));
    EXPECT_EQ(Account().BannerManager->BannerTable, kept);
    // The pointer check alone would miss a table emptied in place, so the row count is checked
    // too.
    ASSERT_EQ(kept->AllBannerData.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, BannerQueryKeepTest, ::testing::Values(true, false),
                         [](const auto& p) { return std::string(p.param ? "Error" : "NoTable"); });

// A tap on a banner of one type: the screen it opens (none: nothing opens).
struct TapCase {
    const char* name;
    int type;
    // For an event banner: whether the limited-time activity's prerequisite scene is passed.
    bool passed;
    // An empty function, made from nullptr in the cases, means that the tap must open none of the
    // screens AnyShown knows.
    std::function<bool()> opened;
};

class BannerTapTest : public BannerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BannerTapTest, ATapOpensWhatTheBannersTypeNames) {
    const TapCase& c = GetParam();
    ASSERT_TRUE(loggedIn);
    UseBanners({{5, "Banner_Event", c.type}});
    ASSERT_TRUE(EnterLobby());
    BannerUIControl* banner = Banner();
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(StepUntilReal([&] { return banner->IsLoaded(0); }, 10));
    if (c.type == static_cast<int>(BannerUIControl::BannerType::Event)) {
        auto activity = std::make_shared<Game::ActivityStaticData>();
        activity->ID = "ACT_LIMIT_1";
        activity->Type = "ActivityPoint";
        activity->PreScene = "9999";
        // Replaces the placeholder scene with one the account has passed; when several are passed,
        // the last in the list stays.
        if (c.passed)
            for (const auto& scene : Account().AccountData->Scenes)
                if (scene && Account().AccountData->CheckScenePass(scene->SceneID)) activity->PreScene = scene->SceneID;
        // Guards the setup in both directions: without passed, the scene must still be 9999; with
        // it, a 9999 left in place means no passed scene was found, and the test stops before the
        // tap.
        ASSERT_NE(activity->PreScene == "9999", c.passed) << "the account has passed a scene";
        // Set directly on the banner control just before the tap, so the case decides which
        // activity the tap meets.
        banner->NowLimitedTimeActivity = activity;
    }
    ASSERT_TRUE(Screen().Press(kBannerPath));
    if (c.opened) {
        EXPECT_TRUE(StepUntilReal(c.opened, 10));
    } else {
        // An absence cannot be awaited, so a wrongly opened screen gets half a second to appear
        // before the check.
        StepFor(0.5);
        EXPECT_FALSE(AnyShown());
    }
}

// Type 1 is missing here because the first BannerTest already taps such a banner; types 0 and 6
// stand for values that open nothing.
INSTANTIATE_TEST_SUITE_P(
    , BannerTapTest,
    ::testing::Values(TapCase{"TypeZero", 0, false, nullptr}, TapCase{"TypeSix", 6, false, nullptr},
                      TapCase{"EventBeforeItsPrerequisiteScene", 2, false, nullptr},
                      TapCase{"EventOnceItsSceneIsPassed", 2, true,
                              [] { return Shown<Game::LimitedTimeActivityPanel>(); }},
                      TapCase{"CoOperativeRooms", 3, false, [] { return Shown<Game::CoGameRoomListPanel>(); }},
                      TapCase{"BattlePass", 5, false, [] { return Shown<Game::BattlePassUIControl>(); }}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
