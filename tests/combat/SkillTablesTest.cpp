/*
 * Loads skill tables from short texts and from the shipped files, and checks what the lookups make
 * of them: level rates, trigger rows, type codes, combo steps and the skill lists of a character.
 * Parsing fills static tables that the lookups read afterwards, so each test loads its rows before
 * it asks. Two tests read the files under resources/StaticData. One renames a column in memory and
 * expects the load to report it; the other follows the ids in character and attribute rows to the
 * rows they name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/data/AttributeStaticData.h"
#include "character/data/BonusSkillStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "content/TableColumnCheck.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace {

using Game::SkillLevelGroupStaticData;
using Game::SkillStaticData;
using Game::SkillTriggerStaticData;
using Element = Game::AttributeStaticData::Element;

class SkillTables : public ::testing::Test, public gc_test::FreshClientServices {
protected:
};

// Careless content: a demo table with one column the fighters rely on renamed away loads, but the load names the
// table and the column instead of letting fighters stand at 0 HP or skills fire without a cool-down or missile.
TEST_F(SkillTables, ADemoTableLackingAColumnItsRowsReadIsNamedAtLoad) {
    struct Case {
        // Serves both as the file name and as the table name expected in the log message.
        const char* file;
        const char* column;
        std::function<void(std::string_view, bool)> parse;
    };
    const Case cases[] = {
        {"SKILL", "CD_TIME", &SkillStaticData::InitStaticData},
        {"SKILL_TRIGGER", "MISSILE_NAME", &SkillTriggerStaticData::InitStaticData},
        {"Attribute", "MAX_HP", &Game::AttributeStaticData::InitStaticData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto text = eng::FileUtil::ReadAllText(
            (gc_test::SourceDir() / "resources/StaticData" / (std::string(c.file) + ".txt")).string());
        ASSERT_TRUE(text);
        const std::string table = "StaticData/" + std::string(c.file);
        // One capture covers both loads, so its counts add up: the single error counted after the
        // second load comes from the damaged table alone.
        eng::log::Capture log;
        {
            // Each load gets its own check scope, closed by the block before the log is read.
            const Game::TableColumnCheck::Scope loading;
            c.parse(*text, true);
        }
        EXPECT_EQ(log.Count(eng::log::Level::Error), 0u) << "the demo table is whole";
        std::string careless = *text;
        const std::size_t at = careless.find(c.column);
        ASSERT_NE(at, std::string::npos);
        // The match has to lie in the header line. Further down it would change a data cell, and
        // the column would still be there.
        ASSERT_LT(at, careless.find('\n'));
        // Renaming the header cell and not deleting it keeps the number of columns, so the other
        // columns still line up with their cells.
        careless.replace(at, std::string(c.column).size(), "Removed");
        {
            const Game::TableColumnCheck::Scope loading;
            c.parse(careless, true);
        }
        EXPECT_EQ(log.Count(eng::log::Level::Error), 1u);
        EXPECT_TRUE(log.HasError(table + ": the design table lacks the column"));
        // The semicolon marks the end of the name, so a longer column name that only begins the
        // same way does not satisfy the check.
        EXPECT_TRUE(log.HasError(std::string(c.column) + ";")) << "the column is named";
    }
}

TEST_F(SkillTables, LevelRateWalksBackFromTheLastRowOfTheGroup) {
    SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nLG,1,1.1\nLG,5,1.5\nLG,10,2\nOTHER,3,9\n", true);
    struct Case {
        std::string group;
        int level;
        float rate;
    };
    // The walk takes the first row, counted from the end, whose level is not above the one asked
    // for. Level 7 passes over 10 and stops at 5, giving 1.5. Level 0 is below every row and an
    // unknown or empty group has no rows; both give the neutral rate 1.
    for (const Case& c : std::vector<Case>{{"LG", 5, 1.5f},
                                           {"LG", 7, 1.5f},
                                           {"LG", 0, 1.0f},
                                           {"LG", 12, 2.0f},
                                           {"LG", 1, 1.1f},
                                           {"NONE", 4, 1.0f},
                                           {"", 4, 1.0f}}) {
        EXPECT_FLOAT_EQ(SkillLevelGroupStaticData::GetRate(c.group, c.level), c.rate) << c.group << " " << c.level;
    }
    // Table order, not level order, decides the walk back.
    SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nLG,10,2\nLG,1,1.1\n", true);
    // The last row, level 1, already fits level 12, so the walk stops there and never reaches the
    // rate 2 of level 10. A group's rows therefore have to be listed by rising level.
    EXPECT_FLOAT_EQ(SkillLevelGroupStaticData::GetRate("LG", 12), 1.1f);
    // Empty cells keep level 1 and rate 1.
    SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nLG,,\n", true);
    EXPECT_FLOAT_EQ(SkillLevelGroupStaticData::GetRate("LG", 3), 1.0f);
}

TEST_F(SkillTables, TriggersAreKeyedBySkillAndIndexAndListedInIndexOrder) {
    // The rows stand in the order 2, 0, 1, so a list in table order would fail the check below.
    SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX,PROBABILITY,DELAY_MSTIME,STATUS_IDs\n"
                                           "SK,2,0.5,0,\nSK,0,0,0.4,A-B\nSK,1,,0,\nOTHER,0,0.2,0,\n",
                                           true);
    std::vector<int> order;
    for (const auto& row : SkillTriggerStaticData::GetTriggerStaticDataList("SK"))
        order.push_back(row->INDEX);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    const auto first = SkillTriggerStaticData::GetStaticData("SK", 0);
    ASSERT_NE(first, nullptr);
    // The table rule: a "0" or empty cell keeps the default probability 1.
    EXPECT_FLOAT_EQ(first->PROBABILITY, 1.0f);
    // The cell of index 1 is empty and that of index 0 is a written 0; both end up as 1, so a
    // table cannot express a trigger that never fires by probability 0.
    EXPECT_FLOAT_EQ(SkillTriggerStaticData::GetStaticData("SK", 1)->PROBABILITY, 1.0f);
    EXPECT_FLOAT_EQ(SkillTriggerStaticData::GetStaticData("SK", 2)->PROBABILITY, 0.5f);
    // Kept as written, with no conversion. Despite the column's name the runner takes it as
    // seconds: a trigger with 0.4 has not fired after 0.35 s.
    EXPECT_FLOAT_EQ(first->DELAY_MSTIME, 0.4f);
    EXPECT_EQ(first->StatusList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(SkillTriggerStaticData::GetStaticData("SK", 3), nullptr);
    EXPECT_TRUE(SkillTriggerStaticData::GetTriggerStaticDataList("MISSING").empty());

    // Effects have a table of their own, keyed by skill and index in the same way but with
    // differently spelled headers.
    Game::SkillEffectTriggerStaticData::InitStaticData("SkillID,Index,Effect\nSK,1,FX_A\n", true);
    ASSERT_NE(Game::SkillEffectTriggerStaticData::GetStaticData("SK", 1), nullptr);
    EXPECT_EQ(Game::SkillEffectTriggerStaticData::GetStaticData("SK", 1)->Effect, "FX_A");
    EXPECT_EQ(Game::SkillEffectTriggerStaticData::GetStaticData("SK", 0), nullptr);
}

TEST_F(SkillTables, TypeCodesGiveTheListTheElementAndTheNumber) {
    struct Case {
        std::string type;
        std::size_t count;
        Element element;
        int number;
    };
    // A code with several parts counts as all elements with number 0. A single code keeps its
    // number even when it names no element, as 4 does, and text that is no number gives 0 but
    // still counts as one part.
    for (const Case& c : std::vector<Case>{{"8-11", 2, Element::All, 0},
                                           {"11", 1, Element::Fire, 11},
                                           {"14", 1, Element::Wind, 14},
                                           {"4", 1, Element::All, 4},
                                           {"x", 1, Element::All, 0}}) {
        SkillStaticData skill;
        skill.TYPE = c.type;
        EXPECT_EQ(skill.TYPEs().size(), c.count) << c.type;
        EXPECT_EQ(skill.Type(), c.element) << c.type;
        EXPECT_EQ(skill.Element(), c.number) << c.type;
    }
}

TEST_F(SkillTables, GenresCombosListsAndDerivedMembers) {
    SkillStaticData::InitStaticData("ID,PROPERTY,COMBO_GROUP,COMBO_STEP,STATUS_IDs,Remove_Status,AnimationKey_Fire,"
                                    "ICON,CAN_MOVE,HurtRateOnUI,HurtConstRateOnUI\n"
                                    "N1,0,3,0,,,Keys/Hero/atk1,N1,1,1.5,10\n"
                                    "N1B,0,3,0,,,atk1b,,0,,\n"
                                    "N2,0,3,1,S1--S2,R1,,,,,\n"
                                    "D,2,0,0,,,,,,,\n",
                                    true);
    // The table has no genre column, and the lookup still finds a row by its own ID.
    EXPECT_EQ(SkillStaticData::GetFirstStaticDataByGenre("N1"), SkillStaticData::GetStaticData("N1"));
    // N1 and N1B share group 3 and step 0; the row listed first wins.
    EXPECT_EQ(SkillStaticData::GetSkillDataByComboGroup(3, 0)->ID, "N1");
    EXPECT_EQ(SkillStaticData::GetSkillDataByComboGroup(3, 1)->ID, "N2");
    // A step past the last one gives null, which is how the end of a combo shows.
    EXPECT_EQ(SkillStaticData::GetSkillDataByComboGroup(3, 2), nullptr);
    std::vector<std::string> ids;
    for (const auto& row : SkillStaticData::GetFirstStaticDataByGenreList({"D", "GONE", "N1"}))
        ids.push_back(row->ID);
    // The result keeps the order of the request, with D before N1, and leaves out ids without a
    // row.
    EXPECT_EQ(ids, (std::vector<std::string>{"D", "N1"}));

    const auto n1 = SkillStaticData::GetStaticData("N1");
    // Only the part after the last slash is kept; a key without a slash, as in the next check,
    // comes back whole.
    EXPECT_EQ(n1->ShortAnimationKeyName_Fire(), "atk1");
    EXPECT_EQ(SkillStaticData::GetStaticData("N1B")->ShortAnimationKeyName_Fire(), "atk1b");
    EXPECT_EQ(n1->IconFullName(), "Icon/Item/Skill/N1");
    // 100 x 1.5 + 10, from the row's rate and constant.
    EXPECT_EQ(n1->HurtOnUI(100), 160);
    EXPECT_TRUE(n1->CanMove());
    // The column is absent from this table, so the default shows.
    EXPECT_EQ(n1->TYPE, "0");
    const auto n2 = SkillStaticData::GetStaticData("N2");
    // The empty piece between the two dashes is dropped and does not become an empty status id.
    EXPECT_EQ(n2->StatusList(), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(n2->RemoveStatusList(), (std::vector<std::string>{"R1"}));
    EXPECT_TRUE(SkillStaticData::GetStaticData("D")->IsChargeSkill());
    EXPECT_FALSE(n2->IsChargeSkill());
}

TEST_F(SkillTables, RoleSkillListsFollowTheCharacterRow) {
    SkillStaticData::InitStaticData("ID,SKILL_NAME\nK2,name_k2\nN1,name_n1\nK1,name_k1\nX,name_x\n", true);
    Game::CharacterStaticData::InitStaticData("ID,NormalSkills,Skills\n"
                                              "hero,N1-N2,K1-GONE-K2\n"
                                              "bare,,K1\n",
                                              true);
    struct Case {
        const char* character;
        std::vector<std::string> learned;
        std::vector<std::string> names;
    };
    // N2 and GONE are named by the hero but have no skill row, so they appear in neither list. The
    // learned skills follow the character row, normal attack first. The name list opens with a
    // "none" entry, leaves out the normal attack and has K2 before K1, as the skill table does.
    const Case cases[] = {
        {"hero", {"N1", "K1", "K2"}, {"0-NONE", "K2-name_k2", "K1-name_k1"}},
        {"bare", {"K1"}, {"0-NONE", "K1-name_k1"}},
    };
    for (const auto& c : cases) {
        const auto row = Game::CharacterStaticData::GetStaticData(c.character);
        ASSERT_NE(row, nullptr) << c.character;
        std::vector<std::string> learned;
        for (const auto& skill : SkillStaticData::GetCreateRoleAutoLearnSkillList(*row))
            learned.push_back(skill->ID);
        EXPECT_EQ(learned, c.learned) << c.character;
        EXPECT_EQ(SkillStaticData::GetIDNameList(*row), c.names) << c.character;
    }
    // The character table is static, so these rows would otherwise stay loaded after the test.
    Game::CharacterStaticData::Clear();
}

// The shipped tables hang together: every skill a character row names (normal attacks, skills, dash, change and
// power-up) has a skill row, and every bonus skill an attribute row carries has a bonus-skill row. A name without
// a row leaves a role or a boss without that attack, and the room server warns at each start.
TEST_F(SkillTables, EverySkillTheShippedCharactersNameHasARow) {
    const auto read = [](const char* file) {
        const auto text = eng::FileUtil::ReadAllText(
            (gc_test::SourceDir() / "resources/StaticData" / (std::string(file) + ".txt")).string());
        // An ASSERT cannot be used in a lambda that returns a value. A missing file is recorded as
        // a failure and the empty text lets the test go on.
        EXPECT_TRUE(text) << file;
        return text ? *text : std::string();
    };
    SkillStaticData::InitStaticData(read("SKILL"), true);
    Game::CharacterStaticData::InitStaticData(read("Character"), true);
    Game::BonusSkillStaticData::InitStaticData(read("BONUS_SKILL"), true);
    Game::AttributeStaticData::InitStaticData(read("Attribute"), true);
    // With no character rows the loops below would find nothing missing and the test would pass
    // without checking anything.
    ASSERT_FALSE(Game::CharacterStaticData::StaticDataList().empty());

    std::vector<std::string> missing;
    for (const auto& character : Game::CharacterStaticData::StaticDataList()) {
        // A copy, since the other skills are added to it and the row itself must stay unchanged.
        std::vector<std::string> named = character->NormalSkillList();
        named.insert(named.end(), character->SkillList().begin(), character->SkillList().end());
        named.insert(named.end(), {character->DashSkill, character->ChangeSkill, character->PowerUpSkill});
        for (const std::string& skill : named) {
            // Dash, change and power-up skills are optional, so an empty name is not a missing
            // row.
            if (!skill.empty() && !SkillStaticData::GetStaticData(skill))
                missing.push_back(character->ID + " " + skill);
        }
        // An attribute id without a row is reported too, in the same "owner id" form as the
        // skills.
        if (!character->ATTRIBUTE_ID.empty() &&
            !Game::AttributeStaticData::StaticDataMap().Contains(character->ATTRIBUTE_ID)) {
            missing.push_back(character->ID + " " + character->ATTRIBUTE_ID);
        }
    }
    for (const auto& attribute : Game::AttributeStaticData::StaticDataMap().Rows()) {
        for (const std::string& bonus : attribute->BONUS_SKILLs()) {
            if (!bonus.empty() && !Game::BonusSkillStaticData::GetStaticData(bonus)) {
                missing.push_back(attribute->ID + " " + bonus);
            }
        }
    }
    // The gaps are collected first and printed together, so one run shows all of them.
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

} // namespace
