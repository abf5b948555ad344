/*
 * Checks the small controls that lobby screens are built from: the hold button, its press
 * feedback, the keypad, the tab bar and the list entry. Most tests assemble a control by hand on
 * the test canvas, feed it pointer events or clicks, and advance time in frames of a sixtieth of a
 * second. The last test instead instantiates the shipped templates and checks that their parts are
 * connected. Two pieces of global state are touched, the switch for click effects and the resource
 * folder with its cache, and the fixture destructors reset both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/widgets/ButtonControl.h"
#include "core/widgets/CalculatorControl.h"
#include "core/widgets/CenterScrollRect.h"
#include "core/widgets/SelectButtonGroup.h"
#include "core/widgets/SelectObj.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "lobby/ui/ButtonClickEffectControl.h"
#include "support/SourceDir.h"
#include "support/client/ScreenTest.h"

namespace {

class LobbyWidgetsTest : public gc_test::ScreenTest {
protected:
    // EffectEnable is static and outlives a test. Resetting it here rather than in the test that
    // turns it off also covers a test that ends early.
    ~LobbyWidgetsTest() override { Game::ButtonClickEffectControl::EffectEnable = true; }

public:
    // Public because the case scripts reach it through a ButtonControlTest reference from inside a
    // test class derived from it; C++ refuses protected access through a reference to the base
    // type.
    eng::ui::PointerEventData data;
};

// ---- the press-and-hold button ----

class ButtonControlTest : public LobbyWidgetsTest {
protected:
    ButtonControlTest() {
        button = eng::ui::CreateUIObject("Hold", canvasObject)->AddComponent<Game::ButtonControl>();
        button->OnButtonDown.AddListener([this] { ++downs; });
        button->OnButtonUp.AddListener([this] { ++ups; });
    }

public:
    // Rounds to whole frames: 0.25 seconds are 15 steps and 0.1 seconds are 6.
    void Hold(float seconds) { Step(static_cast<int>(std::lround(seconds * 60)), 1.0f / 60.0f); }
    Game::ButtonControl* button = nullptr;
    int downs = 0;
    int ups = 0;
};

TEST_F(ButtonControlTest, PressesRepeatAndTimedPressesFollowTheirOwnClock) {
    struct Case {
        const char* name;
        // At 0 a press lasts until the lift and repeats meanwhile. Above 0 the press is timed: it
        // ends by itself after that many seconds, and lifting early changes nothing.
        float continueTime;
        std::function<void(ButtonControlTest&)> script;
        // A range, because over a long hold the number of repeats can shift by one with the
        // rounding of frame times. The short cases use equal bounds and so ask for an exact count.
        int minDowns, maxDowns, ups;
        bool downAfter;
    };
    const Case cases[] = {
        {"held one second, then lifted", 0,
         [](ButtonControlTest& t) {
             t.button->OnPointerDown(t.data);
             // Repeats come about a tenth of a second apart, so one second gives the press itself
             // and around ten repeats, within the 9 to 11 allowed.
             t.Hold(1);
             t.button->OnPointerUp(t.data);
         },
         9, 11, 1, false},
        {"a second down while held", 0,
         [](ButtonControlTest& t) {
             t.button->OnPointerDown(t.data);
             // The press is already running, so this one neither counts as a down nor starts the
             // press afresh.
             t.button->OnPointerDown(t.data);
         },
         1, 1, 0, true},
        {"sliding off keeps the press", 0,
         [](ButtonControlTest& t) {
             t.button->OnPointerDown(t.data);
             t.button->OnPointerExit(t.data);
             // The press and the repeats at about 0.1 and 0.2 seconds make three downs, which
             // shows that the repeating goes on after the pointer has left.
             t.Hold(0.25f);
         },
         3, 3, 0, true},
        {"a lift without a press", 0, [](ButtonControlTest& t) { t.button->OnPointerUp(t.data); }, 0, 0, 0, false},
        {"timed press lifted early", 0.5f,
         [](ButtonControlTest& t) {
             t.button->OnPointerDown(t.data);
             t.Hold(0.1f);
             t.button->OnPointerUp(t.data);
             EXPECT_EQ(t.downs, 2) << "the press and the end of its frame, no repeats";
             EXPECT_EQ(t.ups, 0) << "the lift is ignored";
             // With the 0.1 seconds before it this makes 0.6, past the 0.5 of the timed press. Its
             // end brings the third down and the single up.
             t.Hold(0.5f);
         },
         3, 3, 1, false},
        {"timed press cut by disabling", 0.5f,
         [](ButtonControlTest& t) {
             t.button->OnPointerDown(t.data);
             t.Hold(0.1f);
             t.button->gameObject().SetActive(false);
             // Well past the time at which the press would have ended. Neither the closing down
             // nor the up arrives, so disabling drops the press instead of delaying its end.
             t.Hold(1);
             t.button->gameObject().SetActive(true);
         },
         2, 2, 0, false},
        {"enabling forgets a press", 0,
         [](ButtonControlTest& t) {
             t.button->OnPointerDown(t.data);
             t.button->gameObject().SetActive(false);
             t.button->gameObject().SetActive(true);
             // A press that had survived would repeat about five times here. The count stays at 1,
             // and the lift that follows finds no press to end.
             t.Hold(0.5f);
             t.button->OnPointerUp(t.data);
         },
         1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->ContinueTime = c.continueTime;
        // One button serves all the cases, and some leave it pressed, so the flag and the counters
        // are reset by hand before each script.
        button->IsButtonDown = false;
        downs = ups = 0;
        c.script(*this);
        EXPECT_GE(downs, c.minDowns);
        EXPECT_LE(downs, c.maxDowns);
        EXPECT_EQ(ups, c.ups);
        EXPECT_EQ(button->IsButtonDown, c.downAfter);
    }
}

// ---- the press feedback ----

class ButtonClickEffectTest : public LobbyWidgetsTest {
protected:
    ButtonClickEffectTest() {
        eng::GameObject* object = eng::ui::CreateUIObject("Pressable", canvasObject);
        // The animator has to be on the object before the effect control is added, because the
        // control picks it up at creation.
        animator = object->AddComponent<eng::Animator>();
        // The one state has no transitions that could use up a trigger, so a trigger stays
        // readable until the control or a test resets it. EXPECT is used because googletest's
        // fatal assertions do not compile in a constructor.
        EXPECT_TRUE(animator->SetControllerJson(R"({"parameters": [{"name": "Click", "type": "Trigger"},
            {"name": "Normal", "type": "Trigger"}], "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})",
                                                "click.json"));
        eng::GameObject* prefabObject = eng::GameObject::Create("Sparkle");
        // An offset other than zero, so the test can tell that the copy under the button keeps the
        // prefab's local position.
        prefabObject->transform().localPosition = {0, 12, 0};
        prefab = prefabObject->AddComponent<eng::ParticleSystem>();
        effect = object->AddComponent<Game::ButtonClickEffectControl>();
        effect->ClickEffectPrefab.Reset(prefab);
    }
    eng::Animator* animator = nullptr;
    eng::ParticleSystem* prefab = nullptr;
    Game::ButtonClickEffectControl* effect = nullptr;
};

TEST_F(ButtonClickEffectTest, APressClicksOnUnscaledTimeMakesTheEffectOnceAndTheReleaseGoesBackToNormal) {
    EXPECT_EQ(effect->ClickAnimator.Get(), animator) << "taken from the object at creation";
    effect->OnPointerDown(data);
    EXPECT_EQ(animator->updateMode, eng::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(animator->IsTriggerSet("Click"));
    // Fatal, since the next line dereferences the effect.
    ASSERT_TRUE(effect->ClickEffect);
    eng::GameObject& copy = effect->ClickEffect->gameObject();
    EXPECT_EQ(copy.parent(), &effect->gameObject());
    EXPECT_FLOAT_EQ(copy.transform().localPosition.y, 12);

    // Sliding off ends this control's press just as a lift would, whereas ButtonControl keeps its
    // press in the same situation.
    effect->OnPointerExit(data);
    EXPECT_FALSE(effect->IsDown);
    EXPECT_FALSE(effect->ClickEffect->isPlaying());
    EXPECT_FALSE(animator->IsTriggerSet("Click"));
    EXPECT_TRUE(animator->IsTriggerSet("Normal"));

    effect->OnPointerDown(data);
    EXPECT_EQ(effect->ClickEffect.Get(), copy.GetComponent<eng::ParticleSystem>()) << "the same effect replays";
    EXPECT_TRUE(effect->ClickEffect->isPlaying());
    // Click and Normal replace one another: a press withdraws a waiting Normal, and a release
    // withdraws a waiting Click, so the animator is not left with both.
    EXPECT_FALSE(animator->IsTriggerSet("Normal"));
}

TEST_F(ButtonClickEffectTest, AHeldPressReplaysItsFeedbackEveryThreeTenthsOfASecond) {
    effect->OnPointerDown(data);
    // The press has set the trigger already; with it cleared, finding it set again can only mean a
    // replay.
    animator->ResetTrigger("Click");
    Step(12); // 0.2 s
    EXPECT_FALSE(animator->IsTriggerSet("Click"));
    // 12 + 7 frames are about 0.317 seconds, just past the 0.3 at which the feedback repeats.
    Step(7); // past 0.3 s
    EXPECT_TRUE(animator->IsTriggerSet("Click"));
}

TEST_F(ButtonClickEffectTest, WithEffectsOffNoEffectIsMadeAndShowPlaysTheFeedbackForAWhile) {
    Game::ButtonClickEffectControl::EffectEnable = false;
    effect->Show(0.5f);
    EXPECT_TRUE(effect->IsDown);
    EXPECT_FALSE(effect->ClickEffect);
    effect->Show(0.5f); // a second call replaces the first
    Step(24);
    EXPECT_TRUE(effect->IsDown);
    // 24 frames are 0.4 seconds and 36 are 0.6, past the 0.5 of one call. If the two calls added
    // up, the button would still be down until 1 second.
    Step(12);
    EXPECT_FALSE(effect->IsDown);
    EXPECT_TRUE(animator->IsTriggerSet("Normal"));
}

// ---- the keypad ----

TEST_F(LobbyWidgetsTest, TheKeypadStopsAtCountButLetsALongKeyPassAndBackspaceRemovesOneCharacter) {
    struct Case {
        const char* name;
        std::vector<std::string> keys; // "<" is the backspace
        std::string output;
    };
    // The limit is tested before a key is added, not after. The first case shows Count to be five
    // here: "12" and "34" make four characters, still under it, so "56" goes in whole and gives
    // six.
    const Case cases[] = {
        {"six digits into five", {"1", "2", "3", "4", "5", "6"}, "12345"},
        {"backspace on empty", {"<"}, ""},
        {"backspace then more", {"1", "2", "<", "3"}, "13"},
        {"a long key passes Count", {"12", "34", "56"}, "123456"},
        {"backspace removes a whole character", {"7", "\xC3\xA9", "<"}, "7"},
    };
    eng::GameObject* pad = eng::ui::CreateUIObject("Pad", canvasObject);
    auto* output = eng::ui::AddControl<eng::ui::Text>("Output", pad);
    auto* calculator = pad->AddComponent<Game::CalculatorControl>();
    calculator->Output.Reset(output);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying happens on enabling, so the pad is switched off and on between cases; the "old"
        // text makes sure there is something to remove.
        pad->SetActive(false);
        output->text = "old";
        pad->SetActive(true);
        EXPECT_EQ(output->text, "") << "enabling empties the output";
        for (const std::string& key : c.keys)
            key == "<" ? calculator->OnBackspace() : calculator->OnNumber(key);
        EXPECT_EQ(output->text, c.output);
    }
}

TEST_F(LobbyWidgetsTest, TheKeypadsKeysAreItsButtonsByName) {
    eng::GameObject* pad = eng::ui::CreateUIObject("Pad", canvasObject);
    // Built while inactive, so that the keys and the output are all in place when the control is
    // enabled for the first time.
    pad->SetActive(false);
    auto* output = eng::ui::AddControl<eng::ui::Text>("Output", pad);
    auto* seven = eng::ui::AddControl<eng::ui::Button>("Key_7", pad);
    auto* back = eng::ui::AddControl<eng::ui::Button>("Backspace", pad);
    pad->AddComponent<Game::CalculatorControl>()->Output.Reset(output);
    pad->SetActive(true);
    seven->Press();
    seven->Press();
    back->Press();
    seven->Press();
    // Two sevens, one removed, one more added.
    EXPECT_EQ(output->text, "77");
}

// ---- the tab bar ----

class SelectButtonGroupTest : public LobbyWidgetsTest {
protected:
    SelectButtonGroupTest() {
        bar = eng::ui::CreateUIObject("Bar", canvasObject);
        eng::GameObject* prefab = eng::ui::CreateUIObject("Tab", bar);
        prefab->AddComponent<eng::ui::Image>();
        prefab->AddComponent<eng::ui::Button>();
        auto* label = eng::ui::AddControl<eng::ui::Text>("Label", prefab);
        auto* select = eng::ui::AddControl<eng::ui::Image>("Select", prefab);
        auto* tab = prefab->AddComponent<Game::SelectButton>();
        tab->NameText.Reset(label);
        tab->BgImage.Reset(prefab->GetComponent<eng::ui::Image>());
        tab->SelectImage.Reset(select);
        group = bar->AddComponent<Game::SelectButtonGroup>();
        group->SelectButtonPrefab.Reset(tab);
        // Short names that show the place and the state at a glance: the plus marks the picture
        // for a selected button.
        group->StartSprite = "S";
        group->StartSelectSprite = "S+";
        group->CenterSprite = "C";
        group->CenterSelectSprite = "C+";
        group->EndSprite = "E";
        group->EndSelectSprite = "E+";
    }
    std::vector<Game::SelectButtonData> Datas(const std::vector<std::string>& keys) {
        std::vector<Game::SelectButtonData> out;
        // The action records the key in clicked. It captures the fixture, so it must not be called
        // after the test has ended.
        for (const std::string& key : keys)
            out.push_back({key, "Tab " + key, [this](const Game::SelectButtonData& d) { clicked.push_back(d.Key); }});
        return out;
    }
    std::vector<bool> Selected() const {
        std::vector<bool> out;
        for (const auto& button : group->ButtonList)
            out.push_back(button->IsSelect());
        return out;
    }

    eng::GameObject* bar = nullptr;
    Game::SelectButtonGroup* group = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(SelectButtonGroupTest, TheEndsWearTheStartAndEndPicturesAndTheFirstShowsSelectedWithoutItsAction) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> bgs;
        std::vector<std::string> selects;
    };
    // A lone button takes the start picture and not the end one. The lists grow to four and then
    // shrink to none, which the cache check after the loop relies on.
    const Case cases[] = {
        {{"a"}, {"S"}, {"S+"}},
        {{"a", "b"}, {"S", "E"}, {"S+", "E+"}},
        {{"a", "b", "c", "d"}, {"S", "C", "C", "E"}, {"S+", "C+", "C+", "E+"}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keys.size()) + " buttons");
        group->SetList(Datas(c.keys));
        // Fatal, because the loop indexes ButtonList by the number of keys.
        ASSERT_EQ(group->ButtonList.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            const Game::SelectButton& button = *group->ButtonList[i];
            EXPECT_EQ(button.BgImage->sprite, c.bgs[i]);
            EXPECT_EQ(button.SelectImage->sprite, c.selects[i]);
            EXPECT_EQ(button.NameText->text, "Tab " + c.keys[i]);
            EXPECT_EQ(button.gameObject().name(), c.keys[i]);
            EXPECT_EQ(button.IsSelect(), i == 0);
        }
    }
    EXPECT_TRUE(clicked.empty());
    // The lists held 1, 2, 4 and 0 buttons. Reuse leaves the cache at the largest, 4, where new
    // buttons for each list would have made 7.
    EXPECT_EQ(group->CacheList.size(), 4u) << "buttons are hidden for reuse, never destroyed";
    EXPECT_FALSE(group->SelectButtonPrefab->gameObject().activeSelf());
}

TEST_F(SelectButtonGroupTest, AClickSelectsEveryButtonOfItsKeyThenRunsTheAction) {
    auto datas = Datas({"x", "y", "x", ""});
    group->SetList(datas);
    EXPECT_EQ(group->ButtonList[3]->gameObject().name(), "0") << "an empty key names the button 0";
    ASSERT_TRUE(Screen().Press(*group->ButtonList[2]->gameObject().GetComponent<eng::ui::Button>()));
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, true, false}));
    // Two buttons carry the key x and both become selected, but the action of the key runs once
    // for the click.
    EXPECT_EQ(clicked, std::vector<std::string>{"x"});
    group->ButtonList[1]->OnClick();
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false, false}));
    // Selecting by data goes by the key, so the entry with the empty key is found although its
    // button is named 0.
    group->ChangeSelect(datas[3]);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false, true}));
}

// ---- the selection list entry ----

TEST_F(LobbyWidgetsTest, ASelectionEntryWithoutCallbackIgnoresClicksAndOneWithCallbackPassesItself) {
    auto* entry = eng::ui::CreateUIObject("Entry", canvasObject)->AddComponent<Game::SelectObj>();
    // With no callback registered yet, the click has to pass without effect.
    entry->OnClick();
    Game::SelectObj* pressed = nullptr;
    entry->onClick.push_back([&](Game::SelectObj& item) { pressed = &item; });
    entry->OnClick();
    EXPECT_EQ(pressed, entry);
}

// ---- the shipped widget templates ----

class WidgetTemplatesTest : public LobbyWidgetsTest {
protected:
    WidgetTemplatesTest() {
        eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
        // The cache is emptied after the folder changes, so a template loaded earlier cannot be
        // handed out in place of the shipped one.
        eng::Resources::ClearCache();
    }
    ~WidgetTemplatesTest() override {
        eng::Resources::ClearCache();
        eng::Folders::SetResources("");
    }
    eng::GameObject* Make(const char* path) {
        auto source = eng::Resources::LoadTemplate(path);
        eng::GameObject* made = source ? eng::Instantiate(*source, canvasObject) : nullptr;
        // Names the copy after the last part of the path, so "UI/Widgets/Calculator" becomes
        // "Calculator" and the key paths in the test can find it. A template that does not load
        // gives null, which the callers assert on.
        if (made) made->SetName(std::string(path).substr(std::string(path).rfind('/') + 1));
        return made;
    }
};

TEST_F(WidgetTemplatesTest, TheShippedWidgetsAreWiredToTheirParts) {
    eng::GameObject* strip = Make("UI/Widgets/CenterScrollRect");
    ASSERT_NE(strip, nullptr);
    auto* list = strip->GetComponent<Game::CenterScrollRect>();
    ASSERT_NE(list, nullptr);
    // The total has to be known before the refill; index 3 is the last of four cells, and all four
    // are expected to exist.
    list->totalCount = 4;
    list->RefillCells(3);
    Step();
    EXPECT_EQ(list->ObjectList.size(), 4u);
    EXPECT_EQ(list->GetTargetIndex(), 3);
    EXPECT_EQ(list->CanvasMap.size(), 4u);

    eng::GameObject* bar = Make("UI/Widgets/SelectButtonGroup");
    ASSERT_NE(bar, nullptr);
    auto* group = bar->GetComponent<Game::SelectButtonGroup>();
    // Null actions will do, since no tab is clicked here. Of two tabs the second is the last, so
    // it gets the end picture.
    group->SetList({{"a", "A", nullptr}, {"b", "B", nullptr}});
    ASSERT_EQ(group->ButtonList.size(), 2u);
    EXPECT_EQ(group->ButtonList[1]->BgImage->sprite, "UI/Common/TabEnd");
    EXPECT_EQ(group->ButtonList[1]->NameText->text, "B");

    eng::GameObject* pad = Make("UI/Widgets/Calculator");
    ASSERT_NE(pad, nullptr);
    // Pressing by path goes through the real buttons, so "42" shows that the template's keys and
    // its output are both connected.
    ASSERT_TRUE(Screen().Press("Canvas/Calculator/Key_4"));
    ASSERT_TRUE(Screen().Press("Canvas/Calculator/Key_2"));
    EXPECT_EQ(pad->GetComponent<Game::CalculatorControl>()->Output->text, "42");

    eng::GameObject* hold = Make("UI/Widgets/HoldButton");
    ASSERT_NE(hold, nullptr);
    auto* effect = hold->GetComponent<Game::ButtonClickEffectControl>();
    ASSERT_NE(effect->ClickAnimator.Get(), nullptr);
    EXPECT_TRUE(effect->ClickAnimator->hasController());
    effect->OnPointerDown(data);
    EXPECT_TRUE(effect->ClickEffect);
    EXPECT_NE(hold->GetComponent<Game::ButtonControl>(), nullptr);
}

} // namespace
