/*
 * Drives the small battle displays one at a time and checks what they show, when they hide and
 * what they leave behind for the next showing. The base fixture sets the resource folder and makes
 * a main canvas; banners and cut-ins appear there some frames after they are asked for, so the
 * tests wait with StepUntil before looking. Time moves in steps of a chosen length, which lets a
 * test look just before and just after a hide time. The cut-in fixture adds its own show rows and
 * resets a static flag that outlives a single test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/FighterFixture.h"
#include "content/LocalizationText.h"
#include "core/CustomSetting.h"
#include "core/ui/CanvasControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/base/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/BattleCameraSettingUI.h"
#include "presentation/BossWarningUIControl.h"
#include "presentation/ComboHitControl.h"
#include "presentation/GameStartUIControl.h"
#include "presentation/PetCutInUIControl.h"
#include "stage/StageMissionControl.h"

namespace {

using Game::PetCutInUIControl;

// The built-in resources (templates and animators), a main canvas and stored settings of the test's own.
class HudWidgetsTest : public combat_test::FighterTest {
protected:
    HudWidgetsTest() {
        eng::Folders::SetResources((gc_test::SourceDir() / "resources").string());
        // Cleared after the folder is set, so that nothing loaded earlier from another folder is
        // handed out; the canvas is made after both.
        eng::Resources::ClearCache();
        canvas = eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
    }
    ~HudWidgetsTest() override {
        // The engine goes first: its objects are torn down while the resources they came from are
        // still in place.
        engine.reset();
        eng::Resources::ClearMemoryAssets();
        eng::Folders::SetResources("");
    }

    // Owned by its game object in the engine, so it is no longer valid once the engine is reset or
    // its scene is left.
    Game::CanvasControl* canvas = nullptr;
    eng::StoredSettings::Scope stored;
};

// ---- the combo counter ----

TEST_F(HudWidgetsTest, TwoHitsATenthApartCountTwoAndTheCounterClosesTwoSecondsAfterTheLast) {
    // Sets the combo time to 2 s before the counter is created; the step counts below are chosen
    // around this value.
    Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nComboHitTime,2,\n", true);
    Game::BattleStageControl* stage = MakeStage();
    eng::GameObject* object = eng::GameObject::Create("Combo");
    auto* animator = object->AddComponent<eng::Animator>();
    const auto controller = eng::Resources::LoadController("Animators/ComboHit");
    ASSERT_NE(controller, nullptr);
    animator->SetController(controller);
    auto* counter = object->AddComponent<Game::ComboHitControl>();
    // A child of the counter's object: hiding it leaves the counter itself active, so it can go on
    // measuring time and take the next hit.
    eng::GameObject* shown = eng::GameObject::Create("Shown", object);
    counter->ComboObject = shown;
    counter->ComboValue = eng::GameObject::Create("Value", shown)->AddComponent<eng::ui::Text>();
    counter->ComboHitCriInfo = eng::GameObject::Create("Info", shown)->AddComponent<eng::ui::Text>();
    // The first step runs the counter's set-up, after which the instance is registered and the
    // display hidden.
    Step();
    ASSERT_EQ(Game::ComboHitControl::Instance(), counter);
    EXPECT_FALSE(shown->activeSelf());

    EXPECT_EQ(counter->ComboHit("NICE"), 1);
    // Two steps of 0.05 s put the hits 0.1 s apart, well within the combo time.
    Step(2, 0.05f);
    EXPECT_EQ(counter->ComboHit("GREAT"), 2);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(counter->ComboValue->text, "2");
    EXPECT_EQ(counter->ComboHitCriInfo->text, "GREAT");
    EXPECT_EQ(stage->StageMissionControl->Hit, 2) << "the statistics keep the combo";
    // Read before another step, while the time in the replayed state is still exactly 0.
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName(Game::ComboHitControl::ShowState));
    EXPECT_FLOAT_EQ(state.normalizedTime, 0) << "each hit replays the pop-up from its start";

    Step(38, 0.05f); // 1.9 s after the second hit
    EXPECT_EQ(counter->NowHitCount(), 2);
    EXPECT_TRUE(shown->activeSelf());
    // Three more steps make 2.05 s since the last hit, just past the limit.
    Step(3, 0.05f);
    EXPECT_EQ(counter->NowHitCount(), 0);
    EXPECT_FALSE(shown->activeSelf());

    // The count starts again at 1, while the statistics keep the best value, 2.
    EXPECT_EQ(counter->ComboHit(""), 1);
    EXPECT_EQ(counter->ComboValue->text, "1");
    EXPECT_EQ(stage->StageMissionControl->Hit, 2) << "the best combo stays";
    eng::Destroy(object);
    // Destruction takes effect with the step; afterwards the static instance must be null and not
    // point at a dead counter.
    Step();
    EXPECT_EQ(Game::ComboHitControl::Instance(), nullptr);
}

// ---- the camera distance button ----

TEST_F(HudWidgetsTest, TheCameraButtonCyclesThreeDistancesFromWhatIsStored) {
    struct Case {
        const char* name;
        float stored; // < 0: nothing stored
        // Entry i of both lists is the state after i presses, entry 0 being the state on opening,
        // so the two must have the same length.
        std::vector<std::string> labels;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"from the near preset", 0.0f, {"1", "2", "3", "1"}, {0.0f, 0.3f, 1.0f, 0.0f}},
        {"nothing stored", -1.0f, {"2", "3"}, {0.3f, 1.0f}},
        {"a value between the presets", 0.5f, {"2", "3"}, {0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored; without it the case with nothing stored would
        // read an old value.
        stored.Settings().DeleteAll();
        if (c.stored >= 0) Game::CustomSetting().SetCameraValue(c.stored);
        eng::GameObject* object = eng::GameObject::Create("CameraSetting");
        // Built inactive so that the label is assigned before the widget wakes up and writes to
        // it.
        object->SetActive(false);
        auto* button = object->AddComponent<eng::ui::Button>();
        auto* widget = object->AddComponent<Game::BattleCameraSettingUI>();
        widget->Setting = eng::GameObject::Create("Label", object)->AddComponent<eng::ui::Text>();
        object->SetActive(true);
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            // The first round checks the opened widget before the button is pressed.
            if (i > 0) {
                ASSERT_TRUE(button->Press());
            }
            EXPECT_EQ(widget->Setting->text, c.labels[i]) << "after " << i << " presses";
            EXPECT_FLOAT_EQ(Game::CustomSetting().CameraValue(), c.values[i]);
        }
        eng::Destroy(object);
        Step();
    }
}

// ---- the banners ----

TEST_F(HudWidgetsTest, TheWarningLinesScrollWholeCharactersOppositeWaysUntilTheBannerHides) {
    // The language is global to the program, so it is kept here and put back in the last line.
    const Game::Languages language = Game::LocalizationText::CurrentLanguage();
    Game::LocalizationText::SetCurrentLanguage(Game::Languages::CHS);
    Game::LocalizationText::InitStaticData(Game::Languages::CHS, "header\nUI_WARNING@警告", true);
    // Three characters with the blank, so the ten units below make a line of 30.
    const std::string unit = "警告 ";
    std::string lines;
    for (int i = 0; i < 10; ++i)
        lines += unit;
    // Filled by the callback once the panel has been created, some steps after the request.
    Game::BossWarningUIControl* banner = nullptr;
    canvas->ShowPanelAsync<Game::BossWarningUIControl>(Game::BossWarningUIControl::Name,
                                                       [&](Game::BossWarningUIControl* shown) { banner = shown; });
    ASSERT_TRUE(StepUntil([&] { return banner != nullptr; }, 30));
    ASSERT_TRUE(banner->TopText && banner->BottomText);
    Step(1, 0.001f); // its set-up, before the first scroll step
    EXPECT_EQ(banner->TopText->text, lines);
    EXPECT_EQ(banner->BottomText->text, lines);

    // One step of 0.03 s is one scroll step. The top line moves its first character to the end and
    // keeps its 30 characters; the bottom line gains one in front and grows.
    Step(1, 0.03f);
    EXPECT_EQ(banner->TopText->text, "告 " + lines.substr(unit.size()) + "警") << "one character moved to the end";
    EXPECT_EQ(banner->BottomText->text, " " + lines) << "the unit's last character goes in front";
    // Three scroll steps in all, the length of a unit: the top line reads as at the start and the
    // bottom line is one unit longer, 33 characters.
    Step(2, 0.03f);
    EXPECT_EQ(banner->TopText->text, lines) << "a whole unit has scrolled";
    EXPECT_EQ(banner->BottomText->text, unit + lines);

    Step(96, 0.03f); // 2.97 s
    EXPECT_TRUE(banner->gameObject().activeSelf());
    // Now 101 steps, a little over 3.03 s, so the hide time has passed.
    Step(2, 0.03f);
    EXPECT_FALSE(banner->gameObject().activeSelf()) << "hidden after WaitHideTime";
    const std::string grown = banner->BottomText->text;
    // One character a step: 99 or 100 steps of 0.03 s before the hide, depending on which routine runs first.
    const std::size_t characters = eng::ui::utf8::CodePointCount(grown);
    EXPECT_GE(characters, 30u + 99u);
    EXPECT_LE(characters, 30u + 100u);
    Step(10, 0.03f);
    EXPECT_EQ(banner->BottomText->text, grown) << "hiding stops the scroll";
    Game::LocalizationText::SetCurrentLanguage(language);
}

TEST_F(HudWidgetsTest, TheStartBannerPlaysOnceAndHidesItselfAndHidePanelHidesItAgain) {
    Game::GameStartUIControl::ShowPanel();
    Game::GameStartUIControl* banner = nullptr;
    // ShowPanel hands nothing back here, so the banner is looked up in the engine until it exists.
    ASSERT_TRUE(StepUntil(
        [&] {
            banner = engine->FindObjectOfType<Game::GameStartUIControl>();
            return banner != nullptr;
        },
        30));
    ASSERT_NE(banner->GameStartAnimator.Get(), nullptr);
    Step(3, 0.05f);
    EXPECT_TRUE(banner->GameStartAnimator->GetCurrentAnimatorStateInfo(0).IsName("Play"));
    EXPECT_TRUE(banner->gameObject().activeSelf());
    Step(30, 0.05f);
    EXPECT_FALSE(banner->gameObject().activeSelf()) << "hidden after HideTime";

    // The pointer from the first showing is used again: the banner was hidden, not destroyed, and
    // the second call must bring the same object back.
    Game::GameStartUIControl::ShowPanel();
    Step();
    ASSERT_TRUE(banner->gameObject().activeSelf());
    // Comes one step after the showing, long before the banner would hide itself, so the hiding is
    // due to this call.
    Game::GameStartUIControl::HidePanel();
    Step();
    EXPECT_FALSE(banner->gameObject().activeSelf());
}

// ---- the pet cut-in ----

// Show rows: "CAT" plays the built-in cut-in (its animator hides on "Hide"), "PLAIN" one without an animator,
// "NONE" names no cut-in and "LOST" a template that does not exist.
class CutInTest : public HudWidgetsTest {
protected:
    CutInTest() {
        // Static, so a cut-in left over from an earlier test would make the first request here be
        // dropped; the destructor resets it for the same reason.
        PetCutInUIControl::IsShow = false;
        Game::PetShowStaticData::InitStaticData("ID,EffectUI,VoiceUI1,VoiceUI2,VoiceUI3\n"
                                                "CAT,CutIn_PetCat,Voice_PetCat_1,Voice_PetCat_2,Voice_PetCat_3\n"
                                                "PLAIN,CutIn_Plain,,,\nNONE,,,,\nLOST,CutIn_Lost,,,\n",
                                                true);
        // A template with nothing but a name, which gives the cut-in no animator.
        eng::Resources::AddDocument("UI/Pet/CutInUI/CutIn_Plain", R"({"name": "CutIn_Plain"})");
    }
    ~CutInTest() override { PetCutInUIControl::IsShow = false; }
    // Asks the engine anew each time, so cut-ins already destroyed are not in the result.
    std::vector<PetCutInUIControl*> CutIns() const { return engine->FindObjectsOfType<PetCutInUIControl>(); }
    // Shows the pet's cut-in and steps until it plays; null when none came.
    PetCutInUIControl* Play(const std::string& pet) {
        PetCutInUIControl::ShowPanel(pet);
        if (!StepUntil([this] { return !CutIns().empty(); }, 30)) return nullptr;
        return CutIns().front();
    }
};

TEST_F(CutInTest, OneCutInPlaysOverThePanelsUntilItsHideStateAndASecondOneIsDropped) {
    // Another child of the canvas, so that being the last sibling means something.
    eng::GameObject::Create("Panel")->SetParent(&canvas->gameObject(), false);
    PetCutInUIControl* cutIn = Play("CAT");
    ASSERT_NE(cutIn, nullptr);
    EXPECT_TRUE(PetCutInUIControl::IsShow);
    EXPECT_EQ(cutIn->gameObject().parent(), &canvas->gameObject());
    // Later siblings are drawn over earlier ones, so the last index puts the cut-in above the
    // panels.
    EXPECT_EQ(cutIn->gameObject().SiblingIndex(), static_cast<int>(canvas->gameObject().ChildCount()) - 1);

    // Asked for while the first is still playing.
    PetCutInUIControl::ShowPanel("PLAIN");
    Step(20, 0.05f); // 1 s
    EXPECT_EQ(CutIns().size(), 1u) << "dropped, not queued";
    // About 1.7 s in all since the second request.
    Step(14, 0.05f); // past ShowTime
    EXPECT_TRUE(CutIns().empty());
    EXPECT_FALSE(PetCutInUIControl::IsShow);
    Step(40, 0.05f);
    EXPECT_TRUE(CutIns().empty()) << "the dropped one never comes";

    // Without an animator the cut-in ends right after ShowTime.
    ASSERT_NE(Play("PLAIN"), nullptr);
    // Still there after 1.4 s and gone after another 0.3 s, so the time is checked from both
    // sides.
    Step(28, 0.05f);
    EXPECT_EQ(CutIns().size(), 1u);
    Step(6, 0.05f);
    EXPECT_TRUE(CutIns().empty());
    EXPECT_FALSE(PetCutInUIControl::IsShow);
}

TEST_F(CutInTest, APetWithoutACutInOrWithAMissingOneNeverBlocksTheNext) {
    // Three ways to get nothing: a row with an empty cut-in name, a row naming a missing template,
    // and no row at all.
    for (const char* pet : {"NONE", "LOST", "NOBODY"}) {
        SCOPED_TRACE(pet);
        PetCutInUIControl::ShowPanel(pet);
        // The flag has to fall again even though nothing was shown; if it stayed set, the request
        // for "PLAIN" below would be dropped.
        EXPECT_TRUE(StepUntil([] { return !PetCutInUIControl::IsShow; }, 30));
        EXPECT_TRUE(CutIns().empty());
        EXPECT_NE(Play("PLAIN"), nullptr);
        // Lets "PLAIN" finish, so the next pet in the loop starts with nothing showing.
        ASSERT_TRUE(StepUntil([this] { return CutIns().empty(); }, 200));
    }
}

TEST_F(CutInTest, ACutInDestroyedByASceneChangeLetsTheNextOneShow) {
    // The new scene brings a canvas of its own, since the old one goes with its scene; the
    // fixture's canvas pointer is not used from here on.
    engine->RegisterScene("Elsewhere", [](const std::string&) {
        eng::GameObject::Create("Canvas")->AddComponent<Game::CanvasControl>();
        return true;
    });
    ASSERT_NE(Play("CAT"), nullptr);
    // The cut-in is destroyed in the middle of playing and never reaches its own end, so its
    // destruction has to clear the flag.
    ASSERT_TRUE(engine->LoadScene("Elsewhere"));
    Step();
    EXPECT_TRUE(CutIns().empty());
    EXPECT_FALSE(PetCutInUIControl::IsShow);
    EXPECT_NE(Play("CAT"), nullptr) << "the next pet skill shows its cut-in";
}

} // namespace
