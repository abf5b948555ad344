/*
 * Checks how a role's figures, names, stars and weapon type end up as text and pictures in the
 * role panels. One table-driven suite calls the formatters directly; the other tests share a
 * fixture that loads demo tables and a small set of texts and puts one owned role in the account.
 * A widget is either put together by hand or instantiated from its template, then filled through
 * its SetData or SetRoleData call, and the result is read back from its public fields. Texts and
 * account data have to be in place before that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/IconStarControl.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemsInstall.h"
#include "items/WeaponTypeIconControl.h"
#include "roles/RoleAttrFormat.h"
#include "roles/ui/PlayerInfoPanel.h"
#include "roles/ui/RoleInfoPanel.h"
#include "roles/ui/RoleInfoUI.h"
#include "roles/ui/RoleSimpleInfoPanel.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeWidgetServices.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::RoleAttrFormat;

// ---- the number formats ----

struct FormatCase {
    const char* label;
    std::string (*format)(float);
    float value;
    const char* expected;
};

class RoleNumberFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RoleNumberFormats, WriteThePanelsNumbers) {
    const auto& c = GetParam();
    EXPECT_EQ(c.format(c.value), c.expected) << c.label;
}

// 0.1234 stands for 12.34 percent and is written as 12 %, 12.3% or 12.34% according to the format.
// The tie uses 0.125 because a float holds it exactly, so 12.5 is a true tie: rounding to even
// would give 12, and the row expects 13. With -3.7 the row tells cutting from flooring, which
// would give -4.
INSTANTIATE_TEST_SUITE_P(
    Table, RoleNumberFormats,
    ::testing::Values(
        FormatCase{"fight value cut toward zero", &RoleAttrFormat::Truncated, 1234.9f, "1234"},
        FormatCase{"negative cut toward zero", &RoleAttrFormat::Truncated, -3.7f, "-3"},
        FormatCase{"element mastery, blank before %", &RoleAttrFormat::WholeBlankPercent, 0.25f, "25 %"},
        FormatCase{"a tie rounds away from zero", &RoleAttrFormat::WholeBlankPercent, 0.125f, "13 %"},
        FormatCase{"whole percent of 0.1234", &RoleAttrFormat::WholeBlankPercent, 0.1234f, "12 %"},
        FormatCase{"critical rate, one decimal", &RoleAttrFormat::OneDecimalPercent, 0.05f, "5.0%"},
        FormatCase{"one decimal of 0.1234", &RoleAttrFormat::OneDecimalPercent, 0.1234f, "12.3%"},
        FormatCase{"two decimals percent", &RoleAttrFormat::TwoDecimalPercent, 0.1234f, "12.34%"},
        FormatCase{"two decimals", &RoleAttrFormat::TwoDecimals, 0.1234f, "0.12"},
        FormatCase{"custom one decimal then %", &RoleAttrFormat::CustomOneDecimalPercent, 0.1234f, "12.3%"},
        FormatCase{"custom one decimal of zero", &RoleAttrFormat::CustomOneDecimalPercent, 0.0f, "0.0%"},
        FormatCase{"custom two decimals", &RoleAttrFormat::CustomTwoDecimals, 0.1234f, "0.12"},
        FormatCase{"custom two decimals keep the integer", &RoleAttrFormat::CustomTwoDecimals, 1.5f, "1.50"},
        FormatCase{"default number keeps decimals", &RoleAttrFormat::DefaultNumber, 1234.5f, "1234.5"}));

// ---- the shared screen fixture ----

constexpr const char* kInfoPanelTexts =
    "KEY@VALUE\nUI_Char_Name_1001@Aren\nUI_Char_Name_1002@Mira\n"
    "UI_Char_Title_1001@Ember Blade\nUI_Char_Title_1002@Tide Archer\n"
    "SpecialWeapon_1@Sword\nUI_Attribute_ATTACK@Attack\nUI_Attribute_CRT_RATE@Crit\n"
    "UI_Attribute_MAX_HP@HP\nUI_Attribute_MASTER_LIGHT@Light\n"
    "UI_Attribute_MASTER_THUNDER@Thunder\nUI_Attribute_RESIST_THUNDER@Thunder resist\n"
    "UI_Attribute_SKILLUP@Skill\n";

// The demo tables, the texts above, pictures arriving at once, and an account owning 1001 at class 2.
class RoleInfoPanels : public gc_test::ScreenTest {
protected:
    RoleInfoPanels() {
        gc_test::LoadDemoTables();
        Game::InstallItems(Game::ClientServices::Current());
        gc_test::UseSprites();
        auto* control = Game::GameControl::Instance();
        // After the client object exists: it picks the language the texts go to.
        Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(), kInfoPanelTexts, true);
        control->AccountManager = std::make_unique<Game::AccountManager>();
        control->AccountManager->AccountData = std::make_shared<Game::AccountData>();
        // A borrowed pointer: the shared pointer in the account manager keeps the data alive, so
        // replacing AccountData there ends its use.
        account = control->AccountManager->AccountData.get();
        owned = std::make_shared<Game::RoleData>();
        owned->_id = "r-1001";
        owned->StaticID = "1001";
        owned->Class = 2;
        // The map and the fixture share one record, so a test can compare a panel's RoleData()
        // with `owned` by pointer. 1002 has texts but is left out of the map, which makes it the
        // role that is not owned.
        account->RoleMap["1001"] = owned;
    }

    static eng::ui::Text* AddText(eng::GameObject* parent, const std::string& name) {
        return eng::ui::CreateUIObject(name, parent)->AddComponent<eng::ui::Text>();
    }
    static Game::AttrItem* AddRow(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* object = eng::ui::CreateUIObject(name, parent);
        auto* row = object->AddComponent<Game::AttrItem>();
        row->AttrName.Reset(AddText(object, "AttrName"));
        row->AttrValue_1.Reset(AddText(object, "AttrValue_1"));
        return row;
    }
    static std::vector<eng::Ref<Game::AttrItem>> AddRows(eng::GameObject* parent, const std::string& name, int n) {
        std::vector<eng::Ref<Game::AttrItem>> rows;
        for (int i = 0; i < n; ++i)
            rows.emplace_back(AddRow(parent, name + std::to_string(i)));
        return rows;
    }
    // Puts T's template on the canvas and lets one frame pass. The result is null when the
    // template can't be loaded, so callers assert on it first.
    template <class T> T* Open() {
        const auto source = Game::UiAssetLoader::LoadTemplate(T::Name);
        if (!source) return nullptr;
        T* panel = Game::UiAssetLoader::InstantiateObject(*source, canvasObject)->template GetComponent<T>();
        Step(1);
        return panel;
    }
    // Starts with one empty line and adds another at each newline, so an empty text gives one
    // line, two joined words give two, and a closing newline would add an empty last line. A
    // result of 25 lines means exactly 24 newlines.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out(1);
        for (char c : text) {
            if (c == '\n')
                out.emplace_back();
            else
                out.back() += c;
        }
        return out;
    }

    Game::AccountData* account = nullptr;
    std::shared_ptr<Game::RoleData> owned;
};

// ---- the weapon badge ----

struct WeaponCase {
    int type;
    bool iconShown;
    const char* name;
};

// WithParamInterface rather than TestWithParam, because the fixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class WeaponBadge : public RoleInfoPanels, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponBadge, ShowsTheTypesPictureAndName) {
    const auto& c = GetParam();
    auto* object = eng::ui::CreateUIObject("Badge", canvasObject);
    auto* badge = object->AddComponent<Game::WeaponTypeIconControl>();
    auto* icon = eng::ui::CreateUIObject("Icon", object)->AddComponent<eng::ui::Image>();
    badge->WeaponType_Icon.Reset(icon);
    badge->WeaponType_Text.Reset(AddText(object, "Name"));
    // Text from before the call, so that the cases expecting an empty name prove that the field is
    // cleared and not skipped.
    badge->WeaponType_Text->text = "stale";
    // For type 9 the row reads W,3,9. TYPE stays at 3 in all three cases, so a badge that read
    // that column instead of SpecialWeapon would fail to tell them apart.
    Game::CharacterStaticData::InitStaticData("ID,TYPE,SpecialWeapon\nW,3," + std::to_string(c.type) + "\n", true);
    badge->SetData_Role("W");
    EXPECT_EQ(icon->gameObject().activeSelf(), c.iconShown);
    EXPECT_EQ(badge->WeaponType_Text->text, c.name);
    if (c.iconShown) {
        EXPECT_EQ(icon->sprite, "Icon/Item/ability/UI00_Icon_wp_01");
    }
}

INSTANTIATE_TEST_SUITE_P(Types, WeaponBadge,
                         ::testing::Values(WeaponCase{1, true, "Sword"}, WeaponCase{0, false, ""},
                                           WeaponCase{9, false, ""}));

// An empty id is not the same as a role of weapon type 0: type 0 overwrites the name with an empty
// text, while the empty id writes nothing and the earlier name survives.
TEST_F(RoleInfoPanels, AnEmptyRoleIdLeavesTheBadgeAlone) {
    auto* object = eng::ui::CreateUIObject("Badge", canvasObject);
    auto* badge = object->AddComponent<Game::WeaponTypeIconControl>();
    badge->WeaponType_Text.Reset(AddText(object, "Name"));
    badge->WeaponType_Text->text = "kept";
    badge->SetData_Role("");
    EXPECT_EQ(badge->WeaponType_Text->text, "kept");
    // Type 0 yields a present but empty string and type 8 no value at all, so the optional must be
    // tested before it is read.
    EXPECT_EQ(Game::WeaponTypeIconControl::GetWeaponType_Text(0), std::optional<std::string>(""));
    EXPECT_EQ(Game::WeaponTypeIconControl::GetWeaponType_Text(8), std::nullopt);
}

// ---- the information popup ----

TEST_F(RoleInfoPanels, ThePopupFillsFourGroupsWithoutThunder) {
    auto* object = eng::ui::CreateUIObject("RoleInfoUI", canvasObject);
    auto* popup = object->AddComponent<Game::RoleInfoUI>();
    popup->AttackList = AddRows(object, "Attack", 4);
    popup->DefenceList = AddRows(object, "Defence", 4);
    // One row more than the popup fills on this side, so that a write past the fifth element would
    // land where it can be seen.
    popup->AttackMagicList = AddRows(object, "Magic", 6);
    popup->DefenceAttackList = AddRows(object, "Resist", 6);
    popup->AttackValueText.Reset(AddText(object, "FV"));
    popup->AliveValueText.Reset(AddText(object, "Alive"));
    popup->RoleName.Reset(AddText(object, "Name"));
    popup->SetData(owned);

    EXPECT_EQ(popup->RoleName->text, "Aren");
    EXPECT_EQ(popup->AttackList[0]->AttrName->text, "Attack");
    EXPECT_EQ(popup->AttackList[1]->AttrName->text, "Crit");
    const std::string& crit = popup->AttackList[1]->AttrValue_1->text; // one decimal, then "%"
    // Must be asserted before the substr: with fewer than three characters size() - 3 wraps around
    // and substr throws. For "5.0%" the index is 4 - 3 = 1, which is the point.
    ASSERT_GE(crit.size(), 4u);
    EXPECT_EQ(crit.substr(crit.size() - 3, 1), ".");
    EXPECT_EQ(crit.back(), '%');
    EXPECT_EQ(popup->DefenceList[0]->AttrName->text, "HP");
    EXPECT_EQ(popup->AttackMagicList[0]->AttrName->text, "Light");
    EXPECT_EQ(popup->AttackMagicList[0]->AttrValue_1->text, "0.0%");
    // Five element rows per side: the sixth rows are never written.
    EXPECT_EQ(popup->AttackMagicList[5]->AttrName->text, "");
    EXPECT_EQ(popup->DefenceAttackList[5]->AttrName->text, "");
    EXPECT_FALSE(popup->AttackValueText->text.empty());
    EXPECT_EQ(owned->CharacterAttribute()->ATTACK(), 0); // the owned record keeps its (empty) set
}

// ---- the attribute sheet ----

TEST_F(RoleInfoPanels, TheSheetWritesTotalsRatesAndMasteries) {
    auto* sheet = Open<Game::PlayerInfoPanel>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->AttrAnchor);
    // A child from before the fill, which SetData has to remove. The count is taken a frame later,
    // so a removal put off to the end of the frame is included.
    eng::ui::CreateUIObject("LeftOver", sheet->AttrAnchor.Get());
    sheet->SetData(owned);
    Step(1);
    EXPECT_EQ(sheet->AttrAnchor->ChildCount(), 0u);
    EXPECT_EQ(sheet->PlayerName->text, "Aren");
    // The expected text is built from the role's own value with the same format, so this check
    // does not depend on the demo numbers.
    EXPECT_EQ(sheet->FightValue->text, RoleAttrFormat::Truncated(owned->FV));
    EXPECT_EQ(sheet->FightValue->text.find('.'), std::string::npos);
    EXPECT_EQ(sheet->Cri->text, "5.0%");
    EXPECT_EQ(sheet->Cri_Dmg->text, "50.0%");
    EXPECT_EQ(sheet->Light->text, "0 %");
    EXPECT_EQ(sheet->Thunder->text, "0 %");
    EXPECT_EQ(sheet->HP->text, std::to_string(owned->MaxHP(nullptr, false)));
}

// Without a role the rows are still emptied, but the name written earlier stays, so a null role
// does not blank the sheet.
TEST_F(RoleInfoPanels, TheSheetWithoutARoleOnlyEmptiesItsRows) {
    auto* sheet = Open<Game::PlayerInfoPanel>();
    ASSERT_NE(sheet, nullptr);
    eng::ui::CreateUIObject("LeftOver", sheet->AttrAnchor.Get());
    sheet->PlayerName->text = "before";
    sheet->SetData(nullptr);
    Step(1);
    EXPECT_EQ(sheet->AttrAnchor->ChildCount(), 0u);
    EXPECT_EQ(sheet->PlayerName->text, "before");
}

// ---- the two-column list ----

TEST_F(RoleInfoPanels, TheListHasTwentyFiveLinesWithThunderIncluded) {
    auto* list = Open<Game::RoleInfoPanel>();
    ASSERT_NE(list, nullptr);
    list->SetRoleData(owned);
    // Names and values are two separate texts, and line i of one belongs to line i of the other.
    // Their line counts must agree, or labels and numbers drift apart.
    const auto names = Lines(list->Attribute->text);
    const auto values = Lines(list->Value->text);
    ASSERT_EQ(names.size(), 25u);
    ASSERT_EQ(values.size(), 25u);
    EXPECT_EQ(names[0], "HP");
    EXPECT_EQ(names[3], "Crit");
    // Counted from the end, so leading digits don't matter: in "5.00%" the point is at 5 - 4 = 1,
    // in "12.34%" at 6 - 4 = 2.
    EXPECT_EQ(values[3].find('.'), values[3].size() - 4); // "n.nn%"
    EXPECT_EQ(values[3].back(), '%');
    EXPECT_EQ(names[13], "Thunder");
    EXPECT_EQ(names[19], "Thunder resist");
    EXPECT_EQ(names[23], "Skill");
    EXPECT_EQ(values[23], "+");                           // the row has no skill-level text
    EXPECT_EQ(values[1].find('.'), values[1].size() - 3); // speed with two decimals
}

// ---- the short profile ----

class RoleProfile : public RoleInfoPanels {
protected:
    // The base constructor has already supplied the canvas, the tables and the owned role. Six
    // star images are made, more than any test here expects to be lit.
    RoleProfile() {
        object = eng::ui::CreateUIObject("Profile", canvasObject);
        profile = object->AddComponent<Game::RoleSimpleInfoPanel>();
        profile->Name_Simple.Reset(AddText(object, "Name"));
        profile->Title_Simple.Reset(AddText(object, "Title"));
        eng::GameObject* starRow = eng::ui::CreateUIObject("Stars", object);
        auto* stars = starRow->AddComponent<Game::IconStarControl>();
        for (int i = 0; i < 6; ++i)
            stars->DisableStarList.emplace_back(
                eng::ui::CreateUIObject("Star" + std::to_string(i), starRow)->AddComponent<eng::ui::Image>());
        profile->IconStarControl_Simple.Reset(stars);
        Step(1);
    }
    // A star counts when its object is active and it also carries the lit icon; being active alone
    // is not enough, since an unlit star can be visible too.
    int LitStars() const {
        int lit = 0;
        for (const auto& star : profile->IconStarControl_Simple->DisableStarList)
            if (star->gameObject().activeSelf() &&
                star->overrideSprite == Game::MiscSetting::Instance().GetStarIcon(true))
                ++lit;
        return lit;
    }

    eng::GameObject* object = nullptr;
    Game::RoleSimpleInfoPanel* profile = nullptr;
};

// What an empty id means depends on what is already shown. At first nothing is, so the account's
// first role, 1001, is taken; once 1002 has been shown, the same call keeps 1002, although the
// account has no record of it.
TEST_F(RoleProfile, AnEmptyIdShowsTheFirstRoleThenKeepsTheShownOne) {
    profile->SetData("", nullptr, true);
    EXPECT_EQ(profile->RoleID, "1001");
    EXPECT_EQ(profile->Name_Simple->text, "Aren");
    EXPECT_EQ(profile->Title_Simple->text, "Ember Blade");
    EXPECT_EQ(LitStars(), 3); // the owned role's class 2
    profile->SetData("1002", nullptr, true);
    profile->SetData("", nullptr, true);
    EXPECT_EQ(profile->RoleID, "1002");
    EXPECT_EQ(profile->Name_Simple->text, "Mira");
    EXPECT_EQ(profile->RoleData(), nullptr);
}

// 1001 is owned at class 2, worth three stars, while its initial class is worth one. The last
// argument picks the owned class, and a role not owned uses the initial one even with the flag on.
// RoleData() returns the owned record with the flag off as well.
TEST_F(RoleProfile, StarsComeFromTheInitialClassUnlessTheOwnedRecordIsAsked) {
    profile->SetData("1002", nullptr, true); // not owned
    EXPECT_EQ(LitStars(), 1);
    profile->SetData("1001", nullptr, false); // owned, but the flag is off
    EXPECT_EQ(LitStars(), 1);
    EXPECT_EQ(profile->RoleData(), owned);
}

// While its object is inactive the profile stores the id but writes no text, so the name is still
// the empty one it was created with.
TEST_F(RoleProfile, AnInactiveProfileOnlyTakesTheId) {
    object->SetActive(false);
    profile->SetData("1002", nullptr, true);
    EXPECT_EQ(profile->RoleID, "1002");
    EXPECT_EQ(profile->Name_Simple->text, "");
}

} // namespace
