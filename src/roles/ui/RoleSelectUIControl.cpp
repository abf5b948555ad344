/*
 * Runs the role menu around one piece of state, RoleID, from which the methods look up the owned
 * record, the table row and the model again when they need them. SetData is the hub: opening,
 * enabling, a pick in the side list and a change in the role screen all lead to it, and it
 * refreshes texts, buttons, bars and the lobby model. The skill preview is a coroutine that loops
 * while KeepShowSkill is set. It shares StopAllCoroutines with the speech bubble, so starting a
 * preview ends a running talk and starting a talk ends the preview loop.
 */
#include "roles/ui/RoleSelectUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterClassRefrenceStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/data/SkillStaticData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/TextFormat.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "presentation/LobbyCharacterControl.h"
#include "progression/data/SceneStaticData.h"
#include "roles/RoleManager.h"
#include "roles/data/RoleDateStaticData.h"
#include "roles/ui/RoleScreenParts.h"
#include "roles/ui/RoleUIControl.h"
#include "roles/ui/skills/SimpleSkillIconControl.h"
#include "social/data/Screens.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {

using Camera = LobbyCharacterControl::ECameraMode;
using ScreenMode = RoleUIControl::eSelectMode;
using role_screen::CanEquipOrUpgrade;
using role_screen::SetFill;
using role_screen::Show;
using role_screen::ShowComponent;
using role_screen::Viewer;

void ShowModel(const std::string& roleId, Camera mode) {
    LobbyCharacterControl* viewer = Viewer();
    const auto row = CharacterStaticData::GetStaticData(roleId);
    // Outside the lobby, or for an id the table lacks, the model already on show stays as it is.
    if (viewer && row) viewer->ChangeCharacter(row, mode, "");
}

bool SwitchOn(std::string_view id) {
    GameControl* control = GameControl::Existing();
    Game::VersionControlManager* versions = control ? control->VersionControlManager() : nullptr;
    // A switch counts as off when there is no game control or version manager, so the features it
    // gates stay hidden.
    return versions && versions->IsVersionActive(id);
}

void Toast(const std::string& text) {
    FloatingUpMessage::ShowMessage(text, true, 0);
}

std::string RoleName(const std::string& roleId) {
    const auto row = CharacterStaticData::GetStaticData(roleId);
    return row ? row->CHAR_NAME() : std::string();
}

// The rarity frame of a character row's InitialClass; none for other values.
const char* RarityIcon(int initialClass) {
    switch (initialClass) {
    case 0:
        return ItemStaticData::RIconPath;
    case 1:
        return ItemStaticData::SRIconPath;
    case 2:
        return ItemStaticData::SSRIconPath;
    case 3:
        return ItemStaticData::URIconPath;
    default:
        return nullptr;
    }
}

// The first stack of an item id, or null.
std::shared_ptr<ItemData> Stack(const std::string& itemId) {
    GameControl* control = GameControl::Existing();
    const ItemManager* items = control ? control->ItemManager() : nullptr;
    // The empty id is answered here with null because ShowFragments passes one when a role has no
    // universal fragment.
    return items && !itemId.empty() ? items->GetItemByID(itemId) : nullptr;
}

// Opens the role screen on an owned role in a mode; nothing for a role that is not owned.
void OpenRoleScreen(const std::shared_ptr<RoleData>& role, ScreenMode mode, bool showLeftButton) {
    if (!role) return;
    // Only the id goes into the callback. The record is looked up again once the screen is ready,
    // so one that left the account in the meantime is not used.
    const std::string roleId = role->StaticID;
    RoleUIControl::ShowPanel([roleId, mode, showLeftButton](RoleUIControl* screen) {
        GameControl* control = GameControl::Existing();
        const auto account = control ? control->AccountData() : nullptr;
        const auto owned = account ? account->GetRoleDataByID(roleId) : nullptr;
        if (!screen || !owned) return;
        screen->SetRole(owned, mode);
        // With showLeftButton false nothing is called, and the screen keeps whatever state its
        // left button has.
        if (showLeftButton) screen->PreviewShowHideLeftButton(true);
    });
}

} // namespace

