/*
 * Loads small comma-separated texts into the static character tables and checks what the lookups
 * on them return. The tables are process-wide state, so a forced load replaces whatever an earlier
 * test left, and clearing afterwards keeps rows from leaking onward. The character table goes
 * through a fixture that reloads the same six rows before each of its tests, while the class,
 * level, fate and event tests bring their own text. Attribute rows are loaded beside them where a
 * sum is checked, because those tables hold just the names of attribute rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterEvent.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterLevelRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "content/PublicVariableStaticData.h"

namespace {

using Game::CharacterStaticData;
using Element = Game::CharacterStaticData::CharacterElement;

// Monsters of levels 1 to 3 (the last one the top level), a player role and a boss.
constexpr const char* kCharacters = "ID,NAME,MODEL_NAME,TYPE,LEVEL,EXP,InitialClass,NormalSkills,Skills,CollectTimes,"
                                    "DROP_ID,ATTRIBUTE_ID\n"
                                    "m1,N_m1,Slime,2,1,100,0,A1-A2-,S1-S2,0.5-x-1.5,D1--D2,ATTR_M\n"
                                    "m2,N_m2,aPple,2,2,150,0,A1,S1,,,\n"
                                    "m3,N_m3,Slime,2,3,200,0,A1,S1,,,\n"
                                    "r1,N_r1,PHero,3,1,0,2,N1-N2,K1-K2,,,\n"
                                    "b1,N_b1,Dragon,1,10,0,0,B1,B2,,,\n"
                                    "x1,N_x1,,abc,1,0,0,,,,,\n";

class CharacterTable : public ::testing::Test {
protected:
    // The load is forced because a table that already holds rows ignores an unforced one, so rows
    // left by an earlier suite would stay.
    void SetUp() override { CharacterStaticData::InitStaticData(kCharacters, true); }
    void TearDown() override { CharacterStaticData::Clear(); }
};

// The folder depends on the first letter of the model name: aPple has its capital P in second
// place and pup has a small one, so both go to Monster. An empty name is not rejected and yields
// the bare folder with its slash.
TEST_F(CharacterTable, ModelPathsFollowTheCapitalPRule) {
    EXPECT_EQ(CharacterStaticData::GetStaticData("r1")->FullModelName(), "Player/PHero");
    EXPECT_EQ(CharacterStaticData::GetStaticData("m2")->FullModelName(), "Monster/aPple");
    EXPECT_EQ(CharacterStaticData::GetStaticData("m2")->ModelPath(), "Monster");
    EXPECT_EQ(CharacterStaticData::GetFullModelName("pup"), "Monster/pup");
    EXPECT_EQ(CharacterStaticData::GetFullModelName(""), "Monster/");
}

TEST_F(CharacterTable, SplitListsKeepEmptyEntriesWhereTheColumnsDo) {
    const auto m1 = CharacterStaticData::GetStaticData("m1");
    EXPECT_EQ(m1->NormalSkillList(), (std::vector<std::string>{"A1", "A2", ""}));
    EXPECT_EQ(m1->SkillList(), (std::vector<std::string>{"S1", "S2"}));
    // The unreadable x in 0.5-x-1.5 is dropped instead of becoming 0, so positions in this list
    // can differ from those in the column.
    EXPECT_EQ(m1->CollectTimeList(), (std::vector<float>{0.5f, 1.5f}));
    // The doubled dash in D1--D2 stays as an empty middle entry, which code that looks up the
    // drops has to skip.
    EXPECT_EQ(m1->DropList(), (std::vector<std::string>{"D1", "", "D2"}));
    // From the normal skills A1, A2 and the empty entry just A1 is taken, followed by both entries
    // of Skills.
    EXPECT_EQ(m1->GetCreateRoleAutoLearnSkillList(), (std::vector<std::string>{"A1", "S1", "S2"}));
    EXPECT_TRUE(m1->IsOwnGenre("S2"));
    EXPECT_FALSE(m1->IsOwnGenre("A1"));
}

TEST_F(CharacterTable, TypesAndScansWalkTheTableInOrder) {
    EXPECT_TRUE(CharacterStaticData::GetStaticData("r1")->IsPlayer());
    const auto boss = CharacterStaticData::GetStaticData("b1");
    EXPECT_FALSE(boss->IsPlayer());
    EXPECT_FALSE(boss->IsMonster());
    // A type cell that is no number, here abc, reads as None and does not keep the row from
    // loading.
    EXPECT_EQ(CharacterStaticData::GetStaticData("x1")->GetCharacterType(), CharacterStaticData::CharacterType::None);
    EXPECT_EQ(CharacterStaticData::GetIDList(CharacterStaticData::CharacterType::Monster),
              (std::vector<std::string>{"m1", "m2", "m3"}));
    ASSERT_EQ(CharacterStaticData::GetAllPlayer().size(), 1u);
    // Six rows give four models: m1 and m3 share Slime and count once, and x1 has no model name
    // and is left out.
    EXPECT_EQ(CharacterStaticData::GetAllModelStatic().size(), 4u);
    EXPECT_EQ(CharacterStaticData::GetStaticDataByLevel("2", 2)->ID, "m2");
    EXPECT_EQ(CharacterStaticData::GetStaticDataByLevel("2", 9), nullptr);
    EXPECT_EQ(CharacterStaticData::GetIDNameList().front(), "m1-N_m1");
    EXPECT_EQ(CharacterStaticData::GetStaticData("nope"), nullptr);
}

TEST_F(CharacterTable, ALaterRowOfTheSameIdReplacesTheEarlierInItsPlace) {
    // The second row a takes over slot 0, so the list holds a with level 5 and then b; appending
    // it would leave the old level in front.
    CharacterStaticData::InitStaticData("ID,TYPE,LEVEL\na,2,1\nb,2,2\na,3,5\n", true);
    ASSERT_EQ(CharacterStaticData::StaticDataList().size(), 2u);
    EXPECT_EQ(CharacterStaticData::StaticDataList()[0]->LEVEL, 5);
    CharacterStaticData::InitStaticData("ID\nz\n", false);
    EXPECT_EQ(CharacterStaticData::GetStaticData("z"), nullptr) << "a filled table is kept without force";
}

struct ExpCase {
    const char* start;
    int experience;
    int added;
    const char* reached;
    int left;
};

class CharacterAddExp : public CharacterTable, public ::testing::WithParamInterface<ExpCase> {};

// The EXP cell of a row is the price of leaving it. A step takes that price off and moves to the
// next level of the same type, so b1 stays out of play despite its level 10.
TEST_P(CharacterAddExp, LevelsUpAlongTheRowsOfTheSameType) {
    const auto& c = GetParam();
    int experience = c.experience;
    // AddExp writes the remainder back through its first argument, so the variable is checked
    // after the call.
    const auto reached = CharacterStaticData::GetStaticData(c.start)->AddExp(experience, c.added);
    EXPECT_EQ(reached->ID, c.reached);
    EXPECT_EQ(experience, c.left);
}

// The two-level case runs 50 + 210 = 260, less 100 for m1 leaves 160, less 150 for m2 leaves 10 at
// m3. Arriving at m3 with more than is needed discards the rest, whereas starting there keeps the
// held 7.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterAddExp,
                         ::testing::Values(ExpCase{"m1", 0, 99, "m1", 99},          // below the threshold
                                           ExpCase{"m1", 0, 100, "m2", 0},          // exactly the threshold
                                           ExpCase{"m1", 50, 210, "m3", 10},        // two levels
                                           ExpCase{"m1", 0, 10000, "m3", 0},        // the top level empties it
                                           ExpCase{"m3", 7, 500, "m3", 7},          // already at the top: unchanged
                                           ExpCase{"m1", 0, 2147483647, "m3", 0})); // no overflow

// The expected value is seen from the first element: 1 for an advantage, -1 for a disadvantage, 0
// for neither.
struct ElementTableCase {
    Element first;
    Element second;
    int expected;
};

class ElementAdvantage : public ::testing::TestWithParam<ElementTableCase> {};

TEST_P(ElementAdvantage, FollowsTheAdvantageTable) {
    EXPECT_EQ(CharacterStaticData::CompareElement(GetParam().first, GetParam().second), GetParam().expected);
}

// Fire beats Wind, Wind beats Water and Water beats Fire, a closed ring. Light and Dark beat each
// other, so swapping the arguments does not simply flip the sign.
INSTANTIATE_TEST_SUITE_P(Pairs, ElementAdvantage,
                         ::testing::Values(ElementTableCase{Element::Light, Element::Dark, 1},
                                           ElementTableCase{Element::Dark, Element::Light, 1},
                                           ElementTableCase{Element::Fire, Element::Water, -1},
                                           ElementTableCase{Element::Water, Element::Fire, 1},
                                           ElementTableCase{Element::Fire, Element::Wind, 1},
                                           ElementTableCase{Element::Wind, Element::Water, 1},
                                           ElementTableCase{Element::Water, Element::Wind, -1},
                                           ElementTableCase{Element::Thunder, Element::Fire, 0},
                                           ElementTableCase{Element::Light, Element::Thunder, 0},
                                           ElementTableCase{Element::None, Element::Dark, 0},
                                           ElementTableCase{Element::Fire, Element::Fire, 0}));

TEST(CharacterStartValues, ComeFromTheTuningConstantsWithTheSecondRoleDefaulting) {
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nStartRole,,1001\nStartPic,,H1-H2\n"
                                                   "ShowLobbyRoleID,,1001-2001\n",
                                                   true);
    EXPECT_EQ(CharacterStaticData::PlayerInitID_1(), "1001");
    // StartRole holds a single entry here, so there is no second part to read and the built-in 183
    // is returned; the reload below with 1002-1003 supplies one.
    EXPECT_EQ(CharacterStaticData::PlayerInitID_2(), "183");
    EXPECT_EQ(CharacterStaticData::PicInitID(), (std::vector<std::string>{"H1", "H2"}));
    EXPECT_EQ(CharacterStaticData::InitShowLobbyRoleID(), "1001-2001");
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nStartRole,,1002-1003\n", true);
    EXPECT_EQ(CharacterStaticData::PlayerInitID_2(), "1003");
    Game::PublicVariableStaticData::Clear();
}

// ---- class, level, fate and event tables ----

using Game::CharacterClassRefrenceStaticData;
using Game::CharacterLevelRefrenceStaticData;

TEST(CharacterClassTable, OrderQuestionsFollowTheRoleRowsInTableOrder) {
    std::string text = "ID,Class,StatusOnStart,PassiveAttribute\n";
    for (int cls = 0; cls <= 6; ++cls)
        text += "r," + std::to_string(cls) + ",S1--S2-,\n";
    text += "solo,3,,\n";
    CharacterClassRefrenceStaticData::InitStaticData(text, true);
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetDefaultClassData("r")->Class, 0);
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetFiveStarClassData("r")->Class, 5);
    for (int cls = 0; cls <= 6; ++cls) {
        EXPECT_EQ(CharacterClassRefrenceStaticData::GetStaticData("r", cls)->IsMaxClass(), cls == 6) << cls;
    }
    // Unlike the drop list of a character, this split throws the empty entries away: S1--S2- gives
    // two.
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetStaticData("r", 0)->StatusOnStartIDs(),
              (std::vector<std::string>{"S1", "S2"}));
    // An unknown role gives null from the row lookup but an empty map from the map lookup, so
    // callers need different checks.
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetDefaultClassData("none"), nullptr);
    EXPECT_TRUE(CharacterClassRefrenceStaticData::CharacterClassDataMap("none").empty());
    CharacterClassRefrenceStaticData::Clear();
}

TEST(CharacterClassTable, AFiveStarLookupWithFewerThanTwoClassRowsGivesNone) {
    CharacterClassRefrenceStaticData::InitStaticData("ID,Class\nsolo,3\n", true);
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetFiveStarClassData("solo"), nullptr);
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetFiveStarClassData("none"), nullptr);
    // The default is the role's first row whatever its class number, so 3 is returned though no
    // class 0 exists.
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetDefaultClassData("solo")->Class, 3);
    CharacterClassRefrenceStaticData::Clear();
}

TEST(CharacterClassTable, PassivesSumTheirRowsAndAnEmptyListIsABlankRow) {
    Game::AttributeStaticData::InitStaticData("ID,ATTACK,MAX_HP\nP1,10,100\nP2,5,0\n", true);
    CharacterClassRefrenceStaticData::InitStaticData("ID,Class,PassiveAttribute\nr,0,P1-P2-missing\nr,1,\n", true);
    // P1 and P2 add up to 10 + 5 = 15 attack and 100 + 0 health; the unknown name "missing" adds
    // nothing and raises no error.
    const auto sum = CharacterClassRefrenceStaticData::GetStaticData("r", 0)->AttributeStaticData();
    EXPECT_EQ(sum->ATTACK, 15);
    EXPECT_EQ(sum->MAX_HP, 100);
    const auto blank = CharacterClassRefrenceStaticData::GetStaticData("r", 1);
    // An empty cell still yields one entry, a blank row, so the sum below is a row of zeros and
    // not null.
    EXPECT_EQ(blank->PassiveAttributeStaticDatas().size(), 1u);
    EXPECT_EQ(blank->AttributeStaticData()->ATTACK, 0);
    CharacterClassRefrenceStaticData::Clear();
}

// A repeated unique key keeps the first row: a later duplicate must not silently change a role's growth.
TEST(CharacterTablesRepeatedKeys, KeepTheFirstRowOfTheClassLevelAndFateTables) {
    // The key is the pair of ID and Class, so r,1 is a row of its own. The character table treats
    // a repeated key the other way round: there the later row wins.
    CharacterClassRefrenceStaticData::InitStaticData("ID,Class,LevelGroup\nr,0,first\nr,1,g\nr,0,second\n", true);
    EXPECT_EQ(CharacterClassRefrenceStaticData::GetStaticData("r", 0)->LevelGroup, "first");
    EXPECT_EQ(CharacterClassRefrenceStaticData::CharacterClassDataMap("r").size(), 2u);

    CharacterLevelRefrenceStaticData::InitStaticData("Group,Level,Exp\ng,1,10\ng,1,99\n,1,5\n", true);
    EXPECT_EQ(CharacterLevelRefrenceStaticData::GetStaticData("g", 1)->Exp, 10);
    EXPECT_EQ(CharacterLevelRefrenceStaticData::GetStaticDataList("g").size(), 1u);
    EXPECT_TRUE(CharacterLevelRefrenceStaticData::GetStaticDataList("").empty()) << "rows without a group are ignored";

    Game::CharacterFateStaticData::InitStaticData("ID,RoleID,Attribute\n1,r,A\n1,q,B\n", true);
    EXPECT_EQ(Game::CharacterFateStaticData::GetStaticData(1)->Attribute, "A");
    // Fates are keyed by ID alone, so the row for q counts as a repeat of 1 and is dropped before
    // it can be listed under its role.
    EXPECT_EQ(Game::CharacterFateStaticData::GetFateListByRole("q"), nullptr);
    CharacterClassRefrenceStaticData::Clear();
    CharacterLevelRefrenceStaticData::Clear();
    Game::CharacterFateStaticData::Clear();
}

TEST(CharacterLevelTable, ListsAGroupByLevelAndScalesTheBasicRowByItsRate) {
    Game::AttributeStaticData::InitStaticData("ID,ATTACK\nB,10\n", true);
    // The rows stand in the order 3, 1, 2, so the list comes out right just when it is sorted by
    // level.
    CharacterLevelRefrenceStaticData::InitStaticData("Group,Level,Exp,BasicAttributeID,LevelRate\n"
                                                     "g,3,30,B,3\ng,1,10,B,\ng,2,20,B,2\n",
                                                     true);
    const auto list = CharacterLevelRefrenceStaticData::GetStaticDataList("g");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Level, 1);
    EXPECT_EQ(list[2]->Level, 3);
    EXPECT_FLOAT_EQ(list[0]->LevelRate, 1.0f) << "an empty rate cell keeps the default 1";
    EXPECT_EQ(list[2]->AttributeStaticData()->ATTACK, 30);
    EXPECT_TRUE(list[2]->IsMaxLevel());
    EXPECT_FALSE(list[1]->IsMaxLevel());
    CharacterLevelRefrenceStaticData::Clear();
}

TEST(CharacterFateTable, SumsTheRowsOfKnownFatesInListOrder) {
    Game::AttributeStaticData::InitStaticData("ID,ATTACK,MAX_HP\nA,10,0\nH,0,50\n", true);
    Game::CharacterFateStaticData::InitStaticData("ID,RoleID,PartnerID,Attribute\n1,r,p,A\n2,r,q,H\n3,s,r,A\n", true);
    // Fate 1 is listed twice and counts twice, 10 + 10 = 20, while 99 has no row and is skipped.
    const auto sum = Game::CharacterFateStaticData::GetAllAttribute({1, 99, 2, 1});
    EXPECT_EQ(sum->ATTACK, 20);
    EXPECT_EQ(sum->MAX_HP, 50);
    ASSERT_NE(Game::CharacterFateStaticData::GetFateListByRole("r"), nullptr);
    // Row 3 names r as the partner but belongs to s, so it is not in this list.
    EXPECT_EQ(Game::CharacterFateStaticData::GetFateListByRole("r")->size(), 2u);
    Game::CharacterFateStaticData::Clear();
}

TEST(CharacterEventTable, SplitsGrowthPointsByTheRatesOfTheType) {
    Game::CharacterEvent::InitStaticData("Type,StrRate,AgiRate,StaRate\n3,0.5,0.25,0.25\n3,0.5,0.5,0\n", true);
    const auto split = Game::CharacterEvent::GetCurrentPointDistribution("3", 8.0f);
    EXPECT_FLOAT_EQ(split.Strength, 4.0f);
    EXPECT_FLOAT_EQ(split.Agility, 4.0f) << "a later row of the same type replaces the earlier";
    EXPECT_FLOAT_EQ(split.Stamina, 0.0f);
    EXPECT_FLOAT_EQ(Game::CharacterEvent::GetCurrentPointDistribution("9", 8.0f).Strength, 0.0f);
    EXPECT_FLOAT_EQ(Game::CharacterEvent::GetCurrentPointDistribution("3", 4, 8).Strength, 0.0f);
    Game::CharacterEvent::Clear();
}

} // namespace
