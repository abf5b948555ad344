#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/data/FriendFightHelpData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/PublicVariableStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "progression/data/SceneStaticData.h"
#include "roles/ui/RoleSettingUIControl.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::RoleData;
using Game::RoleSettingItem;
using Game::RoleSettingUIControl;
using Mode = RoleSettingUIControl::SettingMode;

// Roles A (element 14), B and C (element 9) owned; D a player character not owned. Sorting by level, ascending,
// keeps the rows in the client's role order: A, B, C.
class RolePicker : public gc_test::ClientTest {
protected:
    RolePicker() {
        eng::StoredSettings::Instance().SetString("RoleSortType", "LV");
        eng::StoredSettings::Instance().SetString("RoleQueueType", "Ascending");
        Game::CharacterStaticData::InitStaticData("ID,TYPE,Element\nA,3,14\nB,3,9\nC,3,9\nD,3,0\n", true);
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nFriendHelpCount,3,\n", true);
        manager.AccountData = std::make_shared<Game::AccountData>();
        manager.AccountData->Info = std::make_shared<Game::AccountInfo>();
        manager.AccountData->Info->Leader = "B";
        manager.AccountData->VersionControlInfo = gc_test::Switches({160});
        for (const char* id : {"A", "B", "C"}) {
            auto role = std::make_shared<RoleData>();
            role->_id = std::string("r-") + id;
            role->StaticID = id;
            role->FV = 10;
            manager.AccountData->RoleMap[id] = role;
        }
        picker = eng::ui::CreateUIObject("Picker")->AddComponent<RoleSettingUIControl>();
        picker->Account = &manager;
    }
    ~RolePicker() override {
        Game::CharacterStaticData::Clear();
        Game::PublicVariableStaticData::Clear();
    }

    // A cell with every mark the picker sets.
    RoleSettingItem& Cell() {
        eng::GameObject* object = eng::ui::CreateUIObject("Cell");
        for (const char* mark : {"Select", "Remove", "FriendImage", "Lock", "LevelObject", "BonusTip"})
            eng::ui::CreateUIObject(mark, object)->SetActive(false);
        eng::GameObject* team = eng::ui::CreateUIObject("SelectInTeamObj", object);
        team->SetActive(false);
        eng::ui::CreateUIObject("SelectNumberText", team)->AddComponent<eng::ui::Text>();
        eng::ui::CreateUIObject("HPBar", object)->AddComponent<eng::ui::Slider>();
        return *object->AddComponent<RoleSettingItem>();
    }
    // The cell of each row in list order, shown as the list would.
    std::vector<RoleSettingItem*> Cells() {
        std::vector<RoleSettingItem*> cells;
        for (std::size_t i = 0; i < picker->RoleDataList.size(); ++i) {
            RoleSettingItem& cell = Cell();
            picker->DisplayItem(cell.gameObject(), static_cast<int>(i));
            cells.push_back(&cell);
        }
        return cells;
    }
    RoleSettingItem* CellOf(const std::string& id) {
        for (auto* cell : Cells())
            if (cell->Info.Role() && cell->Info.Role()->StaticID == id) return cell;
        return nullptr;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const auto& row : picker->RoleDataList)
            out.push_back(row->Role()->StaticID + (row->IsLock ? "#" : "") + (row->IsLeader ? "*" : ""));
        return out;
    }
    static bool Shown(const eng::Ref<eng::GameObject>& mark) { return mark && mark->activeSelf(); }
    void Offer(const std::string& lender, const std::string& roleId) {
        auto& help = *manager.FriendFightHelpManager;
        if (!help.GameFriendFightDataList)
            help.GameFriendFightDataList = std::make_shared<std::vector<Game::GameFriendFightData>>();
        help.FriendFightHelpData = std::make_shared<Game::FriendFightHelpData>();
        Game::GameFriendFightData offered;
        offered.isFriend = false;
        offered.FightAccountData = std::make_shared<Game::AccountData>();
        offered.FightAccountData->Info = std::make_shared<Game::AccountInfo>();
        offered.FightAccountData->Info->_id = lender;
        RoleData lent;
        lent._id = "h-" + roleId;
        lent.StaticID = roleId;
        offered.SetRole(lent);
        help.GameFriendFightDataList->push_back(offered);
    }

    eng::StoredSettings::Scope stored_;
    Game::AccountManager manager;
    RoleSettingUIControl* picker = nullptr;
};

