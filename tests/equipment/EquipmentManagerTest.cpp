#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "equipment/EquipmentManager.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/N_EquipPetData.h"
#include "items/data/ItemData.h"
#include "support/client/AccountServerTest.h"

namespace {

constexpr const char* kWearRoute = "ItemHandler.SetItemEquipRole";

// One wear request as the server received it.
struct Wear {
    std::string uid;
    std::string role;
    std::string part;
    bool operator==(const Wear&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Wear& wear) {
    return out << "{" << wear.uid << ", '" << wear.role << "', '" << wear.part << "'}";
}

// The known account of the development server, logged in over the demo tables: role 1002 wears the sword
// "k-sword" on "20" and the armour "k-armour" on "2"; the swords "k-sword-2" and "k-sword-3" and the glove
// "k-glove" are free; class stones, crystals and experience items lie in stacks.
class EquipmentManagerTest : public gc_test::AccountServerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Login());
        ForgetSent();
    }
    Game::EquipmentManager& Manager() { return *account->SetManager; }

    // Runs ChangeEquip and waits for its callback; the flag it gave.
    bool Change(const std::string& role, const std::string& uid, const std::string& part = {}) {
        return Change(role, Item(uid), part);
    }
    bool Change(const std::string& role, const ItemPtr& item, const std::string& part = {}) {
        bool called = false;
        bool flag = false;
        Manager().ChangeEquip(
            role, item,
            [&](bool succeeded) {
                called = true;
                flag = succeeded;
            },
            part);
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return flag;
    }
    // The wear requests the server received, in order.
    std::vector<Wear> Wears() const {
        std::vector<Wear> out;
        for (const auto& data : SentTo(kWearRoute))
            out.push_back({data.value("ItemUID", ""), data.value("RoleGenre", ""), data.value("EquipPart", "")});
        return out;
    }
    // The same requests in a fixed order: concurrent requests reach the server in any order.
    static std::vector<Wear> Sorted(std::vector<Wear> wears) {
        std::sort(wears.begin(), wears.end(), [](const Wear& a, const Wear& b) {
            return std::tie(a.uid, a.role, a.part) < std::tie(b.uid, b.role, b.part);
        });
        return wears;
    }
    // The pieces of the wear requests the client sent, in sending order.
    static std::vector<std::string> SendOrder(const gc_test::ClientSends& sends) {
        static const std::regex uid(R"re("ItemUID":"([^"]*)")re");
        std::vector<std::string> out;
        for (const auto& line : sends.To(kWearRoute)) {
            std::smatch match;
            out.push_back(std::regex_search(line, match, uid) ? match[1].str() : line);
        }
        return out;
    }
    // A piece the client shows but the server does not hold: its wear requests are refused.
    ItemPtr Unknown(const std::string& uid, const std::string& role, const std::string& part) {
        auto piece = std::make_shared<Game::ItemData>();
        piece->_id = uid;
        piece->_StaticID = "1103";
        piece->Count = 1;
        piece->EquipRoleID = role;
        piece->EquipPart = part;
        piece->EquipData = std::make_shared<Game::EquipData>();
        Items().UpdateClientItem(piece);
        return Item(uid);
    }
    std::pair<std::string, std::string> Worn(const std::string& uid) {
        return {Item(uid)->EquipRoleID, Item(uid)->EquipPart};
    }
    using Place = std::pair<std::string, std::string>;
};

TEST_F(EquipmentManagerTest, AHeldPartIsEmptiedFirstThenTheNewPieceGoesOnIt) {
    ASSERT_TRUE(Change("1002", "k-glove", "3"));
    ForgetSent();

    gc_test::ClientSends sends;
    bool called = false;
    Manager().ChangeEquip(
        "1002", Item("k-sword-2"), [&](bool) { called = true; }, "3");
    // Both pieces show their new places at once.
    EXPECT_EQ(Worn("k-glove"), Place("", ""));
    EXPECT_EQ(Worn("k-sword-2"), Place("1002", "3"));
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_TRUE(WaitFor([&] { return Wears().size() == 2; }));
    EXPECT_EQ(Sorted(Wears()), Sorted({{"k-glove", "", ""}, {"k-sword-2", "1002", "3"}}));
    EXPECT_EQ(SendOrder(sends), (std::vector<std::string>{"k-glove", "k-sword-2"}));
}

TEST_F(EquipmentManagerTest, APieceAlreadyInPlaceIsNotSentAgain) {
    bool called = false;
    bool flag = false;
    Manager().ChangeEquip(
        "1002", Item("k-sword"),
        [&](bool succeeded) {
            called = true;
            flag = succeeded;
        },
        "20");
    EXPECT_TRUE(called); // at once
    EXPECT_TRUE(flag);
    StepUntilReal([] { return false; }, 0.3);
    EXPECT_TRUE(Wears().empty());
}

TEST_F(EquipmentManagerTest, WithoutAPartAPieceLandsOnTheMainPart) {
    gc_test::ClientSends sends;
    // The sword on "20" comes off for the new one.
    EXPECT_TRUE(Change("1002", "k-sword-2"));
    EXPECT_EQ(Worn("k-sword"), Place("", ""));
    EXPECT_EQ(Worn("k-sword-2"), Place("1002", "20"));
    // With "20" free, "20" is still the first part taken, whatever else is worn.
    EXPECT_TRUE(Change("", "k-sword-2", "20"));
    EXPECT_TRUE(Change("1002", "k-glove"));
    EXPECT_EQ(Worn("k-glove"), Place("1002", "20"));
    ASSERT_TRUE(WaitFor([&] { return Wears().size() == 4; }));
    EXPECT_EQ(
        Sorted(Wears()),
        Sorted({{"k-sword", "", ""}, {"k-sword-2", "1002", "20"}, {"k-sword-2", "", "20"}, {"k-glove", "1002", "20"}}));
    EXPECT_EQ(SendOrder(sends), (std::vector<std::string>{"k-sword", "k-sword-2", "k-sword-2", "k-glove"}));
}

TEST_F(EquipmentManagerTest, ATakeOffSendsThePreviousPartButShowsNone) {
    bool called = false;
    Manager().ChangeEquip(
        "", Item("k-armour"), [&](bool) { called = true; }, "2");
    EXPECT_EQ(Worn("k-armour").first, "");
    EXPECT_EQ(Worn("k-armour").second, "");
    ASSERT_TRUE(WaitFor([&] { return called && !Wears().empty(); }));
    EXPECT_EQ(Wears(), (std::vector<Wear>{{"k-armour", "", "2"}}));
}

TEST_F(EquipmentManagerTest, ARefusedRequestPutsThePieceBackWhereItWas) {
    const auto stranger = Unknown("local-only", "", "");
    EXPECT_FALSE(Change("1002", stranger, "4"));
    EXPECT_EQ(Worn("local-only"), Place("", ""));

    // The replaced piece's refused take-off puts it back too; the new piece, accepted, stays.
    Unknown("local-worn", "1002", "5");
    EXPECT_TRUE(Change("1002", "k-glove", "5"));
    ASSERT_TRUE(WaitFor([&] { return Wears().size() == 3; }));
    // The take-off's refusal comes back after the put-on's answer; wait for it as for any reply.
    EXPECT_TRUE(WaitFor([&] { return Worn("local-worn").first == "1002"; }));
    EXPECT_EQ(Worn("local-worn"), Place("1002", "5"));
    EXPECT_EQ(Worn("k-glove"), Place("1002", "5"));
}

TEST_F(EquipmentManagerTest, APetAssignmentTakesPetsOffAndPutsThemOnTheMainPartWithoutCallingBack) {
    const std::string cat = Give("2001");
    const std::string other = Give("2001");
    ASSERT_TRUE(Change("1002", cat));
    ASSERT_TRUE(Change("1003", other));
    EXPECT_EQ(Game::EquipmentManager::GetEquipingPet("1002", Owned())->UID(), cat);
    ForgetSent();

    // Role 1002 is to go without a pet; its pet goes to role 1003 in place of that role's own.
    Game::N_EquipPetData assignment;
    assignment.EquipMap = {{"1002", ""}, {"1003", cat}};
    gc_test::ClientSends sends;
    bool called = false;
    Manager().EquipPet(assignment, [&] { called = true; });
    // The pet put on and the one it replaces change at once; the first take-off changes nothing before its reply.
    EXPECT_EQ(Worn(cat), Place("1003", "20"));
    EXPECT_EQ(Worn(other), Place("", ""));
    ASSERT_TRUE(WaitFor([&] { return Wears().size() == 3; }));
    EXPECT_EQ(Sorted(Wears()), Sorted({{cat, "", ""}, {other, "", ""}, {cat, "1003", "20"}}));
    EXPECT_EQ(SendOrder(sends), (std::vector<std::string>{cat, other, cat}));
    StepUntilReal([] { return false; }, 0.3);
    EXPECT_FALSE(called);
}

TEST_F(EquipmentManagerTest, AnItemWithoutAUniqueIdIsRefusedAtOnce) {
    auto nameless = std::make_shared<Game::ItemData>();
    bool flag = true;
    Manager().ChangeEquip("1002", nameless, [&](bool succeeded) { flag = succeeded; });
    EXPECT_FALSE(flag);
    EXPECT_TRUE(nameless->EquipRoleID.empty());
}

TEST_F(EquipmentManagerTest, ClassUpNeedsEnoughFreePiecesBesidesThePieceItself) {
    // The step asks for two swords: of the three owned, one is worn and one is the piece itself.
    EXPECT_FALSE(Manager().EquipCanUpgrade(Item("k-sword-2")));
    Give("1101");
    EXPECT_TRUE(Manager().EquipCanUpgrade(Item("k-sword-2")));
    Info().Money = 999; // the step costs 1000
    EXPECT_FALSE(Manager().EquipCanUpgrade(Item("k-sword-2")));
    Info().Money = 5000;
    EXPECT_FALSE(Manager().EquipCanUpgrade(Item("k-glove"))); // the last step of its chain
    EXPECT_FALSE(Manager().EquipCanUpgrade(nullptr));
}

TEST_F(EquipmentManagerTest, SetCountsTakeEveryWornPiece) {
    Unknown("no-row", "1002", "6")->EquipData->EquipID = "missing";
    EXPECT_EQ(Manager().GetEquipSetCount("1002", Owned()), (std::map<std::string, int>{{"", 1}, {"SET_1", 2}}));
    EXPECT_TRUE(Manager().GetEquipSetCount("9999", Owned()).empty());
}

TEST_F(EquipmentManagerTest, WornItemsAreListedByTypeAndRole) {
    const auto worn = Game::EquipmentManager::GetEquipingItems(2, "1002", Owned());
    ASSERT_TRUE(worn.has_value());
    ASSERT_EQ(worn->size(), 2u);
    EXPECT_EQ((*worn)[0]->UID(), "k-sword");
    EXPECT_EQ((*worn)[1]->UID(), "k-armour");
    EXPECT_FALSE(Game::EquipmentManager::GetEquipingItems(2, "", Owned()).has_value());
    EXPECT_EQ(Game::EquipmentManager::GetEquipingPet("1002", Owned()), nullptr);
}

} // namespace
