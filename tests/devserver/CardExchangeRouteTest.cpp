/*
 * Gives the known account cards through a GM command, exchanges them for chosen items and compares
 * the held counts before and after. The parameterised suite covers the refusals by their exact
 * reply text, and the last test covers the exchanges that succeed. Both work through Give, Held
 * and Exchange, and measure against the counts read after the gift, so they do not depend on what
 * the account held at the start.
 */
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "devserver/DevStore.h"

namespace {

using devserver::DevStore;
using devserver_test::DevServerFixture;

// The free-choice card exchange against the built-in tables: card "120" is purple and "125" gold, both for every
// role; "1105" is purple equipment, "1107" gold equipment, "4001" a purple skill item and "7001" an ore.
class CardExchangeRouteTest : public DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        ASSERT_TRUE(started);
        ASSERT_TRUE(peer.Login(known).is_object());
    }
    // The known account's first entry of the item after a GM gift of `count` of it.
    Json Give(const std::string& itemId, int count) {
        // EXPECT is used because an ASSERT can only return from a void function, and this one
        // returns the entry.
        EXPECT_TRUE(
            peer.SendJson("GMHandler.AddItem", {{"AID", known}, {"ItemID", itemId}, {"Count", count}}).is_object());
        return Held(itemId);
    }
    Json Held(const std::string& itemId) {
        return peer.SendJson("ItemHandler.QueryItemByID", {{"AID", known}, {"_StaticID", itemId}});
    }
    // Returns the raw text, since a refusal is a plain string and not JSON. The card is named by
    // the "_id" of the held entry, while the chosen item is named by its static id.
    std::string Exchange(const Json& card, const std::string& itemId) {
        return peer.Send("ItemHandler.ExchangeCardUse", {{"AID", known}, {"CardUID", card["_id"]}, {"ItemID", itemId}});
    }

    devserver::DevServer server{Options()};
    bool started = server.Start();
    gc_test::DevPeer peer{server.Address()};
    const std::string known = DevStore::KnownAccountID;
};

struct RefusedExchange {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    const char* card;
    const char* chosen;
    const char* answer;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class RefusedExchangeTest : public CardExchangeRouteTest, public ::testing::WithParamInterface<RefusedExchange> {};

// A refusal spends nothing and gives nothing.
TEST_P(RefusedExchangeTest, KeepsTheCardAndGivesNothing) {
    const Json card = Give(GetParam().card, 2);
    // Read before the exchange, with 0 standing in when the reply has no "Count". The reply has to
    // be an object even for an unknown item, because value() throws on other types.
    const int chosenBefore = Held(GetParam().chosen).value("Count", 0);
    EXPECT_EQ(Exchange(card, GetParam().chosen), GetParam().answer);
    EXPECT_EQ(Held(GetParam().card)["Count"], card["Count"]);
    EXPECT_EQ(Held(GetParam().chosen).value("Count", 0), chosenBefore);
}

// Items 1105 and 1107 are both accepted with the right card in the test below, so the first two
// rows fail only because of the pairing. The fourth row chooses an item that card 120 does offer,
// which leaves the spent item as the reason for its refusal.
INSTANTIATE_TEST_SUITE_P(
    Exchanges, RefusedExchangeTest,
    ::testing::Values(
        RefusedExchange{"GoldEquipmentForAPurpleCard", "120", "1107", "RequestError_the card does not offer that item"},
        RefusedExchange{"PurpleEquipmentForAGoldCard", "125", "1105", "RequestError_the card does not offer that item"},
        RefusedExchange{"AnOreOfTheCardsColour", "120", "7001", "RequestError_the card does not offer that item"},
        RefusedExchange{"AnOreSpentAsACard", "7001", "1105", "RequestError_the item is no free-choice card"},
        RefusedExchange{"AnUnknownItem", "120", "424242", "Error_Data"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(CardExchangeRouteTest, EachCardGivesWhatItOffersForOneCard) {
    const Json purple = Give("120", 2);
    const Json gold = Give("125", 1);
    // The first element spells out the pair type and the braces after it are converted to that
    // type. The purple entry is used twice, which is why two of that card were given.
    for (const auto& [card, chosen] : {std::pair{purple, "1105"}, {purple, "4001"}, {gold, "1107"}}) {
        // Parsing without exceptions turns a refusal text into a discarded value, so the next
        // assertion fails instead of the test throwing.
        const Json reply = Json::parse(Exchange(card, chosen), nullptr, false);
        ASSERT_TRUE(reply.is_object()) << chosen;
        EXPECT_EQ(reply["Items"][0]["_StaticID"], chosen);
    }
    EXPECT_EQ(Held("120")["Count"], purple["Count"].get<int>() - 2);
    EXPECT_EQ(Held("125")["Count"], gold["Count"].get<int>() - 1);
}

} // namespace
