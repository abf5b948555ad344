/*
 * Tests the skill page against a small lobby built from real components: camera, floor, character
 * viewer and an account with three roles. The fixture fills the account first, then makes the
 * lobby, then loads the page and shows role 1001, so a test body starts with the model loaded.
 * Tests call the page's handlers directly, let frames pass with Step, and read the outcome from
 * the page, the viewer, the camera mode and the floor. Level-up replies are fed in by hand through
 * OnLevelUpReply, and their effect is read from the separate role screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "core/model/GameControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/LobbyFloorControl.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemsInstall.h"
#include "lobby/ui/LobbyControl.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "presentation/LobbyCameraControl.h"
#include "presentation/LobbyCharacterControl.h"
#include "roles/ui/RoleUIControl.h"
#include "roles/ui/skills/SkillEquipSetUIControl.h"
#include "roles/ui/skills/SkillInfoUIControl.h"
#include "support/client/DemoTables.h"
#include "support/client/ScreenTest.h"

namespace {

using Game::SkillEquipSetUIControl;
using Mode = Game::LobbyCameraControl::ECameraMode;

// Level 1 counts as learned, and the level-up test later expects this same 1 to be unchanged after
// a refused attempt.
std::shared_ptr<Game::SkillData> Learned(const std::string& genre) {
    auto skill = std::make_shared<Game::SkillData>();
    skill->Genre = genre;
    skill->Level = 1;
    return skill;
}

// Three owned roles: 1001 (SK1001_A, SK1001_B), 1002 (SK1002_A) and 1003 without skills; the lobby's
// viewer, camera and floor; the skill page from its template on role 1001.
class SkillPageTest : public gc_test::ScreenTest {
protected:
    SkillPageTest() {
        gc_test::LoadDemoTables();
        Game::InstallItems(Game::ClientServices::Current());
        auto* control = Game::GameControl::Instance();
        control->AccountManager = std::make_unique<Game::AccountManager>();
        control->AccountManager->AccountData = std::make_shared<Game::AccountData>();
        auto& data = *control->AccountManager->AccountData;
        for (const char* id : {"1001", "1002", "1003"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->StaticID = id;
            // The map key and StaticID have to agree. The role's level stays at its default, which
            // the level-up test expects to be 1.
            data.RoleMap[id] = role;
        }
        // Role 1003 gets no entry at all rather than an empty list, so the page also has to cope
        // with a role missing from SkillMap.
        data.Skills->SkillMap["1001"] = {Learned("SK1001_A"), Learned("SK1001_B")};
        data.Skills->SkillMap["1002"] = {Learned("SK1002_A")};

        // The lobby singleton needs a main camera and a main screen (whose own entry stays off).
        auto* lobbyObject = eng::GameObject::Create("Main Camera");
        lobbyObject->SetTag("MainCamera");
        lobbyObject->AddComponent<eng::Camera>();
        auto* home = eng::GameObject::Create("LobbyMain");
        // The object is inactive while the component is added and disabled, so activating it
        // afterwards finds the component already off.
        home->SetActive(false);
        home->AddComponent<Game::LobbyMainUIControl>()->SetEnabled(false);
        home->SetActive(true);
        auto* lobby = Game::LobbyControl::Instance();
        viewer = lobby->LobbyCharacterControl();
        camera = lobby->LobbyCameraControl();
        auto* floorObject = eng::ui::CreateUIObject("Floor", lobbyObject);
        floor = floorObject->AddComponent<Game::LobbyFloorControl>();
        floor->Floor_Grid.Reset(eng::ui::CreateUIObject("Grid", floorObject));
        floor->Floor_Transparent.Reset(eng::ui::CreateUIObject("Transparent", floorObject));
        viewer->LobbyFloor.Reset(floor);
        viewer->Init();

        // If the template does not load, page stays null; the first test asserts on that before it
        // touches the page.
        const auto source = Game::UiAssetLoader::LoadTemplate(SkillEquipSetUIControl::Name);
        if (source)
            page =
                Game::UiAssetLoader::InstantiateObject(*source, canvasObject)->GetComponent<SkillEquipSetUIControl>();
        Step(1);
        // The forced Show fills the rows from the account set up above. The wait that follows
        // gives up after 300 steps without failing by itself, so a model that never arrives is
        // reported by the ModelShown expectations.
        if (page) page->Show("1001", true);
        // The viewer loads the role's model over a few frames; the tests start once it is shown.
        StepUntil([this] { return viewer->TargetCharacter.Get() != nullptr; }, 300);
    }
    // Looks at the parent node and not at TargetCharacter, because a loaded model can be hidden by
    // switching its parent off.
    bool ModelShown() const { return viewer->CharacterParent && viewer->CharacterParent->activeSelf(); }
    // An empty string stands for no skill in view, so a test can compare the ended view in the
    // same way as a running one.
    std::string Viewed() const { return page->ViewSkill() ? page->ViewSkill()->Genre : std::string(); }
    // These four pointers are borrowed from the lobby and the scene objects; the fixture never
    // deletes them.
    Game::LobbyCharacterControl* viewer = nullptr;
    Game::LobbyCameraControl* camera = nullptr;
    Game::LobbyFloorControl* floor = nullptr;
    SkillEquipSetUIControl* page = nullptr;
};

TEST_F(SkillPageTest, RowsShowTheRolesSkillsInOrder) {
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SkillSetupInfoUIs.size(), 3u);
    EXPECT_EQ(page->SkillSetupInfoUIs[0]->SkillData()->Genre, "SK1001_A");
    EXPECT_EQ(page->SkillSetupInfoUIs[1]->SkillData()->Genre, "SK1001_B");
    // There are three rows but role 1001 has two skills, so the last row stays in place and holds
    // a null skill.
    EXPECT_EQ(page->SkillSetupInfoUIs[2]->SkillData(), nullptr);
    EXPECT_EQ(camera->CameraMode, Mode::Equip);
    EXPECT_TRUE(ModelShown());
}

// Positions in the order 1002, 1001, 1003 run 1, 0, 2 on the two steps left, then 0, 1 on the two
// steps right, so both ends are crossed once.
TEST_F(SkillPageTest, TheViewFramesTheModelAndSteppingRestartsItOnTheNextRolesFirstSkill) {
    page->OnSkillView(page->SkillSetupInfoUIs[1].Get());
    Step(1);
    EXPECT_EQ(Viewed(), "SK1001_B");
    EXPECT_EQ(camera->CameraMode, Mode::Skill);
    EXPECT_TRUE(floor->Floor_Grid->activeSelf());
    EXPECT_FALSE(viewer->IsStand);
    // The arrow is hidden while the view runs and returns when it ends. The test steps through
    // OnChangeRole itself, so the hidden arrow does not matter.
    EXPECT_FALSE(page->RightArrow->gameObject().activeSelf());
    EXPECT_TRUE(page->SkillViewShowList[0]->activeSelf());
    // The arrows step in the client's role order, higher element first: 1002 (12), 1001 (11), 1003 (9).
    page->OnChangeRole(false);
    Step(1);
    EXPECT_EQ(page->CharacterGenre, "1002");
    // The view was on the second row of role 1001, yet the new role starts at its first skill: the
    // row position is not carried over.
    EXPECT_EQ(Viewed(), "SK1002_A");
    EXPECT_EQ(page->SkillViewSkillName->text, "UI_Skill_Name_SK1002_A");
    // A role without skills has nothing to play: the view ends. Stepping left wraps around at the start.
    page->OnChangeRole(false);
    Step(1);
    EXPECT_EQ(page->CharacterGenre, "1003");
    EXPECT_FALSE(page->IsShowSkillView);
    EXPECT_EQ(Viewed(), "");
    EXPECT_EQ(camera->CameraMode, Mode::Equip);
    EXPECT_FALSE(floor->Floor_Grid->activeSelf());
    EXPECT_TRUE(viewer->IsStand);
    EXPECT_TRUE(page->RightArrow->gameObject().activeSelf());
    // Stepping right wraps around at the end.
    page->OnChangeRole(true);
    // No Step lies between the call and this check, so the role has to change inside OnChangeRole
    // and not on a later frame.
    EXPECT_EQ(page->CharacterGenre, "1002");
    page->OnChangeRole(true);
    EXPECT_EQ(page->CharacterGenre, "1001");
}

// The button takes no argument: the panel must get its skill from the view that is ending, here
// SK1001_A from row 0. The model is hidden while the panel is open and comes back on close.
TEST_F(SkillPageTest, TheInformationButtonEndsTheViewAndClosingThePanelShowsTheModel) {
    page->OnSkillView(page->SkillSetupInfoUIs[0].Get());
    Step(1);
    page->OnClickSkillViewInfo();
    Step(1);
    EXPECT_FALSE(page->IsShowSkillView);
    ASSERT_TRUE(page->SkillInfoUIControl);
    EXPECT_TRUE(page->SkillInfoUIControl->gameObject().activeSelf());
    EXPECT_EQ(page->SkillInfoUIControl->SkillData()->Genre, "SK1001_A");
    EXPECT_FALSE(ModelShown());
    page->SkillInfoUIControl->OnClose();
    Step(1);
    EXPECT_TRUE(ModelShown());
}

// Lock empties the row's skill and so serves as a marker. A refill would put SK1001_A back, so a
// null skill after the unforced Show proves that nothing was rebuilt, and the forced Show then
// proves the opposite.
TEST_F(SkillPageTest, ShowingTheSameRoleUnforcedKeepsThePage) {
    page->SkillSetupInfoUIs[0]->Lock("locked");
    page->Show("1001", false);
    EXPECT_EQ(page->SkillSetupInfoUIs[0]->SkillData(), nullptr);
    page->Show("1001", true);
    EXPECT_EQ(page->SkillSetupInfoUIs[0]->SkillData()->Genre, "SK1001_A");
}

TEST_F(SkillPageTest, ALevelUpThatCannotBePaidNamesTheReasonAndSendsNothing) {
    // Role 1001 is at level 1; SK1001_A's next level needs role level 5.
    page->OnShowInfo(page->SkillSetupInfoUIs[0].Get());
    Step(1);
    ASSERT_TRUE(page->SkillInfoUIControl);
    EXPECT_TRUE(page->SkillInfoUIControl->LimitLvObj->activeSelf());
    page->SkillInfoUIControl->OnLevelUp();
    // The message may take some frames to appear, so the wait polls for up to 30 steps. Comparing
    // the whole list afterwards fails on a missing message as well as on a second one.
    StepUntil([] { return !eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>().empty(); }, 30);
    std::vector<std::string> toasts;
    for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
        toasts.push_back(toast->Message->text);
    EXPECT_EQ(toasts, std::vector<std::string>{"UI_Skill_ErrMsg_RoleLevelError"});
    EXPECT_EQ(page->NowRoleData()->Level, 1);
    // Reads the level from the account's own skill data, so a change made behind the page's back
    // would show up too.
    EXPECT_EQ(Game::GameControl::HeldAccountManager()->AccountData->Skills->GetSkillData("1001", "SK1001_A")->Level, 1);
}

// An empty first argument to OnLevelUpReply means success; otherwise it is the text key of the
// reason.
TEST_F(SkillPageTest, ASuccessfulLevelUpRefreshesTheShownRoleScreenAndAFailureLeavesIt) {
    // Without the role screen on show, the answer fetches none.
    page->OnLevelUpReply("", 100, 120, "SK1001_A");
    Step(5);
    EXPECT_EQ(eng::Engine::Current().FindObjectOfType<Game::RoleUIControl>(true), nullptr);

    Game::RoleUIControl* screen = nullptr;
    // The screen arrives through a callback that may run on a later frame, hence the wait on the
    // captured pointer.
    Game::RoleUIControl::ShowPanel([&](Game::RoleUIControl* opened) { screen = opened; });
    StepUntil([&] { return screen != nullptr; }, 60);
    ASSERT_NE(screen, nullptr);
    // The role screen is given the page's own role, so the replies below concern the role it
    // shows.
    screen->SetRole(page->NowRoleData(), Game::RoleUIControl::eSelectMode::Role);
    Step(10);
    ASSERT_TRUE(screen->RoleName && screen->Remind_Skill);
    // The correct name and dot are kept as the reference for the refresh at the end.
    const std::string name = screen->RoleName->text;
    const bool dot = screen->Remind_Skill->activeSelf();

    // A refusal shows its reason and leaves the screen as it was.
    screen->RoleName->text = "stale";
    // Both values are now deliberately wrong. If the dot was off it is now on: it must still be on
    // after the refusal and off again after the success, so a refresh cannot be missed whichever
    // state it began in.
    screen->Remind_Skill->SetActive(!dot);
    page->OnLevelUpReply("UI_Skill_ErrMsg_MaterialError", 100, 120, "SK1001_A");
    Step(5);
    EXPECT_EQ(screen->RoleName->text, "stale");
    EXPECT_EQ(screen->Remind_Skill->activeSelf(), !dot);

    // A success refreshes its role line and its skill dot.
    page->OnLevelUpReply("", 100, 120, "SK1001_A");
    Step(5);
    EXPECT_EQ(screen->RoleName->text, name);
    EXPECT_EQ(screen->Remind_Skill->activeSelf(), dot);
}

} // namespace