// ---- opening ----

void RoleSelectUIControl::ShowPanel(std::function<void(RoleSelectUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        eng::log::Error("RoleSelectUIControl: no main canvas to open {} on", Name);
        if (callback) callback(nullptr);
        return;
    }
    canvas->ShowPanelAsync<RoleSelectUIControl>(Name, false, [callback](RoleSelectUIControl* menu) {
        if (!menu) {
            if (callback) callback(nullptr);
            return;
        }
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(menu->gameObject(), true);
        // Registers how to open this menu again. The inner callback ignores its argument, so
        // finish runs even when the menu cannot open and its caller is not left waiting.
        ClientServices::Current().Get<LobbyLinks>().ReopenActions().emplace_back([](std::function<void()> finish) {
            ShowPanel([finish](RoleSelectUIControl*) {
                if (finish) finish();
            });
        });
        // The order matters to callers: SetData("") follows the callback, so a role the callback
        // selects is replaced by the leader at once.
        if (callback) callback(menu);
        menu->SetData("");
    });
}

void RoleSelectUIControl::OnAwake() {
    // The bubble works on this menu's dialog widgets, so it must have them before SetData or
    // OnRandomTalk starts one of its coroutines.
    _Bubble.Dialog = Dialog;
    _Bubble.DialogRoleName = DialogRoleName;
    _Bubble.DialogAnimator = DialogAnimator;
    Listen(RoleButton, &RoleSelectUIControl::OnTraining);
    Listen(EquipButton, &RoleSelectUIControl::OnEquip);
    Listen(SkillButton, &RoleSelectUIControl::OnSkill);
    Listen(DateButton, &RoleSelectUIControl::OnDatePanel);
    Listen(FashionButton, &RoleSelectUIControl::OnFashion);
    Listen(PreviewButton, &RoleSelectUIControl::OnPreview);
    Listen(GetInfoButton, &RoleSelectUIControl::OnGetInfo);
    Listen(SetLeaderButton, &RoleSelectUIControl::OnSetLeader);
    Listen(SetLobbyButton, &RoleSelectUIControl::OnSetLobby);
    Listen(RoleRankingButton, &RoleSelectUIControl::OnRoleRanking);
    Listen(RoleDialogueButton, &RoleSelectUIControl::OnRoleDialogue);
    Listen(CancelReviewSkillButton, &RoleSelectUIControl::OnCancelReviewSkill);
}

void RoleSelectUIControl::Start() {
    ClientServices::Current().Get<LobbyLinks>().NoteTitle(gameObject(), LocalizationText::Get("UI_Role"));
    LobbyCharacterControl* viewer = Viewer();
    // The target is the viewer's parent object and not one role's model, so it is set once here
    // and not on each change of role.
    if (DragRotationControl && viewer) DragRotationControl->Target = viewer->CharacterParent;
    if (RoleSettingUIControl)
        RoleSettingUIControl->onChangeRoleCallBack = [self = Self()](std::shared_ptr<Game::RoleData> role) {
            if (RoleSelectUIControl* menu = self.Get()) menu->OnChangeRole(role);
        };
    Show(LeaderFunction, SwitchOn(VersionControlManager::Leader));
    // The role screen is fetched ahead of use to hook its change event, then hidden. The callback
    // may run later, so it reads RoleID from the menu at that moment to put the model back under
    // the RoleSelect camera.
    RoleUIControl::GetPanel([self = Self()](RoleUIControl* screen) {
        RoleSelectUIControl* menu = self.Get();
        if (!menu || !screen) return;
        screen->onChangeRole = [self](const std::string& roleId) {
            // A string id selects the overload that only calls SetData; the teaching offer is tied
            // to the picker's overload, which takes a record.
            if (RoleSelectUIControl* owner = self.Get()) owner->OnChangeRole(roleId);
        };
        screen->gameObject().SetActive(false);
        ShowModel(menu->RoleID, Camera::RoleSelect);
    });
    // Closing the screenshot share runs the whole enable path again, which restores camera,
    // buttons and texts.
    if (ScreenshotShareControl) ScreenshotShareControl->OnCloseAction = Bind(&RoleSelectUIControl::OnEnable);
}

