/*
 * Checks how learned skills from an account reply are looked up, copied and numbered, and how
 * skill, upgrade-cost and voice rows are read from their static tables. The skill-list tests parse
 * the same small JSON reply and tell the account's own records from equal copies by comparing
 * pointers. The table tests load a few literal rows with InitStaticData before any lookup. The
 * last test instead loads the real voice table and its templates from the resources folder of the
 * source tree.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterStaticData.h"
#include "combat/data/RoleSoundStaticData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "combat/data/SkillStaticData.h"
#include "core/MathHelper.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "net/json/JsonSerializer.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "support/SourceDir.h"
#include "support/client/ClientTest.h"

namespace {

using Game::RoleSoundStaticData;
using Game::SkillData;
using Game::SkillDataList;

// The learned skills as the account reply maps them: role "1001" has six records, role "1002" one.
std::shared_ptr<SkillDataList> OwnedSkillsReply() {
    // SK_A stands under both roles with different levels, 3 and 9, so a lookup that ignored the
    // role would be noticed. Several records leave out Level to exercise its default. Each call
    // parses anew, so a test may change its list freely.
    return Game::JsonSerializer::DeserializeFromString<SkillDataList>(R"({"SkillMap": {
        "1001": [{"Genre": "SK_A", "Level": 3}, {"Genre": "SK_B"}, {"Genre": "SK_C", "Level": 2},
                 {"Genre": "SK_D"}, {"Genre": "SK_E"}, {"Genre": "SK_F"}],
        "1002": [{"Genre": "SK_A", "Level": 9}]}})");
}

class OwnedSkillsTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
};

TEST_F(OwnedSkillsTest, TheReplyFillsTheMapAndLookupsFindTheSharedRecords) {
    const auto skills = OwnedSkillsReply();
    ASSERT_TRUE(skills);
    ASSERT_EQ(skills->SkillMap.at("1001").size(), 6u);
    const auto found = skills->GetSkillData("1001", "SK_C");
    ASSERT_TRUE(found);
    // Comparing shared pointers compares addresses, so this holds only for the very object in the
    // map.
    EXPECT_EQ(found, skills->SkillMap.at("1001")[2]) << "the record itself, not a copy";
    EXPECT_EQ(skills->GetSkillData("1001", "SK_B")->Level, 1) << "a level the reply leaves out is 1";
    EXPECT_EQ(skills->GetSkillData("1002", "SK_A")->Level, 9);
    // Two ways to miss, both giving null: a known role without that skill, and a role that is not
    // in the map.
    EXPECT_EQ(skills->GetSkillData("1002", "SK_B"), nullptr);
    EXPECT_EQ(skills->GetSkillData("9999", "SK_A"), nullptr);
    EXPECT_TRUE(SkillDataList().SkillMap.empty());
}

TEST_F(OwnedSkillsTest, UsedSkillsAreCopiesInListOrderAndEmptyForARoleWithoutSkills) {
    const auto skills = OwnedSkillsReply();
    auto used = skills->GetUsedSkills("1001");
    ASSERT_EQ(used.size(), 6u);
    std::vector<std::string> genres;
    for (const auto& skill : used)
        genres.push_back(skill->Genre);
    EXPECT_EQ(genres, (std::vector<std::string>{"SK_A", "SK_B", "SK_C", "SK_D", "SK_E", "SK_F"}));
    // Different addresses show that the elements were copied as well as the vector; the write of
    // level 50 below then must not reach the account.
    EXPECT_NE(used[0], skills->SkillMap.at("1001")[0]);
    used[0]->Level = 50;
    EXPECT_EQ(skills->GetSkillData("1001", "SK_A")->Level, 3) << "changing a copy leaves the account alone";
    EXPECT_TRUE(skills->GetUsedSkills("9999").empty());
}

TEST_F(OwnedSkillsTest, RomanNumeralsGoByTheRecordsOwnPlaceInItsList) {
    const auto skills = OwnedSkillsReply();
    const auto& list = skills->SkillMap.at("1001");
    // Numerals exist for the first five places only; the sixth record gets an empty text.
    const std::vector<std::string> expected = {"I", "II", "III", "IV", "V", ""};
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(skills->RomanNumText(list[i].get()), expected[i]) << "place " << i;
    // This copies the second record, so a match by content would have given "II".
    EXPECT_EQ(skills->RomanNumText(skills->GetUsedSkills("1001")[1].get()), "") << "a copy is in no list";
    // Same genre and level as the first record of role "1001", but a different object, so it has
    // no place.
    const SkillData equal{"SK_A", 3};
    EXPECT_EQ(skills->RomanNumText(&equal), "") << "an equal record is not the record";
    // Places are counted within each role's own list, so the only record of "1002" is number one.
    EXPECT_EQ(skills->RomanNumText(skills->SkillMap.at("1002")[0].get()), "I");
    EXPECT_EQ(skills->RomanNumText(nullptr), "");
}

TEST_F(OwnedSkillsTest, ARecordReadsItsSkillRowAndTheCostOfItsNextLevel) {
    Game::SkillStaticData::InitStaticData("ID,SKILL_NAME\nSK_A,Slash\n", true);
    // The cost row is the one for the record's level plus one. At level 1 that is the row for
    // level 2, costing 100; at level 3 it would be level 4, which has no row, so the result is
    // null and not the 250 of level 3.
    Game::SkillUpgradeStaticData::InitStaticData("Genre,SkillLevel,CostMoney\nSK_A,2,100\nSK_A,3,250\n", true);
    SkillData record{"SK_A", 1};
    ASSERT_TRUE(record.StaticData());
    EXPECT_EQ(record.StaticData()->SKILL_NAME, "Slash");
    ASSERT_TRUE(record.UpgradeStaticData());
    EXPECT_EQ(record.UpgradeStaticData()->CostMoney, 100);
    record.Level = 3;
    EXPECT_EQ(record.UpgradeStaticData(), nullptr) << "the top level has no next cost";
    EXPECT_EQ(SkillData{"SK_Z"}.StaticData(), nullptr);
    const auto clone = record.Clone();
    EXPECT_EQ(clone->Genre, "SK_A");
    EXPECT_EQ(clone->Level, 3);
}

TEST_F(OwnedSkillsTest, AVoiceIsOneOfTheTriggersNamesAboutEquallyOftenAsItsTemplatePath) {
    // Two rows share the key 1001_Attack, and the later one replaces the earlier, so "Old" must
    // never be drawn. Names within a row are separated by hyphens, and the Quiet row has none.
    RoleSoundStaticData::InitStaticData("RoleID,TriggerID,Sounds\n"
                                        "1001,Attack,Old\n"
                                        "1001,Attack,A1-A2-A3\n"
                                        "1001,Quiet,\n",
                                        true);
    Game::CharacterStaticData character;
    character.MODEL_NAME = "P1001";
    const auto row = RoleSoundStaticData::GetStaticData("1001", "Attack");
    ASSERT_TRUE(row) << "keyed by role and trigger";
    EXPECT_EQ(row->ID(), "1001_Attack");
    // A fixed seed for the shared generator makes the counts repeatable from run to run.
    Game::MathHelper::Generator().Seed(7);
    std::map<std::string, int> counts;
    constexpr int kDraws = 3000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[row->GetRandomSound(character)];
    ASSERT_EQ(counts.size(), 3u) << "the repeated row replaced the earlier one";
    for (const char* name : {"A1", "A2", "A3"}) {
        // Indexing a map adds a zero entry for a missing path, so the number of distinct paths is
        // asserted before this loop.
        const int n = counts["Sound/player/P1001/" + std::string(name) + "_AudioSource"];
        // The expected count is 3000 / 3 = 1000 with a tolerance of 3000 / 20 = 150, so 850 to
        // 1150 passes.
        EXPECT_NEAR(n, kDraws / 3, kDraws / 20) << name;
    }
    // A row without names gives an empty text, not a path with the name left out.
    EXPECT_EQ(RoleSoundStaticData::GetStaticData("1001", "Quiet")->GetRandomSound(character), "");
    EXPECT_EQ(RoleSoundStaticData::GetStaticData("1002", "Attack"), nullptr);
    EXPECT_EQ(RoleSoundStaticData().RoleID, "0");
}

// The shipped voices: every name of the first role's rows has its voice template under "Sound/player/P1001/".
TEST_F(OwnedSkillsTest, EveryShippedVoiceOfTheFirstRoleHasItsTemplate) {
    // Created before anything is loaded, so the error check at the end covers the table and all
    // templates.
    eng::log::Capture log;
    eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
    // The component types are registered before any template is loaded, since the templates refer
    // to them.
    eng::RegisterEngineComponents();
    // Keeps a template cached by an earlier test from standing in for the one in this folder.
    eng::Resources::ClearCache();
    const auto text =
        eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData/RoleSound.txt").string());
    ASSERT_TRUE(text);
    RoleSoundStaticData::InitStaticData(*text, true);
    Game::CharacterStaticData character;
    character.MODEL_NAME = "P1001";
    int voices = 0;
    for (const char* trigger : {"Attack", "Skill", "Hurt"}) {
        const auto row = RoleSoundStaticData::GetStaticData("1001", trigger);
        ASSERT_TRUE(row) << trigger;
        for (const std::string& name : row->GetSounds()) {
            // Built by hand in the form that GetRandomSound returns, so every name is checked and
            // not just those a draw happens to hit.
            const std::string path = "Sound/player/P1001/" + name + "_AudioSource";
            const auto source = eng::Resources::LoadTemplate(path);
            ASSERT_NE(source, nullptr) << path;
            EXPECT_EQ(source->ErrorCount(), 0) << path;
            ++voices;
        }
    }
    // A row without names would pass the inner loop unchecked; this lower bound makes sure that
    // templates were really loaded.
    EXPECT_GE(voices, 5);
    EXPECT_EQ(RoleSoundStaticData::GetStaticData("1001", "Victor")->GetRandomSound(character), "");
    EXPECT_FALSE(log.HasError());
    // The folder is a global setting, so it is changed back for tests that run afterwards.
    eng::Folders::SetResources("");
}

} // namespace
