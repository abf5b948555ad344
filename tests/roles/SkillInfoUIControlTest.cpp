/*
 * Tests the skill information panel: what it shows for a skill, a role and an account's means, and
 * how its buttons pass the skill to callbacks. The base fixture sets up an account just short of
 * the next level's price, and Fill hands the panel a fresh skill together with the shared role, so
 * tests adjust role or money before calling it. A derived fixture swaps in small skill tables of
 * its own to check the damage texts, which come from static functions and need no panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillLevelGroupStaticData.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "content/LocalizationText.h"
#include "core/model/GameControl.h"
#include "core/ui/UiAssetLoader.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/ItemsInstall.h"
#include "items/data/ItemData.h"
#include "roles/SkillManager.h"
#include "roles/ui/skills/SkillInfoUIControl.h"
#include "support/client/DemoTables.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::SkillInfoUIControl;

// The first row is the header and @ parts key from text. TIP_SIX has places for six values,
// indexes 0 to 5, while TIP_MISSING asks for index 6, which no list of six values can fill.
constexpr const char* kInfoTexts = "KEY@VALUE\nUI_Skill_Level@Lv. {0}\nUI_Hero_Level@Needs role level {0}\n"
                                   "UI_Attribute_ATK_RATE@Attack bonus\nTIP_SIX@{0} {1} {2} {3} {4} {5}\n"
                                   "TIP_MISSING@{0} then {6}\nTIP_PLAIN@No numbers\n";

// The demo tables and an account with 400 money and one 4001 on the client object; the info panel from its template.
class SkillInfoTest : public gc_test::ScreenTest {
protected:
    SkillInfoTest() {
        gc_test::LoadDemoTables();
        Game::InstallItems(Game::ClientServices::Current());
        auto* control = Game::GameControl::Instance();
        control->AccountManager = std::make_unique<Game::AccountManager>();
        control->AccountManager->AccountData = std::make_shared<Game::AccountData>();
        account = control->AccountManager.get();
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(), kInfoTexts, true);
        // 100 short of the 500 that SK1001_A needs for level 2, so the money check fails until a
        // test raises it.
        account->AccountData->Info->Money = 400;
        auto book = std::make_shared<Game::ItemData>();
        book->_id = "u-book";
        book->_StaticID = "4001";
        book->Count = 1;
        account->AccountData->Items = {book};
        // Both Init calls come after Items has been replaced, so that they work from the list that
        // holds the book.
        account->ItemManager->InitItemsMap();
        account->SkillManager->InitMaterialItem();
        role = std::make_shared<Game::RoleData>();
        role->StaticID = "1001";
        // One below the role level 5 that the next skill level asks for.
        role->Level = 4;
        const auto source = Game::UiAssetLoader::LoadTemplate(SkillInfoUIControl::Name);
        if (source)
            panel = Game::UiAssetLoader::InstantiateObject(*source, canvasObject)->GetComponent<SkillInfoUIControl>();
        Step(1);
    }
    // Makes a new skill object on each call but passes the same role, so a change to role->Level
    // has to be made before Fill to be seen. The Step lets a frame pass before the checks.
    void Fill(const std::string& genre, int level) {
        auto skill = std::make_shared<Game::SkillData>();
        skill->Genre = genre;
        skill->Level = level;
        panel->SetData("Icon/Head/1001", skill, role);
        Step(1);
    }
    // A null object counts as not shown. A true result therefore proves that the part exists and
    // is on, while a false one does not tell a missing part from a hidden one.
    static bool Shown(const eng::GameObject* object) { return object && object->activeSelf(); }
    // Controls are judged by the game object they sit on; this overload takes the reference
    // itself, the other one a plain object pointer.
    template <class C> static bool Shown(const eng::Ref<C>& control) {
        return control && control->gameObject().activeSelf();
    }

    // Borrowed: the unique_ptr in GameControl owns the account.
    Game::AccountManager* account = nullptr;
    std::shared_ptr<Game::RoleData> role;
    SkillInfoUIControl* panel = nullptr;
};

TEST_F(SkillInfoTest, TheLevelUpBlockShowsTheNextLevelsNeedsAndMaterials) {
    ASSERT_NE(panel, nullptr);
    Fill("SK1001_A", 1); // the next level needs role level 5, 500 money and one 4001
    // The current level, then the highest one the skill can reach.
    EXPECT_EQ(panel->LevelText->text, "Lv. 1/4");
    EXPECT_TRUE(Shown(panel->LevelUpObj.Get()));
    EXPECT_TRUE(Shown(panel->LevelUpButton));
    EXPECT_TRUE(Shown(panel->LimitLvObj.Get()));
    EXPECT_EQ(panel->LimitLvText->text, "Needs role level 5");
    EXPECT_EQ(panel->CostMoneyText->text, "500");
    EXPECT_EQ(panel->CostMoneyText->color, panel->NoColor);
    // Role level 4 of 5 and money 400 of 500 both fall short, so the dot is off and the disabled
    // look is on, even though the material is there.
    EXPECT_FALSE(Shown(panel->Remind.Get()));
    EXPECT_TRUE(Shown(panel->LevelUpOff.Get()));
    // Owned exactly the cost: the count in the met colour and no cover; the unused cells only covered.
    EXPECT_EQ(panel->MatCountList[0]->text, "1/1");
    EXPECT_EQ(panel->MatCountList[0]->color, panel->OkColor);
    EXPECT_FALSE(Shown(panel->MatMaskList[0].Get()));
    // The sizes and the first icon are asserted, since the lines below index into the list and
    // would otherwise read past it.
    ASSERT_EQ(panel->MatIconList.size(), 3u);
    ASSERT_NE(panel->MatIconList[0], nullptr);
    EXPECT_EQ(panel->MatIconList[0]->ItemData()->StaticID(), "4001");
    for (std::size_t cell : {1u, 2u}) {
        EXPECT_TRUE(Shown(panel->MatMaskList[cell].Get()));
        EXPECT_FALSE(Shown(panel->MatCountList[cell]));
        // Unused cells do have an icon object; it is switched off and not left out.
        EXPECT_FALSE(panel->MatIconList[cell]->gameObject().activeSelf());
    }
}

TEST_F(SkillInfoTest, AnAffordableStepLightsTheDot) {
    // Level 5 and 500 money are exactly the amounts needed, so this also fixes that both limits
    // are inclusive.
    role->Level = 5;
    account->AccountData->Info->Money = 500;
    Fill("SK1001_A", 1);
    EXPECT_TRUE(Shown(panel->Remind.Get()));
    EXPECT_FALSE(Shown(panel->LimitLvObj.Get()));
    EXPECT_FALSE(Shown(panel->LevelUpOff.Get()));
    EXPECT_EQ(panel->CostMoneyText->color, panel->OkColor);
}

TEST_F(SkillInfoTest, TheHighestAndAnUnlearnedLevelHideTheBlock) {
    // Level 4 is the top, so there is no next level to offer. The level 0 skill below loses the
    // block for another reason: it has not been learned yet.
    Fill("SK1001_A", 4);
    EXPECT_EQ(panel->LevelText->text, "Lv. 4/4");
    EXPECT_FALSE(Shown(panel->LevelUpObj.Get()));
    EXPECT_FALSE(Shown(panel->LevelUpButton));
    Fill("SK1001_C", 0);
    EXPECT_FALSE(Shown(panel->LevelUpObj.Get()));
    Fill("", 1); // no skill row: the panel hides itself
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

TEST_F(SkillInfoTest, TheButtonsHandTheSkillOn) {
    // Role level and money are still too low here, yet the press reaches onLevelUp: the panel
    // hands the skill on and does not judge the cost itself.
    Fill("SK1001_A", 1);
    std::string levelled, viewed;
    panel->onLevelUp = [&](std::shared_ptr<Game::SkillData> skill) { levelled = skill->Genre; };
    panel->onSkillView = [&](std::shared_ptr<Game::SkillData> skill) { viewed = skill->Genre; };
    bool closed = false;
    // Closing is observed through the panel being disabled, which is checked one step after the
    // press.
    panel->onDisable = [&] { closed = true; };
    Screen().Press(*panel->LevelUpButton);
    Screen().Press(*panel->SkillViewButton);
    EXPECT_EQ(levelled, "SK1001_A");
    EXPECT_EQ(viewed, "SK1001_A");
    Screen().Press(*panel->CloseButton);
    Step(1);
    EXPECT_TRUE(closed);
}

// Own skill rows: T6 with seven damaging triggers (constants 1 to 7; their rates add less than 1 to any attack)
// and one that deals nothing; TM naming a value past those given; TP without damaging triggers.
class SkillTipTest : public SkillInfoTest {
protected:
    SkillTipTest() {
        Game::SkillStaticData::InitStaticData("ID,LevelGroup,SKILL_TIP,HurtRateOnUI\nT6,G,TIP_SIX,0.333\n"
                                              "TM,G,TIP_MISSING,0\nTP,G,TIP_PLAIN,0\n",
                                              true);
        Game::SkillLevelGroupStaticData::InitStaticData("Group,Level,Rate\nG,1,1\nG,2,1.5\n", true);
        // Index 0 of T6 has the constant 50 but a rate of 0, so it does not count as damaging and
        // 50 must not appear in the tip. TP has just such a trigger and so yields no values.
        std::string triggers = "SKILL_ID,INDEX,DMG_RATE,DMG_CONSTANT\nT6,0,0,50\nTM,0,0.00001,3\nTP,0,0,9\n";
        for (int i = 1; i <= 7; ++i)
            triggers += "T6," + std::to_string(i) + ",0.00001," + std::to_string(i) + "\n";
        Game::SkillTriggerStaticData::InitStaticData(triggers, true);
    }
    // The tables are static and outlive the fixture, so the demo rows are put back for the tests
    // that run next.
    ~SkillTipTest() override { gc_test::LoadDemoTables(); }
    // Builds a throwaway skill and role on the stack; role 1001 is there to supply the attack. At
    // the default level 1 the group rate is 1, so the constants come through unscaled.
    static std::string Tip(const std::string& genre, int level = 1) {
        Game::SkillData skill;
        skill.Genre = genre;
        skill.Level = level;
        Game::RoleData who;
        who.StaticID = "1001";
        return SkillInfoUIControl::Description(skill, who);
    }
};

TEST_F(SkillTipTest, TheTipTakesAtMostSixFlooredHitValues) {
    // Seven triggers deal damage but the seventh value is dropped. With an attack of 1000, a rate
    // of 0.00001 adds 0.01, so 3.01 becomes 3.
    EXPECT_EQ(Tip("T6"), "1 2 3 4 5 6");
    // TM gives one value, yet {0} is not filled in either: one bad index leaves the whole text
    // untouched.
    EXPECT_EQ(Tip("TM"), "{0} then {6}"); // cannot be formatted: shown as written
    EXPECT_EQ(Tip("TP"), "No numbers");
}

TEST_F(SkillTipTest, TheDamageRateIsFlooredAtTheSkillsLevel) {
    Game::SkillData skill;
    skill.Genre = "T6";
    skill.Level = 2;
    // Rounding to the nearest number would give 50, so this case tells flooring from rounding;
    // 33.3 at level 1 would not.
    EXPECT_EQ(SkillInfoUIControl::DamageRateText(skill), "49% Attack bonus"); // 0.333 x 100 x 1.5 = 49.95
    skill.Level = 1;
    EXPECT_EQ(SkillInfoUIControl::DamageRateText(skill), "33% Attack bonus");
}

} // namespace
