/*
 * Tests the pet manager in two settings. The request tests work on a logged-in account and the
 * test server: they give items, send a request, wait for its callback, then compare the account's
 * items, money and quest progress with the expected result. Two of them skip the server and hand a
 * reply straight to the apply step. The list tests need no login; they load small tables of their
 * own and check sorting and the reminder on a hand-made account.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PetsServerTest.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/PublicVariableStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetManager.h"
#include "pets/PetRequests.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::PetManager;
using PetProgress = gc_test::PetsServerTest::Progress;

class PetRequestsTest : public gc_test::PetsServerTest {
protected:
    PetManager& Pets() { return *account->PetManager; }
    // The count is static, so a value left by one test would otherwise be seen by the next.
    void TearDown() override { PetManager::ResetCount = 0; }
};

TEST_F(PetRequestsTest, ATouchWithoutTouchesLeftAnswersFalseAtOnceAndSendsNothing) {
    Info().TouchHead = 0;
    bool called = false;
    // Success and rewards start with the opposite of the expected answer, so the checks pass only
    // if the callback really delivers false and an empty list.
    bool success = true;
    std::vector<ItemPtr> rewards{nullptr};
    Pets().TouchHead([&](bool ok, std::vector<ItemPtr> items) {
        called = true;
        success = ok;
        rewards = std::move(items);
    });
    EXPECT_TRUE(called) << "answered before returning";
    EXPECT_FALSE(success);
    EXPECT_TRUE(rewards.empty());
    Step(5);
    EXPECT_TRUE(SentTo(PetManager::TouchHeadRoute).empty());
}

TEST_F(PetRequestsTest, ATouchTakesOneTouchReportsItAndMergesTheReward) {
    // Pins the starting value that the 4 below is measured against.
    ASSERT_EQ(Info().TouchHead, 5);
    bool called = false;
    bool success = false;
    std::vector<ItemPtr> rewards;
    Pets().TouchHead([&](bool ok, std::vector<ItemPtr> items) {
        called = true;
        success = ok;
        rewards = std::move(items);
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_TRUE(success);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(Info().TouchHead, 4);
    EXPECT_EQ(Info().Money, 5100);
    // The reward is 100 money, which appears both in the new balance and as progress of 100,
    // reported after the touch itself.
    EXPECT_EQ(Quests(), (PetProgress{{21, 1, 0}, {1, 100, 0}})) << "the touch, then the money merged";
}

// Refills the login said two of three were used; each case sends nothing and calls nothing back.
struct ResetRefusal {
    const char* name;
    int resetCount;
    int gold;
};

// Unlike a touch with none left, which answers false at once, a refused refill stays silent, so a
// caller cannot wait for the callback in these cases.
class PetResetRefusalTest : public PetRequestsTest, public ::testing::WithParamInterface<ResetRefusal> {};

TEST_P(PetResetRefusalTest, NothingIsSentAndNothingCalledBack) {
    PetManager::ResetCount = GetParam().resetCount;
    Info().SetGold(GetParam().gold);
    bool called = false;
    Pets().ResetTouchHead([&](bool) { called = true; });
    // Runs many frames, so that a late request or callback would still be caught.
    Step(30);
    EXPECT_FALSE(called);
    EXPECT_TRUE(SentTo(PetManager::ResetTouchHeadRoute).empty());
    EXPECT_EQ(Info().Gold(), GetParam().gold);
}

// The limit is 3, and a count already past it must be refused as well. With 49 gold the price of
// 50 is missed by one.
INSTANTIATE_TEST_SUITE_P(Refusals, PetResetRefusalTest,
                         ::testing::Values(ResetRefusal{"AtTheLimit", 3, 300}, ResetRefusal{"PastTheLimit", 4, 300},
                                           ResetRefusal{"PriceAboveTheGold", 0, 49}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PetRequestsTest, ARefillChargesThePriceRefillsTheTouchesAndTakesTheServersCount) {
    // The login must have left exactly one refill below the limit of 3, or the request would be
    // refused before it is sent.
    ASSERT_EQ(PetManager::ResetCount, 2) << "from the login reply";
    Info().TouchHead = 0;
    bool called = false;
    bool success = false;
    Pets().ResetTouchHead([&](bool ok) {
        called = true;
        success = ok;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_TRUE(success);
    EXPECT_EQ(PetManager::ResetCount, 3);
    EXPECT_EQ(Info().Gold(), 250);
    EXPECT_EQ(Info().TouchHead, 5);
}

TEST_F(PetRequestsTest, ARefillReplyWithoutACountStillChargesTheWholePriceAndRefills) {
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nPetResetPrice,50.7,\nPetTouchHeadCheck,6,\n",
                                                   true);
    PetManager::ResetCount = 1;
    Info().TouchHead = 0;
    // Applies the reply directly, without a count. The price and the number of touches come from
    // the variable table: 300 - 50 = 250 gold and 6 touches, while the local refill count stays at
    // 1.
    Pets().ApplyResetTouchHead(std::nullopt);
    EXPECT_EQ(Info().Gold(), 250) << "50.7 is charged as 50";
    EXPECT_EQ(Info().TouchHead, 6);
    EXPECT_EQ(PetManager::ResetCount, 1);
}

TEST_F(PetRequestsTest, FeedingReportsTheMaterialsReplacesThePetAndTakesThem) {
    const std::string pet = GivePet("2001", {{"PetID", "P2001"}});
    ASSERT_FALSE(pet.empty());
    const std::string small = Give("2701", 3);
    const std::string large = Give("2702", 2);
    const auto before = Item(pet)->PetData->Feeling;
    const auto fed = Await<ItemPtr>([&](auto done) { Pets().AddPetExp(Item(pet), {{small, 3}, {large, 2}}, done); });
    ASSERT_NE(fed, nullptr);
    // Compares pointers: the item handed to the callback must be the same object the account now
    // holds for that id.
    EXPECT_EQ(Item(pet), fed);
    // The small food is worth 100 and the large one 500, so this feed adds 300 + 1000 = 1300.
    EXPECT_FLOAT_EQ(Item(pet)->PetData->Feeling, before + 3 * 100 + 2 * 500);
    EXPECT_EQ(CountOf(small), 0);
    EXPECT_EQ(CountOf(large), 0);
    // Progress counts units and not stacks: 3 + 2 = 5.
    EXPECT_EQ(Quests(), (PetProgress{{87, 5, 0}}));
}

TEST_F(PetRequestsTest, ARefusedFeedChangesNothing) {
    const std::string pet = GivePet("2001", {{"PetID", "P2001"}});
    const std::string small = Give("2701", 1);
    // Asks for 2 units while 1 is held. The refusal arrives as a null item, and neither the stack
    // nor the quest progress may move.
    const auto fed = Await<ItemPtr>([&](auto done) { Pets().AddPetExp(Item(pet), {{small, 2}}, done); });
    EXPECT_EQ(fed, nullptr);
    EXPECT_EQ(CountOf(small), 1);
    EXPECT_TRUE(Quests().empty());
}

TEST_F(PetRequestsTest, SummoningTakesTheFragmentsAndGivesThePet) {
    const std::string fragments = Give("2501", 35);
    const auto pet = Await<ItemPtr>([&](auto done) { Pets().SummonPet("P2001", fragments, done); });
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->StaticID(), "2001");
    // The summon costs 30 of the 35 fragments, and the local count drops before the item data is
    // fetched again.
    EXPECT_EQ(CountOf(fragments), 5) << "taken at once";
    // The new pet is looked up only after the relogin has ended; the second count then shows that
    // the cost was not taken twice.
    ASSERT_TRUE(WaitFor([&] { return !Items().IsRelogining(); }));
    ASSERT_NE(Items().GetPetByID("P2001"), nullptr);
    EXPECT_EQ(CountOf(fragments), 5) << "as the server holds it";
}

TEST_F(PetRequestsTest, AClassUpAndAnAwakeningPayMoneyAndFragmentsAndReplaceThePet) {
    const std::string pet = GivePet("2001", {{"PetID", "P2001"}});
    const std::string fragments = Give("2501", 30);
    const auto classed = Await<ItemPtr>([&](auto done) { Pets().AddClass(Item(pet), done); });
    ASSERT_NE(classed, nullptr);
    EXPECT_EQ(Item(pet)->PetData->Class, 1);
    EXPECT_EQ(Info().Money, 4000);
    EXPECT_EQ(CountOf(fragments), 20);

    // The class-up has left 4000 money, so this request fails and must leave the awakened flag and
    // the remaining 20 fragments as they were.
    const auto awakened = Await<ItemPtr>([&](auto done) { Pets().Awakening(Item(pet), done); });
    EXPECT_EQ(awakened, nullptr) << "5000 money is needed";
    EXPECT_FALSE(Item(pet)->PetData->Awakened);
    EXPECT_EQ(CountOf(fragments), 20);
}

TEST_F(PetRequestsTest, AnUpgradeReplySetsMoneyTakesTheCostsAndTheFateEnergy) {
    const std::string fragments = Give("2501", 30);
    Game::PetUpgradeResult result;
    // An absolute balance that replaces the present one, not an amount to add or subtract.
    result.NowMoney = 1234;
    result.NewPetItem = std::make_shared<Game::ItemData>();
    result.NewPetItem->_id = "new-pet";
    result.NewPetItem->_StaticID = "2001";
    result.NewPetItem->PetData = std::make_shared<Game::PetData>();
    result.NewPetItem->PetData->PetID = "P2001";
    // Pairs of unique id and amount to remove: 30 - 12 leaves 18.
    result.CostItems = {{fragments, 12}};
    // A stale value that has to be overwritten, which proves that the energy is worked out again
    // when the reply is applied.
    Info().PetAddMaxEnergy = 9;
    Pets().ApplyUpgrade(result);
    EXPECT_EQ(Info().Money, 1234);
    EXPECT_EQ(CountOf(fragments), 18);
    ASSERT_NE(Item("new-pet"), nullptr);
    EXPECT_EQ(Info().PetAddMaxEnergy, 0) << "no fate of the demo pets is active";
}

// Own tables, an account held without a login. Pets 7 to 10 of items I7 to I10: 10 and 9 of element 1 need 5
// fragments (F10, F9), 8 of element 2 needs 3 (F8), 7 of element 1 is owned at class 2 beside 11 (element 2,
// class 1) and 12 (element 1, class 4); 13's item row is switched off.
class PetListTest : public gc_test::ClientTest {
protected:
    PetListTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE,Value,VersionControl\nI10,4,10,\nI9,4,9,\nI8,4,8,\nI7,4,7,\n"
                                             "I11,4,11,\nI12,4,12,\nI13,4,13,40\nF10,15,10,\nF9,15,9,\nF8,15,8,\n"
                                             "M1,0,,\n",
                                             true);
        Game::PetStaticData::InitStaticData("ID,Element,FragmentID,FragmentCount\n10,1,F10,5\n9,1,F9,5\n8,2,F8,3\n"
                                            "7,1,F7,5\n11,2,F11,5\n12,1,F12,5\n13,3,F13,0\n",
                                            true);
        Game::PetShowStaticData::InitStaticData("ID,Element\n10,1\n9,1\n8,2\n7,1\n11,2\n12,1\n13,3\n", true);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
        // Only switch 1 is set, so the item row of 13, which asks for 40, counts as off.
        account->AccountData->VersionControlInfo = gc_test::Switches({1});
        Own("I7", 7, 2);
        Own("I11", 11, 1);
        Own("I12", 12, 4);
        Own("F8", 0, 0, 3);
        Own("F9", 0, 0, 4);
    }
    ~PetListTest() override { account.reset(); }
    // A pet id of 0 makes a plain item without pet data, as used for fragments and materials. The
    // map is rebuilt after each addition because the item goes straight into the account's list.
    void Own(const std::string& itemId, int petId, int petClass, int count = 1) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-" + itemId;
        item->ChangeStaticID(itemId);
        item->Count = count;
        if (petId) {
            item->PetData = std::make_shared<Game::PetData>();
            item->PetData->PetID = std::to_string(petId);
            item->PetData->Class = petClass;
        }
        account->AccountData->Items.push_back(item);
        account->ItemManager->InitItemsMap();
    }
    std::vector<std::string> Listed(bool includeNotOwned) {
        std::vector<std::string> ids;
        for (const auto& pet : account->PetManager->SortingPetDataList(includeNotOwned))
            ids.push_back(pet->PetID);
        return ids;
    }
    std::unique_ptr<Game::AccountManager> account;
};

TEST_F(PetListTest, SummonablePetsComeFirstThenOwnedByElementAndClassThenTheRestByElementAndId) {
    using Ids = std::vector<std::string>;
    // Element comes before class: 11 of element 2 leads although its class is only 1, then 12 at
    // class 4 precedes 7 at class 2.
    EXPECT_EQ(Listed(false), (Ids{"11", "12", "7"}));
    // 8 has its three fragments; 10 and 9 (element 1) are short: 9 before 10 by number.
    EXPECT_EQ(Listed(true), (Ids{"8", "11", "12", "7", "9", "10"}));
}

TEST_F(PetListTest, TheReminderWantsFragmentsAndTheFirstMaterial) {
    // Each row matches the class at which the pet is owned, as the need is read from the current
    // class. The checks consume nothing, so the same 4 of F9 and 2 of M1 serve all of them: 7
    // needs exactly these amounts, 11 has the fragments but names no material, and 12 has the
    // material but lacks one fragment.
    Game::PetClassRefrenceStaticData::InitStaticData("ID,Class,FragmentID,FragmentCount,material_1,cost_1\n"
                                                     "7,2,F9,4,M1,2\n11,1,F9,4,,0\n12,4,F9,5,M1,1\n",
                                                     true);
    Own("M1", 0, 0, 2);
    EXPECT_TRUE(account->PetManager->IsCanSummonOrAddClass("I8")) << "not owned, fragments enough";
    EXPECT_FALSE(account->PetManager->IsCanSummonOrAddClass("I9")) << "not owned, 4 of 5 fragments";
    EXPECT_TRUE(account->PetManager->IsCanSummonOrAddClass("I7")) << "owned, fragments and material enough";
    EXPECT_FALSE(account->PetManager->IsCanSummonOrAddClass("I11")) << "no first material";
    EXPECT_FALSE(account->PetManager->IsCanSummonOrAddClass("I12")) << "4 of 5 fragments";
}

} // namespace
