// The two create-room panels in the whole client: the boss panel's activity and difficulty choice, the stage panel's
// scene and auto-match choice, and the one answer each opening gives its caller.
#include "RoomTest.h"

#include <optional>
#include <utility>

#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/ActivityUIControl.h"
#include "challenges/ui/CreateRoomPanels.h"
#include "progression/data/SceneStaticData.h"

namespace room_test {
namespace create_panels {
namespace {

using Game::ActivityStaticData;
using Game::CreateCoGamePanel;
using Game::CreateNetScenePanel;
using Game::SceneStaticData;

// The answers one opening gave.
struct Answers {
    int count = 0;
    // "-" means not answered yet and "" means answered without a scene, so a check for "" also
    // proves that the callback ran.
    std::string scene = "-";
    bool flag = false;

    // The callback keeps a plain pointer to this object. The Answers must stay where it is and
    // outlive every opening that can still answer, which is why the tests finish or hide each
    // panel while its Answers is in scope.
    Game::CreateRoomCallback Callback() {
        return [this](std::shared_ptr<SceneStaticData> answered, bool answeredFlag) {
            ++count;
            scene = answered ? answered->ID : "";
            flag = answeredFlag;
        };
    }
};

class CreateRoomPanelsTest : public RoomTest {
protected:
    // ShowPanel hands nothing back, so the panel is looked up again after each stepped frame until
    // it is active in the hierarchy. When the 10 s run out, the caller gets what the last lookup
    // found, so null means that no panel was there.
    template <class T>
    T* Open(std::shared_ptr<ActivityStaticData> activity, std::shared_ptr<SceneStaticData> scene, Answers& answers) {
        T::ShowPanel(std::move(activity), std::move(scene), answers.Callback());
        T* panel = nullptr;
        StepUntilReal(
            [&] {
                panel = PanelOf<T>();
                return panel && panel->gameObject().activeInHierarchy();
            },
            10);
        return panel;
    }
    // Presses create and waits for the entry checks' answer.
    bool Create(eng::ui::Button& confirm, const Answers& answers) {
        // The count is taken before the press, so an answer given during the press itself is seen
        // too. A press that fails returns false at once, without the wait.
        const int before = answers.count;
        return Screen().Press(confirm) && StepUntilReal([&] { return answers.count > before; }, 10);
    }
    // The activity cell toggle showing the activity.
    template <class T> static eng::ui::Toggle* ToggleOf(T& panel, const std::shared_ptr<ActivityStaticData>& row) {
        // The search covers the whole scene, so cells that belong to other panels are dropped by
        // the parent check. The row is compared by pointer: pass the shared static row, not a copy
        // of it.
        for (auto* entry : eng::Engine::Current().FindObjectsOfType<Game::ActivityUIControl>())
            if (entry->gameObject().IsChildOf(&panel.gameObject()) && entry->GetActivityStaticData() == row)
                return entry->gameObject().template GetComponent<eng::ui::Toggle>();
        return nullptr;
    }
};

TEST_F(CreateRoomPanelsTest, TheBossPanelDefaultsToItsActivityAndCreatesTheFirstSceneOfTheChosenDifficulty) {
    ASSERT_TRUE(InLobby());
    const auto boss = ActivityStaticData::GetStaticData(CreateCoGamePanel::InitActivityID);
    ASSERT_NE(boss, nullptr);
    // Opened with no activity, then with the list's all entry (an empty id): the default activity both times.
    for (const auto& given : {std::shared_ptr<ActivityStaticData>(), std::make_shared<ActivityStaticData>()}) {
        // Each opening gets its own Answers, so the count below belongs to this opening alone.
        Answers answers;
        CreateCoGamePanel* panel = Open<CreateCoGamePanel>(given, nullptr, answers);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->NowActivity, boss);
        // Hiding without a creation still answers the caller: once, with a null scene, which
        // Answers records as "".
        panel->Hide();
        EXPECT_EQ(answers.count, 1);
        EXPECT_EQ(answers.scene, "");
    }

