/*
 * Tests the pet quest manager at three levels. The success rate is computed from small static
 * tables, pure arithmetic without an account. List order and reminders use an account built by
 * hand, with quest states handed straight to the manager. The request tests run queries,
 * dispatches, finishes, cancels and resets against a test server, wait for each callback and then
 * check the kept state, the currencies and the reported quest progress. In those, a query must
 * come first, because the later steps look quests up in the state it stores.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "PetsServerTest.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/PublicVariableStaticData.h"
#include "core/TimeHelper.h"
#include "items/data/ItemData.h"
#include "pets/PetQuest.h"
#include "pets/PetQuestManager.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetQuestStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::PetQuestManager;

// Without a uid the id comes from the pet id, so two pets of the same kind need explicit uids to
// be told apart.
std::shared_ptr<Game::ItemData> DispatchPet(const std::string& petId, int petClass, int feelLevel,
                                            const std::string& uid = "") {
    auto item = std::make_shared<Game::ItemData>();
    item->_id = uid.empty() ? "pet-" + petId : uid;
    item->PetData = std::make_shared<Game::PetData>();
    item->PetData->PetID = petId;
    item->PetData->Class = petClass;
    item->PetData->FeelLevel = feelLevel;
    return item;
}

// Pets 1001 (fire fate 0.02, dispatch fate 0.01; abilities C_FIRE, C_UNIQUE, C_LEVEL, C_SINGLE) and 1002 (fire
// fate 0.04; ability C_FIRE) both rate 0.1 at level 1 and 0.2 at level 2; abilities count from class 2.
class SuccessRateTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    // The tables form a chain. A pet's ability row names its conditions and, through R1, its base
    // rate by level; its fate row names a skill that holds the dispatch rates. For pet 1001 the
    // path FA to SA gives 0.01 in general and 0.02 for each fire condition.
    SuccessRateTest() {
        Game::PetQuestAbilityStaticData::InitStaticData("PetID,Ability,QuestGroup,ComplateRateRefrence\n"
                                                        "1001,C_FIRE-C_UNIQUE-C_LEVEL-C_SINGLE,,R1\n1002,C_FIRE,,R1\n",
                                                        true);
        Game::PetQuestRateRefrenceStaticData::InitStaticData("ID,Level,ComplateRate\nR1,1,0.1\nR1,2,0.2\n", true);
        Game::PetQuestConditionStaticData::InitStaticData("ConditionID,ComplateRate,Type,Value,Value2\n"
                                                          "C_FIRE,0.05,4,0,0\nC_UNIQUE,0.3,10,1001,0\n"
                                                          "C_LEVEL,0.2,11,3,0\nC_SINGLE,0.25,12,1001,2\n"
                                                          "C_ZERO,0.15,11,0,0\n",
                                                          true);
        Game::PetFateStaticData::InitStaticData("FateID,PetID,PartnerID,Class,Awakening,FateSkill\n"
                                                "FA,1001,,0,0,SA\nFB,1002,,0,0,SB\n",
                                                true);
        Game::PetFateSkillStaticData::InitStaticData("ID,DispatchRate,DispatchRate_Fire\nSA,0.01,0.02\nSB,0,0.04\n",
                                                     true);
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nOpenLevel_PetQuestAbility,2,\n", true);
        // Fates count only through this map, which lists the active fates of each pet; the static
        // rows alone add nothing.
        fates.PetFateMap = {{"1001", {"FA"}}, {"1002", {"FB"}}};
    }
    Game::PetFateData fates;
};

struct RatePet {
    const char* id;
    int petClass;
    int level;
};

struct RateCase {
    const char* name;
    const char* conditions;
    std::vector<RatePet> pets;
    float rate;
};

// Adds parameters to the same fixture, so the table cases and the single test without fates share
// one set of rows.
class SuccessRateCases : public SuccessRateTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(SuccessRateCases, TheRateIsThePlainSumOfBaseFateAbilityAndConditionBonuses) {
    Game::PetQuestStaticData quest;
    quest.Conditions = GetParam().conditions;
    std::vector<std::shared_ptr<Game::ItemData>> pets;
    for (const auto& pet : GetParam().pets)
        pets.push_back(DispatchPet(pet.id, pet.petClass, pet.level));
    // The rates are sums of floats, so they are compared with a small tolerance.
    EXPECT_NEAR(PetQuestManager::QuestSuccessRateByPet(quest, &fates, pets), GetParam().rate, 1e-5);
}

// A condition can pay twice, once through a pet's ability and once because the team meets it. For
// C_UNIQUE with pet 1001 at level 1 the sum is 0.1 base, 0.01 fate, 0.3 by ability and 0.3 by
// condition, which makes 0.71. At level 1, C_SINGLE pays only by ability: 0.1 + 0.01 + 0.25 =
// 0.36. The names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessRateCases,
    ::testing::Values(
        // 0.2 by level 2, 0.01 by the fate; the empty condition id names no row.
        RateCase{"BaseAndFateRate", "", {{"1001", 2, 2}}, 0.21f},
        // Both have the ability: 0.05 once; fire fates 0.02 + 0.04.
        RateCase{"AnAbilityCountsOncePerCondition", "C_FIRE", {{"1001", 2, 1}, {"1002", 2, 1}}, 0.32f},
        RateCase{"BelowTheOpenClassNoAbility", "C_FIRE", {{"1001", 1, 1}}, 0.13f},
        RateCase{"ALowClassPetIsPassedOverForTheNext", "C_FIRE", {{"1001", 1, 1}, {"1002", 2, 1}}, 0.32f},
        RateCase{"AUniquePetWithTheAbilityCountsTwice", "C_UNIQUE", {{"1001", 2, 1}}, 0.71f},
        // Levels 2 + 1 reach 3: by ability and by type.
        RateCase{"ALevelSumWithTheAbilityCountsTwice", "C_LEVEL", {{"1001", 2, 2}, {"1002", 0, 1}}, 0.71f},
        RateCase{"ASinglePetAtItsLevelCountsTwice", "C_SINGLE", {{"1001", 2, 2}}, 0.71f},
        RateCase{"ASinglePetBelowItsLevelOnlyByAbility", "C_SINGLE", {{"1001", 2, 1}}, 0.36f},
        // No ability at class 0; the fire fate 0.04 once per fire condition.
        RateCase{"TwoFireConditionsAddTheFireFatesTwice", "C_FIRE-C_FIRE", {{"1002", 0, 1}}, 0.18f},
        RateCase{"NoPetsOnlyALevelConditionOfZero", "C_ZERO-C_LEVEL-C_FIRE-C_UNIQUE", {}, 0.15f},
        RateCase{"APetWithoutAnAbilityRowAddsNothing", "C_FIRE", {{"2000", 5, 2}}, 0.0f}),
    [](const auto& p) { return std::string(p.param.name); });

// Takes 0.1 base and 0.05 for the ability. With its fates the same pet would reach 0.18, so the
// 0.03 they add must drop out without an error.
TEST_F(SuccessRateTest, WithoutFateDataThePetsBringTheirBaseAndAbilities) {
    Game::PetQuestStaticData quest;
    quest.Conditions = "C_FIRE";
    EXPECT_NEAR(PetQuestManager::QuestSuccessRateByPet(quest, nullptr, {DispatchPet("1001", 2, 1)}), 0.15f, 1e-5);
}

// An account held without a login, quests Q1 and Q5 (SortValue 1 and 5), Q5L (SortValue 5, level 3).
class QuestListTest : public gc_test::ClientTest {
protected:
    using Ids = std::vector<std::string>;

    QuestListTest() {
        // Q5 and Q5L share a SortValue and differ only in level, so the order between them depends
        // on the last sort key alone.
        Game::PetQuestStaticData::InitStaticData("ID,SortValue,Level\nQ1,1,0\nQ5,5,0\nQ5L,5,3\nD,0,0\n", true);
        account = std::make_unique<Game::AccountManager>();
        account->AccountData = std::make_shared<Game::AccountData>();
    }
    ~QuestListTest() override { account.reset(); }
    static std::shared_ptr<Game::PetQuestData> Quest(const std::string& id) {
        auto quest = std::make_shared<Game::PetQuestData>();
        quest->QuestID = id;
        return quest;
    }
    // A dispatched quest ending that many hours from now, with the pets' unique ids.
    static std::shared_ptr<Game::PetQuestData> Out(const std::string& id, double hours, Ids pets = {}) {
        auto quest = Quest(id);
        quest->PetDispatchData = std::make_shared<Game::PetDispatchData>();
        quest->PetDispatchData->FinishTime = Game::TimeHelper::NowTime() + eng::TimeSpan::FromHours(hours);
        quest->PetDispatchData->DispatchPetID = std::move(pets);
        return quest;
    }
    // Hands the quests over in the order given. Order reads back the list the manager keeps, so
    // any difference between the two is the manager's sorting.
    void Offer(std::vector<std::shared_ptr<Game::PetQuestData>> quests) {
        auto state = std::make_shared<Game::PetQuest>();
        state->QuestList = std::move(quests);
        Manager().SetPetQuest(state);
    }
    // An "@" marks a dispatched quest, so one comparison covers both the order and the dispatch
    // state.
    Ids Order() {
        Ids ids;
        for (const auto& quest : Manager().PetQuest()->QuestList)
            ids.push_back(quest->QuestID + (quest->PetDispatchData ? "@" : ""));
        return ids;
    }
    // The uids p0, p1 and so on match those the reminder cases send out, which is how a pet counts
    // as away.
    void OwnPets(int count) {
        for (int i = 0; i < count; ++i)
            account->AccountData->Items.push_back(DispatchPet("1001", 0, 1, "p" + std::to_string(i)));
    }
    PetQuestManager& Manager() { return *account->PetQuestManager; }
    std::unique_ptr<Game::AccountManager> account;
};

TEST_F(QuestListTest, DispatchedQuestsComeFirstEndingLastFirstThenBySortValueAndLevel) {
    auto ten = Out("D", 10);
    auto twelve = Out("D", 12);
    // The ids are replaced after creation so that the two can be told apart in the result. No
    // static row has these ids; their place comes from the finish time.
    ten->QuestID = "D10";
    twelve->QuestID = "D12";
    Offer({Quest("Q1"), ten, Quest("Q5"), twelve, Quest("Q5L")});
    EXPECT_EQ(Order(), (Ids{"D12@", "D10@", "Q5L", "Q5", "Q1"}));
}

TEST_F(QuestListTest, QuestsWithEqualKeysKeepTheirOrder) {
    std::vector<std::shared_ptr<Game::PetQuestData>> quests;
    Ids expected;
    // Enough equal finish times to go past the small-range sort of a standard library.
    for (int i = 0; i < 40; ++i) {
        // Each call reads the current time again, so the finish times are equal only while that
        // clock stands still during the loop. If it moved on, later quests would end later and
        // sort ahead of earlier ones.
        auto quest = Out("D", 2);
        quest->QuestID = "E" + std::to_string(i);
        quests.push_back(quest);
        expected.push_back(quest->QuestID + "@");
    }
    for (int i = 0; i < 3; ++i) {
        quests.push_back(Quest("Q5"));
        expected.push_back("Q5");
    }
    // Inserted in the middle, between E6 and E7, with a later end than the rest. It has to move to
    // the front while its neighbours keep their order, so the sort has real work to do and cannot
    // pass by leaving the list alone.
    quests.insert(quests.begin() + 7, Out("LAST", 5));
    expected.insert(expected.begin(), "LAST@");
    Offer(quests);
    EXPECT_EQ(Order(), expected);
}

struct RemindCase {
    const char* name;
    int petsOwned;
    // Quests: hours to the end (negative: ended) and the pets out; no pets and hours 0 is an idle quest.
    std::vector<std::pair<double, int>> quests;
    bool remind;
};

class RemindCases : public QuestListTest, public ::testing::WithParamInterface<RemindCase> {};

TEST_P(RemindCases, TheButtonsRemindOfAWaitingRewardOrAnIdlePet) {
    OwnPets(GetParam().petsOwned);
    std::vector<std::shared_ptr<Game::PetQuestData>> quests;
    // Runs on across the quests of a case, so no pet is out on two quests at once.
    int pet = 0;
    for (const auto& [hours, pets] : GetParam().quests) {
        // The number of pets alone decides that a quest is idle; the hours are then ignored.
        if (pets == 0) {
            quests.push_back(Quest("Q1"));
            continue;
        }
        Ids uids;
        for (int i = 0; i < pets; ++i)
            uids.push_back("p" + std::to_string(pet++));
        quests.push_back(Out("D", hours, uids));
    }
    Offer(quests);
    EXPECT_EQ(Manager().DispatchRemindCheck(), GetParam().remind);
}

// An ended quest reminds even when no pet is at home, as in the first case. Otherwise an idle
// quest and a pet at home are both needed: the second case has a spare pet but no idle quest, the
// third an idle quest but both pets out, and the fourth has both, with one of three pets at home.
INSTANTIATE_TEST_SUITE_P(Cases, RemindCases,
                         ::testing::Values(RemindCase{"EveryPetOutOneQuestEnded", 2, {{-1, 1}, {3, 1}, {0, 0}}, true},
                                           RemindCase{"EveryQuestOutNoneEnded", 3, {{1, 1}, {3, 1}}, false},
                                           RemindCase{"AsManyPetsOutAsOwnedWithIdleQuests", 2, {{1, 2}, {0, 0}}, false},
                                           RemindCase{"AnIdleQuestAndAPetAtHome", 3, {{1, 2}, {0, 0}}, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The owned pet is at home, so only the lack of quests keeps the reminder off. The first check
// runs before any state is set, the second with a state whose list is empty.
TEST_F(QuestListTest, NoStateOrAnEmptyListNeverReminds) {
    OwnPets(1);
    EXPECT_FALSE(Manager().DispatchRemindCheck());
    Offer({});
    EXPECT_FALSE(Manager().DispatchRemindCheck());
}

// The known account with the demo pet P2001 (group CAT, base rate 0.3 at level 1): its offer is the activity quest
// PQ_EVENT (45 minutes, one pet, a light condition) and three CAT quests.
class PetQuestRequestsTest : public gc_test::PetsServerTest {
protected:
    void SetUp() override {
        // The base has to set up first, as the pet is given to the account it prepares. If the pet
        // cannot be given, the fatal assertion keeps the test body from running.
        gc_test::PetsServerTest::SetUp();
        pet = GivePet("2001", {{"PetID", "P2001"}});
        ASSERT_FALSE(pet.empty());
    }
    PetQuestManager& Manager() { return *account->PetQuestManager; }
    std::shared_ptr<Game::PetQuest> Query() {
        return Await<std::shared_ptr<Game::PetQuest>>([&](auto done) { Manager().QueryQuest(done); });
    }
    // Reads the state the manager holds, so a query must have succeeded before. Null means that
    // the quest is not in the list, which the fast finish test uses to show that it was removed.
    std::shared_ptr<Game::PetQuestData> QuestOf(const std::string& id) {
        for (const auto& quest : Manager().PetQuest()->QuestList)
            if (quest->QuestID == id) return quest;
        return nullptr;
    }
    // The callback carries no result and also comes after a refusal, so returning from here does
    // not mean the quest was dispatched. Callers check the quest state themselves.
    void Dispatch(const std::string& questId, const std::vector<std::string>& pets) {
        bool called = false;
        Manager().DispatchQuest(questId, pets, [&] { called = true; });
        ASSERT_TRUE(WaitFor([&] { return called; }));
    }
    std::string pet;
};

TEST_F(PetQuestRequestsTest, TheFirstQueryAsksTheServerAndTheNextAnswersFromTheKeptState) {
    const auto first = Query();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->QuestList.size(), 4u);
    EXPECT_EQ(first->QuestList.front()->QuestID, "PQ_EVENT") << "the highest SortValue first";
    bool called = false;
    // The callback refers to a local variable, which works because the answer comes before
    // QueryQuest returns.
    Manager().QueryQuest([&](std::shared_ptr<Game::PetQuest> again) {
        called = true;
        EXPECT_EQ(again, first);
    });
    EXPECT_TRUE(called) << "answered before returning";
    // Gives a stray second request time to go out before the sent requests are counted.
    Step(10);
    EXPECT_EQ(SentTo(PetQuestManager::QueryQuestRoute).size(), 1u);
}

TEST_F(PetQuestRequestsTest, ADispatchFixesTheRateAndAFastFinishPaysRewardsAndReportsTheQuest) {
    ASSERT_NE(Query(), nullptr);
    Dispatch("PQ_EVENT", {pet});
    const auto out = QuestOf("PQ_EVENT");
    ASSERT_NE(out, nullptr);
    ASSERT_NE(out->PetDispatchData, nullptr);
    // Equals the pet's base rate at level 1, so neither fates nor the quest's condition add to it
    // here.
    EXPECT_NEAR(out->PetDispatchData->SuccessRate, 0.3f, 1e-5);
    EXPECT_EQ(Manager().PetQuest()->QuestList.front(), out) << "dispatched quests first";
    // The price is read before finishing, so the gold charged can be compared with what the client
    // showed: 300 - 90 leaves 210.
    const int price = out->PetDispatchData->FastComplateCostGold();
    EXPECT_EQ(price, 90);

    const auto result = Await<std::shared_ptr<Game::ComplatePetQuestResult>>(
        [&](auto done) { Manager().ComplateQuest_Fast("PQ_EVENT", done); });
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->CostGold, price);
    EXPECT_EQ(Info().Gold(), 300 - price);
    // Either outcome is accepted: a perfect result pays 500 and an ordinary one 200. The money and
    // the progress entry must both agree with the one that came back.
    const int reward = result->IsPerfect ? 500 : 200;
    EXPECT_EQ(Info().Money, 5000 + reward);
    EXPECT_EQ(QuestOf("PQ_EVENT"), nullptr);
    EXPECT_GT(Item(pet)->PetData->Feeling, 0.0f) << "the pet came back with affection";
    EXPECT_EQ(Quests(), (Progress{{1, reward, 0}, {67, 1, 0}})) << "the reward merged, then the dispatch reported";
}

// Three refusals in a row: an unknown quest, then finishing and cancelling a quest that was never
// dispatched. Comparing the state pointer shows that the failed dispatch did not replace the kept
// state, and the last two checks cover all three requests together.
TEST_F(PetQuestRequestsTest, RefusedRequestsChangeNothingAndTheDispatchStillCallsBack) {
    const auto state = Query();
    ASSERT_NE(state, nullptr);
    Dispatch("NO_SUCH_QUEST", {pet});
    EXPECT_EQ(Manager().PetQuest(), state);
    const auto result = Await<std::shared_ptr<Game::ComplatePetQuestResult>>(
        [&](auto done) { Manager().ComplateQuest("PQ_EVENT", done); });
    EXPECT_EQ(result, nullptr) << "not dispatched";
    const auto cancelled =
        Await<std::shared_ptr<Game::PetQuestData>>([&](auto done) { Manager().CancelDispatchQuest("PQ_EVENT", done); });
    EXPECT_EQ(cancelled, nullptr);
    EXPECT_EQ(Info().Gold(), 300);
    EXPECT_TRUE(Quests().empty());
}

TEST_F(PetQuestRequestsTest, ACancelCallsThePetsBackAndAResetPaysOnlyAfterTheServerAgreed) {
    ASSERT_NE(Query(), nullptr);
    Dispatch("PQ_EVENT", {pet});
    const auto cancelled =
        Await<std::shared_ptr<Game::PetQuestData>>([&](auto done) { Manager().CancelDispatchQuest("PQ_EVENT", done); });
    ASSERT_NE(cancelled, nullptr);
    EXPECT_EQ(cancelled->PetDispatchData, nullptr);

    // The manager must keep the very state it passes to the callback. The gold falls from 300 to
    // 280 over the whole test, so the reset costs 20 and the dispatch and cancel before it cost
    // nothing.
    const auto reset = Await<std::shared_ptr<Game::PetQuest>>([&](auto done) { Manager().ResetQuest(done); });
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(Manager().PetQuest(), reset);
    EXPECT_EQ(Info().Gold(), 280);
}

} // namespace