// The owned roles in the client's order with the leader marked; every role with the unowned locked; the rows are
// copies of the account's roles.
// A screen that keeps its role cells' class-up reminder hidden, as the stage entry's team screen does.
class RemindersHiddenHost final : public eng::Component, public Game::RoleRemindersHidden {
public:
    std::string_view TypeName() const override { return "RemindersHiddenHost"; }
    bool WantsUpdate() const override { return false; }
};

struct ReminderCase {
    const char* name;
    bool underHost;     // the cell sits two levels below a host that hides reminders
    const char* roleId; // "Z" is not owned
    bool lockBefore;    // the cell's lock before the refresh (the reminder is shown then)
    bool lock;          // and after it
};

class RolePickerReminder : public RolePicker, public ::testing::WithParamInterface<ReminderCase> {};

// Below a host the reminder hides and the lock is left as it was; elsewhere the rules run (an unowned role shows the
// lock, an owned role without a class row shows neither).
TEST_P(RolePickerReminder, TheClassUpReminderFollowsTheHostAndTheRole) {
    const ReminderCase& c = GetParam();
    eng::GameObject* host = eng::ui::CreateUIObject("Host");
    if (c.underHost) host->AddComponent<RemindersHiddenHost>();
    eng::GameObject* list = eng::ui::CreateUIObject("List", host);
    eng::GameObject* object = eng::ui::CreateUIObject("Cell", list);
    eng::ui::CreateUIObject("Remind", object);
    eng::ui::CreateUIObject("Lock", object)->SetActive(c.lockBefore);
    RoleSettingItem& cell = *object->AddComponent<RoleSettingItem>();
    cell.Account = &manager;
    ASSERT_TRUE(cell.Remind && cell.Lock);
    RoleData role;
    role.StaticID = c.roleId;
    cell.Info.SetRole(role);
    cell.Remind->SetActive(true);
    cell.RefreshRemind_Role();
    EXPECT_FALSE(cell.Remind->activeSelf());
    EXPECT_EQ(cell.Lock->activeSelf(), c.lock);
}

