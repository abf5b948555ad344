/*
 * Switches between the training tabs, steps through the owned roles and runs the fragment break.
 * The page holds a role id and a mode; each change to either ends in RefreshUI, which shows the
 * matching tab and passes it the id. Role records are looked up from the account when needed
 * instead of being kept as the current role. A break goes from BreakFragment through a
 * confirmation box to the exchange manager, and its reply comes back through OnBreakResult.
 */
#include "roles/ui/RoleTrainingPanel.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/TextFormat.h"
#include "core/model/GameControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "presentation/EffectControl.h"
#include "roles/RoleManager.h"
#include "roles/RoleTrainingRules.h"
#include "roles/ui/RoleScreenParts.h"
#include "roles/ui/RoleUIControl.h"

namespace Game {

namespace {

// A template because the four tabs are different component types. It switches the tab's whole game
// object and skips a reference that is not set.
template <class C> void ShowTab(const eng::Ref<C>& tab, bool shown) {
    if (tab) tab->gameObject().SetActive(shown);
}

void ShowObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The first id of a class row's "own-universal" fragment list.
std::string OwnFragmentID(const std::string& fragmentIds) {
    // "1001-2002" gives "1001". Without a dash, find returns npos and substr keeps the whole text,
    // so a single id also works.
    return fragmentIds.substr(0, fragmentIds.find('-'));
}

} // namespace

// The trailing values are handed to the handlers, which lets ChangeRole serve both arrows: false
// steps left, true steps right.
void RoleTrainingPanel::OnAwake() {
    Listen(AbilityButton, &RoleTrainingPanel::OnToogle_Ability, true);
    Listen(LevelUpButton, &RoleTrainingPanel::OnLevelUp);
    Listen(ClassUpButton, &RoleTrainingPanel::OnClassUp);
    Listen(LeftButton, &RoleTrainingPanel::ChangeRole, false);
    Listen(RightButton, &RoleTrainingPanel::ChangeRole, true);
    Listen(GetFragmentButton, &RoleTrainingPanel::OnGetFragment);
    Listen(BreakButton, &RoleTrainingPanel::OnBreak);
    Listen(BreakMultipleButton, &RoleTrainingPanel::OnBreakMultipleTimes);
}

// Looked up on every call, so a replaced account or role record is picked up. Gives null with no
// game control, no account or a role that is not owned, and callers must check for that.
std::shared_ptr<RoleData> RoleTrainingPanel::_RoleData() const {
    GameControl* control = GameControl::Existing();
    const auto account = control ? control->AccountData() : nullptr;
    return account ? account->GetRoleDataByID(_RoleID) : nullptr;
}

void RoleTrainingPanel::SetData(const std::string& inRoleID) {
    _RoleID = inRoleID;
    RefreshUI();
}

void RoleTrainingPanel::SwitchTo(const std::string& inRoleID) {
    // The opener's own hand-in (SetData) is not echoed back; a switch made on the page is told.
    SetData(inRoleID);
    // Comes after the refresh, so a listener runs when the page already shows the new role.
    if (onChangeRole) onChangeRole(_RoleData());
}

// Only the visible tab receives the id; the others keep what they last showed until their mode is
// chosen. Code that changes _NowMode or _RoleID therefore has to call this afterwards.
void RoleTrainingPanel::RefreshUI() {
    ShowTab(RoleTrainingUI_Ability, _NowMode == NowMode::Ability);
    ShowTab(RoleTrainingUI_Fate, _NowMode == NowMode::Fate);
    ShowTab(RoleTrainingUI_LevelUp, _NowMode == NowMode::LevelUp);
    ShowTab(RoleTrainingUI_ClassUp, _NowMode == NowMode::ClassUp);
    switch (_NowMode) {
    case NowMode::Ability:
        if (RoleTrainingUI_Ability) RoleTrainingUI_Ability->SetData(_RoleID);
        break;
    case NowMode::Fate:
        if (RoleTrainingUI_Fate) RoleTrainingUI_Fate->SetData(_RoleID);
        break;
    case NowMode::LevelUp:
        if (RoleTrainingUI_LevelUp) RoleTrainingUI_LevelUp->SetData(_RoleID);
        break;
    case NowMode::ClassUp:
        if (RoleTrainingUI_ClassUp) RoleTrainingUI_ClassUp->SetData(_RoleID);
        break;
    }
}

// The argument is not read. OnEnable also calls this, so the tab is filled from whatever _RoleID
// holds at that moment.
void RoleTrainingPanel::OnToogle_Ability(bool) {
    _NowMode = NowMode::Ability;
    ShowObject(Select_Ability, true);
    ShowObject(Select_Fate, false);
    RefreshUI();
}

// Leaves the Select_Ability and Select_Fate marks as they are; OnClassUp does the same.
void RoleTrainingPanel::OnLevelUp() {
    _NowMode = NowMode::LevelUp;
    RefreshUI();
}

void RoleTrainingPanel::OnClassUp() {
    _NowMode = NowMode::ClassUp;
    RefreshUI();
}

void RoleTrainingPanel::ChangeRole(bool isRight) {
    RoleManager* roles = AccountRecord() ? Manager<RoleManager>() : nullptr;
    if (!roles) return;
    // Sorted afresh on each step, so roles gained or changed since the last one are in their
    // current place before the neighbour is looked up.
    _SortRoleDatat = roles->SortRoleList(false);
    const auto next = RoleManager::NeighbourRole(_SortRoleDatat, _RoleID, isRight ? 1 : -1);
    if (next) SwitchTo(next->StaticID);
}

void RoleTrainingPanel::OnChangeRole(const std::string& inRoleID) {
    GameControl* control = GameControl::Existing();
    const auto account = control ? control->AccountData() : nullptr;
    // Ownership is checked first, so an unknown id leaves the page on its current role. Going
    // through SwitchTo means onChangeRole is told as well.
    if (account && account->GetRoleDataByID(inRoleID)) SwitchTo(inRoleID);
}

// Reads the character row by id and needs no owned record, so it also works for a role the account
// lacks. The fragment id comes from that row, whereas BreakFragment takes it from the class row.
// With no row found, the screen is opened with a null item.
void RoleTrainingPanel::OnGetFragment() {
    const auto row = CharacterStaticData::GetStaticData(_RoleID);
    const auto fragment = row ? ItemStaticData::GetStaticData(row->FragmentID) : nullptr;
    OpenScreen(ItemSourceScreen, {.item = fragment});
}

// Checks everything before asking the player: class row, fragment row, managers, count and result
// item. Only a shortage of fragments is reported; missing data or managers end the call silently.
void RoleTrainingPanel::BreakFragment(bool isMultiple) {
    const auto role = _RoleData();
    const auto classRow = role ? role->CharacterClassRefrenceStaticData() : nullptr;
    if (!classRow) return;
    const std::string fragmentId = OwnFragmentID(classRow->FragmentID);
    const auto fragmentRow = ItemStaticData::GetStaticData(fragmentId);
    if (!fragmentRow) return;
    ItemManager* items = Manager<ItemManager>();
    if (!items || !Manager<ItemExchangeManager>()) return;
    const auto owned = items->GetItemByID(fragmentId);
    // Fragments the account does not hold count as 0, so that case reaches the same shortage
    // message as too small a stack.
    const int ownedCount = owned ? owned->Count : 0;
    const auto plan =
        role_training::PlanBreak(*fragmentRow, isMultiple, PublicVariableStaticData::RoleFragmentMultipleBreak());
    // If the plan needs 10 and 7 are owned, the message names 10 and no box opens.
    if (ownedCount < plan.need) {
        FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Skill_ItemNotEnough", plan.need), false, 0.0f);
        return;
    }
    const auto resultRow = ItemStaticData::GetStaticData(fragmentRow->BreakItem);
    if (!resultRow) return;
    const std::string fragmentName = fragmentRow->ItemName();
    const std::string text = LocalizationText::GetFormat("UI_Equip_BreakCheckMsg", fragmentName, plan.need,
                                                         resultRow->ItemName(), plan.gain);
    // Copied out now because the answer arrives later; the lambda keeps plain values rather than
    // the item record.
    const std::string uid = owned ? owned->UID() : std::string();
    // The break is asked for on yes even when the page has closed meanwhile; its reply is shown only on the page.
    MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"), text,
        [uid, fragmentId, isMultiple, shown = Bind(&RoleTrainingPanel::OnBreakResult, fragmentName, plan.need)](
            MessageBoxControl::eMessageBoxResult answer) {
            // Any answer but yes drops the request. The exchange manager is then fetched again,
            // since the check made before the box opened may no longer hold.
            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
            if (ItemExchangeManager* exchange = Manager<ItemExchangeManager>())
                exchange->BreakItem(uid, fragmentId, shown, isMultiple);
        });
}

