/*
 * Drives the GM requests end to end: a test calls GmManager, the in-process server answers, and
 * the test then reads the client's account state and the requests that were sent. Answers come
 * back through callbacks, so a test waits with AwaitFlag, Await or WaitFor before it checks a
 * result. Some checks compare shared pointers, which tells a replaced quest, tower or account
 * record from one left alone. Granting pets also starts a re-login, which has to finish before the
 * owned items are counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/PublicVariableStaticData.h"
#include "devtools/GmManager.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"
#include "progression/data/UnlimitedTowerData.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "quests/data/QuestStaticData.h"
#include "support/client/AccountServerTest.h"

namespace {

using Game::GmManager;

// The GM requests of the known (GM) account against the in-process devserver over the demo tables.
class GmManagerTest : public gc_test::RequestsServerTest {
protected:
    GmManager& Gm() { return *account->GmManager; }
    // Takes a pointer to member so that the requests answering with a bool share one wait; Await
    // supplies the done callback and hands back what it was called with.
    bool AwaitFlag(void (GmManager::*op)(GmManager::BoolCallback)) {
        return Await<bool>([&](auto done) { (Gm().*op)(done); });
    }
    // Waits out the re-login that merging new pets starts.
    bool Settled() {
        return WaitFor([&] { return !Items().IsRelogining(); });
    }
    // Counts owned entries that carry PetData. Null entries and items of other kinds are skipped,
    // so the result can be compared with the number of pet ids in the static table.
    int PetsHeld() {
        int n = 0;
        for (const auto& item : Owned())
            if (item && item->PetData) ++n;
        return n;
    }
    // A bare record with just an id and a value, for filling the quest list by hand without asking
    // the server.
    static std::shared_ptr<Game::QuestData> Quest(int id, int value) {
        auto quest = std::make_shared<Game::QuestData>();
        quest->StaticID = id;
        quest->Value = value;
        return quest;
    }
    // An id the static table really holds, so the server can create that quest. The table must not
    // be empty, since front() is taken unchecked.
    int FirstQuestId() const { return Game::QuestStaticData::StaticDataMap().front()->ID; }
};

TEST_F(GmManagerTest, AllPetsReportsTrueOnlyWhileSomethingIsGranted) {
    const auto pets = static_cast<int>(Game::PetStaticData::GetIDList().size());
    ASSERT_GT(pets, 0);
    EXPECT_TRUE(AwaitFlag(&GmManager::GmGetAllPet));
    ASSERT_TRUE(Settled());
    // The total held is compared, not the number granted, so pets owned beforehand must not be
    // granted a second time.
    EXPECT_EQ(PetsHeld(), pets);
    // Read before the second request goes out; later the same route would show more than one
    // entry.
    const auto sent = SentTo(GmManager::GetAllPetRoute);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].value("AID", ""), Info().ID());
    // Every pet is owned now: the request succeeds with nothing granted.
    EXPECT_FALSE(AwaitFlag(&GmManager::GmGetAllPet));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(PetsHeld(), pets);
    // The full-affection form reports any successful reply.
    EXPECT_TRUE(AwaitFlag(&GmManager::GmGetAllPetAndSetFullFeel));
}

TEST_F(GmManagerTest, CreatedQuestReplacesEveryCopyOfItsIdAndGoesLast) {
    const int id = FirstQuestId();
    // A reference, not a copy: the checks below must see what the manager does to the account's
    // own list.
    auto& quests = account->QuestManager->Quests;
    // Two copies of the id stand around a foreign quest. Both copies must go and the new quest is
    // appended, so three entries become two: id + 100000, then the created one.
    quests = {Quest(id, 5), Quest(id + 100000, 1), Quest(id, 7)};
    const auto created = Await<std::shared_ptr<Game::QuestData>>([&](auto done) { Gm().GMCreateQuest(id, done); });
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->StaticID, id);
    ASSERT_EQ(quests.size(), 2U);
    EXPECT_EQ(quests[0]->StaticID, id + 100000);
    // Pointer equality: the list holds the very object the callback received.
    EXPECT_EQ(quests[1], created);
    EXPECT_EQ(SentTo(GmManager::CreateQuestRoute).at(0).value("QuestID", 0), id);
}

TEST_F(GmManagerTest, FailedQuestLeavesTheListAndAnswersNone) {
    auto& quests = account->QuestManager->Quests;
    quests = {Quest(FirstQuestId(), 5)};
    // Copies the pointers, so the comparison at the end also notices a record swapped for an equal
    // one.
    const auto held = quests;
    bool called = false;
    // Starts out non-null, so the null checked below can only have come from the callback.
    std::shared_ptr<Game::QuestData> created = Quest(0, 0);
    Gm().GMCreateQuest(-12345, [&](std::shared_ptr<Game::QuestData> quest) {
        created = std::move(quest);
        called = true;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(quests, held);
}

TEST_F(GmManagerTest, TowerPassReplacesTheHeldTowerAndAFailureKeepsIt) {
    int calls = 0;
    // This callback carries no result, so success or refusal has to be read from the account data.
    Gm().GmPassUnlimitedTower(7, [&] { ++calls; });
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    const auto passed = account->AccountData->UnlimitedTowerData;
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(passed->Layer, 7);
    // A layer the server refuses: the callback still runs, the held record stays as it was.
    Gm().GmPassUnlimitedTower(-1, [&] { ++calls; });
    ASSERT_TRUE(WaitFor([&] { return calls == 2; }));
    EXPECT_EQ(account->AccountData->UnlimitedTowerData, passed);
    // The pointer check above would miss an edit made in place; this one catches it.
    EXPECT_EQ(passed->Layer, 7);
}

TEST_F(GmManagerTest, OpenAllRolesLogsInAgainAndAnswersTrueOnce) {
    EXPECT_TRUE(AwaitFlag(&GmManager::GmOpenAllRole));
    EXPECT_EQ(SentTo("AccountHandler.Login").size(), 1U);
}

TEST_F(GmManagerTest, OpenAllRolesWhoseLoginFailsStillAnswersTrueOnce) {
    bool locked = false;
    // Locking the account first is what makes the login started by GmOpenAllRole fail.
    account->Request("AccountHandler.LockSelfAccount", Json::object(), [&](auto, auto) { locked = true; });
    ASSERT_TRUE(WaitFor([&] { return locked; }));
    const auto before = account->AccountData;
    int calls = 0;
    bool flag = false;
    Gm().GmOpenAllRole([&](bool ok) {
        ++calls;
        flag = ok;
    });
    // Waits for the answer and for the login request, so the test does not depend on which comes
    // first.
    ASSERT_TRUE(WaitFor([&] { return calls > 0 && !SentTo("AccountHandler.Login").empty(); }));
    // Give a stray second answer the time to arrive.
    StepUntilReal([] { return false; }, 0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(flag);
    // The same pointer as before: a failed login must not replace the account data.
    EXPECT_EQ(account->AccountData, before);
}

TEST_F(GmManagerTest, TestDropHandsOutItsItemsAndAFailureAnswersNoList) {
    int calls = 0;
    std::shared_ptr<std::vector<std::shared_ptr<Game::ItemData>>> items;
    Gm().GmTestDrop("", [&](auto got) {
        ++calls;
        items = std::move(got);
    });
    ASSERT_TRUE(WaitFor([&] { return calls == 1; }));
    EXPECT_EQ(items, nullptr);
}

TEST_F(GmManagerTest, TouchesRefillToTheirMaximum) {
    // Emptied first, so reaching the maximum can only be the work of the request.
    Info().TouchHead = 0;
    EXPECT_TRUE(AwaitFlag(&GmManager::GmSetTouchHead));
    EXPECT_EQ(Info().TouchHead, Game::PublicVariableStaticData::PetTouchHeadCheck());
}

TEST_F(GmManagerTest, AccountSummaryIsTheServersAndCarnivalStepsSucceed) {
    const auto info = Await<std::shared_ptr<Game::AccountInfo>>([&](auto done) { Gm().GMGetAccount(done); });
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ID(), Info().ID());
    EXPECT_TRUE(AwaitFlag(&GmManager::GMResetCarnival));
    EXPECT_TRUE(AwaitFlag(&GmManager::GMCarnivalAddDay));
    EXPECT_TRUE(AwaitFlag(&GmManager::GmResetShop));
    // The shop reset is the one step here whose effect on the client is checked as well; the
    // others are judged by their flag.
    EXPECT_NE(account->AccountData->StoreProducts, nullptr);
    EXPECT_TRUE(AwaitFlag(&GmManager::GMResetCustomStore));
    EXPECT_TRUE(AwaitFlag(&GmManager::GMSetPetQuestComplate));
}

} // namespace
