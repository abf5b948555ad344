/*
 * Checks the rules of a pet's affection, its level caps, its cached table rows and its JSON form.
 * The fixture loads small CSV tables into the static data classes, and the tests build pets by
 * hand and compare results with numbers worked out from those rows. Since a pet keeps the rows it
 * has looked up, the order of reads and field changes matters in the caching test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "account/data/LevelEventStaticData.h"
#include "character/data/AttributeStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "items/data/ItemData.h"
#include "net/json/JsonSerializer.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "pets/data/PetLoveLevelStaticData.h"
#include "pets/data/PetStaticData.h"
#include "support/client/ClientTest.h"

namespace {

using Game::PetData;

// Pet P1 starts at class 1 (MaxLv 30); class 2 caps at 2. Love rows: leave level 1 at 100, level 2 at 250;
// level 3 has no row.
class PetDataTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    PetDataTest() {
        Game::PetStaticData::InitStaticData("ID,InitialClass\nP1,1\n", true);
        Game::PetClassRefrenceStaticData::InitStaticData(
            "ID,Class,MaxLv,UnAwakeAttribute,UnAwakeAttrRate\nP1,1,30,A1,1\nP1,2,2,A1,1\n", true);
        Game::PetLevelRefrenceStaticData::InitStaticData("ID,Level,FightAttributeRate,SkillCD\nP1,1,0.5,7\nP1,2,1,6\n",
                                                         true);
        Game::PetLoveLevelStaticData::InitStaticData("LoveLevel,LoveValue\n1,100\n2,250\n", true);
        Game::AttributeStaticData::InitStaticData("ID,ATTACK\nA1,80\n", true);
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nPetFeelingProduct0,0.5,\n"
                                                       "PetFeelingProduct1,1,\nPetFeelingProduct2,1.2,\n"
                                                       "PetFeelingProduct3,1.5,\nPetFeelingProduct4,2,\n",
                                                       true);
    }

    // Sets the fields directly, so class and level may be values with no table row, such as class
    // 9.
    static PetData Pet(int petClass, int level, float feeling) {
        PetData pet;
        pet.PetID = "P1";
        pet.Class = petClass;
        pet.FeelLevel = level;
        pet.Feeling = feeling;
        return pet;
    }
};

// The cap is the lower of the account's 20 and the class's MaxLv. In the first case 90 + 200 = 290
// passes both 100 and 250, so level 1 becomes 3; with class 2 the same sum stops at level 2. A
// missing class row gives cap 0, so level 1 already counts as capped and the 500 is dropped.
TEST_F(PetDataTest, AffectionClimbsLevelsUpToTheCap) {
    Game::LevelEventStaticData account;
    account.PetLvRestrict = 20;
    const struct {
        const char* name;
        int petClass;
        int level;
        float feeling;
        float amount;
        float wantFeeling;
        int wantLevel;
        int wantMax;
    } cases[] = {
        {"two levels at once", 1, 1, 90, 200, 290, 3, 20},
        {"the class cap stops the climb, the whole amount kept", 2, 1, 90, 200, 290, 2, 2},
        {"short of the next love value", 1, 1, 0, 99, 99, 1, 20},
        {"a level without a love row", 1, 3, 500, 100, 600, 3, 20},
        {"at the account cap nothing is added", 1, 20, 500, 100, 500, 20, 20},
        {"a missing class row counts as the cap", 9, 1, 0, 500, 0, 1, 0},
    };
    for (const auto& c : cases) {
        PetData pet = Pet(c.petClass, c.level, c.feeling);
        EXPECT_EQ(pet.MaxLevel(&account), c.wantMax) << c.name;
        pet.AddFeeling(c.amount, &account);
        EXPECT_FLOAT_EQ(pet.Feeling, c.wantFeeling) << c.name;
        EXPECT_EQ(pet.FeelLevel, c.wantLevel) << c.name;
    }
}

TEST_F(PetDataTest, TheAffectionBandStartsItsThirdBandAtTheSecondConstant) {
    const struct {
        float feeling;
        int band;
    } cases[] = {{50, 0}, {60, 1}, {100, 2}, {149, 2}, {150, 3}, {200, 4}};
    // The pairs 149/150 and 100 fix where band 3 begins; band 2 selects PetFeelingProduct2, hence
    // the 1.2 below.
    for (const auto& c : cases)
        EXPECT_EQ(Pet(1, 1, c.feeling).FeelProductIndex(), c.band) << c.feeling;
    EXPECT_FLOAT_EQ(Pet(1, 1, 100).FeelProduct(), 1.2f);
}

TEST_F(PetDataTest, RowsAreKeptOnFirstUseAndLookedUpAfreshByACopy) {
    PetData pet = Pet(1, 1, 0);
    EXPECT_FLOAT_EQ(pet.PetLevelRefrenceStaticData()->SkillCD, 7);
    pet.FeelLevel = 2;
    EXPECT_FLOAT_EQ(pet.PetLevelRefrenceStaticData()->SkillCD, 7) << "kept for the object's life";
    // 80 × 0.5 = 40: the level 1 row is still in use although FeelLevel is now 2.
    EXPECT_EQ(pet.AttributeStaticData()->ATTACK, 40);
    // The copy does not take over the kept rows, so it finds level 2 with rate 1 and gets 80 × 1 =
    // 80.
    const PetData copy = pet;
    EXPECT_FLOAT_EQ(copy.PetLevelRefrenceStaticData()->SkillCD, 6);
    EXPECT_EQ(copy.AttributeStaticData()->ATTACK, 80);
}

TEST_F(PetDataTest, MissingRowsGiveTheQuietFallbacks) {
    const PetData unknown("P9");
    EXPECT_EQ(unknown.Class, 0);
    EXPECT_EQ(unknown.FeelLevel, 1);
    EXPECT_EQ(unknown.MaxLevel(nullptr), 0);
    EXPECT_TRUE(unknown.IsMaxLevel(nullptr));
    // An unknown pet still gets an attribute object, with zero values, so readers need no null
    // check here.
    ASSERT_NE(unknown.AttributeStaticData(), nullptr);
    EXPECT_EQ(unknown.AttributeStaticData()->ATTACK, 0);
    const PetData known("P1");
    EXPECT_EQ(known.Class, 1);
    EXPECT_EQ(known.MaxLevel(nullptr), 30) << "without an account row the class caps alone";
}

TEST_F(PetDataTest, MapsToJsonByFieldNameWithADecimalFeeling) {
    // 12.5 is exact in binary floating point, so the round trip can lose nothing to rounding.
    const auto back =
        Game::JsonSerializer::Deserialize<PetData>(Game::JsonSerializer::SerializeToJson(Pet(2, 2, 12.5f)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->PetID, "P1");
    EXPECT_EQ(back->Class, 2);
    EXPECT_EQ(back->FeelLevel, 2);
    EXPECT_FLOAT_EQ(back->Feeling, 12.5f);
    const auto owned = std::make_shared<Game::ItemData>();
    owned->ChangeStaticID("P1");
    // Ownership is matched by the item's static ID, and the null entry ahead of it must be
    // tolerated.
    EXPECT_TRUE(back->IsGet({nullptr, owned}));
    EXPECT_FALSE(back->IsGet({}));
}

} // namespace