    // One difficulty choice and the answer expected for it; an empty scene stands for a null one.
    struct Case {
        const char* toggle;
        std::optional<std::string> normalClass; // the normal scene's ClassID for the case, when changed
        const char* scene;
        bool flag;
    };
    // Of these rows only easy expects a true flag. The last row still expects an answer, with a
    // null scene: a difficulty without scenes does not hold the creation back.
    const Case cases[] = {{"easy", {}, "4011", true},
                          {"normal", {}, "4012", false},
                          {"hard", {}, "4013", false},
                          // Scenes of ClassID "1" and "3" only: normal finds none.
                          {"normal", "3", "", false}};
    const auto normalScene = SceneStaticData::GetStaticData("4012");
    ASSERT_NE(normalScene, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        // The scene row is shared static data, so its ClassID is remembered here and put back once
        // the creation is over. Without that the changed value would reach later cases and tests.
        const std::string kept = normalScene->ClassID;
        if (c.normalClass) normalScene->ClassID = *c.normalClass;
        Answers answers;
        CreateCoGamePanel* panel = Open<CreateCoGamePanel>(boss, nullptr, answers);
        ASSERT_NE(panel, nullptr);
        // All three toggles are first cleared without an event. The SetIsOn(true) below is then a
        // real change from off to on, even for the toggle the panel opened with, and the clearing
        // itself cannot touch the chosen level.
        for (auto* toggle : {&panel->LevelToggle_Easy, &panel->LevelToggle_Normal, &panel->LevelToggle_Hard})
            (*toggle)->SetIsOnWithoutNotify(false);
        auto& chosen = std::string(c.toggle) == "easy"     ? panel->LevelToggle_Easy
                       : std::string(c.toggle) == "normal" ? panel->LevelToggle_Normal
                                                           : panel->LevelToggle_Hard;
        chosen->SetIsOn(true);
        const bool created = Create(*panel->ConfirmButton, answers);
        // This comes before the assertion because a failing ASSERT returns from the test at once
        // and would leave the changed ClassID behind.
        normalScene->ClassID = kept;
        ASSERT_TRUE(created);
        EXPECT_EQ(answers.scene, c.scene);
        EXPECT_EQ(answers.flag, c.flag);
        // A creation closes the panel by itself. That close must stay silent, unlike the plain
        // Hide in the first loop, which does answer.
        EXPECT_FALSE(panel->gameObject().activeSelf());
        EXPECT_EQ(answers.count, 1) << "the hide after a creation answers nothing more";
    }
}

TEST_F(CreateRoomPanelsTest, AnOffToggleKeepsItsDifficultyAndTheSelectedActivityStaysSelected) {
    ASSERT_TRUE(InLobby());
    Answers answers;
    CreateCoGamePanel* panel = Open<CreateCoGamePanel>(nullptr, nullptr, answers);
    ASSERT_NE(panel, nullptr);
    panel->LevelToggle_Hard->SetIsOn(true);
    ASSERT_EQ(panel->level, "3");
    // A chosen difficulty that cannot be chosen any more keeps the last one.
    panel->LevelToggle_Hard->interactable = false;
    // The level is read only after both changes. If the off cleared it, the on that follows comes
    // from a toggle that is no longer interactable and could not be relied on to bring "3" back.
    panel->LevelToggle_Hard->SetIsOn(false);
    panel->LevelToggle_Hard->SetIsOn(true);
    EXPECT_EQ(panel->level, "3");

    const auto selected = panel->NowActivity;
    eng::ui::Toggle* toggle = ToggleOf(*panel, selected);
    ASSERT_NE(toggle, nullptr);
    // Switching off the selected activity's own cell must not leave the panel without a selection;
    // the two frames give the panel time to switch the cell on again.
    toggle->SetIsOn(false);
    Step(2);
    EXPECT_EQ(panel->NowActivity, selected);
    // The cell is looked up again because the old pointer may be stale if the list rebuilt its
    // cells in those frames.
    toggle = ToggleOf(*panel, selected);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    // Hiding answers the caller, so it is done here, while the local Answers still exists.
    panel->Hide();
}

TEST_F(CreateRoomPanelsTest, TheStagePanelAnswersItsSceneWithTheAutoMatchSwitchOrNothingWhenClosed) {
    ASSERT_TRUE(InLobby());
    const auto coop = ActivityStaticData::GetStaticData("ACT_COOP_1");
    const auto boss = ActivityStaticData::GetStaticData(CreateCoGamePanel::InitActivityID);
    const auto scene = SceneStaticData::GetStaticData("305");
    ASSERT_TRUE(coop && boss && scene);

    Answers closed;
    CreateNetScenePanel* panel = Open<CreateNetScenePanel>(coop, scene, closed);
    ASSERT_NE(panel, nullptr);
    // A scene passed in by the caller is taken as the choice.
    EXPECT_EQ(panel->NowScene, scene);
    // Cancel counts as the one answer of this opening, with no scene and a false flag, just like
    // closing without a creation.
    ASSERT_TRUE(Screen().Press(*panel->CancelButton));
    EXPECT_EQ(closed.count, 1);
    EXPECT_EQ(closed.scene, "");
    EXPECT_FALSE(closed.flag);

    // Another activity without a scene: its first scene, not the one kept from the last opening.
    Answers created;
    // The first Answers stays in scope on purpose: the last check of the test reads it again to
    // see that the second opening did not call the first caller's callback.
    panel = Open<CreateNetScenePanel>(boss, nullptr, created);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->NowScene, nullptr);
    EXPECT_EQ(panel->NowScene->Activity, boss->ID);
    EXPECT_EQ(panel->AllScenes.size(), 3u);
    // On this panel the flag follows the auto-match switch, while on the boss panel it comes with
    // the difficulty.
    panel->AutoMatchToggle->SetIsOn(true);
    ASSERT_TRUE(Create(*panel->ConfirmButton, created));
    EXPECT_EQ(created.scene, panel->NowScene->ID);
    EXPECT_TRUE(created.flag);
    EXPECT_EQ(created.count, 1);
    EXPECT_EQ(closed.count, 1) << "a finished opening is not answered again";
}

} // namespace
} // namespace create_panels
} // namespace room_test
