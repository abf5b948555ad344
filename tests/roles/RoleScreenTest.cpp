/*
 * Opens the role screen in a running lobby scene over an account built in memory, calls its
 * handlers as taps would, and reads back the mode, the pages, the camera and the texts. Pages,
 * models and panels arrive steps after they are asked for, so a test acts, steps until the loads
 * are in, and only then checks. The mode table runs through one parameterised test that replays
 * its actions and compares the state of four pages. A second fixture extends the static tables and
 * fills the account with worn pieces to check the set names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "engine/base/FileUtil.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "items/data/ItemData.h"
#include "lobby/LobbySceneTest.h"
#include "progression/StageControl.h"
#include "roles/data/Screens.h"
#include "roles/ui/PlayerInfoPanel.h"
#include "roles/ui/RoleUIControl.h"
#include "runes/ui/RuneUIPanel.h"
#include "stage/LoadLevelInfo.h"
#include "support/SourceDir.h"

namespace role_screen_test {

using Game::RoleUIControl;
using Mode = RoleUIControl::eSelectMode;
using CamMode = Game::LobbyCameraControl::ECameraMode;

// Absent means the screen holds no such page, so its mode never loaded it; Hidden means the page
// was loaded but is switched off. Keeping the two apart lets a case prove that a mode was left
// without ever loading a page.
enum class Page { Absent, Hidden, Shown };
const char* Name(Page page) {
    return page == Page::Absent ? "absent" : page == Page::Hidden ? "hidden" : "shown";
}

// The lobby scene with an account owning 1001 and 1002 (leader 1001) and the role screen open on the main canvas.
class RoleScreenTest : public lobby_test::LobbySceneTest {
public:
    std::shared_ptr<Game::RoleData> Role(const char* id) { return account->GetRoleDataByID(id); }

protected:
    // The account must be in place before the panel is asked for. The panel is handed over through
    // a callback, so the constructor steps until it arrives or 60 steps are used up; in the latter
    // case screen stays null, which is why the tests begin by asserting it.
    RoleScreenTest() {
        // The stage a return to the lobby left is read through the shipped stage entry.
        Game::StageControl::Install(services);
        if (!client->AccountManager) client->AccountManager = std::make_unique<Game::AccountManager>();
        auto data = std::make_shared<Game::AccountData>();
        if (!data->Info) data->Info = std::make_shared<Game::AccountInfo>();
        data->Info->Leader = "1001";
        for (const char* id : {"1001", "1002"}) {
            auto role = std::make_shared<Game::RoleData>();
            role->StaticID = id;
            data->RoleMap[id] = role;
        }
        client->AccountManager->AccountData = data;
        account = data;
        RoleUIControl::ShowPanel([this](RoleUIControl* opened) { screen = opened; });
        StepUntil([this] { return screen != nullptr; }, 60);
    }
    // Steps until every load asked for has arrived (templates come a frame after they are asked for).
    void Settle() { Step(10); }
    // Reads the page's own active flag, not the one combined with its parents, so the answer
    // depends on the page alone. The parent check runs for each loaded page, hidden ones included.
    template <class P> Page StateOf(const eng::Ref<P>& page) const {
        if (!page) return Page::Absent;
        EXPECT_EQ(page->gameObject().parent(), &screen->gameObject()) << "a page is held under the screen";
        return page->gameObject().activeSelf() ? Page::Shown : Page::Hidden;
    }

    std::shared_ptr<Game::AccountData> account;
    RoleUIControl* screen = nullptr;
};

// One way through the modes: actions run back to back in one frame unless followed by a settle; then the state of
// the pages once every load has arrived.
struct Action {
    // Gets the fixture as well as the screen, because an action may need a role record from the
    // account of the running test.
    std::function<void(RoleScreenTest&, RoleUIControl&)> run;
    bool settle = false;
};
// The four page states follow the order training, equipment, skill, rune; they share one type, so
// swapping two values in a row still compiles.
struct ModeCase {
    const char* name;
    std::vector<Action> actions;
    Mode mode;
    Page training, equipment, skill, rune;
};

// Captures the id and looks the role up when the action runs. The table is built before any
// fixture exists, so there is no account to take a record from at that point.
Action SetRole(const char* id, Mode mode, bool settle = false) {
    return {[id, mode](RoleScreenTest& t, RoleUIControl& s) { s.SetRole(t.Role(id), mode); }, settle};
}
// Takes handlers without parameters as member pointers; OnRuneClick needs an argument and
// therefore has its own helper below.
Action Do(void (RoleUIControl::*handler)(), bool settle = false) {
    return {[handler](RoleScreenTest&, RoleUIControl& s) { (s.*handler)(); }, settle};
}
Action SetMode(Mode mode) {
    return {[mode](RoleScreenTest&, RoleUIControl& s) { s.SetMode(mode); }, false};
}
Action Rune() {
    return {[](RoleScreenTest&, RoleUIControl& s) { s.OnRuneClick(true); }, false};
}

// The first three rows switch modes before the page asked for has arrived. In the first, the
// training page is requested and OnNewEquip follows with no step between; the late training page
// must end Hidden, not cover the equipment page. In the fourth, SetMode with Pet, Rune or Star
// changes nothing and loads no rune page, unlike Rune(), which goes through OnRuneClick. The last
// row settles between actions, so it covers pages that are already loaded.
const ModeCase kModeCases[] = {
    {"EquipWhileTheTrainingPageLoads",
     {SetRole("1001", Mode::Role), Do(&RoleUIControl::OnNewEquip)},
     Mode::Equip,
     Page::Hidden,
     Page::Shown,
     Page::Absent,
     Page::Absent},
    {"SkillWhileTheEquipmentPageLoads",
     {SetRole("1001", Mode::Equip), Do(&RoleUIControl::OnClickSkill)},
     Mode::Skill,
     Page::Absent,
     Page::Hidden,
     Page::Shown,
     Page::Absent},
    {"EquipWhileTheRunePageLoads",
     {SetRole("1001", Mode::Pet), Rune(), Do(&RoleUIControl::OnNewEquip)},
     Mode::Equip,
     Page::Absent,
     Page::Shown,
     Page::Absent,
     Page::Hidden},
    {"PetRuneAndStarLeaveTheModeAsItIs",
     {SetRole("1001", Mode::Equip), SetMode(Mode::Pet), SetMode(Mode::Rune), SetMode(Mode::Star)},
     Mode::Equip,
     Page::Absent,
     Page::Shown,
     Page::Absent,
     Page::Absent},
    {"SettledPagesAreOnlyShownAndHidden",
     {SetRole("1001", Mode::Role, true), Do(&RoleUIControl::OnClickSkill, true), Do(&RoleUIControl::OnRoleClick)},
     Mode::Role,
     Page::Shown,
     Page::Absent,
     Page::Hidden,
     Page::Absent},
};

class RoleScreenModes : public RoleScreenTest, public ::testing::WithParamInterface<ModeCase> {};

// Actions without a settle run with no step between them, which is what creates the overlapping
// loads. The settle after the loop is unconditional, since the final state counts only once late
// pages have arrived too.
TEST_P(RoleScreenModes, OnlyTheCurrentModesPageShows) {
    ASSERT_NE(screen, nullptr);
    const ModeCase& c = GetParam();
    for (const Action& action : c.actions) {
        action.run(*this, *screen);
        if (action.settle) Settle();
    }
    Settle();
    EXPECT_EQ(screen->NowSelectMode, c.mode);
    EXPECT_EQ(StateOf(screen->RoleTrainingPanel), c.training) << Name(StateOf(screen->RoleTrainingPanel));
    EXPECT_EQ(StateOf(screen->EquipmentPanel), c.equipment) << Name(StateOf(screen->EquipmentPanel));
    EXPECT_EQ(StateOf(screen->SkillPanel), c.skill) << Name(StateOf(screen->SkillPanel));
    EXPECT_EQ(StateOf(screen->RuneUIPanel), c.rune) << Name(StateOf(screen->RuneUIPanel));
    // Each page is loaded once, however often its mode opens.
    EXPECT_LE(engine->FindObjectsOfType<Game::RoleTrainingPanel>(true).size(), 1u);
    // The three tab markers are checked against the mode itself, so in Equip mode the equipment
    // marker alone may be lit, whatever pages were loaded on the way.
    EXPECT_EQ(screen->TrainingSelect->activeSelf(), c.mode == Mode::Role);
    EXPECT_EQ(screen->EquipSelect->activeSelf(), c.mode == Mode::Equip);
    EXPECT_EQ(screen->SkillSelect->activeSelf(), c.mode == Mode::Skill);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoleScreenModes, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& p) { return std::string(p.param.name); });

TEST_F(RoleScreenTest, APageGetsTheRoleAndReportsRoleSwitchesBack) {
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> told;
    // Hooked up before SetRole, so the single entry expected in told also shows that setting a
    // role from outside is not reported; only the switch coming from the page is.
    screen->onChangeRole = [&](const std::string& id) { told.push_back(id); };
    screen->SetRole(Role("1001"), Mode::Role);
    Settle();
    ASSERT_NE(screen->RoleTrainingPanel, nullptr);
    EXPECT_EQ(screen->RoleTrainingPanel->_RoleID, "1001");
    ASSERT_TRUE(screen->RoleTrainingPanel->onChangeRole);
    // Plays the page's part by calling the hook the screen installed on it. The page passes a role
    // record, while the screen stores its id and passes only that id on to its own listener.
    screen->RoleTrainingPanel->onChangeRole(Role("1002"));
    EXPECT_EQ(screen->NowRoleID, "1002");
    EXPECT_EQ(told, (std::vector<std::string>{"1002"}));
    EXPECT_EQ(screen->RoleName->text, "UI_Char_Name_1002");
}

TEST_F(RoleScreenTest, TheAttributeSheetOpensOverTheScreenWithTheShownRole) {
    ASSERT_NE(screen, nullptr);
    screen->SetRole(Role("1002"), Mode::Role);
    Settle();
    screen->OnClickRoleInfo();
    Game::PlayerInfoPanel* sheet = nullptr;
    // The predicate stores what it finds, so the wait and the lookup are one step and sheet is
    // still null if the panel never appears.
    StepUntil([&] { return (sheet = engine->FindObjectOfType<Game::PlayerInfoPanel>(false)) != nullptr; }, 60);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->PlayerName);
    EXPECT_EQ(sheet->PlayerName->text, Role("1002")->Name());
    EXPECT_TRUE(screen->gameObject().activeInHierarchy()) << "the screen stays visible under the sheet";
}

// Role 1003 is not in the account's map, so the screen has to make up a record for it. Each read
// gives another one, so a change made to one record is not seen through the next read. The last
// check makes sure that previewing did not add the role to the account.
TEST_F(RoleScreenTest, APreviewedRoleThatIsNotOwnedStaysUnowned) {
    ASSERT_NE(screen, nullptr);
    screen->SetPreviewRole("1003");
    Settle();
    EXPECT_EQ(screen->NowSelectMode, Mode::Preview);
    ASSERT_NE(screen->NowRoleData(), nullptr);
    EXPECT_EQ(screen->NowRoleData()->StaticID, "1003");
    EXPECT_NE(screen->NowRoleData(), screen->NowRoleData()) << "a fresh temporary record on every read";
    EXPECT_EQ(screen->RoleName->text, "UI_Char_Name_1003");
    EXPECT_EQ(account->GetRoleDataByID("1003"), nullptr);
}

TEST_F(RoleScreenTest, TheSkillModeFramesTheModelForEquipmentUntilTheSkillViewShows) {
    ASSERT_NE(screen, nullptr);
    screen->SetRole(Role("1001"), Mode::Skill);
    // The model loads over a few frames, then takes the camera mode asked for last.
    EXPECT_TRUE(Within([&] { return Lobby().LobbyCharacterControl()->TargetCharacter.Get() != nullptr; }));
    Settle();
    ASSERT_NE(screen->SkillPanel, nullptr);
    EXPECT_EQ(Camera().CameraMode, CamMode::Equip);
    EXPECT_TRUE(screen->Info_buttom->activeSelf());
    // Opening Skill mode alone keeps the equipment framing. The flag is set first and DisplayRole
    // is then called so that the screen chooses the camera mode again with the flag on.
    screen->SkillPanel->IsShowSkillView = true;
    screen->DisplayRole();
    EXPECT_TRUE(Within([&] { return Camera().CameraMode == CamMode::Skill; }));
}

TEST_F(RoleScreenTest, TheRuneFunctionLeftByAStageOpensRuneModeOnce) {
    ASSERT_NE(screen, nullptr);
    Game::StageControl* stage = Game::StageControl::Instance();
    ASSERT_NE(stage, nullptr);
    stage->CurrentLevelInfo = std::make_shared<Game::LoadLevelInfo>();
    // The id is set directly instead of through SetRole, so no mode has been opened yet; the rune
    // page must pick up 1001 from this field.
    screen->NowRoleID = "1001";
    stage->SetOpenUIFunction("Skill");
    // A function other than the rune one is refused and left in the stage. "Rune" is accepted and
    // cleared as it is used, so asking a second time returns false and the page does not open
    // again.
    EXPECT_FALSE(screen->OpenUIFunction());
    EXPECT_EQ(stage->OpenUIFunction(), "Skill");
    stage->SetOpenUIFunction("Rune");
    EXPECT_TRUE(screen->OpenUIFunction());
    EXPECT_EQ(stage->OpenUIFunction(), "");
    EXPECT_FALSE(screen->OpenUIFunction());
    Settle();
    EXPECT_EQ(screen->NowSelectMode, Mode::Rune);
    // The screen holds the page through a more general type, so the cast is needed to read the
    // role id; it gives null if another kind of panel was loaded.
    auto* runes = dynamic_cast<Game::RuneUIPanel*>(screen->RuneUIPanel.Get());
    ASSERT_NE(runes, nullptr);
    EXPECT_TRUE(runes->gameObject().activeSelf());
    EXPECT_EQ(runes->_NowRoleID, "1001");
    EXPECT_FALSE(screen->Info_buttom->activeSelf());
}

TEST_F(RoleScreenTest, TheEquipmentRedDotIsAlwaysCleared) {
    ASSERT_NE(screen, nullptr);
    // Switched on first, so the check cannot pass merely because the dot was off from the start.
    screen->Remind_Equip->SetActive(true);
    screen->RefreshRemind_Equip();
    EXPECT_FALSE(screen->Remind_Equip->activeSelf());
}

// The refresh key other folders' screens open reaches the loaded role screen through the roles' registration: its
// role information with roleInfo, its equipment red dot with equipRemind, neither without them.
TEST_F(RoleScreenTest, TheRefreshKeyUpdatesTheRoleInformationAndTheEquipmentDotAsAsked) {
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->RoleName && screen->Remind_Equip);
    screen->NowRoleID = "1001";
    struct Case {
        Game::RoleRefreshArgs args;
        bool informed, dotCleared;
    };
    // The four rows are every combination of the two flags. Opening the key succeeds even with
    // neither set; it then just changes nothing.
    const Case cases[] = {
        {{}, false, false},
        {{.roleInfo = true}, true, false},
        {{.equipRemind = true}, false, true},
        {{.roleInfo = true, .equipRemind = true}, true, true},
    };
    for (const Case& c : cases) {
        // Both marks are put back for every case. The dash stands for a name not rewritten, and
        // the lit dot for a reminder not cleared, so no case can pass on what the one before it
        // did.
        screen->RoleName->text = "-";
        screen->Remind_Equip->SetActive(true);
        EXPECT_TRUE(Game::OpenScreen(Game::RoleRefreshScreen, c.args));
        Settle();
        EXPECT_EQ(screen->RoleName->text != "-", c.informed) << c.args.roleInfo << c.args.equipRemind;
        EXPECT_EQ(!screen->Remind_Equip->activeSelf(), c.dotCleared) << c.args.roleInfo << c.args.equipRemind;
    }
}

// Worn pieces of sets, the set names they light and in which colour.
class RoleSetNamesTest : public RoleScreenTest {
protected:
    // Adds rows to the shipped tables instead of replacing them, so E1101 and its set remain
    // available. E9201 and E9301 get sets with a name row; E9901 points at SET_9, for which no
    // name row is added here.
    RoleSetNamesTest() {
        const std::string equipment = Text("resources/StaticData/Equipment.txt");
        const std::string rest =
            ",LG_EQUIP,CG_WEAPON,MAJ_WEAPON,SUB_WEAPON,2,1-2,,Sword,,ATTR_EQUIP_WEAPON,,REF_EQUIP,1\n";
        Game::EquipStaticData::InitStaticData(
            equipment + "E9201,SET_2" + rest + "E9301,SET_3" + rest + "E9901,SET_9" + rest, true);
        const std::string sets = Text("resources/StaticData/Equipset.txt");
        Game::EquipsetStaticData::InitStaticData(sets + "SET_2,,,,,,,,,,UI_Set_2_Name\nSET_3,,,,,,,,,,UI_Set_3_Name\n",
                                                 true);
    }
    // An unreadable file gives an empty text. The line break is added when the file lacks one, as
    // the first appended row would otherwise run into the last shipped one.
    static std::string Text(const char* path) {
        std::string text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / path).string()).value_or("");
        if (!text.empty() && text.back() != '\n') text += '\n';
        return text;
    }
    // The part number comes from the size of the whole item list, so it stays unique across calls:
    // after four pieces of one id, the next piece gets part 5. The piece ids restart at 0 on every
    // call, so call this once per equipment id between clears.
    void Wear(const std::string& equipId, int pieces) {
        for (int i = 0; i < pieces; ++i) {
            auto piece = std::make_shared<Game::ItemData>();
            piece->_id = equipId + "-" + std::to_string(i);
            piece->_StaticID = "1103";
            piece->Count = 1;
            piece->EquipRoleID = "1001";
            piece->EquipPart = std::to_string(account->Items.size() + 1);
            piece->EquipData = std::make_shared<Game::EquipData>();
            piece->EquipData->EquipID = equipId;
            account->Items.push_back(piece);
        }
    }
};

TEST_F(RoleSetNamesTest, SetsOfTwoOrMoreShowTheirNamesInTheirColours) {
    ASSERT_NE(screen, nullptr);
    struct Case {
        std::vector<std::pair<std::string, int>> worn;
        std::string shown;
    };
    // One piece lights nothing, two give the #BFE54A colour, four and five share #1FDBFF, and six
    // give #D68CFF. Three pieces of E9901 add no text. Each name is followed by a space, the last
    // one included, so the expected texts end in one.
    const Case cases[] = {
        {{{"E1101", 4}, {"E9201", 2}, {"E9301", 1}},
         "<color=#1FDBFF>UI_Set_1_Name</color> <color=#BFE54A>UI_Set_2_Name</color> "},
        {{{"E1101", 6}}, "<color=#D68CFF>UI_Set_1_Name</color> "},
        {{{"E9901", 3}, {"E9301", 5}}, "<color=#1FDBFF>UI_Set_3_Name</color> "},
        {{}, ""},
    };
    // Must match the role id Wear writes on the pieces.
    screen->NowRoleID = "1001";
    for (const Case& c : cases) {
        // Clears the pieces of the previous case, which would otherwise count towards the sets,
        // and restarts the part numbers at 1.
        account->Items.clear();
        for (const auto& [equipId, pieces] : c.worn)
            Wear(equipId, pieces);
        screen->UpdateRoleInfo();
        // The set names are shown in AliveValue, despite its name.
        EXPECT_EQ(screen->AliveValue->text, c.shown);
    }
}

} // namespace role_screen_test