INSTANTIATE_TEST_SUITE_P(Cases, RolePickerReminder,
                         ::testing::Values(ReminderCase{"UnownedBelowTheHost", true, "Z", false, false},
                                           ReminderCase{"UnownedElsewhere", false, "Z", false, true},
                                           ReminderCase{"OwnedBelowTheHost", true, "A", true, true},
                                           ReminderCase{"OwnedElsewhere", false, "A", true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RolePicker, TheModesListOwnedOrAllRolesInTheClientsOrder) {
    picker->SetMode(Mode::OwnedRole, "", nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B*", "C"}));
    EXPECT_NE(picker->RoleDataList[0]->Role(), manager.AccountData->RoleMap["A"]);
    picker->SetMode(Mode::AllRole, "", nullptr);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B*", "C", "D#"}));
    EXPECT_EQ(picker->CatchRoleDataList.size(), 3u) << "only owned roles go to the sorting panel";
}

struct HPCase {
    const char* name;
    Mode mode;
    bool withRecord;
    std::vector<std::string> rows;
    float rateOfB;
};
class RolePickerHP : public RolePicker, public ::testing::WithParamInterface<HPCase> {};

// A role absent from the HP map has all its health; without the mode's record every role is locked at 0.
TEST_P(RolePickerHP, TheHPModesLockTheRolesWithoutHealth) {
    const auto& c = GetParam();
    if (c.withRecord) {
        manager.ExpeditionManager->ExpeditionData = std::make_shared<Game::ExpeditionData>();
        manager.ExpeditionManager->ExpeditionData->Info->PlayerHpMap = {{"A", 100}, {"C", 40}};
    }
    picker->SetMode(c.mode, "", nullptr);
    EXPECT_EQ(Rows(), c.rows);
    RoleSettingItem* b = CellOf("B");
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->Info.HPRate, c.rateOfB);
    EXPECT_EQ(Shown(b->Lock), c.rateOfB <= 0);
    EXPECT_EQ(b->HPBar->gameObject().activeSelf(), c.rateOfB > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RolePickerHP,
    ::testing::Values(HPCase{"ExpeditionRecord", Mode::RoleWithHP_Expedition, true, {"A#", "B", "C"}, 1.0f},
                      HPCase{"NoExpeditionRecord", Mode::RoleWithHP_Expedition, false, {"A#", "B#", "C#"}, 0.0f},
                      HPCase{"NoAbyssRecord", Mode::RoleWithHP_Abyss, true, {"A#", "B#", "C#"}, 0.0f}),
    [](const auto& param) { return std::string(param.param.name); });

struct MarkCase {
    const char* name;
    bool alwaysHideSelect;
    std::vector<std::pair<int, std::string>> slots; // team slot index and role id
    // Per role A, B, C: selected, removed, team number text ("" for none).
    std::vector<std::string> marks;
};
class RolePickerMarks : public RolePicker, public ::testing::WithParamInterface<MarkCase> {};

// With B the current role: the selected mark, or with AlwaysHideSelect the remove mark; the first slot of a role
// names its team number.
TEST_P(RolePickerMarks, TheCurrentRoleAndTheTeamSlotsAreMarked) {
    const auto& c = GetParam();
    picker->AlwaysHideSelect = c.alwaysHideSelect;
    for (const auto& [slot, id] : c.slots)
        picker->NowTeamMemberSelectItemInfo[static_cast<std::size_t>(slot)]->RoleID = id;
    picker->SetSelectByRole(manager.AccountData->RoleMap["B"]);
    picker->SetMode(Mode::RoleWithFriend, "", nullptr);
    std::vector<std::string> marks;
    for (auto* cell : Cells())
        marks.push_back(std::string(Shown(cell->Select) ? "S" : "") + (Shown(cell->Remove) ? "R" : "") +
                        (Shown(cell->SelectInTeamObj) ? cell->SelectNumberText->text : ""));
    EXPECT_EQ(marks, c.marks);
}

INSTANTIATE_TEST_SUITE_P(Marks, RolePickerMarks,
                         ::testing::Values(MarkCase{"Selected", false, {}, {"", "S", ""}},
                                           MarkCase{"RemoveInsteadOfSelect", true, {}, {"", "R", ""}},
                                           MarkCase{"SlotZeroIsOneP", true, {{0, "A"}}, {"1P", "R", ""}},
                                           MarkCase{
                                               "TwoSlotsShowTheFirst", true, {{4, "C"}, {1, "C"}}, {"", "R", "2P"}}),
                         [](const auto& param) { return std::string(param.param.name); });

// While helpers are listed no cell shows a team number, the chosen helper shows the helper mark and a tapped row
// becomes the current one; the switch shows with the helper feature on, with today's uses.
TEST_F(RolePicker, HelpersShowNoTeamNumbersAndTheChosenOneIsMarked) {
    Offer("F1", "A");
    Offer("G1", "C");
    picker->UseFriendCount = eng::ui::CreateUIObject("Uses")->AddComponent<eng::ui::Text>();
    picker->SwitchFriendObject = eng::ui::CreateUIObject("Switch");
    picker->AlwaysHideSelect = true;
    picker->NowTeamMemberSelectItemInfo[0]->RoleID = "A";
    picker->SetMode(Mode::RoleWithFriend, "h-C", nullptr);
    EXPECT_TRUE(picker->SwitchFriendObject->activeSelf());
    EXPECT_EQ(picker->UseFriendCount->text, "0/3");
    picker->OnSwithFriendRole(true);
    ASSERT_EQ(picker->RoleDataList.size(), 2u);
    auto cells = Cells();
    EXPECT_FALSE(Shown(cells[0]->SelectInTeamObj));
    EXPECT_FALSE(Shown(cells[0]->FriendImage));
    EXPECT_TRUE(Shown(cells[1]->FriendImage));
    std::shared_ptr<RoleData> tapped;
    picker->onChangeRoleCallBack = [&](std::shared_ptr<RoleData> role) { tapped = role; };
    picker->OnRoleItemClick(*cells[0]);
    ASSERT_NE(tapped, nullptr);
    EXPECT_EQ(tapped->_id, "h-A");
    EXPECT_TRUE(cells[0]->Info.GameFriendFightData->isFriend);
    EXPECT_EQ(picker->_NowRoleSelectItemInfo.Role()->_id, "h-A");

    picker->OnSwithOwnedRole(true);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B*", "C"}));
    EXPECT_EQ(CellOf("A")->SelectNumberText->text, "1P");
}

// Once today's helper uses reach the limit the helper toggle turns back to the own roles.
TEST_F(RolePicker, TheHelperLimitTurnsBackToTheOwnRoles) {
    Offer("F1", "A");
    manager.FriendFightHelpManager->FriendFightHelpData->UsedAIDs = {"X", "Y", "Z"};
    picker->SetMode(Mode::RoleWithFriend, "", nullptr);
    picker->OnSwithFriendRole(true);
    EXPECT_FALSE(picker->IsSwitchFriend);
    EXPECT_EQ(picker->_ShowMode, RoleSettingUIControl::ShowMode::OwnedRole);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B*", "C"}));
}

// With the helper feature off the switch stays hidden in every mode.
TEST_F(RolePicker, TheHelperSwitchStaysHiddenWithTheFeatureOff) {
    manager.AccountData->VersionControlInfo = gc_test::Switches({1});
    picker->SwitchFriendObject = eng::ui::CreateUIObject("Switch");
    for (const Mode mode : {Mode::RoleWithFriend, Mode::OwnedRole, Mode::AllRole}) {
        picker->SetMode(mode, "", nullptr);
        EXPECT_FALSE(picker->SwitchFriendObject->activeSelf());
    }
}

// A stage row names the bonus roles (the tag 110 stands for role 10); a later SetMode without a stage keeps them.
TEST_F(RolePicker, TheStageBonusRolesStayWithoutANewStage) {
    Game::SceneStaticData::InitStaticData("ID,ActivityBouns200,ActivityBouns100,ActivityATK1Tag\n5,B,C-A,110\n", true);
    picker->SetMode(Mode::OwnedRole, "", Game::SceneStaticData::GetStaticData("5"));
    EXPECT_EQ(picker->BonusRoleList, (std::vector<std::string>{"B", "C", "A", "10"}));
    picker->SetMode(Mode::AllRole, "", nullptr);
    EXPECT_EQ(picker->BonusRoleList, (std::vector<std::string>{"B", "C", "A", "10"}));
    EXPECT_TRUE(CellOf("C")->BonusTip->activeSelf());
    EXPECT_FALSE(CellOf("D")->BonusTip->activeSelf());
}

// The sorting panel's result is listed in its order with the mode's row data; an empty one lists the rows as the
// mode builds them.
TEST_F(RolePicker, ASortResultIsListedInItsOrderAndAnEmptyOneFallsBack) {
    picker->SetMode(Mode::AllRole, "", nullptr);
    std::vector<std::shared_ptr<RoleData>> reversed;
    for (const auto& row : picker->CatchRoleDataList)
        reversed.insert(reversed.begin(), row->Role());
    picker->OnSortResult(reversed);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"C", "B*", "A"}));
    EXPECT_EQ(picker->CatchRoleDataList.size(), 3u);
    picker->OnSortResult({});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A", "B*", "C", "D#"}));
}

// A copy of a row holds its own fight record and role.
TEST(RoleSelectItemInfoCopies, ACopyOwnsItsRecordAndRole) {
    Game::RoleSelectItemInfo row;
    RoleData role;
    role.StaticID = "A";
    row.SetRole(role);
    const Game::RoleSelectItemInfo copy = row;
    ASSERT_NE(copy.Role(), nullptr);
    EXPECT_NE(copy.Role(), row.Role());
    EXPECT_NE(copy.GameFriendFightData, row.GameFriendFightData);
    EXPECT_EQ(copy.GameFriendFightData->FightAccountData->RoleMap.at("A"), copy.Role());
    row.Role()->Level = 9;
    EXPECT_EQ(copy.Role()->Level, 1);
}

} // namespace
