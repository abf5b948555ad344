/*
 * Checks the platform SDK services reached through Services, both the desktop versions and the
 * scriptable fakes. Desktop operations that need a real SDK must report kUnavailable through their
 * callback on the next frame, which one parameterised test checks for a table of calls. The fake
 * tests install a shared object in a Services slot, call it mostly through the interface and then
 * read back what it recorded. Callbacks are delivered while Step runs a frame, so the order is
 * start, Step, then check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DeviceFixture.h"
#include "engine/device/sdk/Analytics.h"
#include "engine/device/sdk/ContentReader.h"
#include "engine/device/sdk/CredentialStore.h"
#include "engine/device/sdk/FakeAnalytics.h"
#include "engine/device/sdk/FakeNotifications.h"
#include "engine/device/sdk/FakePermissions.h"
#include "engine/device/sdk/FakeRewardedAdverts.h"
#include "engine/device/sdk/FakeSocialNetwork.h"
#include "engine/device/sdk/GameServices.h"
#include "engine/device/sdk/Notifications.h"
#include "engine/device/sdk/Permissions.h"
#include "engine/device/sdk/RewardedAdverts.h"
#include "engine/device/sdk/SocialNetwork.h"

using namespace eng;
using namespace eng::device;

namespace {

// One asynchronous desktop operation: starts it and stores the error it completes with.
struct DesktopOperation {
    // Becomes part of the generated test's name, so it has to be unique in the table and made only
    // of letters, digits and underscores.
    const char* name;
    // Starts the call and arranges for its error text to be appended to errors. The vector is held
    // by reference, so it has to outlive the frame that delivers the answer.
    std::function<void(Services&, std::vector<std::string>& errors)> start;
};

// Makes a callback that keeps the error and ignores the value, so operations with different result
// types fit one table. T can't be deduced from the argument and is given at the call, as in
// Into<int>(e).
template <class T> SdkCallback<T> Into(std::vector<std::string>& errors) {
    return [&errors](const std::string& e, const T&) { errors.push_back(e); };
}
// The counterpart of Into for operations that complete with an error text and no value.
SdkDone IntoDone(std::vector<std::string>& errors) {
    return [&errors](const std::string& e) { errors.push_back(e); };
}

// One row for each operation to be tested; a new row becomes a test of its own. A row has to lead
// to exactly one reported error, since the test compares the whole list.
const DesktopOperation kDesktopOperations[] = {
    {"SocialInit", [](Services& s, auto& e) { s.socialNetwork().Init(IntoDone(e), nullptr); }},
    {"SocialLogin", [](Services& s, auto& e) { s.socialNetwork().Login({"profile"}, Into<SocialLogin>(e)); }},
    {"SocialFriends", [](Services& s, auto& e) { s.socialNetwork().FetchFriends(Into<std::vector<SocialUser>>(e)); }},
    {"SocialInvite", [](Services& s, auto& e) { s.socialNetwork().Invite("join", Into<int>(e)); }},
    {"SocialShare",
     [](Services& s, auto& e) {
         s.socialNetwork().Share({"https://x", "t", "d", ""}, IntoDone(e));
     }},
    {"SocialPicture", [](Services& s, auto& e) { s.socialNetwork().DownloadPicture("u", 200, Into<Image>(e)); }},
    {"SignIn", [](Services& s, auto& e) { s.gameServices().SignIn(true, Into<SignInAccount>(e)); }},
    {"Achievement", [](Services& s, auto& e) { s.gameServices().UnlockAchievement("a1", IntoDone(e)); }},
    {"AdvertsInit", [](Services& s, auto& e) { s.adverts().Initialize("app-1", IntoDone(e)); }},
    {"AdvertLoad",
     [](Services& s, auto& e) {
         AdvertEvents events;
         // Load takes no callback, so its failure is caught through the event set, which is
         // installed before the load starts.
         events.failedToLoad = [&e](const std::string& error) { e.push_back(error); };
         s.adverts().SetEvents(events);
         s.adverts().Load("unit");
     }},
    {"AdvertisingId", [](Services& s, auto& e) { s.adverts().FetchAdvertisingId(Into<AdvertisingId>(e)); }},
    {"PushId", [](Services& s, auto& e) { s.notifications().FetchPushId(Into<std::string>(e)); }},
};

// Joins the device fixture, which supplies services() and Step(), with a table row as the
// parameter.
class DesktopSdkTest : public device_test::DeviceFixture, public ::testing::WithParamInterface<DesktopOperation> {};

TEST_P(DesktopSdkTest, FailsAsUnavailableOnTheNextFrameNeverInsideTheCall) {
    // Puts the desktop implementations back in place, so the test does not depend on what was
    // installed earlier.
    services().Reset();
    std::vector<std::string> errors;
    GetParam().start(services(), errors);
    // An error here would mean that the callback ran inside the call, where a caller may not yet
    // be ready for it.
    EXPECT_TRUE(errors.empty());
    Step();
    // Comparing with a one-element list catches a callback that never came as well as one that
    // came twice.
    EXPECT_EQ(errors, std::vector<std::string>{kUnavailable});
}

// The generator names each test after its row, so a failure shows the operation and not just an
// index.
INSTANTIATE_TEST_SUITE_P(EveryOperation, DesktopSdkTest, ::testing::ValuesIn(kDesktopOperations),
                         [](const auto& p) { return std::string(p.param.name); });

class SdkTest : public device_test::DeviceFixture {};

TEST_F(SdkTest, DesktopKeepsNoSecretsAndReadsNoContent) {
    services().Reset();
    CredentialStore& store = services().credentials();
    // With no store on the desktop, Set reports failure and Get gives nullopt, so a caller can
    // tell that nothing was kept.
    EXPECT_FALSE(store.IsAvailable());
    EXPECT_FALSE(store.Set("password", "hunter2"));
    EXPECT_EQ(store.Get("password"), std::nullopt);
    EXPECT_EQ(services().contentReader().Query("content://x/y", "value"), std::nullopt);
    EXPECT_FALSE(services().gameServices().ShowAchievements());
}

TEST_F(SdkTest, DesktopGrantsPermissionsAsThereAreNoRunTimeOnes) {
    services().Reset();
    Permissions& permissions = services().permissions();
    EXPECT_TRUE(permissions.Has("android.permission.ACCESS_FINE_LOCATION"));
    bool granted = false;
    // Has already answers true, yet the request still goes through its callback, so callers can
    // use the same path on each platform.
    permissions.Request("android.permission.ACCESS_FINE_LOCATION", [&](bool g) { granted = g; });
    Step();
    EXPECT_TRUE(granted);
}

TEST_F(SdkTest, FakeSocialNetworkAnswersTheScriptAfterLogin) {
    // The test keeps the concrete fake to script it and read its records, while the calls below go
    // through the interface taken from Services.
    auto social = std::make_shared<FakeSocialNetwork>();
    social->script.friends = {{"f1", "Ann", ""}, {"f2", "Bob", ""}};
    social->script.invitedCount = 3;
    services().SetSocialNetwork(social);
    SocialNetwork& sdk = services().socialNetwork();

    std::string profileError;
    // Asked before Login on purpose: the fake has to answer this with an error, although the login
    // is started in the same frame.
    sdk.FetchProfile([&](const std::string& e, const SocialUser&) { profileError = e; });
    std::string userId;
    sdk.Login({"profile", "friends"}, [&](const std::string& e, const SocialLogin& r) {
        EXPECT_TRUE(e.empty());
        userId = r.userId;
    });
    // Starting a login does not count as being logged in; the state changes with the frame that
    // delivers the answer.
    EXPECT_FALSE(sdk.IsLoggedIn());
    Step();
    EXPECT_FALSE(profileError.empty()) << "asked before the login completed";
    EXPECT_EQ(userId, "social-user");
    EXPECT_TRUE(sdk.IsLoggedIn());
    EXPECT_EQ(social->lastPermissions(), (std::vector<std::string>{"profile", "friends"}));

    std::size_t friends = 0;
    int invited = 0;
    // Both requests are started in one frame and a single Step answers both, each from its own
    // script field.
    sdk.FetchFriends([&](const std::string&, const std::vector<SocialUser>& list) { friends = list.size(); });
    sdk.Invite("Come and play", [&](const std::string&, const int& count) { invited = count; });
    Step();
    EXPECT_EQ(friends, 2u);
    EXPECT_EQ(invited, 3);
    EXPECT_EQ(social->invites(), std::vector<std::string>{"Come and play"});
}

// A scripted error text reaches the caller unchanged and leaves the fake logged out.
TEST_F(SdkTest, FakeSocialNetworkReportsAScriptedLoginFailure) {
    auto social = std::make_shared<FakeSocialNetwork>();
    social->script.loginError = "cancelled";
    services().SetSocialNetwork(social);
    std::string error;
    services().socialNetwork().Login({}, [&](const std::string& e, const SocialLogin&) { error = e; });
    Step();
    EXPECT_EQ(error, "cancelled");
    EXPECT_FALSE(social->IsLoggedIn());
}

TEST_F(SdkTest, FakeAdvertRewardsThenClosesAndMustBeLoadedAgain) {
    auto adverts = std::make_shared<FakeRewardedAdverts>();
    adverts->rewardAmount = 50;
    services().SetAdverts(adverts);
    // One list collects the different events, so the final comparison checks their order as well
    // as their number.
    std::vector<std::string> seen;
    AdvertEvents events;
    events.loaded = [&] { seen.push_back("loaded"); };
    events.failedToShow = [&](const std::string&) { seen.push_back("failedToShow"); };
    events.rewarded = [&](const std::string& type, double amount) {
        // The cast to int makes the text "rewarded coins 50"; to_string on the double would add
        // decimals.
        seen.push_back("rewarded " + type + " " + std::to_string(static_cast<int>(amount)));
    };
    events.closed = [&] { seen.push_back("closed"); };
    RewardedAdverts& sdk = services().adverts();
    sdk.SetEvents(events);

    sdk.Load("rewarded-unit");
    Step();
    ASSERT_TRUE(sdk.IsLoaded());
    sdk.Show();
    Step();
    EXPECT_FALSE(sdk.IsLoaded());
    // The first showing used up the advert, so this second Show without a new Load has to end in
    // failedToShow.
    sdk.Show();
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "rewarded coins 50", "closed", "failedToShow"}));
    // The single entry shows that the fake did not load another advert by itself after the first
    // had closed.
    EXPECT_EQ(adverts->loads(), std::vector<std::string>{"rewarded-unit"});
}

TEST_F(SdkTest, FakeAdvertClosedEarlyGivesNoReward) {
    auto adverts = std::make_shared<FakeRewardedAdverts>();
    // Closing early still sends the closed event, so code that waits for it goes on, but no reward
    // comes before it.
    adverts->watchedToEnd = false;
    services().SetAdverts(adverts);
    int rewards = 0;
    int closes = 0;
    AdvertEvents events;
    events.rewarded = [&](const std::string&, double) { ++rewards; };
    events.closed = [&] { ++closes; };
    adverts->SetEvents(events);
    adverts->Load("u");
    Step();
    adverts->Show();
    Step();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
}

TEST_F(SdkTest, FakePermissionsAnswerRequestsAsScripted) {
    auto permissions = std::make_shared<FakePermissions>();
    // Only "location" is given an answer; the "camera" request below shows that a permission
    // without one is refused.
    permissions->AnswerRequests("location", true);
    services().SetPermissions(permissions);
    Permissions& sdk = services().permissions();
    std::vector<bool> answers;

    // The scripted answer is not a grant in itself: Has stays false until a request has been
    // answered.
    EXPECT_FALSE(sdk.Has("location"));
    sdk.Request("location", [&](bool g) { answers.push_back(g); });
    sdk.Request("camera", [&](bool g) { answers.push_back(g); });
    Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(sdk.Has("location"));
    EXPECT_TRUE(sdk.HasForever("location"));
    EXPECT_FALSE(sdk.Has("camera"));
    // The refused request is recorded too, in the order asked.
    EXPECT_EQ(permissions->requests(), (std::vector<std::string>{"location", "camera"}));
}

TEST_F(SdkTest, FakeNotificationsReplaceByIdAndCancelAll) {
    auto notifications = std::make_shared<FakeNotifications>();
    services().SetNotifications(notifications);
    Notifications& sdk = services().notifications();
    LocalNotification stamina;
    stamina.id = 1;
    stamina.delaySeconds = 3600;
    stamina.title = "Stamina";
    stamina.channel = "game";
    sdk.Schedule(stamina);
    // The same id is scheduled again with a shorter delay. This has to replace the waiting entry,
    // so two notifications remain after three calls and the first has a delay of 60, not 3600.
    stamina.delaySeconds = 60;
    sdk.Schedule(stamina);
    sdk.Schedule(LocalNotification{2, 10, "Gift", "A gift waits", Color::Opaque(1, 0, 0), false, false, false, "g"});

    ASSERT_EQ(notifications->pending().size(), 2u);
    EXPECT_EQ(notifications->pending()[0].id, 1);
    EXPECT_DOUBLE_EQ(notifications->pending()[0].delaySeconds, 60);
    EXPECT_EQ(notifications->pending()[1].id, 2);
    sdk.CancelAll();
    EXPECT_TRUE(notifications->pending().empty());
    EXPECT_EQ(notifications->cancelAllCount(), 1);
}

// Both slots take the same type, so two separate fakes show that a call on one never reaches the
// other: the event appears only in analytics, the user id and the pause only in attribution.
TEST_F(SdkTest, AnalyticsAndAttributionAreSeparateSlots) {
    auto analytics = std::make_shared<FakeAnalytics>();
    auto attribution = std::make_shared<FakeAnalytics>();
    services().SetAnalytics(analytics);
    services().SetAttribution(attribution);

    services().analytics().LogEvent("level_up", {{"level", "5"}, {"class", "mage"}});
    services().attribution().SetUserId("u-7");
    services().attribution().OnPause();

    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].parameters, (EventParameters{{"level", "5"}, {"class", "mage"}}));
    EXPECT_TRUE(attribution->events().empty());
    EXPECT_EQ(attribution->userId(), "u-7");
    EXPECT_EQ(attribution->pauseCount(), 1);
    EXPECT_EQ(analytics->pauseCount(), 0);
}

} // namespace
