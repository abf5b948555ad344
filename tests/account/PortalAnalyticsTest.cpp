/*
 * Checks how the install, launch and login goals reach the portal, and how the track id they carry
 * is picked from provider rows. Sending a goal first calls the scripted GetRows, which answers
 * from the fixture's rows and errorMessages; the chosen id then goes into a request that the
 * loopback stub records for the assertions. Replies arrive later, so a test either waits with
 * RunReal for a flag or count, or calls Settle to show that nothing more happens. The goals share
 * one web client that takes a single request at a time, which is why some tests wait between
 * events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AnalysisEventManager.h"
#include "account/AnalyticsClient.h"
#include "account/CPManagerAndroidPlugin.h"
#include "account/CPManagerSettings.h"
#include "account/DefaultTrackDataHandler.h"
#include "account/NalvexAnalyticsControl.h"
#include "account/PortalFixture.h"
#include "account/Toolbox.h"
#include "account/WebClient.h"
#include "engine/base/Log.h"
#include "engine/device/sdk/FakeAnalytics.h"
#include "engine/storage/StoredSettings.h"
#include "engine/web/WebRequest.h"

namespace {

using devserver::PortalStub;
using Game::NalvexAnalyticsControl;
using Game::CPManager::Plugins::CPManagerAndroidPlugin;
using Game::NalvexAnalytics::AnalyticsClient;

// The values are pasted in without JSON escaping, so a quote or backslash in an argument would
// make the row unreadable. The date travels as a string, which lets a case pass a text that is no
// number.
std::string Row(const std::string& trackId, const std::string& date, const std::string& provider = "p1") {
    return R"({"_id":"1","appID":"com.ovik.projects.zhtw","trackID":")" + trackId + R"(","date":")" + date +
           R"(","providerUri":")" + provider + R"("})";
}

// The most recent tracking id out of provider rows.
struct PickCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<std::string> rows;
    const char* trackId;
};

class TrackIdPickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(TrackIdPickTest, TheLatestDateWinsAndTheEarlierRowKeepsATie) {
    Game::CPManager::Utils::DefaultTrackDataHandler handler;
    EXPECT_EQ(handler.ExtractMostRecentTrackID(GetParam().rows), GetParam().trackId);
}

// Dates are read only when there is something to compare: "not-a-date" is harmless in a single
// row, while "x" beside a good row costs the whole result. A tie such as 5 and 5 keeps the earlier
// row, so a later one must be strictly greater to win. 9223372036854775807 is the largest signed
// 64-bit number and would not fit a narrower type.
INSTANTIATE_TEST_SUITE_P(
    Rows, TrackIdPickTest,
    ::testing::Values(PickCase{"NoRows", {}, ""},
                      PickCase{"ASingleRowIsTakenWithoutReadingItsDate", {Row("only", "not-a-date")}, "only"},
                      PickCase{"ALaterRowWithAGreaterDate", {Row("old", "100"), Row("new", "200")}, "new"},
                      PickCase{"AnEarlierRowWithAGreaterDate", {Row("new", "200"), Row("old", "100")}, "new"},
                      PickCase{"EqualDatesKeepTheFirst", {Row("first", "5"), Row("second", "5")}, "first"},
                      PickCase{"NegativeAndLargeDates", {Row("a", "-9"), Row("b", "9223372036854775807")}, "b"},
                      PickCase{"AnUnreadableDateAmongTwoGivesNothing", {Row("a", "1"), Row("b", "x")}, ""},
                      PickCase{"ARowThatIsNotATrackRow", {Row("a", "1"), "[1,2]"}, ""},
                      PickCase{"AnIdWithASlashAndSpaces", {Row("id/with space", "3")}, "id/with space"}),
    [](const auto& param) { return std::string(param.param.name); });

// The portal analytics against the loopback stub, with the providers' rows played by the Java bridge.
class PortalAnalyticsTest : public account_test::PortalTest {
protected:
    // The script captures this and reads rows and errorMessages when GetRows is called, so a test
    // may change both up to the moment it sends an event.
    PortalAnalyticsTest() {
        java->Script(CPManagerAndroidPlugin::JavaClassName, "GetRows",
                     [this](const eng::device::JavaArgs& args) -> eng::device::JavaValue {
                         calls.push_back(args);
                         eng::device::JavaStrings out = rows;
                         // The seventh argument is a marker chosen by the caller for this call.
                         // Error rows repeat it under exceptionKey, which is how the reader can
                         // tell them from data rows; a fixed text here would not match.
                         const auto& marker = std::get<std::string>(args.at(6));
                         for (const auto& message : errorMessages)
                             out.push_back(R"({"exceptionKey":")" + marker + R"(","message":")" + message +
                                           R"(","stackTrace":"at Reader.read"})");
                         return out;
                     });
    }
    // The script points into this object, and the members below are destroyed before the base
    // destructor runs. Resetting the engine here stops it while they still exist.
    ~PortalAnalyticsTest() override { engine.reset(); }
    // The stub is started in the base constructor, where a fatal assertion cannot be used, so its
    // result is checked here before the test body runs.
    void SetUp() override { ASSERT_TRUE(started); }

    // Counts what the stub received, including goals it answered with a failure; each comparison
    // adds 0 or 1.
    std::size_t GoalCount(const std::string& action) const {
        std::size_t n = 0;
        for (const auto& goal : portal.Goals())
            n += goal.action == action;
        return n;
    }
    // Lets replies arrive and a chained launch go out.
    void Settle() {
        // The condition never holds, so this runs for the full 0.3 and the result is of no
        // interest.
        RunReal([&] { return false; }, 0.3);
    }

    // One usable row by default, so a test that does not care about the reader gets "track-1".
    eng::device::JavaStrings rows{Row("track-1", "10")};
    std::vector<std::string> errorMessages;
    std::vector<eng::device::JavaArgs> calls;
};

TEST_F(PortalAnalyticsTest, TheReaderAsksBothProvidersForThisApplicationsTrackIdsByDate) {
    // Must be set before the read, because the identifier becomes the value that the query filters
    // by.
    application->identifier = "com.example.tracked";
    std::optional<Game::CPManager::Plugins::CPManagerPluginException> error;
    EXPECT_EQ(AnalyticsClient::MostRecentTrackID(error), "track-1");
    ASSERT_EQ(calls.size(), 1u);
    const auto& args = calls[0];
    ASSERT_EQ(args.size(), 7u);
    // Both providers are named in one string joined by a semicolon, which is why a single call is
    // enough to ask them both.
    EXPECT_EQ(std::get<std::string>(args[0]), "com.nalvex.app.analyticsProvider;com.pravel.app.analyticsProvider");
    EXPECT_EQ(std::get<std::string>(args[1]), "trackids");
    // The selection holds a placeholder and the identifier travels separately in the next
    // argument, so it is never pasted into the query text.
    EXPECT_EQ(std::get<std::string>(args[2]), "appID=?");
    EXPECT_EQ(std::get<eng::device::JavaStrings>(args[3]), eng::device::JavaStrings{"com.example.tracked"});
    EXPECT_EQ(std::get<std::string>(args[4]), "date");
    EXPECT_EQ(std::get<bool>(args[5]), true);
    EXPECT_EQ(std::get<std::string>(args[6]).size(), 36u);
    EXPECT_EQ(java->CallsTo("GetRows").size(), 1u);
}

// With no data row left, the read as a whole counts as failed: the log names the first message,
// "provider gone", and the install flag stays unset.
TEST_F(PortalAnalyticsTest, OnlyErrorRowsReportTheFirstErrorAsTheCauseAndSendNothing) {
    rows.clear();
    errorMessages = {"provider gone", "second"};
    eng::log::Capture capture;
    NalvexAnalyticsControl::SentInstallEvent();
    Settle();
    EXPECT_TRUE(capture.HasError("Unable to send analytics. Cause: provider gone"));
    EXPECT_TRUE(portal.Goals().empty());
    EXPECT_FALSE(NalvexAnalyticsControl::IsInstallEventSent());
}

// The default row is still returned, followed by one error row. One usable row is enough for a
// result, so the error stays empty and the provider's message appears only as a warning.
TEST_F(PortalAnalyticsTest, DataRowsBesideErrorRowsAreUsedAndTheErrorsLoggedAsWarnings) {
    errorMessages = {"one provider failed"};
    eng::log::Capture capture;
    std::optional<Game::CPManager::Plugins::CPManagerPluginException> error;
    EXPECT_EQ(AnalyticsClient::MostRecentTrackID(error), "track-1");
    EXPECT_FALSE(error);
    EXPECT_TRUE(capture.Contains(eng::log::Level::Warning, "Some rows contain errors"));
    EXPECT_TRUE(capture.Contains(eng::log::Level::Warning, "one provider failed"));
}

// An empty answer without error rows is a different case from a failed read: it is logged as a
// missing track id, at warning level, and neither goal goes out.
TEST_F(PortalAnalyticsTest, WithoutATrackIdNothingIsSentAndTheGoalStaysUnsent) {
    rows.clear();
    eng::log::Capture capture;
    NalvexAnalyticsControl::SentInstallEvent();
    NalvexAnalyticsControl::SentLoginEvent();
    Settle();
    EXPECT_TRUE(capture.Contains(eng::log::Level::Warning, "No track ID found"));
    EXPECT_TRUE(portal.Goals().empty());
}

TEST_F(PortalAnalyticsTest, AnInstallSendsLaunchAtOnceAndALaterStartSendsNothing) {
    NalvexAnalyticsControl::SentInstallEvent();
    // The launch goal is chained to the accepted install, so waiting for the launch flag covers
    // both replies.
    ASSERT_TRUE(RunReal([] { return NalvexAnalyticsControl::IsLaunchEventSent(); }));
    EXPECT_TRUE(NalvexAnalyticsControl::IsInstallEventSent());
    auto goals = portal.Goals();
    ASSERT_EQ(goals.size(), 2u);
    EXPECT_EQ(goals[0].slug, "demo-game");
    EXPECT_EQ(goals[0].action, "install");
    EXPECT_EQ(goals[1].action, "launch");
    EXPECT_EQ(goals[1].trackId, "track-1");

    NalvexAnalyticsControl::SentInstallEvent();
    Settle();
    EXPECT_EQ(portal.Goals().size(), 2u);
}

TEST_F(PortalAnalyticsTest, ATrackIdWithASlashOrSpacesTravelsAsOneEscapedSegment) {
    rows = {Row("id/with space", "1")};
    NalvexAnalyticsControl::SentLoginEvent();
    ASSERT_TRUE(RunReal([] { return NalvexAnalyticsControl::IsLoginEventSent(); }));
    auto requests = portal.RequestsTo("/tracking/goal/demo-game/login/id/with space");
    ASSERT_EQ(requests.size(), 1u);
    // RequestsTo matches the decoded path, while target keeps the text as sent. An unescaped slash
    // would split the id into two segments, "id" and "with space".
    EXPECT_EQ(requests[0].target, "/tracking/goal/demo-game/login/id%2Fwith%20space");
    ASSERT_EQ(portal.Goals().size(), 1u);
    EXPECT_EQ(portal.Goals()[0].trackId, "id/with space");
}

TEST_F(PortalAnalyticsTest, AFailedLaunchIsSentAgainAtTheNextStartUntilThePortalAcceptsIt) {
    portal.FailGoal("launch");
    NalvexAnalyticsControl::SentInstallEvent();
    ASSERT_TRUE(RunReal([&] { return GoalCount("launch") == 1; }));
    // The count rises when the stub gets the request, which can be before the client has handled
    // the reply; the flags are read only after that had time to arrive.
    Settle();
    EXPECT_TRUE(NalvexAnalyticsControl::IsInstallEventSent());
    EXPECT_FALSE(NalvexAnalyticsControl::IsLaunchEventSent());

    // The next start: install is not sent again, launch is.
    NalvexAnalyticsControl::SentInstallEvent();
    ASSERT_TRUE(RunReal([&] { return GoalCount("launch") == 2; }));
    EXPECT_EQ(GoalCount("install"), 1u);
    EXPECT_FALSE(NalvexAnalyticsControl::IsLaunchEventSent());
}

TEST_F(PortalAnalyticsTest, TheFacadeSendsTheInstallAndLoginGoalsWithBothSdksSwitchedOff) {
    auto analytics = std::make_shared<eng::device::FakeAnalytics>();
    services.services().SetAnalytics(analytics);
    Game::AnalysisEventManager::StartEvent();
    // The login goal must wait for the launch reply, since a busy client would refuse it.
    ASSERT_TRUE(RunReal([] { return NalvexAnalyticsControl::IsLaunchEventSent(); }));
    Game::AnalysisEventManager::UserEvent("100001", "Hero");
    ASSERT_TRUE(RunReal([] { return NalvexAnalyticsControl::IsLoginEventSent(); }));
    EXPECT_TRUE(analytics->events().empty());
    EXPECT_TRUE(analytics->userId().empty());
}

TEST_F(PortalAnalyticsTest, TheWebClientRefusesASecondRequestWhileBusy) {
    auto* client =
        Game::NalvexAnalytics::Libraries::Toolbox::ResolveComponent<Game::NalvexAnalytics::Libraries::WebClient>();
    ASSERT_TRUE(client);
    std::string reply;
    // An empty result means the request was accepted; a refusal comes back as the returned error.
    EXPECT_FALSE(client->SendRequest(
        eng::WebRequest::Get(portal.Host() + "/tracking/goal/a/install/b"),
        [&](const std::string& text) { reply = text; }, nullptr));
    EXPECT_TRUE(client->IsProcessingRequest());
    auto refused =
        client->SendRequest(eng::WebRequest::Get(portal.Host() + "/tracking/goal/a/launch/b"), nullptr, nullptr);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "NetworkClient => Client is busy with another request.");
    ASSERT_TRUE(RunReal([&] { return !reply.empty(); }));
    EXPECT_FALSE(client->IsProcessingRequest());
    // The refused launch was dropped and not queued, so only the install reached the stub.
    EXPECT_EQ(portal.Goals().size(), 1u);
}

TEST_F(PortalAnalyticsTest, AGoalRefusedByABusyClientReachesTheFailureActionInsteadOfThrowing) {
    auto* client =
        Game::NalvexAnalytics::Libraries::Toolbox::ResolveComponent<Game::NalvexAnalytics::Libraries::WebClient>();
    ASSERT_TRUE(client);
    ASSERT_FALSE(
        client->SendRequest(eng::WebRequest::Get(portal.Host() + "/tracking/goal/a/install/b"), nullptr, nullptr));
    std::optional<std::string> failure;
    bool succeeded = false;
    AnalyticsClient::SendAnalytics(
        portal.Host() + "/tracking/goal", "demo-game", "login", "t", [&](const auto&) { succeeded = true; },
        [&](const auto& error) { failure = error.message; });
    // Nothing runs between the call and this check, so the failure action must have been called
    // inside SendAnalytics itself. Settle then gives a wrong, late success the time to show.
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "NetworkClient => Client is busy with another request.");
    Settle();
    EXPECT_FALSE(succeeded);
}

TEST_F(PortalAnalyticsTest, ANetworkErrorReachesTheFailureActionAndAnHttpErrorIsAReply) {
    auto* client =
        Game::NalvexAnalytics::Libraries::Toolbox::ResolveComponent<Game::NalvexAnalytics::Libraries::WebClient>();
    ASSERT_TRUE(client);
    std::optional<std::string> failure;
    // Nothing is expected to listen on this port, so the connection itself fails. Only the start
    // of the message is compared, because the rest depends on the platform.
    client->SendRequest(eng::WebRequest::Get("http://127.0.0.1:1/nothing"), nullptr,
                        [&](const auto& error) { failure = error.message; });
    ASSERT_TRUE(RunReal([&] { return failure.has_value(); }));
    EXPECT_NE(failure->find("NetworkClient => An error ocurred on request: "), std::string::npos);

    std::optional<std::string> reply;
    // The path lacks a segment and the stub answers with an error text. Since an answer did
    // arrive, it goes to the reply action.
    client->SendRequest(
        eng::WebRequest::Get(portal.Host() + "/tracking/goal/too/few"), [&](const std::string& text) { reply = text; },
        nullptr);
    ASSERT_TRUE(RunReal([&] { return reply.has_value(); }));
    EXPECT_NE(reply->find("error"), std::string::npos);
}

TEST_F(PortalAnalyticsTest, ReplyTextsAreUnescapedAndTrimmedOfQuotes) {
    // The reply is a JSON text wrapped in a string: the outer quotes go and each \" becomes a
    // plain quote. A reply that is already plain passes unchanged.
    EXPECT_EQ(NalvexAnalyticsControl::UnescapeReply(R"("{\"status\":\"success\"}")"), R"({"status":"success"})");
    EXPECT_EQ(NalvexAnalyticsControl::UnescapeReply(R"({"status":"ok"})"), R"({"status":"ok"})");
    // The handler is called directly, without a request: being called is not enough to mark the
    // goal as sent, the status inside must also be a success.
    NalvexAnalyticsControl::OnLoginEventSuccess(R"("{\"status\":\"error: refused\"}")");
    EXPECT_FALSE(NalvexAnalyticsControl::IsLoginEventSent());
    NalvexAnalyticsControl::OnLoginEventSuccess("not json");
    EXPECT_FALSE(NalvexAnalyticsControl::IsLoginEventSent());
}

TEST_F(PortalAnalyticsTest, TheReaderSettingsRoundTripAndAnUnreadableTextGivesAnEmptyRecord) {
    Game::CPManager::CPManagerSettings::SettingsObject settings;
    settings.AndroidCPPermissions = {"com.nalvex.app.DBREAD_PERMISSION"};
    Game::CPManager::CPManagerSettings::SetSettings(settings);
    EXPECT_EQ(Game::CPManager::CPManagerSettings::GetSettings().AndroidCPPermissions, settings.AndroidCPPermissions);

    // Overwrites the text that SetSettings has just stored. The permission saved above must not
    // reappear, so GetSettings has to read the store again and fall back to an empty record.
    eng::StoredSettings::Instance().SetString(Game::CPManager::CPManagerSettings::Key, "{broken");
    eng::log::Capture capture;
    EXPECT_TRUE(Game::CPManager::CPManagerSettings::GetSettings().AndroidCPPermissions.empty());
    EXPECT_TRUE(capture.HasError("Unable to get local settings"));
}

} // namespace
