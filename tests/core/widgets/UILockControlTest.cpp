/*
 * Checks when a feature's lock cover is shown and what pressing it explains. The fixture supplies
 * a fake account, a fake scene lookup and a small language table, and Make builds a lock with a
 * required level and stage. The parameterized suite changes the account, steps frames and compares
 * the cover and the reminder with the expected state. The press tests look for the explanation in
 * the info log or ask whether a message box is open.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WidgetTest.h"
#include "content/LocalizationText.h"
#include "core/widgets/UILockControl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/client/FakeWidgetServices.h"

namespace widget_test {

using Game::UILockControl;

// An account level and stage result set against a lock's requirements; an empty stage means the
// lock asks for none.
struct LockCase {
    const char* name;
    int required;
    const char* stage;
    int accountLevel;
    bool stageCleared;
    bool locked;
};

class UILockFixture : public WidgetTest {
protected:
    UILockFixture() {
        account->level = 0;
        auto scenes = std::make_shared<gc_test::FakeSceneLookup>();
        // Reads cleared at call time, so a test may name the passed stage after the lookup is
        // installed.
        scenes->passed = [this](const std::string& id) { return id == cleared; };
        scenes->names = {{"1-3", "Forest Gate"}};
        Game::ClientServices::Current().Set<Game::SceneLookup>(scenes);
        // The boxes read the language texts through the toolkit's text service, as content's install sets it. An
        // earlier suite in this process may have left other texts or another language current.
        Game::LocalizationText::Install(Game::ClientServices::Current());
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::CHS);
        Game::LocalizationText::InitStaticData(Game::Languages::CHS,
                                               "KEY@VALUE\nUI_MsgBox_Msg@Note\nUI_Teaching_LockLevel@Level {0}\n"
                                               "UI_Teaching_LockMsg@Clear {0}\n",
                                               true);
    }

    UILockControl* Make(int required, const std::string& stage) {
        auto* object = eng::ui::CreateUIObject("Feature", canvasObject);
        // Kept inactive until the cover, reminder and requirements are set, so the control first
        // becomes active with its references in place.
        object->SetActive(false);
        auto* lock = object->AddComponent<UILockControl>();
        auto* cover = eng::ui::CreateUIObject("Cover", object);
        cover->AddComponent<eng::ui::Image>();
        cover->AddComponent<eng::ui::Button>();
        lock->LockObject.Reset(cover);
        lock->Remind.Reset(eng::ui::AddControl<eng::ui::Image>("Remind", object));
        lock->Level = required;
        lock->UnlockStage = stage;
        object->SetActive(true);
        return lock;
    }

    // These are aliases into the shared fake account, so assigning to them changes what the lock
    // reads. The account is a base class member and therefore exists before they are bound.
    bool& ready = account->gameReady;
    std::optional<int>& level = account->level;
    std::string cleared;
};

class UILockControlTest : public UILockFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(UILockControlTest, ShowsTheCoverExactlyWhileTheFeatureIsClosedOnceTheGameIsReady) {
    const LockCase& c = GetParam();
    level = c.accountLevel;
    if (c.stageCleared) cleared = c.stage;
    UILockControl* lock = Make(c.required, c.stage);
    // The cover's state before readiness is compared with itself, not with a fixed value, so the
    // test does not depend on how the object was built.
    const bool before = lock->LockObject->activeSelf();
    Step(3);
    EXPECT_EQ(lock->LockObject->activeSelf(), before); // nothing is applied before the game is ready
    ready = true;
    Step(2);
    EXPECT_EQ(lock->LockObject->activeSelf(), c.locked);
    EXPECT_EQ(lock->Remind->enabled(), !c.locked);
}

// Both requirements must hold. Level 29 against 30 locks and 30 against 30 opens, so the limit is
// inclusive, and a cleared stage does not make up for level 9 against 10.
INSTANTIATE_TEST_SUITE_P(Locks, UILockControlTest,
                         ::testing::Values(LockCase{"NoRequirement", 0, "", 1, false, false},
                                           LockCase{"LevelShort", 30, "", 29, false, true},
                                           LockCase{"LevelReached", 30, "", 30, false, false},
                                           LockCase{"StageNotCleared", 10, "1-3", 40, false, true},
                                           LockCase{"StageCleared", 10, "1-3", 40, true, false},
                                           LockCase{"StageClearedButLevelShort", 10, "1-3", 9, true, true}),
                         [](const ::testing::TestParamInfo<LockCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

class UILockControlPressTest : public UILockFixture {};

TEST_F(UILockControlPressTest, PressingTheCoverExplainsTheLevelFirstThenTheStage) {
    ready = true;
    level = 29;
    // Both requirements fail here, since stage 1-3 is not cleared either, yet the level is
    // explained first. Its text carries the required 30, not the account's 29.
    UILockControl* lock = Make(30, "1-3");
    Step(2);
    ASSERT_TRUE(lock->LockObject->GetComponent<eng::ui::Button>()->Press());
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "Level 30"));

    level = 30;
    lock->OnLockClick();
    EXPECT_TRUE(log.Contains(eng::log::Level::Info, "Clear Forest Gate"));
}

TEST_F(UILockControlPressTest, AStageTheSceneTableLacksExplainsNothing) {
    ready = true;
    level = 50;
    // Level 50 meets the requirement of 1, so only the stage can be the reason, and the lookup has
    // no name for 9-9 to put into a message.
    UILockControl* lock = Make(1, "9-9");
    Step(2);
    EXPECT_FALSE(Game::MessageBoxControl::IsShow());
    lock->OnLockClick();
    Step();
    EXPECT_FALSE(Game::MessageBoxControl::IsShow());
}

} // namespace widget_test
