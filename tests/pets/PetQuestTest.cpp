/*
 * Checks the rules behind pet quests without a screen or a server: how an offer is filled, how
 * tables are looked up, what finishing early costs and what goes into JSON. The tables are static,
 * so a test that reads one loads its own rows first, and PetQuestOfferTest does this for the offer
 * tests in its constructor. Most tests use tiny inline tables, while the last one loads the demo
 * files and follows the references between them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/MathHelper.h"
#include "engine/base/Random.h"
#include "engine/base/TimeSpan.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetQuest.h"
#include "pets/data/PetData.h"
#include "pets/data/PetQuestStaticData.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace {

using Game::PetQuestStaticData;

// A file that cannot be opened gives an empty string rather than an error, so a missing table
// shows up later as failed lookups.
std::string PetQuestDemoText(const std::string& table) {
    std::ifstream in(gc_test::SourceDir() / "resources/StaticData" / (table + ".txt"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PetQuestTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
};

// Pet P1 names group G1 (three Filling quests, one for levels 5 and up); one activity quest; one quest under
// switch 3 (off). Level 1 allows one mission, the constant one more: two slots.
class PetQuestOfferTest : public PetQuestTest {
protected:
    PetQuestOfferTest() {
        PetQuestStaticData::InitStaticData("ID,Type,Group,Level,Limit_Low,VersionControl\n"
                                           "F1,0,G1,3,0,\nF2,0,G1,4,0,\nF3,0,G1,3,5,\nF4,0,G1,3,0,3\n"
                                           "A1,2,,3,0,\n",
                                           true);
        // This row is the link from pet to quests: the item's PetID leads to the ability row,
        // whose group selects the F rows. The activity quest A1 has no group and needs no pet.
        Game::PetQuestAbilityStaticData::InitStaticData("PetID,QuestGroup\nP1,G1\n", true);
        Game::LevelEventStaticData::InitStaticData("Level,PetMissionCount\n1,1\n", true);
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nDefaultPetQuestCountMax,1,\n", true);
        pet->PetData = std::make_shared<Game::PetData>();
        pet->PetData->PetID = "P1";
        account.Level = 1;
    }
    // Keeps the order of the offer, so comparing the result also checks where a quest was added.
    std::vector<std::string> OfferIds() const {
        std::vector<std::string> ids;
        for (const auto& quest : offer.QuestList)
            ids.push_back(quest->QuestID);
        return ids;
    }
    std::shared_ptr<Game::ItemData> pet = std::make_shared<Game::ItemData>();
    Game::AccountInfo account;
    Game::PetQuest offer;
    // Taken once per test, so cool-downs and the offer are measured against the same instant.
    const eng::DateTime now = eng::DateTime::SystemUtcNow();
};

TEST_F(PetQuestOfferTest, AnEmptyOfferTakesTheActivityQuestAndDrawsTheFreeSlots) {
    // Seeding the shared generator makes the draw repeatable.
    Game::MathHelper::Generator().Seed(7);
    // One cool-down ends ten minutes ahead and still blocks F2; the other ended ten minutes ago
    // and must not block F1.
    offer.QuestCDTime["F2"] = now + eng::TimeSpan::FromMinutes(10);
    offer.QuestCDTime["F1"] = now - eng::TimeSpan::FromMinutes(10);
    // The null entry checks that an empty item in the list is passed over.
    offer.CreateQuest({nullptr, pet}, account, "AgI=", now);
    // F2 cools down, F3 needs level 5, F4 is switched off: F1 alone is drawn.
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"A1", "F1"}));
    EXPECT_EQ(offer.QuestCDTime.count("F1"), 0u) << "an ended cool-down is dropped";
}

TEST_F(PetQuestOfferTest, AFullOfferGainsNothing) {
    Game::MathHelper::Generator().Seed(7);
    // X1 and X2 are in no table. They fill both slots just by being listed without a dispatch,
    // which keeps even the activity quest out.
    for (const char* id : {"X1", "X2"}) {
        offer.QuestList.push_back(std::make_shared<Game::PetQuestData>());
        offer.QuestList.back()->QuestID = id;
    }
    offer.CreateQuest({pet}, account, "AgI=", now);
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"X1", "X2"}));
    // A dispatched quest frees its slot.
    offer.QuestList[0]->PetDispatchData = std::make_shared<Game::PetDispatchData>();
    offer.CreateQuest({pet}, account, "AgI=", now);
    // Which group quest is drawn may vary, so the size is checked: X1, X2, the activity quest and
    // one drawn quest. A1 does not use up the slot that was freed.
    EXPECT_EQ(offer.QuestList.size(), 4u);
    // Clearing removes the quests nobody was sent on and keeps X1, which has a dispatch.
    offer.ClearQuest();
    EXPECT_EQ(OfferIds(), (std::vector<std::string>{"X1"}));
}

TEST_F(PetQuestTest, ARepeatedKeyKeepsTheFirstRowAndLoadsTheRest) {
    PetQuestStaticData::InitStaticData("ID,Group,Type,CostMins\nQ1,G1,0,10\nQ1,G1,0,99\nQ2,G1,0,20\nQ3,G1,2,30\n",
                                       true);
    EXPECT_EQ(PetQuestStaticData::GetPetQuestStaticData("Q1")->CostMins, 10);
    ASSERT_NE(PetQuestStaticData::GetPetQuestStaticData("Q2"), nullptr);
    // Group names are split at dashes. The empty part in the middle and the unknown G9 add
    // nothing, so the result is Q1 and Q2 of G1.
    const auto group = PetQuestStaticData::GetPetQuestStaticDataList("G1--G9");
    ASSERT_EQ(group.size(), 2u) << "the repeated row and the activity quest are in no group";
    EXPECT_EQ(group[1]->ID, "Q2");
    ASSERT_EQ(PetQuestStaticData::GetAllActivityQuest().size(), 1u);
    Game::PetQuestConditionStaticData::InitStaticData("ConditionID,Type\nC1,1\nC1,2\n", true);
    EXPECT_EQ(Game::PetQuestConditionStaticData::GetStaticData("C1")->Type, 1);
    Game::PetQuestAbilityStaticData::InitStaticData("PetID,Ability\nP1,C1-C2\nP1,C3\n", true);
    EXPECT_EQ(Game::PetQuestAbilityStaticData::GetStaticData("P1")->AbilityList(),
              (std::vector<std::string>{"C1", "C2"}));
}

TEST_F(PetQuestTest, ListsAndRatesByLevel) {
    PetQuestStaticData::InitStaticData("ID,Conditions\nQ1,\n", true);
    // An empty cell gives a list with one empty string, not an empty list, so code that walks the
    // conditions has to expect an empty ID.
    EXPECT_EQ(PetQuestStaticData::GetPetQuestStaticData("Q1")->ConditionList(), (std::vector<std::string>{""}));
    Game::PetQuestRateRefrenceStaticData::InitStaticData("ID,Level,ComplateRate\nR1,1,0.3\nR1,2,0.4\n", true);
    EXPECT_FLOAT_EQ(Game::PetQuestRateRefrenceStaticData::GetStaticData("R1", 2)->ComplateRate, 0.4f);
    // The lookup needs both ID and level to match; a level above the last row gives null instead
    // of the highest known rate.
    EXPECT_EQ(Game::PetQuestRateRefrenceStaticData::GetStaticData("R1", 3), nullptr);
    EXPECT_EQ(Game::PetQuestRateRefrenceStaticData::GetStaticData("R9", 1), nullptr);
}

TEST_F(PetQuestTest, FinishingNowCostsTheRoundedUpMinutesLeft) {
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nPetQuestFastComplateGoldRate,2,\n", true);
    const auto now = eng::DateTime::SystemUtcNow();
    Game::PetDispatchData dispatch;
    const struct {
        double minutesLeft;
        int gold;
    } cases[] = {{90.5, 182}, {1, 2}, {0, 0}, {-30, 0}};
    for (const auto& c : cases) {
        dispatch.FinishTime = now + eng::TimeSpan::FromMinutes(c.minutesLeft);
        EXPECT_EQ(dispatch.FastComplateCostGold(now), c.gold) << c.minutesLeft;
    }
    Game::PetQuestData quest;
    EXPECT_FALSE(quest.IsComplate(now)) << "no dispatch";
    // Copies the dispatch as the last case left it, 30 minutes past its finish, so the quest
    // counts as complete until the finish time is moved ahead.
    quest.PetDispatchData = std::make_shared<Game::PetDispatchData>(dispatch);
    EXPECT_TRUE(quest.IsComplate(now));
    quest.PetDispatchData->FinishTime = now + eng::TimeSpan::FromMinutes(1);
    EXPECT_FALSE(quest.IsComplate(now));
}

TEST_F(PetQuestTest, TheOfferMapsToJsonWithoutTheClientMark) {
    Game::DispatchResult result;
    auto quest = std::make_shared<Game::PetQuestData>();
    quest->QuestID = "Q1";
    quest->PetDispatchData = std::make_shared<Game::PetDispatchData>();
    quest->PetDispatchData->DispatchPetID = {"u1", "u2"};
    // Set to true so that the mark would be noticed if it were written; after the round trip it
    // has to be back at its default of false.
    quest->PetDispatchData->JustStart = true;
    result.PetQuest.QuestList.push_back(quest);
    // The addition is keyed by a string even though the key looks like a number, and it has to
    // come back under the same string.
    result.PetQuest.WeightAddition["3"] = 4;
    const auto json = Game::JsonSerializer::SerializeToJson(result);
    EXPECT_FALSE(json["PetQuest"]["QuestList"][0]["PetDispatchData"].contains("JustStart"));
    const auto back = Game::JsonSerializer::Deserialize<Game::DispatchResult>(json);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->PetQuest.QuestList.size(), 1u);
    ASSERT_NE(back->PetQuest.QuestList[0]->PetDispatchData, nullptr);
    EXPECT_EQ(back->PetQuest.QuestList[0]->PetDispatchData->DispatchPetID, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_FALSE(back->PetQuest.QuestList[0]->PetDispatchData->JustStart);
    EXPECT_EQ(back->PetQuest.WeightAddition.at("3"), 4);
}

TEST_F(PetQuestTest, TheDemoDispatchTablesLoad) {
    PetQuestStaticData::InitStaticData(PetQuestDemoText("PetQuest"), true);
    Game::PetQuestAbilityStaticData::InitStaticData(PetQuestDemoText("PetQuestAbility"), true);
    Game::PetQuestConditionStaticData::InitStaticData(PetQuestDemoText("PetQuestCondition"), true);
    Game::PetQuestRateRefrenceStaticData::InitStaticData(PetQuestDemoText("PetQuestRateRefrence"), true);
    std::set<int> conditionTypes;
    for (const char* id : {"P2001", "P2002", "P2003"}) {
        SCOPED_TRACE(id);
        const auto ability = Game::PetQuestAbilityStaticData::GetStaticData(id);
        ASSERT_NE(ability, nullptr);
        // Follows the pet's references into the other tables: its group must hold quests, its
        // abilities must have condition rows, and its rate reference must have a row for level 1.
        EXPECT_FALSE(PetQuestStaticData::GetPetQuestStaticDataList(ability->QuestGroup).empty());
        for (const auto& condition : ability->AbilityList()) {
            const auto row = Game::PetQuestConditionStaticData::GetStaticData(condition);
            ASSERT_NE(row, nullptr) << condition;
            conditionTypes.insert(row->Type);
        }
        EXPECT_NE(Game::PetQuestRateRefrenceStaticData::GetStaticData(ability->ComplateRateRefrence, 1), nullptr);
    }
    EXPECT_EQ(conditionTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 11})) << "the pets' abilities cover every element";
    EXPECT_FALSE(PetQuestStaticData::GetAllActivityQuest().empty());
}

} // namespace
