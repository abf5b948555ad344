/*
 * Checks which fates become active for a set of owned pets and what bonuses the active ones add up
 * to. Each test passes a list of items to RefreshPetFate and reads the resulting map from pet ID
 * to active fate IDs; AccountBuffManager then turns the same data into account-wide values. The
 * CSV rows in the fixture are the source of every expected number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/PublicVariableStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/AccountBuffManager.h"
#include "pets/PetFateManager.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateData.h"
#include "pets/data/PetFateStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::AccountBuffManager;
using Game::PetFateManager;

// Pet A has four fates: F1 needs B and C at class 2; F2 the same, awakened; F3 needs B ("B-") at class 2; F4 needs
// B at class 1. F1 and F3 give energy 5 and 3, drops "A" and none, physical rate 0.05 each.
class PetFateTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    PetFateTest() {
        Game::ItemStaticData::InitStaticData("ID,TYPE\nIA,4\nIB,4\nIC,4\nX,0\n", true);
        Game::PetFateStaticData::InitStaticData("FateID,PetID,PartnerID,Class,Awakening,FateSkill,SkillStatus\n"
                                                "F1,A,B-C,2,0,S1,ST_1\nF2,A,B-C,2,1,S1,\nF3,A,B-,2,0,S2,ST_3\n"
                                                "F4,A,B,1,0,MISSING,\n",
                                                true);
        Game::PetFateSkillStaticData::InitStaticData("ID,EnergyMax,DispatchExtraDrop,DispatchRate_Physical,ResetTouch\n"
                                                     "S1,5,A,0.05,1\nS2,3,,0.05,0\n",
                                                     true);
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nPetResetTimes,2,\n", true);
    }

    // The item ID is "I" plus the pet ID, so "A" becomes "IA", a row of TYPE 4 in the item table
    // above.
    static std::shared_ptr<Game::ItemData> FatePet(const std::string& petId, int petClass, bool awakened = false) {
        auto item = std::make_shared<Game::ItemData>();
        item->ChangeStaticID("I" + petId);
        item->PetData = std::make_shared<Game::PetData>();
        item->PetData->PetID = petId;
        item->PetData->Class = petClass;
        item->PetData->Awakened = awakened;
        return item;
    }
};

TEST_F(PetFateTest, FatesNeedEveryPartnerAtTheClassAndAwakenedWhenAsked) {
    const auto notAPet = std::make_shared<Game::ItemData>();
    notAPet->ChangeStaticID("X");
    // A's own class 0 does not matter, only its partners count. B at 2 and C at 3 satisfy F1; F2
    // fails because C is not awakened. The second B, at class 0, must not displace the better one,
    // and the null and non-pet items must be passed over.
    const auto data = PetFateManager::RefreshPetFate(
        {nullptr, notAPet, FatePet("A", 0), FatePet("B", 2, true), FatePet("C", 3), FatePet("B", 0)});
    ASSERT_EQ(data->PetFateMap.size(), 1u) << "B and C have no fates";
    // F4 is active, but its skill row is missing.
    EXPECT_EQ(data->PetFateMap.at("A"), (std::vector<std::string>{"F1", "F3", "F4"}));
    EXPECT_EQ(data->PetSkillStatus("A"), (std::vector<std::string>{"ST_1", "ST_3"}));
    const auto ability = data->GetFateAbility("A");
    // S1 gives 5 and S2 gives 3; F4 adds nothing, as its skill has no row.
    EXPECT_EQ(ability.EnergyMax, 8);
    // Each skill found adds a dash and its drop, so "A" and the empty drop make "-A" + "-".
    EXPECT_EQ(ability.DispatchExtraDrop, "-A-");
    EXPECT_FLOAT_EQ(ability.DispatchRate_Physical, 0.1f);
    EXPECT_EQ(AccountBuffManager::PetAddMaxHP(data.get()), 8);
    // The base of 2 from PetResetTimes plus S1's ResetTouch of 1.
    EXPECT_EQ(AccountBuffManager::PetTouchHeadResetTimes(data.get()), 3);
    EXPECT_EQ(AccountBuffManager::DispatchExtraDrop(data.get()), "-A-");
    EXPECT_EQ(data->GetFateAbility("B").EnergyMax, 0);
    EXPECT_EQ(AccountBuffManager::PetAddMaxHP(nullptr), 0);
}

TEST_F(PetFateTest, APartnerBelowTheClassKeepsTheFateOff) {
    // B at class 1 is short of the 2 that F1 and F3 ask for, and C at class 4 does not make up for
    // it; F4 needs only 1.
    const auto data = PetFateManager::RefreshPetFate({FatePet("A", 4), FatePet("B", 1), FatePet("C", 4)});
    EXPECT_EQ(data->PetFateMap.at("A"), (std::vector<std::string>{"F4"}));
    // With no partner present, A gets no entry at all rather than an empty list.
    EXPECT_TRUE(PetFateManager::RefreshPetFate({FatePet("A", 4)})->PetFateMap.empty());
}

TEST_F(PetFateTest, PartnerListsKeepEmptyPiecesAndAreNewPerCall) {
    const auto fate = Game::PetFateStaticData::GetPetFateStaticData("F3");
    ASSERT_NE(fate, nullptr);
    auto partners = fate->PartnerIDs();
    EXPECT_EQ(partners, (std::vector<std::string>{"B", ""}));
    // Emptying the returned list must leave the row itself untouched.
    partners.clear();
    EXPECT_EQ(fate->PartnerIDs().size(), 2u);
    // A pet without fates yields null, not an empty list.
    EXPECT_EQ(Game::PetFateStaticData::GetPetFateStaticDataListByPetID("B"), nullptr);
}

} // namespace
