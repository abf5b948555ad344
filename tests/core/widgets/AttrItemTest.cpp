/*
 * Checks how an attribute row formats its added value, copes with unbound parts and hides its
 * second value, and how a strip of stars is drawn from a current count and a maximum. The tests
 * create the widget on the fixture's canvas, bind its controls by hand, call a setter and read the
 * controls back. The star sprites come from a MiscSetting that has to be installed before SetData
 * needs them.
 */
#include <gtest/gtest.h>

#include <string>

#include "WidgetTest.h"
#include "core/MiscSetting.h"
#include "core/widgets/AttrItem.h"
#include "core/widgets/IconStarControl.h"
#include "support/client/FakeSettings.h"

namespace widget_test {

struct AddCase {
    float value;
    const char* shown; // nullptr: hidden
};

// Also the fixture of the plain TEST_F cases below. Those run without a parameter, so they must
// not call GetParam.
class AttrItemAddValueTest : public WidgetTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AttrItemAddValueTest, ShowsThePlusTextOrHidesTheAddValue) {
    auto* row = eng::ui::CreateUIObject("Row", canvasObject)->AddComponent<Game::AttrItem>();
    auto* add = eng::ui::AddControl<eng::ui::Text>("Add", &row->gameObject());
    row->NewAddValue.Reset(add);
    row->SetAddValue(GetParam().value);
    if (GetParam().shown) {
        EXPECT_TRUE(add->gameObject().activeSelf());
        EXPECT_EQ(add->text, GetParam().shown);
    } else {
        EXPECT_FALSE(add->gameObject().activeSelf());
    }
}

// Decimals past the second are cut, not rounded: 0.999 gives +0.99 and 0.159 gives +0.15. 0.29f is
// stored slightly below 0.29, so a careless cut would show +0.28. Whole and short values get no
// padding zeros, and zero or less hides the text.
INSTANTIATE_TEST_SUITE_P(Values, AttrItemAddValueTest,
                         ::testing::Values(AddCase{0.999f, "+0.99"}, AddCase{0.159f, "+0.15"}, AddCase{0.29f, "+0.29"},
                                           AddCase{1.5f, "+1.5"}, AddCase{12345.5f, "+12345.5"}, AddCase{0.0f, nullptr},
                                           AddCase{-3.0f, nullptr}));

TEST_F(AttrItemAddValueTest, MissingPartsAreSkippedAndTheValueRowHidesItsSecondValue) {
    auto* row = eng::ui::CreateUIObject("Row", canvasObject)->AddComponent<Game::AttrItem>();
    // No control is bound yet, so these three calls pass simply by not touching a missing part.
    row->SetData("ATK", "10");
    row->SetAddValue(2);
    row->SetLock(true);
    auto* second = eng::ui::AddControl<eng::ui::Text>("V2", &row->gameObject());
    auto* name = eng::ui::AddControl<eng::ui::Text>("Name", &row->gameObject());
    row->AttrValue_2.Reset(second);
    row->AttrName.Reset(name);
    row->SetData("HP", "5", "6");
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(second->text, "6");
    // The row is reused without a second value, so the "6" of the previous call must not stay
    // visible.
    row->SetData("HP", "5");
    EXPECT_FALSE(second->gameObject().activeSelf());
    EXPECT_FALSE(name->font.empty()); // texts without a font get the default one
}

TEST_F(AttrItemAddValueTest, StarsAreLitUpToTheCurrentCountAndHiddenPastTheMaximum) {
    auto settings = std::make_shared<Game::MiscSetting>();
    // Index 0 is the lit sprite and index 1 the dark one.
    settings->Stars = {"Star/Lit", "Star/Dark"};
    gc_test::UseSetting<Game::MiscSetting>(settings);
    auto* stars = eng::ui::CreateUIObject("Stars", canvasObject)->AddComponent<Game::IconStarControl>();
    for (int i = 0; i < 5; ++i) {
        stars->DisableStarList.emplace_back(eng::ui::AddControl<eng::ui::Image>("S", &stars->gameObject()));
    }
    // Two of five: images 0 and 1 are lit, 2 to 4 dark.
    stars->SetData(2, 5);
    std::string pattern;
    for (auto& star : stars->DisableStarList)
        pattern += star->overrideSprite == "Star/Lit" ? 'L' : 'd';
    EXPECT_EQ(pattern, "LLddd");
    // With a maximum of 0 all five images lie past it, so each is hidden rather than drawn dark.
    stars->SetData(0, 0);
    for (auto& star : stars->DisableStarList)
        EXPECT_FALSE(star->gameObject().activeSelf());
}

} // namespace widget_test