void RoleSelectUIControl::OnEnable() {
    if (CharacterStaticData::GetStaticData(RoleID)) ShowModel(RoleID, Camera::RoleSelect);
    // Clears what a skill preview may have left when the menu was disabled: the hidden list, the
    // mask, the loop flag and the preview camera.
    OnCancelReviewSkill();
    // On the first enable RoleID is still empty, so the leader is shown; later the role shown last
    // comes back.
    SetData(RoleID);
    if (RoleSettingUIControl)
        RoleSettingUIControl->SetMode(Game::RoleSettingUIControl::SettingMode::OwnedRole, "", nullptr);
}

// ---- the role ----

std::shared_ptr<Game::AccountData> RoleSelectUIControl::Account() const {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// Asked from the account on every call, so the result follows both RoleID and the account. The
// method hides the class of the same name inside this class, hence the Game:: prefix on the type.
std::shared_ptr<Game::RoleData> RoleSelectUIControl::RoleData() const {
    const auto account = Account();
    return account ? account->GetRoleDataByID(RoleID) : nullptr;
}

void RoleSelectUIControl::SetRoleData(const std::shared_ptr<Game::RoleData>& inRoleData) {
    // Null is ignored. Only the id changes here: the widgets show the former role until SetData
    // runs.
    if (inRoleData) RoleID = inRoleData->StaticID;
}

std::shared_ptr<Game::RoleDateStaticData> RoleSelectUIControl::RoleDateStaticData() const {
    return RoleDateStaticData::GetStaticData(RoleID);
}

void RoleSelectUIControl::SetData(const std::string& inRoleID) {
    const auto account = Account();
    const std::string leader = account && account->Info ? account->Info->Leader : std::string();
    RoleID = inRoleID.empty() ? leader : inRoleID;
    auto owned = RoleData();
    auto role = owned;
    // The temporary record serves the picker and the class lookup below. owned stays null, and
    // that is what selects the layout for a role the player lacks.
    if (!role) {
        role = std::make_shared<Game::RoleData>();
        role->StaticID = RoleID;
    }
    // Without the test for an empty id, an empty RoleID would equal an empty leader and the leader
    // mark would show for no role.
    Show(LeaderButtonShowHide, !RoleID.empty() && RoleID == leader);
    if (RoleSettingUIControl) RoleSettingUIControl->SetSelectByRole(role);
    // An inactive menu keeps only RoleID, the leader mark and the picker in step. OnEnable calls
    // SetData again, which catches up on the rest.
    if (!gameObject().activeInHierarchy()) return;

    if (RoleSimpleInfoPanel) RoleSimpleInfoPanel->SetData(RoleID, Bind(&RoleSelectUIControl::OnReviewSkillClick), true);
    if (RoleSpecialWeaponUI) RoleSpecialWeaponUI->SetData_Role(RoleID);
    Show(RoleSummonObject, true);
    Show(RoleInfoObject, false);
    ShowHideAllButton(owned != nullptr);

    const auto row = CharacterStaticData::GetStaticData(RoleID);
    if (row) {
        const auto first = CharacterClassRefrenceStaticData::GetDefaultClassData(RoleID);
        const auto fiveStar = CharacterClassRefrenceStaticData::GetFiveStarClassData(RoleID);
        EngineHelper::SetTextValue(RoleAbility, first ? LocalizationText::Get(first->PassiveInfo) : std::string());
        const std::string fiveStarText = fiveStar ? LocalizationText::Get(fiveStar->PassiveInfo) : std::string();
        EngineHelper::SetTextValue(RoleFiveStarAbility, fiveStarText);
        EngineHelper::SetTextValue(RoleFiveStarAbilityNotEnough, fiveStarText);
        // One star short of the limit already counts as enough.
        const auto current = role->CharacterClassRefrenceStaticData();
        // With a StarLimit of 5 this text shows at 3 stars (3 < 4) and is hidden at 4. It is also
        // hidden when no class row is found.
        ShowComponent(RoleFiveStarAbilityNotEnough, current && current->NowStars < row->StarLimit - 1);
        if (const char* rarity = RarityIcon(row->InitialClass))
            ItemIconControl::GetIconSrpite(rarity, RoleQuality.Get());
    }
    // The viewers are set up before ShowModel, which does nothing while Viewer() is null.
    ClientServices::Current().Get<LobbyLinks>().InitViewers();
    if (row) ShowModel(RoleID, Camera::RoleSelect);
    if (RoleDescription) RoleDescription->text = row ? LocalizationText::Get(row->Description) : std::string();
    Show(ShowUIOnExistRole, owned != nullptr);

    if (owned && account) {
        Show(ChipPanel, true);
        EngineHelper::SetTextValue(Level, std::to_string(owned->Level));
        EngineHelper::SetTextValue(FightValue, TextFormat::GeneralFloat(owned->FightValue(account.get(), true)));
        ShowFragments(*owned);
    } else {
        // Level, fight value and fragments are reset, so that numbers of the role shown before do
        // not stay on a role that is not owned.
        EngineHelper::SetTextValue(Level, "0");
        EngineHelper::SetTextValue(FightValue, "0");
        EngineHelper::SetTextValue(FragmentCount_Simple, "");
        SetFill(FragmentCountBar_Simple, 0);
        SetFill(FragmentCountBar_Universal, 0);
        Show(ChipPanel, false);
    }

    Show(Remind_Training, CanEquipOrUpgrade("Role"));
    Show(Remind_Equip, false);
    Show(Remind_Skill, CanEquipOrUpgrade("Skill"));
    // Hides the bubble, so that words spoken by the former role do not stay beside the new one.
    StartCoroutine(_Bubble.CoHide());
}

void RoleSelectUIControl::ShowFragments(const Game::RoleData& role) {
    const auto step = role.CharacterClassRefrenceStaticData();
    const auto row = role.CharacterStaticData();
    const std::string fragments = step ? step->FragmentID : std::string();
    // FragmentID may hold two ids joined by a dash: "A1-B2" gives A1 as the role's own fragment
    // and B2 as the universal one. Without a dash, find returns npos, the whole string is the own
    // id and the universal id is empty.
    const auto dash = fragments.find('-');
    const std::string ownId = fragments.substr(0, dash);
    const std::string universalId = dash == std::string::npos ? std::string() : fragments.substr(dash + 1);
    const auto ownStack = Stack(ownId);
    const auto universalStack = Stack(universalId);
    const int own = ownStack ? ownStack->Count : 0;
    const int total = own + (universalStack ? universalStack->Count : 0);
    const int needed = step ? step->FragmentCount : 0;
    EngineHelper::SetTextValue(FragmentCount_Simple, std::to_string(total) + "/" + std::to_string(needed));
    // A missing step needs 0 fragments, and the share is then 0 instead of a division by zero. The
    // cast keeps the division from being done in integers.
    const auto share = [needed](int count) { return needed == 0 ? 0.0f : static_cast<float>(count) / needed; };
    SetFill(FragmentCountBar_Simple, share(own));
    // This bar gets the total and not the universal count alone. With 20 own, 15 universal and 50
    // needed, the text is "35/50", the own bar 0.4 and this one 0.7. Without a universal stack it
    // is emptied and does not repeat the own share.
    SetFill(FragmentCountBar_Universal, universalStack ? share(total) : 0.0f);
    if (IconStarControl_Detail) IconStarControl_Detail->SetData(step ? step->NowStars : 0, row ? row->StarLimit : 0);

    // These entries are built from the item table for display and are not taken from the item
    // manager, so the list does not depend on what the player has.
    ItemListUIControl::ItemList exclusives;
    for (const auto& item : ItemStaticData::GetExclusiveEquipByRole(role.StaticID)) {
        auto shown = std::make_shared<ItemData>(item, 0, 0);
        shown->EquipData = EquipStaticData::CreateEquipData(item->Value, item->ID);
        exclusives.push_back(std::move(shown));
    }
    if (ItemListUIControl_ExclusiveItems) ItemListUIControl_ExclusiveItems->SetItems(std::move(exclusives));
}

void RoleSelectUIControl::OnChangeRole(const std::shared_ptr<Game::RoleData>& inRoleData) {
    if (!inRoleData) return;
    // SetData runs first, so the teaching question comes up with the chosen role already selected.
    SetData(inRoleData->StaticID);
    ProcessRoleTeach(inRoleData);
}

void RoleSelectUIControl::ShowHideAllButton(bool isShow) {
    ShowComponent(RoleButton, isShow);
    ShowComponent(EquipButton, isShow);
    ShowComponent(SkillButton, isShow);
    // The date button also needs its version switch, so it can stay hidden while the other three
    // show.
    ShowComponent(DateButton, isShow && SwitchOn(VersionControlManager::Date));
}

// ---- the buttons ----

void RoleSelectUIControl::OnTraining() {
    // RoleData() is null for a role that is not owned, and OpenRoleScreen then does nothing; the
    // equip, skill and date buttons rely on the same check.
    OpenRoleScreen(RoleData(), ScreenMode::Role, true);
}

void RoleSelectUIControl::OnEquip() {
    OpenRoleScreen(RoleData(), ScreenMode::Equip, true);
}

void RoleSelectUIControl::OnSkill() {
    OpenRoleScreen(RoleData(), ScreenMode::Skill, true);
}

void RoleSelectUIControl::OnFashion() {
    // ShowHideAllButton does not cover the fashion button, so a role that is not owned is answered
    // here with a message.
    if (!RoleData()) {
        Toast(LocalizationText::Get("UI_LobbyCant"));
        return;
    }
    OpenRoleScreen(RoleData(), ScreenMode::Fashion, false);
}

void RoleSelectUIControl::OnDatePanel() {
    OpenRoleScreen(RoleData(), ScreenMode::Date, false);
}

void RoleSelectUIControl::OnPreview() {
    const bool owned = RoleData() != nullptr;
    const std::string roleId = RoleID;
    RoleUIControl::ShowPanel([roleId, owned](RoleUIControl* screen) {
        if (!screen) return;
        GameControl* control = GameControl::Existing();
        const auto account = control ? control->AccountData() : nullptr;
        // Ownership is noted at the press, but the record is fetched when the screen is ready. For
        // a role that is not owned, SetRole is skipped and the left button is hidden, while
        // SetPreviewRole still gets the id.
        const auto role = owned && account ? account->GetRoleDataByID(roleId) : nullptr;
        if (role) screen->SetRole(role, ScreenMode::Role);
        screen->PreviewShowHideLeftButton(role != nullptr);
        screen->SetPreviewRole(roleId);
    });
}

void RoleSelectUIControl::OnGetInfo() {
    const auto row = CharacterStaticData::GetStaticData(RoleID);
    // This is the character row's FragmentID, used whole, without the split at a dash that
    // ShowFragments makes on the class row's id.
    const auto fragment = row ? ItemStaticData::GetStaticData(row->FragmentID) : nullptr;
    OpenScreen(ItemSourceScreen, {.item = fragment});
}

void RoleSelectUIControl::OnSetLeader() {
    // The manager is left null for a role that is not owned, so one test covers that case and a
    // missing manager.
    AccountManager* manager = RoleData() ? AccountModel() : nullptr;
    if (!manager) {
        Toast(LocalizationText::Get("UI_LobbyCant"));
        return;
    }
    // The id is copied because another role may be on show when the reply comes; the message then
    // still names the role that was asked for.
    const std::string roleId = RoleID;
    manager->SetLeader(
        roleId, [self = Self(), roleId](std::shared_ptr<WWWError> error, std::shared_ptr<AccountInfo> info) {
            // A refused request changes nothing and shows nothing.
            if (error || !info) return;
            Toast(LocalizationText::GetFormat("UI_Leader_SetOK", RoleName(roleId)));
            GameControl* control = GameControl::Existing();
            // The account is updated before the check on the menu, so the new leader is kept even
            // when the menu has closed. SetData compares RoleID with this Info.
            if (const auto account = control ? control->AccountData() : nullptr) account->Info = info;
            RoleSelectUIControl* menu = self.Get();
            if (!menu) return;
            Show(menu->LeaderButtonShowHide, true);
            if (menu->RoleSettingUIControl)
                menu->RoleSettingUIControl->SetMode(Game::RoleSettingUIControl::SettingMode::OwnedRole, "", nullptr);
        });
}

void RoleSelectUIControl::OnSetLobby() {
    if (!RoleData()) {
        Toast(LocalizationText::Get("UI_LobbyCant"));
        return;
    }
    ClientServices::Current().Get<LobbyLinks>().SetLobbyRoleID(RoleID);
    // There is no reply to wait for here, so the message follows directly, unlike in OnSetLeader.
    Toast(LocalizationText::GetFormat("UI_Lobby_SetOK", RoleName(RoleID)));
}

void RoleSelectUIControl::OnRoleRanking() {
    if (RoleID.empty()) return;
    OpenScreen(RoleRankingScreen, {.roleId = RoleID});
}

void RoleSelectUIControl::OnRoleDialogue() {
    if (!RoleData()) {
        Toast(LocalizationText::Get("UI_LobbyCant"));
        return;
    }
    OnRandomTalk();
}

// ---- the introduction ----

void RoleSelectUIControl::OnRandomTalk() {
    const auto date = RoleDateStaticData();
    if (!date) return;
    const auto [talk, voice] = date->RoleIntroduceTalkAndSound();
    // Ends an earlier talk and also the CoHide that SetData started, which could otherwise hide
    // the new bubble.
    StopAllCoroutines();
    StartCoroutine(_Bubble.Talk(LocalizationText::Get(talk), RoleName(RoleID), voice, TalkSeconds));
}

void RoleSelectUIControl::HideDialog() {
    // Only starts the hiding coroutine and leaves others running, where ResetDialog ends them all
    // and hides the bubble at once.
    StartCoroutine(_Bubble.CoHide());
}

void RoleSelectUIControl::ResetDialog() {
    // Stopped before HideNow, so that a talk still running cannot act on the bubble afterwards.
    StopAllCoroutines();
    _Bubble.HideNow();
}

// ---- skill teaching ----

void RoleSelectUIControl::ProcessRoleTeach(const std::shared_ptr<Game::RoleData>& inRoleData) {
    const auto account = Account();
    // The record passed in may be a temporary one, so the account's own is looked up by id. A role
    // that is not owned gives null and no offer is made.
    const auto role = account && inRoleData ? account->GetRoleDataByID(inRoleData->StaticID) : nullptr;
    if (!role || !role->IsNeedTeach()) return;
    const std::string roleId = role->StaticID;
    MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::GetFormat("UI_Role_TeachMsg", role->Name()),
        [roleId](MessageBoxControl::eMessageBoxResult answer) {
            // Nothing below uses the menu: only the role id was captured, so the answer works even
            // if the menu has closed.
            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
            const auto stage = SceneStaticData::TestSkillStaticData();
            if (!stage) {
                eng::log::Error("RoleSelectUIControl: no skill-test stage to teach {} in", roleId);
                return;
            }
            auto load = std::make_shared<LoadLevelInfo>(stage->ID, false);
            load->AddRole(roleId, "");
            ClientServices::Current().Get<StageEntry>().Enter(load, StageEntry::LoadingType::Random, nullptr);
        });
    // Whatever the answer, the offer is made once per role.
    GameControl* control = GameControl::Existing();
    if (Game::RoleManager* roles = control ? control->RoleManager() : nullptr) roles->SetTeached(roleId, [] {});
}

