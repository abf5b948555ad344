/*
 * Drives the equipment manager of a logged-in test account and checks what its answers do to the
 * client's items, money and quest reports. Requests are asynchronous, so a test passes a callback
 * that sets a flag and lets WaitFor run until the flag is up before it compares anything. The
 * fixture starts from an emptied request list and quest log, which lets whole lists be compared.
 * ApplyClassUp is also called directly with a hand-made step and result, which needs no request at
 * all.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevStore.h"
#include "equipment/EquipManager.h"
#include "equipment/EquipUpgradeResult.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "items/data/ItemData.h"
#include "net/http/WWWError.h"
#include "quests/QuestManager.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::EquipManager;
using Progress = std::vector<std::pair<int, long long>>;

// The known account over the demo tables (see EquipmentManagerTest): the sword "k-sword" classes up to 1111 with
// five class stones (1901) and two more swords (1101) for 1000 money; "k-glove" is the last step of its chain.
// Experience items: "k-exp" (ten of 7004, 50 each) and "k-ore" (five of 7003, 100 each).
class EquipManagerTest : public gc_test::AccountServerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Login());
        // Whatever the login left behind is dropped, because the tests count the requests on a
        // route and compare the entire quest log.
        ForgetSent();
        account->QuestManager->ProgressLog.clear();
    }
    EquipManager& Manager() { return *account->EquipManager; }
    // A stack that is gone counts as 0. Where the record itself must have disappeared, the tests
    // compare Item() with nullptr instead.
    int CountOf(const std::string& uid) {
        const auto item = Item(uid);
        return item ? item->Count : 0;
    }
    Progress Quests() const {
        Progress out;
        for (const auto& report : account->QuestManager->ProgressLog)
            out.emplace_back(report.type, report.value);
        return out;
    }
    // A second stack of an item, held by the client only, after the first one.
    void SecondStack(const std::string& uid, const std::string& itemId, int count) {
        auto stack = std::make_shared<Game::ItemData>();
        stack->_id = uid;
        stack->_StaticID = itemId;
        stack->Count = count;
        Items().UpdateClientItem(stack);
    }
    // Runs one class-up to its end and returns the piece from the callback, or null when it was
    // refused. The separate flag is needed because a refusal also calls back, with a null piece.
    // The wait uses EXPECT because gtest's ASSERT macros only work in functions that return void.
    EquipManager::ItemPtr ClassUp(const std::string& uid, const EquipManager::SupportMap& support) {
        bool called = false;
        EquipManager::ItemPtr upgraded;
        Manager().ClassUp(Item(uid), support, [&](EquipManager::ItemPtr item) {
            called = true;
            upgraded = std::move(item);
        });
        EXPECT_TRUE(WaitFor([&] { return called; }));
        return upgraded;
    }
};

TEST_F(EquipManagerTest, AClassUpTakesTheStonesFromTheFirstStackAndGivesUpTheSupportPieces) {
    SecondStack("k-stone-2", "1901", 10);
    // The step needs five stones. The first stack goes from 20 to 15 and the second keeps its 10,
    // so the cost is not spread over the stacks.
    const auto upgraded = ClassUp("k-sword", {{"k-sword-2", 1}, {"k-sword-3", 1}});
    ASSERT_NE(upgraded, nullptr);
    EXPECT_EQ(upgraded->StaticID(), "1111");
    EXPECT_EQ(Item("k-sword")->StaticID(), "1111");
    EXPECT_EQ(Item("k-sword")->EquipData->ItemID, "1111");
    EXPECT_EQ(CountOf("k-stone"), 15);
    EXPECT_EQ(CountOf("k-stone-2"), 10);
    EXPECT_EQ(Item("k-sword-2"), nullptr);
    EXPECT_EQ(Item("k-sword-3"), nullptr);
    // 5000 at the start less the step's 1000.
    EXPECT_EQ(Info().Money, 4000);
    EXPECT_EQ(Quests(), (Progress{{29, 1}}));

    // The body names the piece and the support pieces, under the account's id.
    const auto sent = SentTo(EquipManager::ClassUpRoute);
    ASSERT_EQ(sent.size(), 1u);
    const Json& body = sent.front();
    EXPECT_EQ(body.value("AID", ""), devserver::DevStore::KnownAccountID);
    EXPECT_EQ(body.value(EquipManager::ItemUIDKey, ""), "k-sword");
    // nlohmann reads a brace list of pairs that begin with a string as an object, so this compares
    // a map of uid to count, not an array.
    EXPECT_EQ(body.value("SupportItemUIDs", Json()), (Json{{"k-sword-2", 1}, {"k-sword-3", 1}}));
}

TEST_F(EquipManagerTest, ARefusedClassUpChangesNothing) {
    // The glove has no next step. The offered sword must still be there afterwards, so nothing may
    // be taken before the answer is known.
    const auto upgraded = ClassUp("k-glove", {{"k-sword-2", 1}});
    EXPECT_EQ(upgraded, nullptr);
    EXPECT_EQ(Info().Money, 5000);
    EXPECT_EQ(CountOf("k-sword-2"), 1);
    EXPECT_EQ(Item("k-glove")->StaticID(), "1103");
    EXPECT_TRUE(Quests().empty());
}

TEST_F(EquipManagerTest, TheSupportMapIsTakenOnceHoweverManyEquipmentMaterialsTheStepLists) {
    // A step that asks for two kinds of equipment and five stones, with a stack of experience items as support.
    Game::EquipClassStaticData step;
    step.ID = "1101";
    step.material_1 = "1101";
    step.cost_1 = 1;
    step.material_2 = "1102";
    step.cost_2 = 1;
    step.material_3 = "1901";
    step.cost_3 = 5;
    step.material_4 = "no-row";
    step.cost_4 = 1;
    Game::EquipUpgradeResult result;
    result.NowMoney = 123;
    // Two materials are equipment, but the support map may be taken only once: "k-exp" goes from
    // 10 to 8, where a second pass would leave 6. Stones are not in the map and are paid from the
    // stack, 20 - 5 = 15. The material without an item row is passed over.
    Manager().ApplyClassUp(&step, {{"k-exp", 2}, {"k-sword-2", 1}}, result);
    EXPECT_EQ(CountOf("k-exp"), 8);
    EXPECT_EQ(Item("k-sword-2"), nullptr);
    EXPECT_EQ(CountOf("k-stone"), 15);
    // Money is set to the balance in the result, not reduced by a cost: 5000 becomes 123.
    EXPECT_EQ(Info().Money, 123);

    // A step without equipment materials leaves the support items alone.
    Game::EquipClassStaticData stonesOnly;
    stonesOnly.material_1 = "1901";
    stonesOnly.cost_1 = 5;
    // With stones as the only material the map is ignored, so "k-exp" stays at 8 while the stones
    // drop from 15 to 10.
    Manager().ApplyClassUp(&stonesOnly, {{"k-exp", 2}}, result);
    EXPECT_EQ(CountOf("k-exp"), 8);
    EXPECT_EQ(CountOf("k-stone"), 10);
}

TEST_F(EquipManagerTest, ALevelUpMirrorsMoneyMaterialsThePieceAndTheFedCount) {
    bool called = false;
    std::shared_ptr<Game::WWWError> error;
    EquipManager::ItemPtr upgraded;
    // Three of 50 and one of 100 make the 250 points fed here.
    Manager().AddExp(Item("k-sword"), {{"k-exp", 3}, {"k-ore", 1}},
                     [&](std::shared_ptr<Game::WWWError> e, EquipManager::ItemPtr item) {
                         called = true;
                         error = std::move(e);
                         upgraded = std::move(item);
                     });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_EQ(error, nullptr);
    ASSERT_NE(upgraded, nullptr);
    // 250 experience: level 2 with 150 toward level 3, for half a money per point.
    EXPECT_EQ(Item("k-sword")->EquipData->Level, 2);
    EXPECT_EQ(Item("k-sword")->EquipData->Exp, 150);
    EXPECT_EQ(Info().Money, 5000 - 125);
    EXPECT_EQ(CountOf("k-exp"), 7);
    EXPECT_EQ(CountOf("k-ore"), 4);
    // The first report carries the number of items fed, 3 + 1 = 4, not the number of stacks or the
    // experience. The order of the two reports counts too, since vectors are compared.
    EXPECT_EQ(Quests(), (Progress{{89, 4}, {70, 1}}));
}

TEST_F(EquipManagerTest, ARefusedLevelUpPassesTheErrorOnAndChangesNothing) {
    bool called = false;
    std::shared_ptr<Game::WWWError> error;
    // One more than the ten in the stack, so the request is refused as a whole and not cut down to
    // ten.
    Manager().AddExp(Item("k-sword"), {{"k-exp", 11}}, [&](std::shared_ptr<Game::WWWError> e, EquipManager::ItemPtr) {
        called = true;
        error = std::move(e);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ID, EquipManager::ErrorMaterialNotEnough);
    EXPECT_EQ(CountOf("k-exp"), 10);
    EXPECT_EQ(Item("k-sword")->EquipData->Level, 1);
    EXPECT_EQ(Info().Money, 5000);
    EXPECT_TRUE(Quests().empty());
}

TEST_F(EquipManagerTest, SuggestedMaterialsAreOtherPiecesOneEachAndTheFirstStack) {
    const auto sword = Item("k-sword");
    // The piece itself is left out although it has the same item id as the other two swords. The
    // stones are suggested with the count the step needs, not with the 20 in the stack.
    EXPECT_EQ(Manager().GetEquipUpgradMaterialItems(sword),
              (EquipManager::SupportMap{{"k-sword-2", 1}, {"k-sword-3", 1}, {"k-stone", 5}}));
    // One sword is now too few for the step, yet the suggestion still lists what there is.
    Items().CostItem("k-sword-3", 1);
    EXPECT_EQ(Manager().GetEquipUpgradMaterialItems(sword),
              (EquipManager::SupportMap{{"k-sword-2", 1}, {"k-stone", 5}}));
    EXPECT_TRUE(Manager().GetEquipUpgradMaterialItems(Item("k-glove")).empty()); // no materials on a last step
}

TEST_F(EquipManagerTest, APieceTheServerGivesComesWithANewRecord) {
    const auto piece = Item(Give("1102"));
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->EquipData, nullptr);
    EXPECT_EQ(piece->EquipData->EquipID, "E1102");
    EXPECT_EQ(piece->EquipData->ItemID, "1102");
    EXPECT_EQ(piece->EquipData->Level, 1);
    EXPECT_EQ(piece->EquipData->GemItemIDList, (std::vector<std::string>{""}));
    // Only the number of sub-attributes is checked, not which one the piece received.
    EXPECT_EQ(piece->EquipData->SubAttrMap.size(), 1u);
}

} // namespace
