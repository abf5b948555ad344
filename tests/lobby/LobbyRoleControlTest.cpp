/*
 * Exercises the lobby's role control through a small hand-built panel: loading a figure and a
 * background, storing the chosen role per account, and showing a spoken line in a bubble that
 * closes itself. The fixture builds the objects, and the tests then drive the control by direct
 * calls or through the figure's button, advancing frames with Step and StepUntil. Loads and closes
 * take several frames, so results are polled for or checked after a bounded run of frames. The
 * stored role id, the signed-in account and the localization texts live outside the control, so a
 * role has to be chosen before the load that should use it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "engine/anim/Animator.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "lobby/LobbySceneTest.h"
#include "lobby/TalkBubbleAnimations.h"
#include "lobby/ui/LobbyRoleControl.h"
#include "presentation/SoundControl.h"
#include "support/SourceDir.h"

namespace lobby_role_test {

using Game::LobbyRoleControl;

// The home panel's lobby-role object as its template lays it out: placeholders for the background and the figure
// under their holders, and the hidden talk bubble. Account ACC1 is signed in. The demo role 1001's lobby lines:
// the first with a 14-second voice, the second (colour markup) with a 3-second one, the third without voice.
// Frames are a tenth of a second.
class LobbyRoleTest : public lobby_test::LobbySceneTest {
protected:
    LobbyRoleTest() {
        SignIn("ACC1");
        // Language and texts are shared beyond this fixture, so the current language is kept here
        // for the destructor to put back. English is needed because one test compares a line with
        // its literal English wording.
        language = Game::LocalizationText::CurrentLanguage();
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        const auto texts =
            eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData/Text/ENG.txt").string());
        EXPECT_TRUE(texts.has_value());
        Game::LocalizationText::InitStaticData(Game::Languages::ENG, texts ? *texts : "", true);
        // A fixed seed makes the draws from this generator repeat from run to run.
        Game::MathHelper::Generator().Seed(113);
        Game::SoundControl::Instance();
        // Waiting for the sound control here keeps its start-up frames out of the times the tests
        // measure.
        EXPECT_TRUE(Within([] { return Game::SoundControl::Existing() && Game::SoundControl::Existing()->Ready; }));
        eng::GameObject* root = eng::ui::CreateUIObject("LobbyRole", canvasObject);
        bgHolder = eng::ui::CreateUIObject("BackgroundHolder", root);
        oldBackground = eng::ui::CreateUIObject("LobbyBackgroundPrefab", bgHolder);
        figureHolder = eng::ui::CreateUIObject("RoleHolder", root);
        oldFigure = eng::ui::CreateUIObject("LobbyRolePrefab", figureHolder);
        bubble = eng::ui::CreateUIObject("Bubble", root);
        bubbleAnimator = eng::ui::CreateUIObject("DialogAnimator", bubble)->AddComponent<eng::Animator>();
        EXPECT_TRUE(lobby_test::UseTalkBubbleAnimation(*bubbleAnimator));
        name = eng::ui::CreateUIObject("DialogRoleName", bubble)->AddComponent<eng::ui::Text>();
        line = eng::ui::CreateUIObject("Dialog", bubble)->AddComponent<eng::ui::Text>();
        bubble->SetActive(false);
        oldFigureRef.Reset(oldFigure);
        oldBackgroundRef.Reset(oldBackground);
        // Added last, when the whole hierarchy stands. The tests do not assign the control's
        // LobbyRolePrefab or LobbyBackgroundPrefab, yet expect them to be the placeholders created
        // under those names, so renaming a placeholder above breaks that link.
        role = root->AddComponent<LobbyRoleControl>();
    }
    ~LobbyRoleTest() override {
        // Swaps the full English table for one with just a header row, so that these texts do not
        // carry over into later tests.
        Game::LocalizationText::InitStaticData(Game::Languages::ENG, "KEY@VALUE\n", true);
        Game::LocalizationText::SetCurrentLanguage(language);
    }
    // Puts a fresh account object in place of the current one with nothing but its id filled in.
    // Calling it again in mid-test acts as a change of account.
    void SignIn(const std::string& id) {
        auto account = std::make_shared<Game::AccountData>();
        account->Info = std::make_shared<Game::AccountInfo>();
        account->Info->_id = id;
        client->AccountManager->AccountData = account;
    }
    static std::string Lobby1001(int n) { return Game::LocalizationText::Get("UI_Lobby_1001_" + std::to_string(n)); }
    // Loads the stored role's figure and waits until it is in place.
    bool LoadRole() {
        const eng::Ref<eng::GameObject> before = role->LobbyRolePrefab;
        role->LoadLobbyRole();
        // Asks for a figure that is both present and different from the one before, so neither an
        // emptied reference nor the old figure counts as loaded. A role without a template gives
        // false after 50 frames.
        return StepUntil([this, before] { return role->LobbyRolePrefab && role->LobbyRolePrefab != before; }, 50);
    }
    bool OutFired() const {
        // The trigger is set until the animator consumes it, and from then on the state is no
        // longer Show, so both are checked. A bubble that has not yet entered Show also reads as
        // fired, so ask only once a line is up.
        return bubbleAnimator->IsTriggerSet("Out") || !bubbleAnimator->GetCurrentAnimatorStateInfo(0).IsName("Show");
    }
    // Frames of 0.1 s until the out animation starts, at most `limit` seconds.
    float SecondsUntilOut(float limit = 20.0f) {
        int frames = 0;
        // Counting whole frames avoids adding up rounding errors: 140 frames give 14.0. If the
        // animation never starts, the result is the limit, 20.0 by default, which misses both
        // expected stays of 10 and 14.
        while (!OutFired() && frames < limit * 10) {
            Step(1, 0.1f);
            ++frames;
        }
        return static_cast<float>(frames) / 10.0f;
    }
    // Touches the figure through its button and waits until the line is up.
    bool Touch() {
        eng::ui::Button* button =
            role->LobbyRolePrefab ? role->LobbyRolePrefab->GetComponent<eng::ui::Button>() : nullptr;
        // Cleared first, so that a line still up from an earlier touch does not count.
        line->text.clear();
        if (!button || !button->Press()) return false;
        return StepUntil([this] { return bubble->activeSelf() && !line->text.empty(); }, 10);
    }

    Game::Languages language = Game::Languages::ENG;
    LobbyRoleControl* role = nullptr;
    eng::GameObject* bgHolder = nullptr;
    eng::GameObject* oldBackground = nullptr;
    eng::GameObject* figureHolder = nullptr;
    eng::GameObject* oldFigure = nullptr;
    eng::GameObject* bubble = nullptr;
    // These references turn empty when their object is destroyed, while the raw pointers above
    // keep the old address. Use oldFigure and oldBackground only where the placeholder is known to
    // have survived.
    eng::Ref<eng::GameObject> oldFigureRef;
    eng::Ref<eng::GameObject> oldBackgroundRef;
    eng::Animator* bubbleAnimator = nullptr;
    eng::ui::Text* name = nullptr;
    eng::ui::Text* line = nullptr;
};

TEST_F(LobbyRoleTest, EachAccountKeepsItsOwnLobbyRoleAndANewOneStartsWithTheTuningDefault) {
    EXPECT_EQ(LobbyRoleControl::LobbyRoleID(), "1001") << "\"ShowLobbyRoleID\" of the demo tables";
    LobbyRoleControl::SetLobbyRoleID("1003");
    // The key is the account id followed by the name, and the space at its end belongs to it.
    EXPECT_EQ(eng::StoredSettings::Instance().GetString("ACC1LobbyRoleID "), "1003");
    SignIn("ACC2");
    EXPECT_EQ(LobbyRoleControl::LobbyRoleID(), "1001");
    LobbyRoleControl::SetLobbyRoleID("1002");
    // Going back to each account after the other has stored its choice shows that neither
    // overwrote the other and that the id is read anew after a change of account.
    SignIn("ACC1");
    EXPECT_EQ(LobbyRoleControl::LobbyRoleID(), "1003");
    SignIn("ACC2");
    EXPECT_EQ(LobbyRoleControl::LobbyRoleID(), "1002");
}

TEST_F(LobbyRoleTest, TheFigureAndBackgroundReplaceTheCurrentOnesUnderTheSameParents) {
    LobbyRoleControl::SetLobbyRoleID("1002");
    role->LoadLobbyRole();
    role->LoadLobbyBG();
    ASSERT_TRUE(StepUntil([this] { return !oldFigureRef && !oldBackgroundRef; }, 50));
    ASSERT_TRUE(role->LobbyRolePrefab && role->LobbyBackgroundPrefab);
    // Finding the text at position 0 makes this a prefix test, so an instance name with something
    // appended still passes.
    EXPECT_EQ(role->LobbyRolePrefab->name().rfind("LobbyRole_1002", 0), 0u) << role->LobbyRolePrefab->name();
    EXPECT_EQ(role->LobbyRolePrefab->parent(), figureHolder);
    EXPECT_EQ(role->LobbyBackgroundPrefab->name().rfind("LobbyRoleBG_1002", 0), 0u);
    EXPECT_EQ(role->LobbyBackgroundPrefab->parent(), bgHolder);
    EXPECT_EQ(name->text, Game::LocalizationText::Get("UI_Char_Name_1002"));
    ASSERT_NE(role->LobbyRolePrefab->GetComponent<eng::Animator>(), nullptr);

    // A second load replaces the loaded ones in turn.
    const eng::Ref<eng::GameObject> first = role->LobbyRolePrefab;
    LobbyRoleControl::SetLobbyRoleID("1003");
    ASSERT_TRUE(LoadRole());
    // LoadRole returns as soon as the new figure is in place; one more frame lets the removal of
    // the old one finish before the reference and the child count are checked.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(role->LobbyRolePrefab->parent(), figureHolder);
    EXPECT_EQ(figureHolder->ChildCount(), 1u);
}

TEST_F(LobbyRoleTest, WithoutATemplateOrACharacterRowTheCurrentOnesStay) {
    struct Case {
        const char* roleId;
        const char* why;
    };
    // M001 has a character row without lobby templates (and no dating row); 9999 has no row at all.
    for (const Case& c : {Case{"M001", "no template"}, Case{"9999", "no character row"}}) {
        SCOPED_TRACE(c.why);
        LobbyRoleControl::SetLobbyRoleID(c.roleId);
        role->LoadLobbyRole();
        role->LoadLobbyBG();
        // Nothing is expected to change, so there is no condition to wait for; two seconds of
        // frames give a wrong replacement time to appear.
        Step(20, 0.1f);
        EXPECT_EQ(role->LobbyRolePrefab.Get(), oldFigure);
        EXPECT_EQ(role->LobbyBackgroundPrefab.Get(), oldBackground);
        EXPECT_EQ(oldFigure->parent(), figureHolder);
        // Called directly because the placeholder figure has no button, so Touch() would fail
        // before reaching the control.
        role->LobbyRole_OnTouch();
        Step(5, 0.1f);
        EXPECT_FALSE(bubble->activeSelf()) << "a role without a dating row does not speak";
    }
    // The last role tried was 9999, yet the name is still that of M001: a role without a row
    // leaves the name as it was.
    EXPECT_EQ(name->text, Game::LocalizationText::Get("UI_Char_Name_M001")) << "the name of a role with a row";
}

TEST_F(LobbyRoleTest, ALineStaysForTheLongerOfTenSecondsAndItsVoiceWithItsMarkupWhole) {
    ASSERT_TRUE(LoadRole());
    // The stay is the larger of 10 and the voice's length: 14 seconds stays 14, 3 seconds becomes
    // 10, and no voice gives 10.
    const std::map<std::string, float> stays = {{Lobby1001(1), 14.0f}, {Lobby1001(2), 10.0f}, {Lobby1001(3), 10.0f}};
    ASSERT_EQ(Lobby1001(2), "<color=#FFCC00>Fire</color> answers to me alone.");
    std::set<std::string> seen;
    // The test cannot choose which line a touch brings up, so it goes on until all three have been
    // seen, with 40 touches as the cap.
    for (int touch = 0; touch < 40 && seen.size() < stays.size(); ++touch) {
        ASSERT_TRUE(Touch());
        // The whole line is there in the frame the bubble appears.
        const auto expected = stays.find(line->text);
        ASSERT_NE(expected, stays.end()) << line->text;
        SCOPED_TRACE(line->text);
        EXPECT_EQ(name->text, Game::LocalizationText::Get("UI_Char_Name_1001"));
        // The tolerance is wider than one frame of 0.1 seconds, so a close that falls one frame
        // early or late still passes.
        EXPECT_NEAR(SecondsUntilOut(), expected->second, 0.15f);
        seen.insert(line->text);
        // The bubble has to be gone before the next touch, or that touch would interrupt a closing
        // line instead of starting afresh.
        ASSERT_TRUE(StepUntil([this] { return !bubble->activeSelf(); }, 60));
    }
    EXPECT_EQ(seen.size(), stays.size());
}

TEST_F(LobbyRoleTest, ASecondTouchCutsTheFirstLineOffAndClicksTheFigureAgain) {
    ASSERT_TRUE(LoadRole());
    eng::Animator* figure = role->LobbyRolePrefab->GetComponent<eng::Animator>();
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(figure->IsTriggerSet("Click") || figure->GetCurrentAnimatorStateInfo(0).IsName("Click"));
    // Five seconds is long enough for the click animation to end and short of the shortest stay of
    // 10, so the second touch meets a line still up and a figure at rest.
    Step(50, 0.1f);
    ASSERT_FALSE(OutFired());
    ASSERT_FALSE(figure->IsTriggerSet("Click") || figure->GetCurrentAnimatorStateInfo(0).IsName("Click"));
    ASSERT_TRUE(Touch());
    EXPECT_TRUE(figure->IsTriggerSet("Click") || figure->GetCurrentAnimatorStateInfo(0).IsName("Click"));
    // The first line would have closed at most 9 seconds from here; the second stays its own 10 or 14.
    const float expected = line->text == Lobby1001(1) ? 14.0f : 10.0f;
    EXPECT_NEAR(SecondsUntilOut(), expected, 0.15f);
}

TEST_F(LobbyRoleTest, TheCloseEndsAtTheHiddenStateOrAfterFiveSeconds) {
    struct Case {
        const char* name;
        bool stuck;
        float hiddenBy;
    };
    // The stuck case has to come last, because the controller it installs stays on the animator.
    for (const Case& c : {Case{"reaches Hide", false, 1.0f}, Case{"never reaches Hide", true, 5.2f}}) {
        SCOPED_TRACE(c.name);
        if (c.stuck) {
            ASSERT_TRUE(bubbleAnimator->SetControllerJson(lobby_test::kStuckOut));
        }
        role->ShowDialog(Lobby1001(3));
        ASSERT_TRUE(bubble->activeSelf());
        role->HideDialog();
        int frames = 0;
        while (bubble->activeSelf() && frames < 100) {
            Step(1, 0.1f);
            ++frames;
        }
        EXPECT_FALSE(bubble->activeSelf());
        // The stuck case may run to 5.2 seconds, two frames past the five-second wait; its lower
        // bound of 4.9 shows that the wait was not cut short.
        EXPECT_LE(frames / 10.0f, c.hiddenBy);
        if (c.stuck) {
            EXPECT_GE(frames / 10.0f, 4.9f) << "the stuck animation is waited for up to five seconds";
        }
    }
}

TEST_F(LobbyRoleTest, ATouchDuringABackgroundLoadStopsItAndTheOldBackgroundStays) {
    ASSERT_TRUE(LoadRole());
    role->LoadLobbyBG();
    // No frame runs between starting the background load and the press, so the touch meets the
    // load while it is still pending.
    ASSERT_TRUE(Touch());
    Step(30, 0.1f);
    EXPECT_EQ(role->LobbyBackgroundPrefab.Get(), oldBackground);
    ASSERT_TRUE(oldBackgroundRef);
    EXPECT_EQ(bgHolder->ChildCount(), 1u);
    EXPECT_TRUE(bubble->activeSelf()) << "the talk goes on";

    // Loading the role again stops the talk and hides the bubble at once.
    role->LoadLobbyRole();
    EXPECT_FALSE(bubble->activeSelf());
    // Twenty seconds outlasts the longest stay of 14, so a close left over from the stopped talk
    // would have fired by now. The check below also relies on the hidden bubble's animator still
    // reporting Show.
    Step(200, 0.1f);
    EXPECT_FALSE(OutFired()) << "no close of the stopped talk";
}

} // namespace lobby_role_test