// ---- skill preview ----

void RoleSelectUIControl::OnReviewSkillClick(SimpleSkillIconControl* inIcon) {
    if (inIcon) ReviewSkill(inIcon->SkillID);
}

void RoleSelectUIControl::ReviewSkill(const std::string& inSkillID) {
    // Ends the loop of an earlier preview. Two loops would watch the same KeepShowSkill flag, and
    // both would go on casting on the model.
    StopAllCoroutines();
    if (RoleSelectListAnimator) RoleSelectListAnimator->SetBool(ListShowParameter, false);
    Show(CancelReviewSkillMask, true);
    ShowHideAllButton(false);
    StartCoroutine(PreviewSkill(inSkillID));
}

// The id is taken by value because the coroutine then owns its copy; a reference could outlive the
// icon's string it came from.
eng::Routine RoleSelectUIControl::PreviewSkill(std::string inSkillID) {
    const auto skill = SkillStaticData::GetStaticData(inSkillID);
    // A skill still in use is stopped before the camera changes, so the preview does not start in
    // the middle of another cast.
    if (CharacterControl* fighter = ClientServices::Current().Get<LobbyLinks>().ShownFighter())
        if (fighter->CharacterSkillControl) fighter->CharacterSkillControl->StopUsingSkill();
    ShowModel(RoleID, Camera::RoleSelectSkillPreview);
    // Set back to true in OnCancelReviewSkill, which also returns the camera to RoleSelect.
    if (LobbyCharacterControl* viewer = Viewer()) viewer->IsStand = false;
    KeepShowSkill = true;
    if (!skill) co_return;
    while (KeepShowSkill) {
        // The viewer is asked for in each round, since it may have gone during the wait.
        if (LobbyCharacterControl* viewer = Viewer()) viewer->UseSkill(skill);
        co_yield eng::WaitSeconds{PreviewLoopSeconds};
        // With a CAST_TIME of 1.5, casts are 3 + 1.5 = 4.5 seconds apart. The flag is read again
        // only after both waits.
        if (skill->CAST_TIME > 0) co_yield eng::WaitSeconds{skill->CAST_TIME};
    }
}

void RoleSelectUIControl::OnCancelReviewSkill() {
    if (RoleSelectListAnimator) RoleSelectListAnimator->SetBool(ListShowParameter, true);
    Show(CancelReviewSkillMask, false);
    // The coroutine is not stopped here. It finds the flag false when its wait ends and leaves
    // without another cast; a preview started before then stops it through StopAllCoroutines.
    KeepShowSkill = false;
    // The buttons come back only for an owned role, the same rule SetData applies.
    ShowHideAllButton(RoleData() != nullptr);
    ShowModel(RoleID, Camera::RoleSelect);
    if (LobbyCharacterControl* viewer = Viewer()) viewer->IsStand = true;
}

// The macro that declares the widget fields in the class also lists them here, so a widget added
// to it is both declared and recorded.
ENG_RECORD_DEFINE(RoleSelectUIControl, ENG_LISTED_FIELDS(GC_ROLE_SELECT_UI_CONTROL_FIELDS))

} // namespace Game
