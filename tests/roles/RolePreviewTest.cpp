/*
 * Drives the role preview panel, the full-screen role picture and the picture select against the
 * demo tables, and checks what they display. The shared fixture gives the client an account that
 * owns one role, opens the panel from its template and records each role the panel reports. Panel
 * tests feed an id through SetData or step with ChangeRole, then compare the panel's id or texts
 * with the account's own sorted role list or fixed expected values. Tables, texts and account must
 * be in place before the panel opens, and some results are read only after a few steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/math/Color.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemsInstall.h"
#include "roles/RoleManager.h"
#include "roles/ui/RoleImagePreviewPanel.h"
#include "roles/ui/RoleImageSelect.h"
#include "roles/ui/RolePreviewPanel.h"
#include "roles/ui/RoleUIControl.h"
#include "roles/ui/widgets/ExclusiveItem.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::RolePreviewPanel;
using RolePtr = std::shared_ptr<Game::RoleData>;

// 1001 and 1004 get different names, so a name label that failed to change can be told from one
// that changed to an equal text.
constexpr const char* kPreviewTexts = "KEY@VALUE\nUI_Char_Name_1001@Aren\nUI_Char_Name_1004@Aren Twin\n"
                                      "UI_Attribute_CRT_RATE@Crit\nUI_Passive_Title_1001_0@Ember\n"
                                      "UI_Passive_1001_0@Attacks burn\n";

// The demo tables and an account owning 1001 only; the preview panel from its template.
class RolePreview : public gc_test::ScreenTest {
protected:
    RolePreview() {
        gc_test::LoadDemoTables();
        Game::InstallItems(Game::ClientServices::Current());
        gc_test::UseSprites();
        auto* control = Game::GameControl::Instance();
        // After the client object exists: it picks the language the texts go to.
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(), kPreviewTexts, true);
        control->AccountManager = std::make_unique<Game::AccountManager>();
        control->AccountManager->AccountData = std::make_shared<Game::AccountData>();
        // A borrowed pointer: GameControl owns the manager, so this is valid only until that
        // AccountManager is replaced or destroyed.
        manager = control->AccountManager.get();
        owned = std::make_shared<Game::RoleData>();
        owned->_id = "r-1001";
        owned->StaticID = "1001";
        // Class 1 and level 7 differ from the class 0 and level 1 of a new record, which lets a
        // test tell the owned role from a fresh one.
        owned->Class = 1;
        owned->Level = 7;
        manager->AccountData->RoleMap["1001"] = owned;
        panel = Open<RolePreviewPanel>();
        // Hooked up after opening, so told holds only the roles reported from here on. A null
        // panel is let through here because a constructor cannot use ASSERT; the tests check it
        // first.
        if (panel) panel->onChangeRole = [this](RolePtr role) { told.push_back(role); };
    }
    // Returns null when the template cannot be loaded, so callers assert on the result. The single
    // step runs before the component is handed out.
    template <class T> T* Open() {
        const auto source = Game::UiAssetLoader::LoadTemplate(T::Name);
        if (!source) return nullptr;
        T* opened = Game::UiAssetLoader::InstantiateObject(*source, canvasObject)->template GetComponent<T>();
        Step(1);
        return opened;
    }
    // Passing true includes characters the account lacks; with false the list could hold no more
    // than the one owned role, and stepping would have nowhere to go.
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& role : manager->RoleManager->SortRoleList(true))
            ids.push_back(role->StaticID);
        return ids;
    }
    // Dereferences without a check, so call it only once panel is known to be non-null.
    Game::RolePreviewUI& Content() { return *panel->RolePreviewUI.Get(); }

    Game::AccountManager* manager = nullptr;
    RolePtr owned;
    RolePreviewPanel* panel = nullptr;
    std::vector<RolePtr> told;
};

TEST_F(RolePreview, SteppingWrapsAtBothEnds) {
    ASSERT_NE(panel, nullptr);
    const auto order = Order();
    // With only two roles the last expectation would name the front role, and a step back could
    // not be told from a wrap.
    ASSERT_GE(order.size(), 3u);
    panel->SetData(order.back());
    panel->ChangeRole(true);
    EXPECT_EQ(panel->RoleID(), order.front());
    panel->ChangeRole(false);
    EXPECT_EQ(panel->RoleID(), order.back());
    panel->ChangeRole(false);
    EXPECT_EQ(panel->RoleID(), order[order.size() - 2]);
}

TEST_F(RolePreview, ARoleOutsideTheOrderStepsOntoItsFirstOrLastRole) {
    ASSERT_NE(panel, nullptr);
    const auto order = Order();
    ASSERT_GE(order.size(), 2u);
    panel->SetData("M001"); // a monster row: never in the role order
    panel->ChangeRole(true);
    EXPECT_EQ(panel->RoleID(), order.front());
    // Set again because the step above moved the panel to the front role, from where a step back
    // would wrap to the last one anyway and prove nothing about M001.
    panel->SetData("M001");
    panel->ChangeRole(false);
    EXPECT_EQ(panel->RoleID(), order.back());
}

TEST_F(RolePreview, TheRoleShownIsAlwaysANewRecordOfTheCharacterRow) {
    ASSERT_NE(panel, nullptr);
    panel->SetData("1001");
    ASSERT_EQ(told.size(), 1u);
    ASSERT_NE(told[0], nullptr);
    EXPECT_NE(told[0], owned);
    EXPECT_EQ(told[0]->StaticID, "1001");
    EXPECT_EQ(told[0]->Level, 1);
    EXPECT_EQ(told[0]->Class, 0);
    EXPECT_TRUE(told[0]->_id.empty());
    EXPECT_EQ(owned->Class, 1); // the owned record is untouched
    // An unknown id is ignored: the shown role stays and the callback does not fire, so told keeps
    // its single entry.
    panel->SetData("no-such-role");
    EXPECT_EQ(panel->RoleID(), "1001");
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(RolePreview, TheRoleScreensLeftButtonsFollowOwnership) {
    ASSERT_NE(panel, nullptr);
    Game::RoleUIControl* screen = nullptr;
    Game::RoleUIControl::ShowPanel([&](Game::RoleUIControl* opened) { screen = opened; });
    // The panel arrives through the callback, so wait up to 100 steps for it; the lambda writes to
    // the local by reference.
    StepUntil([&] { return screen != nullptr; }, 100);
    ASSERT_NE(screen, nullptr);
    // A stand-alone object put in the LeftButton slot, so its active flag shows directly what the
    // screen decides.
    eng::GameObject* column = eng::ui::CreateUIObject("LeftButton", &screen->gameObject());
    screen->LeftButton.Reset(column);

    const auto order = Order();
    std::size_t at = 0;
    while (at < order.size() && order[at] != "1001")
        ++at;
    ASSERT_LT(at, order.size());
    // Starts one place after 1001 so that a step back lands on it. The modulo covers 1001 being
    // last: the start is then index 0 and the step back wraps.
    panel->SetData(order[(at + 1) % order.size()]);
    panel->ChangeRole(false); // onto the owned 1001
    Step(2);
    EXPECT_EQ(panel->RoleID(), "1001");
    EXPECT_TRUE(column->activeSelf());
    panel->ChangeRole(true); // onto a role the account lacks
    Step(2);
    EXPECT_NE(panel->RoleID(), "1001");
    EXPECT_FALSE(column->activeSelf());
}

TEST_F(RolePreview, ShowsTheTopClassAtTheTopRoleLevel) {
    ASSERT_NE(panel, nullptr);
    panel->SetData("1001");
    Step(1);
    auto& ui = Content();
    EXPECT_EQ(ui.NameText->text, "Aren");
    // Account level 30 is switched off for an account without switches: level 29's role level limit.
    EXPECT_EQ(ui.LevelText->text, "58");
    // A star counts only when it is both active and carrying the lit icon, so shown but unlit
    // stars are left out.
    int lit = 0;
    for (const auto& star : ui.IconStarControl->DisableStarList)
        lit +=
            star->gameObject().activeSelf() && star->overrideSprite == Game::MiscSetting::Instance().GetStarIcon(true);
    EXPECT_EQ(lit, 6); // StarLimit lit of StarLimit
    EXPECT_EQ(ui.AttackList[1]->AttrName->text, "Crit");
    const std::string& crit = ui.AttackList[1]->AttrValue_1->text; // "#0.0" then "%"
    // The size is checked first because size() - 3 would wrap around on a shorter text. For "5.0%"
    // the size is 4, index 1 is the point and the last character is the percent sign.
    ASSERT_GE(crit.size(), 4u);
    EXPECT_EQ(crit[crit.size() - 3], '.');
    EXPECT_EQ(crit.back(), '%');
    EXPECT_FALSE(ui.AttackValueText->text.empty());

    // Six class rows, all reached by the top class; the row of class 4 has no passive and stays hidden.
    ASSERT_EQ(ui.PassiveInfoList.size(), 6u);
    for (std::size_t i = 0; i < ui.PassiveInfoList.size(); ++i)
        EXPECT_EQ(ui.PassiveInfoList[i]->gameObject().activeSelf(), i != 4) << i;
    EXPECT_EQ(ui.PassiveInfoList[0]->AttrName->text, "Ember");
    EXPECT_EQ(ui.PassiveInfoList[0]->AttrValue_1->text, "<color=#FFD44E>Attacks burn</color>");

    // One exclusive chain (1111 then 1121): its last step.
    EXPECT_EQ(ui.ExclusiveEquips(), std::vector<std::string>{"1121"});
    Step(2);
    const auto* cell = panel->gameObject().GetComponentInChildren<Game::ExclusiveItem>();
    ASSERT_NE(cell, nullptr);
    // The cell is set for the owned role's chain: no step of it owned, so covered and not marked.
    ASSERT_TRUE(cell->Disable && cell->Select);
    EXPECT_TRUE(cell->Disable->activeSelf());
    EXPECT_FALSE(cell->Select->activeSelf());
}

TEST_F(RolePreview, ARoleWithOneClassRowLeavesTheContentAsItWas) {
    ASSERT_NE(panel, nullptr);
    panel->SetData("1001");
    // Copied by value: a reference to the label's text would follow any change and compare equal
    // to itself.
    const std::string level = Content().LevelText->text;
    panel->SetData("1004");
    // The id moves on to 1004 while name, level and equipment stay those of 1001, so RoleID alone
    // does not tell whose texts are displayed.
    EXPECT_EQ(Content().RoleID(), "1004");
    EXPECT_EQ(Content().NameText->text, "Aren");
    EXPECT_EQ(Content().LevelText->text, level);
    EXPECT_EQ(Content().ExclusiveEquips(), std::vector<std::string>{"1121"});
}

// ---- the full-screen picture ----

struct ElementCase {
    int element;
    const char* colour;
    const char* icon;
};

// Each case gets a fresh fixture, so no background colour carries over from the case before.
class RolePicture : public RolePreview, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(RolePicture, ElementsSetTheBackgroundAndThunderKeepsThePrevious) {
    auto* picture = Open<Game::RoleImagePreviewPanel>();
    ASSERT_NE(picture, nullptr);
    const auto& c = GetParam();
    picture->SetBGColor(c.element);
    eng::Color expected;
    // Asserted because a colour that failed to parse would leave expected without the case's
    // value.
    ASSERT_TRUE(eng::Color::TryParseHtmlString(c.colour, expected));
    EXPECT_EQ(picture->theRoleFullScreenImageBG->color, expected);
    EXPECT_EQ(picture->theRoleElementImage->sprite, c.icon);
    // None of these three has a case of its own; each must leave the background, the picture's
    // colour and the icon as the case's element set them.
    for (int other : {13, 0, 99}) {
        picture->SetBGColor(other);
        EXPECT_EQ(picture->theRoleFullScreenImageBG->color, expected) << other;
        EXPECT_EQ(picture->color, expected) << other;
        EXPECT_EQ(picture->theRoleElementImage->sprite, c.icon) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Elements, RolePicture,
                         ::testing::Values(ElementCase{9, "#ECD284FF", "Icon/Item/ability/UI00_Icon_attr_50"},
                                           ElementCase{10, "#AC6ECEFF", "Icon/Item/ability/UI00_Icon_attr_60"},
                                           ElementCase{11, "#F05957FF", "Icon/Item/ability/UI00_Icon_attr_10"},
                                           ElementCase{12, "#2890F5FF", "Icon/Item/ability/UI00_Icon_attr_20"},
                                           ElementCase{14, "#41DFB4FF", "Icon/Item/ability/UI00_Icon_attr_30"}));

TEST_F(RolePreview, ThePictureShowsTheRowAndItsElement) {
    auto* picture = Open<Game::RoleImagePreviewPanel>();
    ASSERT_NE(picture, nullptr);
    picture->SetData("1001");
    EXPECT_EQ(picture->theRoleName->text, "Aren");
    EXPECT_EQ(picture->theRoleElementImage->sprite, "Icon/Item/ability/UI00_Icon_attr_10"); // fire
    picture->OnColse();
    EXPECT_FALSE(picture->gameObject().activeSelf());
}

TEST_F(RolePreview, ThePictureSelectTakesTheShowRowsPictures) {
    auto* object = eng::ui::CreateUIObject("Select", canvasObject);
    auto* select = object->AddComponent<Game::RoleImageSelect>();
    select->CharaterImage.Reset(eng::ui::CreateUIObject("Role", object)->AddComponent<eng::ui::Image>());
    select->EyeImage.Reset(eng::ui::CreateUIObject("Eye", object)->AddComponent<eng::ui::Image>());
    // The unknown id goes first, while the sprite is still empty; after a valid id, an empty
    // sprite would no longer be the untouched state.
    select->SetData("no-such-item");
    EXPECT_EQ(select->CharaterImage->sprite, "");
    select->SetData("1101");
    EXPECT_EQ(select->CharaterImage->sprite, "Icon/character/Role_1001_Sword");
    EXPECT_EQ(select->EyeImage->sprite, "Icon/character/Role_1001_Sword_Close");
}

} // namespace
