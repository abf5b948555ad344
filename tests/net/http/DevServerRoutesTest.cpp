/*
 * Sends single requests to a devserver over loopback HTTP and compares what comes back with tables
 * of expected answers. The fixture starts a server of its own for each test and logs two seeded
 * accounts in; Answer then posts one route with its data and returns the raw reply text. One table
 * holds requests that end in an error, where the whole text must match, and the other holds
 * requests that end in a JSON object, where one member picked by a pointer must match. A separate
 * test pins the length limit of the saved ids.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "support/client/DevPeer.h"

using nlohmann::ordered_json;

namespace {

// The devserver's answers as they leave the server: the raw reply text of one envelope, over loopback HTTP. The
// seeded accounts the requests name are logged in first, and each request carries its account's session.
class DevServerRoutesTest : public ::testing::Test {
protected:
    // The member initialisers run before this body, so the server has been started and peer has
    // its address by the time the two logins are sent. Since gtest builds a new fixture for each
    // test, money, energy or items changed by one row are changed on that row's server alone.
    DevServerRoutesTest() : server(Options()) {
        peer.Login(devserver::DevStore::KnownAccountID);
        peer.Login(devserver::DevStore::TwinAccountIDs[0]);
    }
    // The body of a destructor runs before the members are destroyed, so the server is stopped
    // while peer and server both still exist.
    ~DevServerRoutesTest() override { server.Stop(); }
    // Static, because the initialiser of server calls it before the rest of the fixture has been
    // built.
    static devserver::DevServerOptions Options() {
        devserver::DevServerOptions options;
        options.resourcesFolder = "/nonexistent"; // no short-key table: field names on the wire
        return options;
    }
    std::string Answer(const std::string& route, const std::string& data) {
        // The tables keep their data as plain JSON text and it is parsed here. A row with
        // malformed JSON throws from parse and fails as a test, before anything is sent.
        const std::string answer = peer.Send(route, ordered_json::parse(data));
        // The prefix marks an exchange that failed on the way, as opposed to an error the server
        // answered. Searching backwards from position 0 can match only at the very start, so the
        // same words further inside an answer do not count.
        EXPECT_EQ(answer.rfind("transport: ", 0), std::string::npos) << answer;
        return answer;
    }

    devserver::DevServer server;
    // The order of these three members matters, since they are initialised from top to bottom: the
    // server is built, then started, and only then is its address read for peer. With peer placed
    // above this line, the address would be read from a server that has not been started.
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
};

// These texts are compared in full with the reply, so the code before the underscore, the
// underscore itself and the wording after it are all pinned. Changing a message on the server
// means changing it here too.
constexpr const char* kNoAccount = "NoAccount_no such account";
constexpr const char* kNoRight = "NoRight_GM commands need a GM account";
// This one begins with "Error " and a space before its code, unlike the two above; the difference
// is part of the expected answer.
constexpr const char* kNoItem = "Error NoItem_the account holds no such item";

// One request and the error it must end in. The rows also pin which check comes first: raising the
// level of item 7001 from account "100003", which has neither the rights nor the item, expects
// kNoRight, while the same request from "100001" gets past the rights and expects kNoItem.
struct ErrorCase {
    // Becomes part of the test's name, so it must be unique within its table and made of letters,
    // digits or underscores, as gtest demands.
    const char* name;
    const char* route;
    // Most rows with an unknown account carry nothing but the account id, which is enough because
    // the other members are not reached. An id of the wrong type is treated alike: an object
    // holding "100001" names no account, although "100001" itself does.
    const char* data;
    // Similar mistakes can have different answers, depending on the route: selling an item the
    // account does not hold gives kNoItem, while breaking one gives "Error_Data". A missing line
    // map is a "RequestError_" with an explanation when selling, but "Error_Data" when breaking.
    const char* answer; // the whole reply text
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one the fixture already derives from.
class DevServerErrorTest : public DevServerRoutesTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(DevServerErrorTest, AnswersTheErrorText) {
    // Ends the test with the real cause when the server could not start, instead of an answer that
    // fails to match.
    ASSERT_TRUE(started);
    // The reply is compared as raw text and is not parsed, since an error answer is a bare string
    // and not JSON.
    EXPECT_EQ(Answer(GetParam().route, GetParam().data), GetParam().answer);
}

// "100001" is the seeded GM account, "100003" an account without GM rights, "999" no account at all. An unknown
// account is answered before any member is looked at, and a GM refusal before the item is looked up.
INSTANTIATE_TEST_SUITE_P(
    Routes, DevServerErrorTest,
    ::testing::Values(
        ErrorCase{"BindGoogleIDUnknownAccount", "AccountHandler.BindGoogleID", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"BindAppleIDUnknownAccount", "AccountHandler.BindAppleID", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"BindFBIDUnknownAccount", "AccountHandler.BindFBID", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SetHeadPicUnknownAccount", "AccountHandler.SetHeadPic", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SetHeadFrameUnknownAccount", "AccountHandler.SetHeadFrame", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SetNameUnknownAccount", "AccountHandler.SetName", R"({"AID": "999", "Name": "x"})", kNoAccount},
        ErrorCase{"SetLeaderUnknownAccount", "AccountHandler.SetLeader", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"LockSelfAccountUnknownAccount", "AccountHandler.LockSelfAccount", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"GMAddMoneyUnknownAccount", "AccountHandler.GMAddMoney", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"GMSetEnergyUnknownAccount", "AccountHandler.GMSetEnergy", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"AddBagSizeUnknownAccount", "AccountHandler.AddBagSize", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"PlayerCardOfAnUnknownAccount", "AccountHandler.GetPlayerCard",
                  R"({"AID": "100001", "CardID": "999"})", kNoAccount},
        ErrorCase{"QueryItemByIDUnknownAccount", "ItemHandler.QueryItemByID", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SetItemLockStateUnknownAccount", "ItemHandler.SetItemLockState", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SellItemsUnknownAccount", "ItemHandler.SellItems", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"ExchangeCardUseUnknownAccount", "ItemHandler.ExchangeCardUse", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"UseItemsUnknownAccount", "ItemHandler.UseItems", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SetItemEquipRoleUnknownAccount", "ItemHandler.SetItemEquipRole", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"QueryRecoverItemUnknownAccount", "ItemHandler.QueryRecoverItem", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"GMAddItemUnknownAccount", "GMHandler.AddItem", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"GMSetItemLvUnknownAccount", "GMHandler.GMSetItemLv", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"ExchangeItemUnknownAccount", "ItemExchangeHandler.ExchangeItem", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"BreakItemUnknownAccount", "ItemExchangeHandler.BreakItem", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"BreakItemListUnknownAccount", "ItemExchangeHandler.BreakItemList", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"GiveRewardUnknownAccount", "ItemRewardHandler.GiveReward", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SavePushIDUnknownAccount", "PushNotificationHandler.SavePushID", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SaveGoogleAdsIDUnknownAccount", "SdkHandler.SaveGoogleAdsID", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"SaveAppleIDFAUnknownAccount", "SdkHandler.SaveAppleIDFA", R"({"AID": "999"})", kNoAccount},
        ErrorCase{"AccountIdThatIsNoText", "AccountHandler.SetHeadPic", R"({"AID": {"id": "100001"}})", kNoAccount},

        ErrorCase{"GMAddMoneyWithoutRights", "AccountHandler.GMAddMoney", R"({"AID": "100003", "Money": 5})", kNoRight},
        ErrorCase{"GMSetEnergyWithoutRights", "AccountHandler.GMSetEnergy", R"({"AID": "100003"})", kNoRight},
        ErrorCase{"GMAddItemWithoutRights", "GMHandler.AddItem", R"({"AID": "100003", "ItemID": "1"})", kNoRight},
        ErrorCase{"GMSetItemLvWithoutRightsOrItem", "GMHandler.GMSetItemLv", R"({"AID": "100003", "ItemID": "7001"})",
                  kNoRight},

        ErrorCase{"LockingAnUnheldItem", "ItemHandler.SetItemLockState", R"({"AID": "100001", "UID": "nope"})",
                  kNoItem},
        ErrorCase{"UsingAnUnheldCard", "ItemHandler.ExchangeCardUse", R"({"AID": "100001", "CardUID": "nope"})",
                  kNoItem},
        ErrorCase{"UsingAnUnheldItem", "ItemHandler.UseItems", R"({"AID": "100001", "UID": "nope", "Count": 1})",
                  kNoItem},
        ErrorCase{"WearingAnUnheldItem", "ItemHandler.SetItemEquipRole", R"({"AID": "100001", "ItemUID": "nope"})",
                  kNoItem},
        ErrorCase{"LevellingAnUnheldItem", "GMHandler.GMSetItemLv", R"({"AID": "100001", "ItemID": "7001"})", kNoItem},
        ErrorCase{"SellingAnUnheldItem", "ItemHandler.SellItems", R"({"AID": "100001", "SellItemInfo": {"nope": 1}})",
                  kNoItem},

        ErrorCase{"SellingWithoutALineMap", "ItemHandler.SellItems", R"({"AID": "100001"})",
                  "RequestError_SellItemInfo must map unique ids to counts"},
        ErrorCase{"SellingAList", "ItemHandler.SellItems", R"({"AID": "100001", "SellItemInfo": ["u1"]})",
                  "RequestError_SellItemInfo must map unique ids to counts"},
        ErrorCase{"BreakingWithoutALineMap", "ItemExchangeHandler.BreakItemList", R"({"AID": "100001"})", "Error_Data"},
        ErrorCase{"BreakingAnEmptyLineMap", "ItemExchangeHandler.BreakItemList",
                  R"({"AID": "100001", "CostItemInfo": {}})", "Error_Data"},
        ErrorCase{"BreakingAnUnheldItem", "ItemExchangeHandler.BreakItem",
                  R"({"AID": "100001", "UID": "nope", "ItemID": "7001"})", "Error_Data"},
        ErrorCase{"ExchangingByAnUnknownFormula", "ItemExchangeHandler.ExchangeItem",
                  R"({"AID": "100001", "StaticID": "nope", "Count": 1})", "Error_Data"},
        ErrorCase{"GivingAnUnknownItem", "GMHandler.AddItem", R"({"AID": "100001", "ItemID": "424242"})", "Error_Data"},
        ErrorCase{"RewardWithoutLines", "ItemRewardHandler.GiveReward", R"({"AID": "100001"})",
                  "RequestError_Items must be a list of at most 100 reward lines"},
        ErrorCase{"RewardLinesInAnObject", "ItemRewardHandler.GiveReward", R"({"AID": "100001", "Items": {}})",
                  "RequestError_Items must be a list of at most 100 reward lines"},
        ErrorCase{"RewardLineThatIsNoObject", "ItemRewardHandler.GiveReward", R"({"AID": "100001", "Items": [5]})",
                  "RequestError_a reward line needs an item id"},
        ErrorCase{"RewardLineWithoutItem", "ItemRewardHandler.GiveReward",
                  R"({"AID": "100001", "Items": [{"Count": 2}]})", "RequestError_a reward line needs an item id"},
        ErrorCase{"InviteCountMissing", "FBInviteHandler.InviteCount", R"({"AID": "100001"})",
                  "RequestError_InviteCount must be a count"},
        ErrorCase{"InviteCountAsText", "FBInviteHandler.InviteCount", R"({"AID": "100001", "InviteCount": "3"})",
                  "RequestError_InviteCount must be a count"},
        ErrorCase{"InviteCountBelowZero", "FBInviteHandler.InviteCount", R"({"AID": "100001", "InviteCount": -1})",
                  "RequestError_InviteCount must be a count"},
        ErrorCase{"InviteRewardWithoutCount", "FBInviteHandler.InviteReward", R"({"AID": "100001"})",
                  "RequestError_InviteCount must be a count"},
        ErrorCase{"InviteRewardOffTheSteps", "FBInviteHandler.InviteReward", R"({"AID": "100001", "InviteCount": 2})",
                  "NoReward_no reward at this invite count"},
        ErrorCase{"PushIdMissing", "PushNotificationHandler.SavePushID", R"({"AID": "100001"})",
                  "RequestError_the push id is empty or too long"},
        ErrorCase{"AdvertIdEmpty", "SdkHandler.SaveGoogleAdsID", R"({"AID": "100001", "GoogleAdsID": ""})",
                  "RequestError_the id is empty or too long"},
        ErrorCase{"NameWithGM", "AccountHandler.SetName", R"({"AID": "100001", "Name": "GMx"})",
                  "NameFilter_name refused"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(DevServerRoutesTest, RefusesAnIdLongerThanItsLimit) {
    ASSERT_TRUE(started);
    // One character more than the longest id that is accepted.
    const std::string longId(513, 'p');
    // The id is spliced between two raw string pieces to form the request. That works without
    // escaping because it consists of plain letters; a quote or backslash in it would break the
    // JSON.
    EXPECT_EQ(Answer("PushNotificationHandler.SavePushID", R"({"AID": "100001", "PushID": ")" + longId + R"("})"),
              "RequestError_the push id is empty or too long");
    // The advert id has the same limit but a message of its own, so both routes are asked.
    EXPECT_EQ(Answer("SdkHandler.SaveAppleIDFA", R"({"AID": "100001", "AppleIDFA": ")" + longId + R"("})"),
              "RequestError_the id is empty or too long");
    // substr(1) drops one character and leaves 512, which is the limit itself and must pass. The
    // answer is now a JSON object; if the server refused the id after all, parse would throw on
    // the error text and fail the test.
    const ordered_json kept = ordered_json::parse(
        Answer("PushNotificationHandler.SavePushID", R"({"AID": "100001", "PushID": ")" + longId.substr(1) + R"("})"));
    // The whole id comes back, so one at the limit is kept in full and not cut short.
    EXPECT_EQ(kept["PushID"], longId.substr(1));
}

// One request and one member of the object it must be answered with. Some values build on the
// seeded account: adding 250 to Money expects 5250, so the account has to start with 5000, and
// taking 1000 from Gold expects FreeGold to stop at 0. Others show a clamp: an energy of
// 5000000000 becomes 1000000, and an invite count of 99 becomes 20, whereas the error table has -1
// refused.
struct ObjectCase {
    const char* name;
    const char* route;
    // How a count given as text is read depends on the route: an Energy of "70" is taken as 70,
    // but a reward line's Count of "5" is not read as five and gives 1, the same as a Count of 0.
    const char* data;
    // A JSON pointer, so it starts with a slash and uses numbers for list positions:
    // "/List/0/Platform" is the Platform of the first list entry.
    const char* pointer; // a member of the reply
    // Being JSON, it fixes the type as well as the value: a text keeps its own quotes inside the
    // raw string, so "10" in quotes does not match a reply holding the number 10.
    const char* value;   // its JSON text
};

class DevServerObjectTest : public DevServerRoutesTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(DevServerObjectTest, AnswersTheMember) {
    ASSERT_TRUE(started);
    const std::string text = Answer(GetParam().route, GetParam().data);
    // With exceptions turned off, an answer that is not JSON gives a discarded value, which is no
    // object. The next check then fails and prints the answer, where a throw would hide it.
    const ordered_json reply = ordered_json::parse(text, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << text;
    // Required of every row's reply, whatever its route, in addition to the row's own member.
    EXPECT_TRUE(reply.contains("Utc")) << text;
    const ordered_json::json_pointer pointer(GetParam().pointer);
    // reply is const, so the lookup below cannot add a missing member and must not be made for
    // one; the test therefore stops here if the pointer leads nowhere.
    ASSERT_TRUE(reply.contains(pointer)) << text;
    EXPECT_EQ(reply[pointer], ordered_json::parse(GetParam().value)) << text;
}

// Members are read leniently where the server always has: a missing text is empty, a number where a text belongs
// is its JSON text, a count may come as text (but not a reward line's), and a count out of range is clamped.
INSTANTIATE_TEST_SUITE_P(
    Routes, DevServerObjectTest,
    ::testing::Values(
        ObjectCase{"UnheldItemHasCountZero", "ItemHandler.QueryItemByID", R"({"AID": "100001", "_StaticID": "7001"})",
                   "/Count", "0"},
        ObjectCase{"RecoverRecordIsFull", "ItemHandler.QueryRecoverItem", R"({"AID": "100001", "_StaticID": 10})",
                   "/_StaticID", R"("10")"},
        ObjectCase{"HeadPicIsEchoed", "AccountHandler.SetHeadPic", R"({"AID": "100001", "HeadPic": "H7"})", "/HeadPic",
                   R"("H7")"},
        ObjectCase{"MissingHeadFrameIsEmpty", "AccountHandler.SetHeadFrame", R"({"AID": "100001"})", "/HeadFrame",
                   R"("")"},
        ObjectCase{"PlayerCardOfAnotherAccount", "AccountHandler.GetPlayerCard",
                   R"({"AID": "100003", "CardID": "100001"})", "/Info/Name", R"("Tester")"},
        ObjectCase{"EnergyAsText", "AccountHandler.GMSetEnergy", R"({"AID": "100001", "Energy": "70"})", "/Energy",
                   "70"},
        ObjectCase{"EnergyClamped", "AccountHandler.GMSetEnergy", R"({"AID": "100001", "Energy": 5000000000})",
                   "/Energy", "1000000"},
        ObjectCase{"MoneyAdded", "AccountHandler.GMAddMoney", R"({"AID": "100001", "Money": 250, "Gold": -1000})",
                   "/Money", "5250"},
        ObjectCase{"GoldNeverBelowZero", "AccountHandler.GMAddMoney", R"({"AID": "100001", "Gold": -1000})",
                   "/FreeGold", "0"},
        ObjectCase{"BagSlotsBought", "AccountHandler.AddBagSize", R"({"AID": "100001"})", "/AddBagCount", "10"},
        ObjectCase{"PatchListPlatformThatIsNoText", "ServerSettingsHandler.GamePatchList", R"({"Platform": 5})",
                   "/List/0/Platform", R"("Android")"},
        ObjectCase{"InviteCountClampedToTheMost", "FBInviteHandler.InviteCount",
                   R"({"AID": "100001", "InviteCount": 99})", "/InviteCount", "20"},
        ObjectCase{"RewardLineCountClamped", "ItemRewardHandler.GiveReward",
                   R"({"AID": "100001", "Items": [{"_StaticID": "7001", "Count": 0}]})", "/Items/0/Count", "1"},
        ObjectCase{"RewardLineCountAsTextIsOne", "ItemRewardHandler.GiveReward",
                   R"({"AID": "100001", "Items": [{"_StaticID": "7001", "Count": "5"}]})", "/Items/0/Count", "1"},
        ObjectCase{"PushIdThatIsANumber", "PushNotificationHandler.SavePushID", R"({"AID": "100001", "PushID": 12345})",
                   "/PushID", R"("12345")"},
        ObjectCase{"AdvertIdThatIsANumber", "SdkHandler.SaveGoogleAdsID", R"({"AID": "100001", "GoogleAdsID": 7})",
                   "/GoogleAdsID", R"("7")"}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
