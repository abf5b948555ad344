/*
 * Checks toggles and their groups, sliders, input fields, texts and image fills, both by assigning
 * values from code and by sending taps, drags and keys through the screen and the input. Fixture
 * constructors build the controls and attach listeners that append short strings to a vector, so a
 * test can compare the whole order of notifications. Tests call Step where a result depends on the
 * engine running, such as a group turning on its first toggle or a field taking keys. Expected
 * text sizes are worked out from the font size, so they hold without a real font.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace eng;
using namespace eng::ui;

namespace {

using Calls = std::vector<std::string>;

// A control of the game's own that counts its enable and disable notifications.
class EnableCounter : public Component {
public:
    int enabled = 0;
    int disabled = 0;
    void OnEnable() override { ++enabled; }
    void OnDisable() override { ++disabled; }
};

// Adds nothing to UiTest; it names the suite and serves as the common base of the fixtures below.
class ControlsTest : public ui_test::UiTest {};

TEST_F(ControlsTest, NestedControlsAreDisabledAndEnabledWhenTheirParentToggles) {
    GameObject* panel = Place("Panel", nullptr, {0, 0, 600, 600});
    GameObject* inner = Place("Inner", panel, {0, 0, 600, 600});
    auto* counter = inner->AddComponent<EnableCounter>();
    auto* group = panel->AddComponent<ToggleGroup>();
    auto* a = Control<Toggle>("A", inner, {0, 0, 100, 100});
    auto* b = Control<Toggle>("B", inner, {200, 0, 100, 100});
    // The image gives A a surface for raycasts to hit; the two Raycast checks below depend on it.
    a->gameObject().AddComponent<ui::Image>();
    a->SetGroup(group);
    b->SetGroup(group);
    Step();
    ASSERT_EQ(group->toggles().size(), 2u);

    panel->SetActive(false);
    panel->SetActive(false); // no change, no second notification
    EXPECT_EQ(counter->disabled, 1);
    // Toggles leave the group's list while inactive and come back by themselves on activation,
    // without a second SetGroup.
    EXPECT_TRUE(group->toggles().empty());
    EXPECT_FALSE(screen->IsVisible("Canvas/Panel/Inner/A"));
    EXPECT_FALSE(screen->eventSystem().Raycast({50, 50}).IsValid());

    panel->SetActive(true);
    // One call came from adding the component to an active object, the second from the panel
    // coming back.
    EXPECT_EQ(counter->enabled, 2);
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_EQ(screen->eventSystem().Raycast({50, 50}).gameObject.Get(), &a->gameObject());
}

// Holds three toggles, 100 wide and starting at x = 0, 200 and 400, in one group that keeps its
// default of not allowing all to be off. Their changes are logged as index and sign, so "2+" means
// that the third toggle went on.
class ToggleGroupTest : public ControlsTest {
protected:
    ToggleGroupTest() {
        group = Place("Tabs", nullptr, {0, 0, 600, 100})->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* t = Control<Toggle>(("T" + std::to_string(i)).c_str(), &group->gameObject(),
                                      {static_cast<float>(i) * 200, 0, 100, 100});
            t->gameObject().AddComponent<ui::Image>();
            t->SetGroup(group);
            // i is captured by value because the listener runs long after the loop variable is
            // gone.
            t->onValueChanged.AddListener(
                [this, i](bool on) { calls.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    int OnCount() const {
        int n = 0;
        for (auto* t : toggles)
            n += t->isOn() ? 1 : 0;
        return n;
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    Calls calls;
};

TEST_F(ToggleGroupTest, StartingTurnsTheFirstOnAndTurningAnotherOnTurnsItOff) {
    Step();
    EXPECT_TRUE(toggles[0]->isOn());
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(OnCount(), 1);
    EXPECT_TRUE(toggles[2]->isOn());
    // "0+" comes from the start. On a switch the toggle going off reports before the one going on.
    EXPECT_EQ(calls, (Calls{"0+", "0-", "2+"}));
}

TEST_F(ToggleGroupTest, ClickingTheToggleThatIsOnKeepsItOnUnlessSwitchingOffIsAllowed) {
    Step();
    // The click would leave the group with nothing on, so it is refused and the helper reports
    // that nothing changed.
    EXPECT_FALSE(screen->Toggle(*toggles[0]));
    EXPECT_TRUE(toggles[0]->isOn());
    toggles[0]->SetIsOn(false); // refused from code too
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(screen->Toggle(*toggles[1]));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(OnCount(), 1);

    // With this set, the same kind of click that was refused above may leave no toggle on.
    group->allowSwitchOff = true;
    EXPECT_TRUE(screen->Toggle(*toggles[1]));
    EXPECT_EQ(OnCount(), 0);
}

TEST_F(ToggleGroupTest, AToggleComingBackOnWhileAnotherIsOnIsTurnedOff) {
    Step();
    toggles[1]->gameObject().SetActive(false);
    // Two toggles are now on at once. On reactivation the newcomer gives way and the one already
    // on in the group stays.
    toggles[1]->SetIsOnWithoutNotify(true); // outside the group while inactive
    toggles[1]->gameObject().SetActive(true);
    EXPECT_EQ(OnCount(), 1);
    EXPECT_TRUE(toggles[0]->isOn());
}

TEST_F(ToggleGroupTest, ANonInteractableToggleIgnoresClicksButNotCode) {
    Step();
    toggles[1]->interactable = false;
    EXPECT_FALSE(screen->Toggle(*toggles[1]));
    // The group rule still applies without notification: toggle 0 goes off too, and just as
    // silently.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(calls, (Calls{"0+"})); // only the start; changes without notification stay silent
}

TEST_F(ControlsTest, ACheckGraphicIsShownExactlyWhileTheToggleIsOn) {
    auto* t = Control<Toggle>("T", nullptr, {0, 0, 50, 50});
    auto* check = Control<ui::Image>("Check", &t->gameObject(), {0, 0, 50, 50});
    // The toggle shows and hides the graphic through the component's enabled flag, which is what
    // the checks read.
    t->graphic.Reset(check);
    t->SetIsOn(true);
    EXPECT_TRUE(check->enabled());
    t->SetIsOn(false);
    EXPECT_FALSE(check->enabled());
}

struct SliderCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from ControlsTest.
class SliderValueTest : public ControlsTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValueTest, ClampsAndRoundsTheValue) {
    const SliderCase& c = GetParam();
    auto* s = Control<Slider>("S", nullptr, {0, 0, 200, 20});
    // The range is set before the value, so that SetValue meets the limits of the case and not the
    // defaults.
    s->minValue = c.min;
    s->maxValue = c.max;
    s->wholeNumbers = c.whole;
    s->SetValue(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderValueTest,
                         ::testing::Values(SliderCase{0, 1, false, 0.25f, 0.25f}, SliderCase{0, 1, false, 2.0f, 1.0f},
                                           SliderCase{0, 1, false, -1.0f, 0.0f},
                                           SliderCase{0, 1, false, std::nanf(""), 0.0f},
                                           SliderCase{0, 10, true, 3.6f, 4.0f}));

TEST_F(ControlsTest, PressingASliderSetsItsValueFromThePointer) {
    auto* s = Control<Slider>("S", nullptr, {100, 100, 200, 20});
    s->gameObject().AddComponent<ui::Image>();
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider spans x = 100 to 300, so a press at 150 gives (150 - 100) / 200 = 0.25. The drag
    // to 350 would give 1.25 and stops at 1.
    screen->Tap({150, 110});
    EXPECT_FLOAT_EQ(s->value(), 0.25f);
    screen->Drag({150, 110}, {350, 110}, 2); // past the end: clamped
    EXPECT_FLOAT_EQ(s->value(), 1.0f);
    EXPECT_FLOAT_EQ(values.front(), 0.25f);
}

// Builds a field with two texts over the same area, one for the content and one for the
// placeholder, and logs both of its events. The image makes the field reachable by a tap.
class InputFieldTest : public ControlsTest {
protected:
    InputFieldTest() {
        field = Control<InputField>("Name", nullptr, {0, 0, 300, 50});
        field->gameObject().AddComponent<ui::Image>();
        shown = Control<Text>("Text", &field->gameObject(), {0, 0, 300, 50});
        hint = Control<Text>("Placeholder", &field->gameObject(), {0, 0, 300, 50});
        field->textComponent.Reset(shown);
        field->placeholder.Reset(hint);
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    InputField* field = nullptr;
    Text* shown = nullptr;
    Text* hint = nullptr;
    Calls changes;
    Calls ends;
};

// A limit of 0 means no limit.
struct LimitCase {
    int limit;
    const char* typed;
    const char* expected;
};

class CharacterLimitTest : public InputFieldTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(CharacterLimitTest, CutsTextToTheLimitInUtf16Units) {
    const LimitCase& c = GetParam();
    field->characterLimit = c.limit;
    field->SetText(c.typed);
    EXPECT_EQ(field->text(), c.expected);
    // Cleared so that typing starts from an empty field; otherwise the text assigned above would
    // already use up the limit.
    field->SetText("");
    screen->Type(*field, c.typed);
    EXPECT_EQ(field->text(), c.expected);
}

// The emoji is two UTF-16 units, so "ab" with it needs 4. At limit 3 it is dropped whole, since
// half a pair is no character; at limit 4 it fits and the "c" is cut. The Chinese characters are
// three bytes but one unit each, so limit 2 keeps two. The literal before "c" is split because a
// hex escape would otherwise take the "c" as another digit.
INSTANTIATE_TEST_SUITE_P(Limits, CharacterLimitTest,
                         ::testing::Values(LimitCase{0, "abcdef", "abcdef"}, LimitCase{3, "abcdef", "abc"},
                                           LimitCase{3, "ab\xF0\x9F\x98\x80", "ab"}, // an emoji counts 2
                                           LimitCase{4,
                                                     "ab\xF0\x9F\x98\x80"
                                                     "c",
                                                     "ab\xF0\x9F\x98\x80"},
                                           LimitCase{2, "\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97",
                                                     "\xE4\xBD\xA0\xE5\xA5\xBD"}));

TEST_F(InputFieldTest, AValidationHookCanRefuseAnAssignedText) {
    field->SetText("Ann");
    // The hook receives the whole proposed text, not just the added part. A refusal leaves the
    // field and the shown text alone and sends no change event, hence only two entries in changes.
    field->validation = [](const std::string& proposed) { return proposed.find(' ') == std::string::npos; };
    EXPECT_FALSE(field->SetText("Ann Lee"));
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(shown->text, "Ann");
    EXPECT_TRUE(field->SetText("Lee"));
    EXPECT_EQ(changes, (Calls{"Ann", "Lee"}));
    // Typing goes through the same hook, one character at a time.
    field->SetText("");
    // "a" passes, "a " is refused, then "ab" passes. Type returns false because a character was
    // refused, yet the edit still ends once with what was accepted.
    EXPECT_FALSE(screen->Type(*field, "a b"));
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(ends, (Calls{"ab"}));
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    Step();
    EXPECT_TRUE(hint->enabled());
    field->SetText("x");
    EXPECT_FALSE(hint->enabled());
    // The mask goes to the shown Text component: three characters give three asterisks.
    field->contentType = ContentType::Password;
    field->SetText("abc");
    EXPECT_EQ(shown->text, "***");
}

TEST_F(InputFieldTest, AFocusedFieldTakesTypedKeysAndEndsOnReturn) {
    screen->Tap({10, 10}); // focus by a click
    ASSERT_TRUE(field->isFocused());
    // Backspace and Return get a Step of their own, so the field handles them after the typed
    // text: "hi!" loses its last character, then the edit ends.
    input().TypeText("hi!");
    Step();
    input().TapKey(KeyCode::Backspace);
    Step();
    input().TapKey(KeyCode::Return);
    Step();
    EXPECT_EQ(field->text(), "hi");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (Calls{"hi"}));
}

TEST_F(InputFieldTest, AnIntegerFieldDropsOtherCharacters) {
    field->contentType = ContentType::IntegerNumber;
    // Unlike a refusing validation hook, the content type filters: the "a" and the second minus
    // are dropped, as a minus counts only in front, and the rest is kept.
    field->SetText("-12a3-4");
    EXPECT_EQ(field->text(), "-1234");
}

struct TextSizeCase {
    const char* text;
    int fontSize;
    float width;
};

class TextSizeTest : public ControlsTest, public ::testing::WithParamInterface<TextSizeCase> {};

TEST_P(TextSizeTest, PreferredWidthCountsCodePointsAndSkipsRichTextTags) {
    const TextSizeCase& c = GetParam();
    auto* t = Control<Text>("T", nullptr, {0, 0, 1000, 100});
    t->text = c.text;
    t->fontSize = c.fontSize;
    EXPECT_FLOAT_EQ(t->preferredWidth(), c.width);
}

// A Latin character is half the font size wide, so "abcd" at 20 gives 4 x 10 = 40. With a line
// break the widest line counts: 6 x 5 = 30. An unknown tag is plain text, 9 x 5 = 45. The two
// Chinese characters take the full size each, 2 x 20 = 40, however many bytes they have.
INSTANTIATE_TEST_SUITE_P(Texts, TextSizeTest,
                         ::testing::Values(TextSizeCase{"", 20, 0.0f}, TextSizeCase{"abcd", 20, 40.0f},
                                           TextSizeCase{"<color=#FF0000>ab</color>cd", 20, 40.0f},
                                           TextSizeCase{"<b>a</b>\nabcdef", 10, 30.0f},
                                           TextSizeCase{"<unknown>", 10, 45.0f},
                                           TextSizeCase{"\xE4\xBD\xA0\xE5\xA5\xBD", 20, 40.0f}));

TEST_F(ControlsTest, RichTextTagsStayInTheTextAndWrappingRaisesThePreferredHeight) {
    auto* t = Control<Text>("T", nullptr, {0, 0, 100, 100});
    t->text = "<color=#FF0000>" + std::string(30, 'x') + "</color>";
    t->fontSize = 10;
    EXPECT_EQ(t->text.substr(0, 7), "<color=");
    // 30 characters at 5 each; the tags add no width although they stay in the text.
    EXPECT_FLOAT_EQ(t->preferredWidth(), 150.0f);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 2 * 12.0f); // 150 wide at 100: two lines
    // Overflow switches wrapping off, so the same text is one line of 12 again.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(t->preferredHeight(), 12.0f);
}

TEST_F(ControlsTest, ImageFillIsClampedAndTheOverrideSpriteWins) {
    auto* img = Control<ui::Image>("I", nullptr, {0, 0, 10, 10});
    img->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    // NaN becomes 0, so an invalid amount shows an empty image and not a full one.
    img->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(img->fillAmount(), 0.0f);
    img->sprite = "Icon/A";
    EXPECT_EQ(img->activeSprite(), "Icon/A");
    img->overrideSprite = "Icon/B";
    EXPECT_EQ(img->activeSprite(), "Icon/B");
}

} // namespace
