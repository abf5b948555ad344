/*
 * Checks the record that describes one hit, and the table that turns a combo count into a text and
 * a status. The record tests load small skill, trigger, status and character tables, fill a record
 * by hand or from a missile or status, and read back its HP change, source fighter, element and
 * JSON form. The combo tests load rows from text, or the shipped table in the last test, and look
 * counts up. The tables are static and shared between tests, so the rows have to be loaded before
 * anything is looked up.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FighterFixture.h"
#include "combat/DamageInfo.h"
#include "combat/MissileControl.h"
#include "combat/data/HitCRTStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "net/json/JsonSerializer.h"
#include "rooms/GNetCharacter.h"
#include "support/client/NetRole.h"
#include "support/client/ShippedTables.h"

namespace {

using Game::DamageInfo;
using Game::HitCRTStaticData;

// Skills FIRE (element 11) and OWN (element 8, overwritten by the character's element); trigger FIRE/2 and OWN/0;
// the status BURN of element 12; character 9001 of element 13.
class DamageRecordTest : public combat_test::FighterTest {
protected:
    // gtest builds a new fixture for each test, so these loads run before each test body and put
    // back the rows that the expected numbers rely on.
    DamageRecordTest() {
        Game::SkillStaticData::InitStaticData("ID,TYPE,IsOverwriteByCharacter\nFIRE,11,0\nOWN,8,1\n", true);
        Game::SkillTriggerStaticData::InitStaticData("SKILL_ID,INDEX\nFIRE,2\nOWN,0\n", true);
        Game::StatusStaticData::InitStaticData("ID,TYPE\nBURN,12\n", true);
        Game::CharacterStaticData::InitStaticData("ID,MODEL_NAME,ATTRIBUTE_ID,Element\n9001,P9001,RUNNER,13\n", true);
    }

    // Writes the source and the trigger row straight into the missile's fields. Naming a skill
    // outside the table, such as "NONE", gives a missile that brings the record no skill.
    Game::MissileControl* Missile(Game::CharacterControl* source, const std::string& skill, int index) {
        auto* missile = eng::GameObject::Create("Missile")->AddComponent<Game::MissileControl>();
        missile->m_SourceCharacter = source;
        missile->SkillTriggerStaticData = Game::SkillTriggerStaticData::GetStaticData(skill, index);
        return missile;
    }
};

TEST_F(DamageRecordTest, TheHPChangeAndTheDisplayedAmountFollowTheKindOfRecord) {
    struct Case {
        const char* name;
        bool buff;
        std::int64_t damage;
        std::int64_t shell;
        std::int64_t hpDiff;
        std::int64_t display;
    };
    // For a hit the HP change follows Damage and the displayed amount follows Shell: 120 with
    // Shell -20 gives -120 and -20. A heal shows its Damage. In the last row 3000000000 is above
    // the 32-bit limit of 2147483647; narrowed, it would wrap to -1294967296 and the hit would
    // turn into a heal.
    for (const Case& c : std::vector<Case>{
             {"a heal", true, 120, 0, 120, 120},
             {"a hit partly absorbed by a shell", false, 120, -20, -120, -20},
             {"a negative hit heals", false, -50, 50, 50, 50},
             {"a world-boss hit above 32 bits stays a hit", false, 3000000000LL, -3000000000LL, -3000000000LL,
              -3000000000LL},
         }) {
        SCOPED_TRACE(c.name);
        DamageInfo info;
        info.IsBUFF = c.buff;
        info.Damage = c.damage;
        info.Shell = c.shell;
        EXPECT_EQ(info.GetHPDiff(), c.hpDiff);
        EXPECT_EQ(info.DisplayDamage(), c.display);
    }
}

TEST_F(DamageRecordTest, TheShellValueSaturatesTo32Bits) {
    // Values outside the int range stop at its nearest end instead of wrapping. The lowest int is
    // written as -2147483647 - 1 because 2147483648 alone does not fit an int.
    for (const auto& [value, stored] : std::vector<std::pair<std::int64_t, int>>{
             {5, 5}, {-5, -5}, {3000000000LL, 2147483647}, {-3000000000LL, -2147483647 - 1}}) {
        DamageInfo info;
        info.SetSHP(value);
        EXPECT_EQ(info.SHP, stored) << value;
    }
}

TEST_F(DamageRecordTest, TheSourceMissileGivesTheSkillAndTheRoomIdAndTheRecordKeepsTheSkillAfterThePool) {
    Game::CharacterControl* source = MakeReadyFighter("Source");
    auto* net = source->gameObject().AddComponent<Game::GNetCharacter>();
    gc_test::SetNetRole(*net, Game::ENetCharacterType::LocalPlayer, "net-7");
    // The link has to be there before a missile is attached, because SetSourceMissile fills
    // SourceNetID from the source fighter.
    source->GNetCharacter = net;

    DamageInfo bare;
    bare.SetSourceMissile(Missile(source, "NONE", 0));
    EXPECT_EQ(bare.SourceSkillID, "");
    EXPECT_EQ(bare.TriggerIndex, 0);
    EXPECT_EQ(bare.SkillTriggerStaticData(), nullptr);

    Game::MissileControl* missile = Missile(source, "FIRE", 2);
    DamageInfo info;
    info.SetSourceMissile(missile);
    EXPECT_EQ(info.SourceSkillID, "FIRE");
    EXPECT_EQ(info.TriggerIndex, 2);
    EXPECT_EQ(info.SourceNetID, std::optional<std::string>("net-7"));
    EXPECT_EQ(info.GetSourceCharacter(), source);

    // The missile is gone after the step, but the record keeps its own skill id and index, and
    // those two are enough to find the row FIRE/2 again. The source fighter was read through the
    // missile, so it is lost until the record is given one of its own.
    eng::Destroy(&missile->gameObject());
    Step();
    ASSERT_EQ(info.SourceMissile(), nullptr);
    ASSERT_TRUE(info.SkillTriggerStaticData());
    EXPECT_EQ(info.SkillTriggerStaticData()->SKILL_ID, "FIRE");
    EXPECT_EQ(info.GetSourceCharacter(), nullptr) << "no source fighter was set besides the missile's";
    info.SetSourceCharacter(source);
    EXPECT_EQ(info.GetSourceCharacter(), source);

    // A status's hit names the fighter that gave the status, ahead of the record's own source fighter.
    Game::CharacterControl* other = MakeReadyFighter("Other");
    DamageInfo tick;
    tick.SetSourceCharacter(other);
    tick.SetSourceStatus(std::make_shared<Game::StatusData>(source, "BURN", ""));
    EXPECT_EQ(tick.GetSourceCharacter(), source);
    EXPECT_EQ(tick.SourceNetID, std::optional<std::string>("net-7"));
}

TEST_F(DamageRecordTest, TheDamageElementComesFromTheStatusTheCharacterOrTheSkill) {
    auto character = Data("RUNNER", "9001");
    struct Case {
        const char* name;
        std::string skill;
        int index;
        bool status;
        bool withCharacter;
        int element;
    };
    // The order of precedence shows in the rows. A status wins, so FIRE's 11 gives way to BURN's
    // 12. Without a trigger row the element is 0 even with a character at hand. OWN's overwrite
    // flag swaps its 8 for the character's 13, and with a null character the skill's own 8 stands.
    for (const Case& c : std::vector<Case>{{"the status's element", "FIRE", 2, true, true, 12},
                                           {"no trigger row", "NONE", 0, false, true, 0},
                                           {"the skill's element", "FIRE", 2, false, true, 11},
                                           {"the character's element overwrites", "OWN", 0, false, true, 13},
                                           {"no character given", "OWN", 0, false, false, 8}}) {
        SCOPED_TRACE(c.name);
        DamageInfo info;
        info.SourceSkillID = c.skill;
        info.TriggerIndex = c.index;
        if (c.status)
            info.SetSourceStatus(std::make_shared<Game::StatusData>(Game::StatusStaticData::GetStaticData("BURN")));
        EXPECT_EQ(info.GetDamageElement(c.withCharacter ? character.get() : nullptr), c.element);
    }
}

TEST_F(DamageRecordTest, TheJsonFormCarriesEighteenFieldsAndComesBack) {
    Game::CharacterControl* source = MakeReadyFighter("Source");
    DamageInfo info;
    // Damage and Shell lie beyond 32 bits, so a narrowing on the way out or back would show.
    info.Damage = 3000000000LL;
    info.IsCriticalHit = true;
    info.HitForce = {1.26f, 0.34f, -2.0f};
    info.HitCount = 4;
    info.Shell = -2999999000LL;
    info.IsDoubleHit = true;
    info.SAddTStatusIDList = {"BURN"};
    info.PreHP = 77;
    info.SHP = 5;
    info.IsMiss = true;
    info.SetSourceCharacter(source);
    info.SourceNetID = "net-1";
    info.ProxyID = "Arm";
    info.SourceSkillID = "FIRE";
    info.TriggerIndex = 2;
    // The opposite of the starting value: a field lost on the way would come back as true.
    info.ShowHitValue = false;

    const nlohmann::ordered_json json = Game::JsonSerializer::SerializeToJson(info);
    // Two plain flags and the links to live objects stay out of the JSON. Both flags are true in
    // this record, so the false values read back below show that they were not carried.
    for (const char* hidden : {"IsDoubleHit", "IsMiss", "m_SourceMissile", "m_SourceStatus", "_SourceCharacter",
                               "SourceCharacterControlProxy"})
        EXPECT_FALSE(json.contains(hidden)) << hidden;
    // Each component is rounded to one decimal: 1.26 becomes 1.3 and 0.34 becomes 0.3. The
    // comparison is exact, so a float 1.3 merely widened to double would not match.
    EXPECT_EQ(json["HitForce"], nlohmann::ordered_json::parse("[1.3, 0.3, -2.0]"));
    EXPECT_TRUE(json.contains(DamageInfo::ShowHitValueKey));

    const auto back = Game::JsonSerializer::Deserialize<DamageInfo>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Damage, 3000000000LL);
    EXPECT_TRUE(back->IsCriticalHit);
    EXPECT_EQ(back->Shell, -2999999000LL);
    EXPECT_EQ(back->HitCount, 4);
    EXPECT_EQ(back->SAddTStatusIDList, std::vector<std::string>{"BURN"});
    EXPECT_EQ(back->PreHP, 77);
    EXPECT_EQ(back->SHP, 5);
    EXPECT_EQ(back->SourceNetID, std::optional<std::string>("net-1"));
    EXPECT_EQ(back->ProxyID, std::optional<std::string>("Arm"));
    EXPECT_EQ(back->SourceSkillID, "FIRE");
    EXPECT_EQ(back->TriggerIndex, 2);
    EXPECT_FALSE(back->ShowHitValue);
    EXPECT_FALSE(back->IsDoubleHit);
    EXPECT_FALSE(back->IsMiss);
    EXPECT_EQ(back->SourceCharacter(), nullptr);
}

// A hit's record is made where a freed one was (the records are pooled) and only its initialisers run: a field
// left without one would read what the last record there held.
TEST_F(DamageRecordTest, ARecordMadeOverUsedMemoryReadsEveryFieldsStartingValue) {
    alignas(DamageInfo) unsigned char memory[sizeof(DamageInfo)];
    // A byte of 1 reads as true in a bool and as a non-zero number in an integer, so a member left
    // uninitialised differs from an expected false or 0.
    std::memset(memory, 0x01, sizeof memory);
    // The leading :: picks the global placement form, which builds the record in the given memory
    // and passes by any operator new of the class itself.
    auto* info = ::new (static_cast<void*>(memory)) DamageInfo();
    EXPECT_EQ(info->Damage, 0);
    EXPECT_EQ(info->VampireValue, 0);
    EXPECT_FALSE(info->IsCriticalHit);
    EXPECT_EQ(info->HitForce, eng::Vector3{});
    EXPECT_FALSE(info->IsBUFF);
    EXPECT_EQ(info->HitCount, 0);
    EXPECT_EQ(info->Shell, 0);
    EXPECT_FALSE(info->IsDoubleHit);
    EXPECT_TRUE(info->SAddTStatusIDList.empty() && info->SAddSStatusIDList.empty() && info->TAddSStatusIDList.empty() &&
                info->TAddTStatusIDList.empty());
    EXPECT_EQ(info->PreHP, 0);
    EXPECT_EQ(info->SHP, 0);
    EXPECT_FALSE(info->IsMiss);
    EXPECT_EQ(info->SourceMissile(), nullptr);
    EXPECT_EQ(info->SourceStatus(), nullptr);
    EXPECT_EQ(info->SourceCharacter(), nullptr);
    EXPECT_FALSE(info->SourceNetID.has_value());
    EXPECT_EQ(info->SourceCharacterControlProxy.Get(), nullptr);
    EXPECT_FALSE(info->ProxyID.has_value());
    EXPECT_EQ(info->SourceSkillID, "");
    EXPECT_EQ(info->TriggerIndex, 0);
    EXPECT_TRUE(info->ShowHitValue);
    // The wire form of the record is that of a record made on zeroed memory.
    alignas(DamageInfo) unsigned char zeroed[sizeof(DamageInfo)] = {};
    // ShowHitValue starts as true, which the 0x01 bytes would give as well. Over zeroed memory a
    // missing initialiser would read false, and the two JSON forms would differ.
    auto* clean = ::new (static_cast<void*>(zeroed)) DamageInfo();
    EXPECT_EQ(Game::JsonSerializer::SerializeToJson(*info), Game::JsonSerializer::SerializeToJson(*clean));
    // Objects made by placement new are not destroyed with their array, so the destructors are
    // called by hand to free what the members hold.
    clean->~DamageInfo();
    info->~DamageInfo();
}

class HitCRTTest : public ::testing::Test, public gc_test::FreshClientServices {};

TEST_F(HitCRTTest, EachRowCoversTheCountsFromThePreviousThresholdAndCountsPastTheLastFindNothing) {
    // A row's HitCount is the exclusive end of its band: row 10 serves the counts 0 to 9 and row
    // 20 serves 10 to 19. Row 0 serves no count and supplies the status of the first band.
    // MaxCount is the last threshold, which is the first count without a row.
    HitCRTStaticData::InitStaticData("HitCount,Status_ID,HitText\n0,,T0\n10,A,T10\n20,B,T20\n", true);
    EXPECT_EQ(HitCRTStaticData::MaxCount(), 20);
    struct Case {
        int count;
        const char* text; // null: no row
        std::optional<std::string> status;
    };
    // An empty status is still a found one: 0 to 9 give "", while 20 and above give nullopt.
    for (const Case& c : std::vector<Case>{{0, "T10", ""},
                                           {9, "T10", ""},
                                           {10, "T20", "A"},
                                           {19, "T20", "A"},
                                           {20, nullptr, std::nullopt},
                                           {500, nullptr, std::nullopt}}) {
        SCOPED_TRACE(c.count);
        const auto row = HitCRTStaticData::GetStaticData(c.count);
        if (c.text) {
            ASSERT_TRUE(row);
            EXPECT_EQ(row->HitText, c.text);
        } else {
            EXPECT_EQ(row, nullptr);
        }
        EXPECT_EQ(HitCRTStaticData::GetHitCountStatusID(c.count), c.status);
    }
    // The status of a band is the row before's: the row found for 10..19 gives B to the main character.
    EXPECT_EQ(HitCRTStaticData::GetStaticData(15)->Status_ID, "B");
}

TEST_F(HitCRTTest, AnUnforcedReloadKeepsTheFirstLoadAndARowNotAboveThePreviousAddsNoCounts) {
    HitCRTStaticData::InitStaticData("HitCount,Status_ID,HitText\n0,,T0\n5,A,T5\n", true);
    // The false leaves a table that is already loaded as it is, so MaxCount stays 5 instead of
    // becoming 50.
    HitCRTStaticData::InitStaticData("HitCount,Status_ID,HitText\n0,,X0\n50,Z,X50\n", false);
    EXPECT_EQ(HitCRTStaticData::MaxCount(), 5);
    EXPECT_EQ(HitCRTStaticData::GetStaticData(3)->HitText, "T5");

    // The second row 5 ends where the first did, so its band is empty. It is still the row before
    // 8, so count 6 gets the text "T8" with the status "B", not "A".
    HitCRTStaticData::InitStaticData("HitCount,Status_ID,HitText\n0,,T0\n5,A,T5\n5,B,T5b\n8,C,T8\n", true);
    EXPECT_EQ(HitCRTStaticData::GetStaticData(4)->HitText, "T5");
    EXPECT_EQ(HitCRTStaticData::GetStaticData(6)->HitText, "T8");
    EXPECT_EQ(HitCRTStaticData::GetHitCountStatusID(6), std::optional<std::string>("B"));
}

// The combo maps of the shipped table, as the table built them when it kept its rows keyed by their place.
TEST_F(HitCRTTest, TheShippedRowsGiveTheirCombosInTableOrder) {
    ASSERT_EQ(gc_test::LoadShippedTable("HitCRT", &HitCRTStaticData::InitStaticData), 0u);
    std::string combos;
    // Samples each fifth count plus 9 and 99, the last counts of the first and the final band. The
    // joined text also fixes the ascending order of the map, and at() throws if a sampled count
    // has a row but no status entry.
    for (const auto& [count, row] : HitCRTStaticData::s_StaticDataMap())
        if (count % 5 == 0 || count == 9 || count == 99)
            combos +=
                std::to_string(count) + "=" + row->HitText + "/" + HitCRTStaticData::s_StatusIDMap().at(count) + " ";
    EXPECT_EQ(
        combos,
        "0=UI_Combo_Good/ 5=UI_Combo_Good/ 9=UI_Combo_Good/ 10=UI_Combo_Great/ 15=UI_Combo_Great/ 20=UI_Combo_Great/ "
        "25=UI_Combo_Great/ 30=UI_Combo_Excellent/ST_RAGE 35=UI_Combo_Excellent/ST_RAGE 40=UI_Combo_Excellent/ST_RAGE "
        "45=UI_Combo_Excellent/ST_RAGE 50=UI_Combo_Excellent/ST_RAGE 55=UI_Combo_Excellent/ST_RAGE "
        "60=UI_Combo_Unstoppable/ST_POWER_UP 65=UI_Combo_Unstoppable/ST_POWER_UP 70=UI_Combo_Unstoppable/ST_POWER_UP "
        "75=UI_Combo_Unstoppable/ST_POWER_UP 80=UI_Combo_Unstoppable/ST_POWER_UP 85=UI_Combo_Unstoppable/ST_POWER_UP "
        "90=UI_Combo_Unstoppable/ST_POWER_UP 95=UI_Combo_Unstoppable/ST_POWER_UP 99=UI_Combo_Unstoppable/ST_POWER_UP ");
    EXPECT_EQ(HitCRTStaticData::s_StatusIDMap().size(), 100u);
    EXPECT_EQ(HitCRTStaticData::MaxCount(), 100);
}

} // namespace
