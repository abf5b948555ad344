/*
 * Checks the pet tables by filling them from short inline texts, which pin down single parsing and
 * lookup rules, and from the demo tables on disk, which must agree with each other. Tables are
 * filled through static InitStaticData calls, whose last argument decides whether rows already
 * held are replaced. The lookups then return rows, lists or null. Some results span tables, such
 * as attributes scaled by a rate or items that name their pet, so those tests fill the related
 * tables before they ask.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "character/data/AttributeStaticData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "pets/data/PetLoveLevelStaticData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::PetClassRefrenceStaticData;
using Game::PetLevelRefrenceStaticData;
using Game::PetStaticData;

// Switches 1 and 9 are on.
const std::string kPetTablesSwitches = "AgI=";

const char* const kPetTablesDemoPets[] = {"P2001", "P2002", "P2003"};

std::string PetTablesDemoText(const std::string& table) {
    // A file that cannot be opened gives an empty text and no error here, so a missing table shows
    // up as failed lookups in the test that loads it.
    std::ifstream in(gc_test::SourceDir() / "resources/StaticData" / (table + ".txt"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class PetTablesTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
};

TEST_F(PetTablesTest, AwakeningMaterialsKeepThoseWithAnIdAndACount) {
    // Of the three pairs just M1 with 3 is kept: M2 has a count of 0, and the third has a count of
    // 5 but no id.
    PetStaticData::InitStaticData("ID,AwakeningMaterial_1,AwakeningMaterialCount_1,AwakeningMaterial_2,"
                                  "AwakeningMaterialCount_2,AwakeningMaterial_3,AwakeningMaterialCount_3\n"
                                  "P1,M1,3,M2,0,,5\n",
                                  true);
    const auto pet = PetStaticData::GetPetStaticData("P1");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->AwakeningMaterialMap, (std::map<std::string, int>{{"M1", 3}}));
    // An unknown id gives null, not an empty row.
    EXPECT_EQ(PetStaticData::GetPetStaticData("P9"), nullptr);
}

TEST_F(PetTablesTest, AFillWithoutForceKeepsTheRowsHeld) {
    PetStaticData::InitStaticData("ID\nP1\n", true);
    // The table already holds P1, so without force this text is ignored and P2 does not appear
    // until the forced fill below.
    PetStaticData::InitStaticData("ID\nP2\n", false);
    EXPECT_EQ(PetStaticData::GetIDList(), (std::vector<std::string>{"P1"}));
    PetStaticData::InitStaticData("ID\nP2\n", true);
    EXPECT_EQ(PetStaticData::GetIDList(), (std::vector<std::string>{"P2"}));
}

// Rows out of class order; the row after class 2 is behind switch 3 (off), the one after class 1 behind 9 (on).
TEST_F(PetTablesTest, TheMaximumClassFollowsTableOrderAndSwitches) {
    PetClassRefrenceStaticData::InitStaticData("ID,Class,VersionControl\n"
                                               "P1,0,\nP1,2,\nP1,1,3\nP1,3,9\nP2,0,\n",
                                               true);
    // A class is the maximum when no row follows it for the same pet, or when the next one is
    // switched off. For P1 the order is 0, 2, 1, 3: class 0 is followed by an open row, class 2 by
    // one behind switch 3, class 1 by one behind switch 9, and class 3 by nothing. P2 has a single
    // row, so its class 0 is the maximum.
    const struct {
        const char* pet;
        int petClass;
        bool max;
    } cases[] = {{"P1", 0, false}, {"P1", 2, true}, {"P1", 1, false}, {"P1", 3, true}, {"P2", 0, true}};
    for (const auto& c : cases) {
        const auto row = PetClassRefrenceStaticData::GetPetStaticData(c.pet, c.petClass);
        // Stops before the row is used, and names the pet and class because the loop gives no
        // other hint of the failing case.
        ASSERT_NE(row, nullptr) << c.pet << " class " << c.petClass;
        EXPECT_EQ(row->IsMaxClass(kPetTablesSwitches), c.max) << c.pet << " class " << c.petClass;
    }
    ASSERT_NE(PetClassRefrenceStaticData::GetPetStaticDataListByID("P1"), nullptr);
    EXPECT_EQ(PetClassRefrenceStaticData::GetPetStaticDataListByID("P1")->size(), 4u);
    // An unknown pet gives a null list, so callers have to check the pointer before they read a
    // size.
    EXPECT_EQ(PetClassRefrenceStaticData::GetPetStaticDataListByID("P9"), nullptr);
    EXPECT_EQ(PetClassRefrenceStaticData::GetPetStaticData("P1", 7), nullptr);
}

TEST_F(PetTablesTest, ClassAndLevelAttributesAreScaledByTheirRates) {
    // The class and level rows hold just the id A1 and a rate, so this table must be filled for
    // the values to be found: 100 x 0.5 = 50 and 100 x 0.25 = 25.
    Game::AttributeStaticData::InitStaticData("ID,ATTACK\nA1,100\n", true);
    PetClassRefrenceStaticData::InitStaticData("ID,Class,UnAwakeAttribute,UnAwakeAttrRate\nP1,1,A1,0.5\n", true);
    PetLevelRefrenceStaticData::InitStaticData("ID,Level,FightAttribute,FightAttributeRate\nP1,2,A1,0.25\n", true);
    EXPECT_EQ(PetClassRefrenceStaticData::GetPetStaticData("P1", 1)->UnAwakeAttributeStaticData()->ATTACK, 50);
    EXPECT_EQ(PetLevelRefrenceStaticData::GetPetStaticData("P1", 2)->FightAttributeStaticData()->ATTACK, 25);
    // A copy whose class has no row gives an empty set.
    PetClassRefrenceStaticData orphan = *PetClassRefrenceStaticData::GetPetStaticData("P1", 1);
    // The copy is changed, not the table. Its attributes are looked up by pet and class again, and
    // with no row for class 5 the result is a set of zeros and not null, so it can be read without
    // a check.
    orphan.Class = 5;
    EXPECT_EQ(orphan.UnAwakeAttributeStaticData()->ATTACK, 0);
}

TEST_F(PetTablesTest, LevelRowsAreFoundByPetAndLevelOrBySkill) {
    PetLevelRefrenceStaticData::InitStaticData("ID,Level,SkillStatus,SkillCD\n"
                                               "P2,1,ST_B,4\nP1,1,ST_A,3\nP1,2,ST_B,2\nP2,1,ST_C,9\n",
                                               true);
    // P2 has two rows for level 1, with cooldowns 4 and 9. The one that comes first in the text is
    // returned.
    EXPECT_FLOAT_EQ(PetLevelRefrenceStaticData::GetPetStaticData("P2", 1)->SkillCD, 4) << "first row of the level";
    EXPECT_EQ(PetLevelRefrenceStaticData::GetPetStaticData("P1", 3), nullptr);
    EXPECT_EQ(PetLevelRefrenceStaticData::GetPetStaticData("P9", 1), nullptr);
    // Pets in index order: P1 before P2.
    EXPECT_FLOAT_EQ(PetLevelRefrenceStaticData::GetPetStaticDataBySkillID("ST_B")->SkillCD, 2);
    // ST_B stands in a P2 row ahead of the P1 row in the text, yet the answer above is P1's 2 and
    // not P2's 4. A skill that no row names gives null.
    EXPECT_EQ(PetLevelRefrenceStaticData::GetPetStaticDataBySkillID("ST_X"), nullptr);
    // Defaults of missing columns.
    PetLevelRefrenceStaticData::InitStaticData("ID\nP1\n", true);
    // With no Level column the row counts as level 1, so it is found under that level.
    const auto row = PetLevelRefrenceStaticData::GetPetStaticData("P1", 1);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->NormalSkillRate, 1);
}

TEST_F(PetTablesTest, TheDemoPetClimbsFiveClassesTheLastBehindASwitch) {
    // All five tables are loaded before the loop, because each pet is followed from its own row
    // into items, classes and levels.
    PetStaticData::InitStaticData(PetTablesDemoText("Pet"), true);
    PetClassRefrenceStaticData::InitStaticData(PetTablesDemoText("PetClassRefrence"), true);
    PetLevelRefrenceStaticData::InitStaticData(PetTablesDemoText("PetLevelRefrence"), true);
    Game::PetLoveLevelStaticData::InitStaticData(PetTablesDemoText("PetLoveLevel"), true);
    Game::ItemStaticData::InitStaticData(PetTablesDemoText("ITEM"), true);
    for (const char* id : kPetTablesDemoPets) {
        SCOPED_TRACE(id);
        const auto pet = PetStaticData::GetPetStaticData(id);
        ASSERT_NE(pet, nullptr);
        EXPECT_FALSE(pet->AwakeningMaterialMap.empty());
        // The summoning item and the fragment are items of their kinds that name this pet.
        const auto summon = Game::ItemStaticData::GetStaticData(pet->SummonItem);
        const auto fragment = Game::ItemStaticData::GetStaticData(pet->FragmentID);
        // Both items are needed by the checks that follow, which read through the pointers.
        ASSERT_TRUE(summon && fragment);
        EXPECT_TRUE(summon->IsPetType());
        EXPECT_TRUE(fragment->Is(Game::ItemType::PetFragment));
        // The link runs both ways: the pet row names the item, and the item's value must name the
        // same pet, or an item would lead to the wrong one.
        EXPECT_EQ(summon->Value, id);
        EXPECT_EQ(fragment->Value, id);
        const auto* classes = PetClassRefrenceStaticData::GetPetStaticDataListByID(id);
        ASSERT_NE(classes, nullptr);
        ASSERT_EQ(classes->size(), 5u);
        // Five rows have indexes 0 to 4. Index 2 is followed by an open row, while the row after
        // index 3 is behind a switch that is not on, so index 3 is already the maximum although a
        // fifth row exists.
        EXPECT_FALSE(classes->at(2)->IsMaxClass(kPetTablesSwitches));
        EXPECT_TRUE(classes->at(3)->IsMaxClass(kPetTablesSwitches)) << "class 4 is switched off";
        for (int level = 1; level <= 3; ++level)
            EXPECT_NE(PetLevelRefrenceStaticData::GetPetStaticData(id, level), nullptr) << level;
    }
    EXPECT_NE(Game::PetLoveLevelStaticData::GetStaticData(1), nullptr);
    const auto expItem = Game::ItemStaticData::GetStaticData("2701");
    EXPECT_TRUE(expItem && expItem->IsPetExpItem());
}

TEST_F(PetTablesTest, BehaviourListsGiveOneOfTheirRowsOrNull) {
    using Game::PetBehaviorStaticData;
    PetBehaviorStaticData::InitStaticData("TribeID,EventID,VoiceFile\nP1,26,hello\nP1,28,a\nP1,28,b\n", true);
    // The pick is random, so it is drawn 20 times: a list with one row must give that row on each
    // draw.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PetBehaviorStaticData::GetRandomStaticData("P1", 26)->VoiceFile, "hello");
    const auto touch = PetBehaviorStaticData::GetRandomStaticData("P1", PetBehaviorStaticData::TouchHead);
    ASSERT_NE(touch, nullptr);
    // Two rows share this event and either may be drawn, so the test accepts both voices and does
    // not depend on the random sequence.
    EXPECT_TRUE(touch->VoiceFile == "a" || touch->VoiceFile == "b");
    // Null has two causes here: P1 has rows but none for this event, and P9 below has no rows at
    // all.
    EXPECT_EQ(PetBehaviorStaticData::GetRandomStaticData("P1", PetBehaviorStaticData::Feeling_1), nullptr);
    EXPECT_EQ(PetBehaviorStaticData::GetRandomStaticData("P9", 26), nullptr);
}

TEST_F(PetTablesTest, TheDemoPresentationAndFateTablesLoad) {
    // The fate rows refer to skills and to partner pets, so the skill table and the pet table are
    // filled as well before the loop follows those ids.
    Game::PetShowStaticData::InitStaticData(PetTablesDemoText("PetShow"), true);
    Game::PetBehaviorStaticData::InitStaticData(PetTablesDemoText("PetBehavior"), true);
    Game::PetFavoriteStaticData::InitStaticData(PetTablesDemoText("PetFavorite"), true);
    Game::PetFateStaticData::InitStaticData(PetTablesDemoText("PetFate"), true);
    Game::PetFateSkillStaticData::InitStaticData(PetTablesDemoText("PetFateSkill"), true);
    PetStaticData::InitStaticData(PetTablesDemoText("Pet"), true);
    using Behavior = Game::PetBehaviorStaticData;
    for (const char* id : kPetTablesDemoPets) {
        SCOPED_TRACE(id);
        const auto show = Game::PetShowStaticData::GetPetStaticData(id);
        ASSERT_NE(show, nullptr);
        // A search that may match just at position 0 tests how the name starts without looking
        // through the rest of it.
        EXPECT_EQ(show->Voice().rfind("Voice_Pet", 0), 0u);
        // A demo pet must have at least one row for each of these events, since a random pick from
        // a missing list is null.
        for (int event :
             {Behavior::Hello, Behavior::TouchHead, Behavior::TouchChest, Behavior::TouchOther, Behavior::Feeling_1,
              Behavior::Feeling_2, Behavior::Feeling_3, Behavior::Feeling_4, Behavior::Feeling_5})
            EXPECT_NE(Behavior::GetRandomStaticData(id, event), nullptr) << event;
        ASSERT_NE(Game::PetFavoriteStaticData::GetStaticData(id), nullptr);
        const auto* fates = Game::PetFateStaticData::GetPetFateStaticDataListByPetID(id);
        ASSERT_NE(fates, nullptr);
        for (const auto& fate : *fates) {
            EXPECT_NE(Game::PetFateSkillStaticData::GetPetFateSkillData(fate->FateSkill), nullptr) << fate->FateID;
            // A partner place may be empty, but an id that is filled in must exist in the pet
            // table.
            for (const auto& partner : fate->PartnerIDs())
                EXPECT_TRUE(partner.empty() || PetStaticData::GetPetStaticData(partner)) << fate->FateID;
        }
    }
    // Favourites can also be looked up by pet and item together, which is a narrower question than
    // the lookup by pet above.
    EXPECT_NE(Game::PetFavoriteStaticData::GetStaticData("P2001", "2501"), nullptr);
}

// The shipped reactions by pet and type, as the table gave them when it kept its rows in maps of its own.
TEST_F(PetTablesTest, TheShippedReactionsKeepTheirPetsTypesAndTableOrder) {
    using Behavior = Game::PetBehaviorStaticData;
    ASSERT_EQ(gc_test::LoadShippedTable("PetBehavior", &Behavior::InitStaticData), 0u);
    // The whole table is folded into one string, with each type written as type, x and row count,
    // so 28x1 means one row for type 28. A single comparison then covers missing, extra and
    // misplaced types.
    std::string reactions;
    for (const char* pet : {"P2001", "P2002", "P2003", "P9"}) {
        const auto* types = Behavior::GetStaticDataMap(pet);
        reactions += std::string(pet) + ":";
        // P9 has no rows and gives a null map, which is written as none to keep it apart from a
        // pet with an empty map.
        if (!types) reactions += "none";
        // A null map is replaced by an empty one, so the loop body is skipped. Either way the
        // expression yields a temporary, which the range loop keeps alive until it ends.
        for (const auto& [type, rows] : types ? *types : Behavior::TypeMap{})
            reactions += " " + std::to_string(type) + "x" + std::to_string(rows.size());
        reactions += " | ";
    }
    EXPECT_EQ(reactions,
              "P2001: 2x1 10x1 26x1 28x1 29x1 30x1 31x1 32x1 33x1 34x1 35x1 | P2002: 12x1 26x1 28x1 29x1 30x1 31x1 "
              "32x1 33x1 34x1 35x1 | P2003: 12x1 26x1 28x1 29x1 30x1 31x1 32x1 33x1 34x1 35x1 | P9:none | ");

    // Pets and types interleaved, a repeated type (every row kept, in table order).
    Behavior::InitStaticData("TribeID,EventID,VoiceFile\nA,28,a\nB,28,b\nA,26,c\nA,28,d\n", true);
    // A's rows for 28 are the first and the last in the text, with other rows between them. Both
    // are kept in table order, which gives a and then d.
    EXPECT_EQ(
        gc_test::Listing(*Behavior::GetStaticDataList("A", 28), [](const Behavior& row) { return row.VoiceFile; }),
        "a d");
    // A has three rows but two types, 26 and 28, and the map has one entry for each type.
    EXPECT_EQ(Behavior::GetStaticDataMap("A")->size(), 2u);
    // B does have rows, but none of this type. The list is null here and not empty.
    EXPECT_EQ(Behavior::GetStaticDataList("B", 26), nullptr);
    Behavior::InitStaticData("TribeID,EventID,VoiceFile\nC,1,e\n", false);
    // The fill without force was ignored because rows were already held, so C is unknown.
    EXPECT_EQ(Behavior::GetStaticDataMap("C"), nullptr);
}

} // namespace
