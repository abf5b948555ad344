/*
 * Sends requests to a running DevServer to shift an account's creation time and checks the
 * answers. SetUp logs in with the known account, Move sends an hour count, and CreateTime reads
 * the time back through a separate summary request, so a test sees what the server kept and not
 * just what it answered.
 */
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"
#include "engine/base/DateTime.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerFixture;
using Json = gc_test::DevPeer::Json;

constexpr const char* kRoute = "GMHandler.GMSetAccountCreateTime";
// 878,400 hours, counting every year as 366 days. Exactly this many are accepted either way, and
// one more is refused.
constexpr int kCentury = 24 * 366 * 100;

// The GM route that moves an account's creation time, read back from the account summary.
class AccountCreateTimeRouteTest : public DevServerFixture, public ::testing::WithParamInterface<Json> {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(DevStore::KnownAccountID).is_object());
    }
    eng::DateTime CreateTime() {
        const Json summary = peer.SendJson("AccountHandler.GmGetAccount", {{"AID", DevStore::KnownAccountID}});
        const auto time = eng::DateTime::Parse(summary.value("CreateTime", ""));
        EXPECT_TRUE(time.has_value());
        return time.value_or(eng::DateTime::MinValue);
    }
    Json Move(const Json& hours) {
        return peer.SendJson(kRoute, {{"AID", DevStore::KnownAccountID}, {"AddHour", hours}});
    }

    devserver::DevServer server{Options()};
    // Members initialize in declaration order, so the server has started before peer asks for its
    // address.
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
};

TEST_F(AccountCreateTimeRouteTest, HoursEitherWayUpToACenturyMoveTheTime) {
    const auto start = CreateTime();
    // The answer is the summary with the moved time.
    const Json moved = Move(-kCentury);
    ASSERT_TRUE(moved.is_object());
    EXPECT_EQ(moved.value("CreateTime", ""), start.AddHours(-kCentury).ToString("yyyy/MM/dd HH:mm:ss"));
    EXPECT_EQ((CreateTime() - start).TotalHours(), -kCentury);
    // Cancels the move back, so with the 7 hours added next the result must be start plus 7.
    Move(kCentury);
    Move(7);
    EXPECT_EQ(CreateTime(), start.AddHours(7));
}

TEST_P(AccountCreateTimeRouteTest, UnreadableOrFarHoursAreRefusedAndChangeNothing) {
    const auto start = CreateTime();
    Json data{{"AID", DevStore::KnownAccountID}};
    // A null parameter leaves AddHour out of the request altogether, which covers the missing
    // field.
    if (!GetParam().is_null()) data["AddHour"] = GetParam();
    EXPECT_EQ(peer.Send(kRoute, data).rfind("RequestError_", 0), 0U);
    EXPECT_EQ(CreateTime(), start);
}

INSTANTIATE_TEST_SUITE_P(Hours, AccountCreateTimeRouteTest,
                         ::testing::Values(Json(), Json("five"), Json(kCentury + 1), Json(-kCentury - 1), Json(1e30)));

TEST_F(AccountCreateTimeRouteTest, NewAccountsHaveNoRight) {
    const std::string aid = peer.Login("")["AID"];
    // One hour is well within range, so the refusal can only come from the account's missing
    // right.
    EXPECT_EQ(peer.Send(kRoute, {{"AID", aid}, {"AddHour", 1}}), "NoRight_GM commands need a GM account");
}

} // namespace
