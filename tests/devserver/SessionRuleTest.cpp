/*
 * Checks which requests the server answers without a live session and which it refuses. The
 * parameterised cases send requests for accounts that have not logged in, and the other tests log
 * accounts in and then try wrong, borrowed, missing or ended sessions. Refusals are compared as
 * whole reply texts, while an accepted request is recognised by a reply that is a JSON object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerFixture;

constexpr const char* kSessionError = "SessionError_the session is not valid";

// Logs nobody in, so each test starts without sessions, checks for itself that the server started,
// and makes the logins it needs.
class SessionRuleTest : public DevServerFixture {
protected:
    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
};

// The data is JSON text, parsed only when the test runs; the name becomes the test's suffix, so it
// may hold only letters and digits.
struct Refusal {
    const char* name;
    const char* route;
    const char* data;
};

class SessionRefusalTest : public SessionRuleTest, public ::testing::WithParamInterface<Refusal> {};

// Accounts nobody has logged in: every route but those before the login refuses them, whatever the data holds.
TEST_P(SessionRefusalTest, RefusesAnAccountWithoutALiveSession) {
    ASSERT_TRUE(started);
    EXPECT_EQ(peer.Send(GetParam().route, Json::parse(GetParam().data)), kSessionError);
}

// The unknown route gets the same session error, so a caller without a session can't learn from
// the reply which routes exist. An empty SessionID does not match the absence of a session either.
INSTANTIATE_TEST_SUITE_P(
    Routes, SessionRefusalTest,
    ::testing::Values(
        Refusal{"GmMoneyBeforeTheFirstLogin", "AccountHandler.GMAddMoney", R"({"AID": "100001", "Money": 100000})"},
        Refusal{"RenamingADemoAccount", "AccountHandler.SetName", R"({"AID": "100003", "Name": "Taken"})"},
        Refusal{"LockingADemoAccount", "AccountHandler.LockSelfAccount", R"({"AID": "100004"})"},
        Refusal{"LoggingADemoAccountOut", "AccountHandler.RemoveSession", R"({"AID": "100004"})"},
        Refusal{"AnEmptySessionForAnEmptyOne", "AccountHandler.SetName",
                R"({"AID": "100003", "SessionID": "", "Name": "Taken"})"},
        Refusal{"ARouteTheServerDoesNotKnow", "NoSuchHandler.Anything", R"({"AID": "100001"})"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SessionRuleTest, ALoggedInAccountNeedsItsOwnSession) {
    ASSERT_TRUE(started);
    ASSERT_TRUE(peer.Login(DevStore::KnownAccountID).is_object());
    const std::string live = peer.sessions.at(DevStore::KnownAccountID);
    // One extra character is enough for a refusal: the session must match whole, not by its
    // beginning.
    EXPECT_EQ(peer.Send("AccountHandler.GMAddMoney", {{"AID", DevStore::KnownAccountID}, {"SessionID", live + "x"}}),
              kSessionError);
    // A session is the account's own: another account's does not do.
    ASSERT_TRUE(peer.Login(DevStore::TwinAccountIDs[0]).is_object());
    EXPECT_EQ(peer.Send("AccountHandler.GMAddMoney", {{"AID", DevStore::KnownAccountID},
                                                      {"SessionID", peer.sessions.at(DevStore::TwinAccountIDs[0])}}),
              kSessionError);
    // The account starts with 5000, so adding 7 gives 5007.
    EXPECT_EQ(MoneyOf(peer.SendJson("AccountHandler.GMAddMoney", {{"AID", DevStore::KnownAccountID}, {"Money", 7}})),
              5007);
    // A request that names no account has no session to show.
    EXPECT_EQ(peer.Send("MailHandler.QueryAllMail", Json::object()), "SessionError_the request names no account");
}

// A logout ends the session: nobody can rename or lock the account after it, and its next login works.
TEST_F(SessionRuleTest, ALogoutEndsTheSession) {
    ASSERT_TRUE(started);
    const std::string aid = DevStore::TwinAccountIDs[1];
    ASSERT_TRUE(peer.Login(aid).is_object());
    const Json session = {{"AID", aid}};
    // A reply starting with "{" is a JSON object, whereas an error is plain text.
    EXPECT_EQ(peer.Send("AccountHandler.RemoveSession", session).rfind("{", 0), 0u);
    EXPECT_EQ(peer.Send("AccountHandler.SetName", {{"AID", aid}, {"Name", "Thief"}}), kSessionError);
    EXPECT_EQ(peer.Send("AccountHandler.LockSelfAccount", session), kSessionError);
    // After the logout an empty session must not pass as equal to the one that was removed.
    EXPECT_EQ(peer.Send("AccountHandler.SetName", {{"AID", aid}, {"Name", "Thief"}, {"SessionID", ""}}), kSessionError);
    const Json again = peer.Login(aid);
    ASSERT_TRUE(again.is_object());
    // The login works, so the refused lock had no effect, and the name is still the old one, so
    // neither rename was stored.
    EXPECT_EQ(again["Info"]["Name"], "Twin B");
}

// What a client sends before it has a session is answered without one.
TEST_F(SessionRuleTest, TheRoutesBeforeTheLoginNeedNoSession) {
    ASSERT_TRUE(started);
    // The list comes from the server itself, so a route added to it later is also tried by the
    // loop below.
    const std::vector<std::string> routes = server.BeforeLoginRoutes();
    // These six must be in the list; further routes in it do not fail the test.
    for (const char* route :
         {"AccountHandler.Login", "AccountHandler.LoginBulletin", "AccountHandler.LoginLog", "AccountHandler.GetDBList",
          "ServerSettingsHandler.GamePatchList", "SdkHandler.QuerySdkKey"})
        EXPECT_NE(std::find(routes.begin(), routes.end(), route), routes.end()) << route;
    for (const auto& route : routes) {
        // Every route gets the same body, which names no account and no session.
        const std::string answer = peer.Send(route, Json{{"DeviceID", "d1"}, {"LoginStep", "OpenApp"}});
        EXPECT_EQ(answer.rfind("{", 0), 0u) << route << ": " << answer;
    }
}

} // namespace