void RoleTrainingPanel::OnBreakResult(const std::string& fragmentName, int need,
                                      const std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>& items) {
    // Only the first returned item is announced, so an empty list or a null first entry ends here,
    // with no toast and no refresh.
    if (!items || items->empty() || !items->front()) return;
    const auto& first = *items->front();
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_MsgBox_GetReward", first.Name(), first.Count), true,
                                   0.2f);
    FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_MsgBox_CostItem", fragmentName, need), true, 0.0f);
    // Hands the id to the visible tab again so that it reads the counts left after the break.
    RefreshUI();
}

void RoleTrainingPanel::RefreshRoleScreen() {
    // The screen arrives through a callback and may be null, in which case nothing is refreshed.
    RoleUIControl::GetPanel([](RoleUIControl* screen) {
        if (!screen) return;
        screen->RefreshRemind_Role();
        screen->UpdateRoleInfo();
    });
}

void RoleTrainingPanel::PlayRoleEffect(const std::string& prefab) {
    if (LobbyCharacterControl* viewer = role_screen::Viewer(); viewer && viewer->CharacterParent)
        EffectControl::CreateEffectByPrefab(prefab, eng::Vector3{}, eng::Quaternion::identity,
                                            viewer->CharacterParent.Get());
}

// Uses the same field list that declares the references in the header, so a reference added there
// is recorded here too. _RoleID, _NowMode and the sorted list are not part of it.
ENG_RECORD_DEFINE(RoleTrainingPanel, ENG_LISTED_FIELDS(GC_ROLE_TRAINING_PANEL_FIELDS))

} // namespace Game
