/*
 * Runs the team screen shown before a stage: it fills the panel for a scene or for team editing
 * and turns the chosen slots, items and toggles into a LoadLevelInfo. The entries for a scene
 * store it in EnterSceneStaticData and then call Reset, in that order, because the display methods
 * read it; the team editor goes through SetTeamReset instead. On confirm, OnEnterScene checks
 * roles, level and the daily limit, builds the info, and then either answers a waiting callback or
 * loads the stage itself. That callback gets one answer at most: true from the confirm, or false
 * when the screen is disabled first.
 */
#include "progression/ui/team/EnterSceneUIControl.h"

#include <algorithm>
#include <string>
#include <vector>

#include "account/AnalysisEventManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "challenges/ExpeditionManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/data/ExpeditionData.h"
#include "challenges/ui/widgets/ExpeditionSceneUI.h"
#include "character/data/BattleBuff.h"
#include "character/data/RoleData.h"
#include "content/DataTable.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "equipment/EquipmentManager.h"
#include "equipment/data/N_EquipPetData.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/WeaponTypeIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetData.h"
#include "pets/ui/widgets/PetSelectListControl.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/team/EnterSceneSelectRolePetControl.h"
#include "progression/ui/widgets/StarConditionControl.h"
#include "roles/RoleManager.h"
#include "roles/data/Screens.h"
#include "roles/ui/widgets/RoleSettingItem.h"
#include "stage/LoadLevelInfo.h"
#include "stage/data/StarConditionStaticData.h"

namespace Game {

namespace {

using Mode = RoleSettingMode;

void TeamShow(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Reads the object's own flag, so a mark still counts as on while a parent is hidden.
// CreateLoadLevelInfo relies on the marks this way to learn which items were chosen.
bool TeamShown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeSelf();
}

std::string TeamConfirmTitle() {
    return LocalizationText::Get("UI_MsgBox_Confirm");
}

} // namespace

// ---- ways in ----

void EnterSceneUIControl::ShowSelectUIByPreFight(std::shared_ptr<SceneStaticData> inScene,
                                                 std::function<void(bool)> inCallback) {
    // The scene and callback are captured by value, so they stay valid even if the panel opens
    // after this call has returned.
    Open(PanelCanvas::Main, [inScene, inCallback](EnterSceneUIControl& panel) {
        panel.EnterSceneStaticData = inScene;
        // With a callback set, the confirm answers this caller and leaves the loading of the stage
        // to it.
        panel._Callback = inCallback;
        panel.Reset();
        if (panel.TeamButton) panel.TeamButton->gameObject().SetActive(false);
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel.gameObject(), true);
    });
}

// Sets no callback, so the confirm goes on to load the stage through StageControl.
void EnterSceneUIControl::ShowForScene(std::shared_ptr<SceneStaticData> inScene, bool isHidePrePanel) {
    Open(PanelCanvas::Main, [inScene, isHidePrePanel](EnterSceneUIControl& panel) {
        panel.EnterSceneStaticData = inScene;
        panel.Reset();
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel.gameObject(), isHidePrePanel);
    });
}

void EnterSceneUIControl::ShowForGmTool(std::shared_ptr<SceneStaticData> inScene, std::function<void()> onShown) {
    Open(PanelCanvas::Main, [inScene, onShown = std::move(onShown)](EnterSceneUIControl& panel) {
        // The caller is told first, before the scene is set and the panel is filled.
        if (onShown) onShown();
        panel.EnterSceneStaticData = inScene;
        panel.Reset();
        // Set after Reset, which clears it for every other way in.
        panel.IsFromGmTool = true;
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel.gameObject(), true);
    });
}

void EnterSceneUIControl::ShowTeamSetting() {
    Open(PanelCanvas::Main, [](EnterSceneUIControl& panel) {
        // Needs no scene: the panel goes into team mode without running Reset.
        panel.SetTeamReset();
        ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel.gameObject(), true);
    });
}

bool EnterSceneUIControl::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

// Closes the screen from outside without giving an answer, and does nothing while it is not shown.
void EnterSceneUIControl::ProcessPVE() {
    if (!IsShow()) return;
    CanvasControl* canvas = CanvasControl::Instance();
    // A null panel passes through dynamic_cast as null, so the check below covers both a missing
    // panel and one of another type.
    auto* panel = dynamic_cast<EnterSceneUIControl*>(canvas ? canvas->FindPanel(Name) : nullptr);
    if (!panel) return;
    // Cleared before Hide; otherwise OnDisable would find the callback and report a cancel.
    panel->_Callback = nullptr;
    panel->EquipPet();
    panel->Hide();
}

// ---- life cycle ----

void EnterSceneUIControl::OnAwake() {
    gameObject().SetName("EnterSceneUIControl");
    // The picker exists only when the role list object carries that component, so a layout without
    // one just gets no role callback.
    if (TeamRolePicker* picker = Picker()) picker->ServeTeam(Bind(&EnterSceneUIControl::OnChangeRoleCallBack));
    if (PetSelectListControl) {
        PetSelectListControl->onChangePetCallBack = Bind(&EnterSceneUIControl::OnChangePet);
    }
    Listen(EnterButton, &EnterSceneUIControl::OnEnterScene);
    Listen(StageInfoButton, &EnterSceneUIControl::ShowStageInfo);
    Listen(TeamButton, &EnterSceneUIControl::OnTeamUI);
    Listen(SkipStoryToggle, &EnterSceneUIControl::OnSkipStoryToggle);
    Listen(ContinuousFightToggle, &EnterSceneUIControl::OnContinuousFightToggle);
    // The number is the position in the marks array of OnDoubleButton: 0 money, 1 experience, 2
    // items. Both orders have to change together.
    Listen(MoneyDoubleButton, &EnterSceneUIControl::OnDoubleButton, 0);
    Listen(ExpDoubleButton, &EnterSceneUIControl::OnDoubleButton, 1);
    Listen(ItemDoubleButton, &EnterSceneUIControl::OnDoubleButton, 2);
    Listen(MoppingUpButton_1, &EnterSceneUIControl::OnMoppingUp, 1);
    Listen(MoppingUpButton_3, &EnterSceneUIControl::OnMoppingUp, 3);
    Listen(MoppingUpButton_10, &EnterSceneUIControl::OnMoppingUp, 10);
    Listen(LeftButton, &EnterSceneUIControl::OnChangeRole, false);
    Listen(RightButton, &EnterSceneUIControl::OnChangeRole, true);
    Listen(SaveTeamButton, &EnterSceneUIControl::SaveTeam);
    Listen(RemoveRoleButton, &EnterSceneUIControl::OnRemoveRole);
    Listen(RemovePetButton, &EnterSceneUIControl::OnRemovePet);
    Listen(CloseSelectButton, &EnterSceneUIControl::OnCloseSelectRolePet);
    // The scene may not be set yet. The star display then returns at once and the weapon list is
    // emptied and hidden; Reset calls both again with the scene in place.
    DisplayStarConditions();
    DisplaySceneWeaponAdd();
    // Text keys count from 1 while slots count from 0, so slot 0 takes UI_Stage_1P and slot 5
    // takes UI_Stage_6P.
    for (std::size_t i = 0; i < RoleUIs.size(); ++i)
        if (EnterSceneSelectRolePetControl* slot = RoleUIs[i].Get(); slot && slot->RolePositionText)
            slot->RolePositionText->text = LocalizationText::Get("UI_Stage_" + std::to_string(i + 1) + "P");
}

void EnterSceneUIControl::OnEnable() {
    // Continuous fighting implies skipping the story, so the toggle being on outweighs the stored
    // choice.
    const bool skip = (ContinuousFightToggle && ContinuousFightToggle->isOn()) ||
                      eng::StoredSettings::Instance().GetInt(SkipStoryKey, 0) != 0;
    // Set without notifying, because otherwise OnSkipStoryToggle would run and write the setting
    // that was only being read.
    if (SkipStoryToggle) SkipStoryToggle->SetIsOnWithoutNotify(skip);
    TeamShow(SkipStorySelect, skip);
    // The three marks start off each time the screen is enabled, so an item chosen last time is
    // not carried over unnoticed.
    TeamShow(MoneyDoubleSelect, false);
    TeamShow(ExpDoubleSelect, false);
    TeamShow(ItemDoubleSelect, false);
    // Shown without an account (after a logout) the screen lists no pet.
    const ItemManager* items = AccountRecord() ? Manager<ItemManager>() : nullptr;
    _PetDataList = items ? items->GetAllPet() : ItemManager::ItemList{};
    HideSelectLists();
    // Refreshed here as well as in Reset, since enabling the panel does not run Reset and the
    // counts may have changed while it was hidden.
    DisplayDoubleItemCount();
    DisplayMoppingInfo();
}

void EnterSceneUIControl::OnDisable() {
    // The callback is taken out before it is called, so one that touches this screen again cannot
    // be answered twice. After a confirm it is already empty, so false is reported only for a
    // screen that goes away unconfirmed.
    if (auto callback = std::exchange(_Callback, {})) callback(false);
}

// An index outside the list and an unassigned entry both give null, so callers need a single
// check.
EnterSceneSelectRolePetControl* EnterSceneUIControl::Slot(int index) const {
    if (index < 0 || index >= static_cast<int>(RoleUIs.size())) return nullptr;
    return RoleUIs[static_cast<std::size_t>(index)].Get();
}

TeamRolePicker* EnterSceneUIControl::Picker() const {
    return RoleSettingUIControl ? RoleSettingUIControl->GetComponent<TeamRolePicker>() : nullptr;
}

void EnterSceneUIControl::HideSelectLists() {
    if (RoleSettingUIControl) RoleSettingUIControl->SetActive(false);
    if (PetSelectListControl) PetSelectListControl->gameObject().SetActive(false);
}

// The two lists get opposite states. Reset passes false to show the scene view and SetTeamReset
// passes true to show the team view.
void EnterSceneUIControl::HideObject(bool isTeamSet) {
    for (const auto& object : HideInSetTeam)
        TeamShow(object, !isTeamSet);
    for (const auto& object : ShowInSetTeam)
        TeamShow(object, isTeamSet);
}

void EnterSceneUIControl::Reset() {
    // Only the developer entry skips the entry checks; it sets the flag again after this.
    IsFromGmTool = false;
    HideObject(false);
    // The team number last used, 0 if none was stored. CreateLoadLevelInfo writes it back, so the
    // next opening starts on the same team.
    _NowSelectTeam = eng::StoredSettings::Instance().GetInt(StageControl::TeamUseKey, 0);
    _NowSetTeamMode = SettingMode::EnterScene;
    DisplayStarConditions();
    DisplaySceneWeaponAdd();
    if (SceneName) SceneName->text = EnterSceneStaticData ? EnterSceneStaticData->SceneName() : std::string{};
    // The conditional yields a temporary list, and binding it to a const reference keeps it alive
    // to the end of the function, so reading the front entry below is valid.
    const auto& bosses =
        EnterSceneStaticData ? EnterSceneStaticData->BossTypeList() : std::vector<AttributeStaticData::Element>{};
    for (eng::ui::Image* image : {Elem.Get(), Elem_team.Get()}) {
        if (!image) continue;
        image->gameObject().SetActive(!bosses.empty());
        // Only the first boss element gets an icon. With no element listed, both images are hidden
        // instead.
        if (!bosses.empty()) ItemIconControl::GetIconElementSprites(static_cast<int>(bosses.front()), image, nullptr);
    }
    const bool expedition = EnterSceneStaticData && EnterSceneStaticData->Type() == SceneStaticData::eType::Expedition;
    TeamShow(NormalSceneInfoRoot, !expedition);
    if (ExpeditionSceneUI) {
        ExpeditionSceneUI->gameObject().SetActive(expedition);
        // The run's current stage with its opponent (none without a held run).
        if (expedition) {
            const ExpeditionManager* expeditions = AccountRecord() ? Manager<ExpeditionManager>() : nullptr;
            const auto run = expeditions ? expeditions->ExpeditionData : nullptr;
            const int level = run ? run->Info->Level : 0;
            ExpeditionSceneUI->SetSceneInfo(EnterSceneStaticData, run ? run->GetEnemy(level) : nullptr, level);
        }
    }
    TeamShow(StageInfo, false);
    InitAllRole();
    OnChangeTeamSelectBar();
    for (const auto& ref : RoleUIs) {
        EnterSceneSelectRolePetControl* slot = ref.Get();
        if (!slot) continue;
        // Assigned and not added, so repeated resets still leave one handler per slot.
        slot->onClickPet = Bind(&EnterSceneUIControl::OnClickSelectPet);
        slot->onClickRole = Bind(&EnterSceneUIControl::OnClickSelectRole);
    }
    ApplySlotRules();
    InitMode();
    DisplayEnergy();
    DisplayDoubleItemCount();
    DisplayMoppingInfo();
    if (PetSelectListControl) {
        PetSelectListControl->IsOnlyOwnPet = true;
        PetSelectListControl->Init();
    }
}

// The counterpart of Reset for editing teams. It leaves EnterSceneStaticData and the stored team
// number as they are.
void EnterSceneUIControl::SetTeamReset() {
    _NowSetTeamMode = SettingMode::SetTeam;
    TeamShow(StageInfo, false);
    InitSetTeam();
    OnChangeTeamSelectBar();
    HideObject(true);
}

void EnterSceneUIControl::InitMode() {
    // Own roles are the default, also without a scene. Expedition and abyss scenes replace it with
    // a mode of their own.
    _Mode = Mode::OwnedRole;
    if (!EnterSceneStaticData) return;
    if (EnterSceneStaticData->Type() == SceneStaticData::eType::Expedition) _Mode = Mode::RoleWithHP_Expedition;
    if (EnterSceneStaticData->Type() == SceneStaticData::eType::Abyss) _Mode = Mode::RoleWithHP_Abyss;
}

// ---- what the screen shows ----

void EnterSceneUIControl::DisplayStarConditions() {
    // Without a scene nothing is touched, so the previous display stays.
    if (!EnterSceneStaticData) return;
    const SceneStaticData& scene = *EnterSceneStaticData;
    // The row for the first star stands for the whole set: without it the star block is hidden and
    // no condition is filled in.
    const auto first = StarConditionStaticData::GetStaticData(scene.ID, 1);
    if (!first) {
        TeamShow(StarParentObj, false);
        return;
    }
    TeamShow(StarParentObj, !first->SceneID.empty());
    const AccountData* account = AccountRecord();
    const auto record = account ? account->GetSceneData(scene.ID) : nullptr;
    // One character per star, where '1' means reached: "101" marks the first and third as met and
    // the second as open. Without a record, three open stars are shown.
    const std::string stars = record ? record->StarString : "000";
    const auto recordRow = record ? SceneStaticData::GetStaticData(record->SceneID) : nullptr;
    // Rewards come from the row named by the saved record if it exists, while the condition texts
    // below still use the scene being shown.
    const SceneStaticData& rewardRow = recordRow ? *recordRow : scene;
    const std::string version = account ? account->VersionControlInfo : std::string{};
    // Star numbers start at 1 for the static data, but the string and the widget list start at 0,
    // hence n - 1 below.
    for (std::size_t n = 1; n <= stars.size(); ++n) {
        const auto [itemId, count] = rewardRow.GetStarItem(static_cast<int>(n), version);
        const auto item = itemId ? ItemStaticData::GetStaticData(*itemId) : nullptr;
        // A star without a reward item or without a widget is passed over, and the loop goes on
        // with the next one.
        if (!item || n - 1 >= StarConditionList.size() || !StarConditionList[n - 1]) continue;
        StarConditionList[n - 1]->SetCondition(
            StarConditionStaticData::GetConditionString(scene.ID, static_cast<int>(n)), {}, stars[n - 1] == '1', true,
            item->IconFullName(), count);
    }
}

void EnterSceneUIControl::DisplaySceneWeaponAdd() {
    if (!WeaponList) return;
    // The old icons go first, because this runs on awake, on every reset and on each press of the
    // info button, and icons would otherwise pile up.
    for (eng::GameObject* child : WeaponList->Children())
        eng::Destroy(child);
    if (!EnterSceneStaticData || EnterSceneStaticData->WeaponATKTag.empty()) {
        WeaponList->SetActive(false);
        return;
    }
    // The tag is a list of type numbers joined by '-': "1-3" gives two icons, for types 1 and 3.
    const auto parts = DataTable::SplitList(EnterSceneStaticData->WeaponATKTag, '-');
    if (parts.empty()) return;
    WeaponList->SetActive(true);
    if (!WeaponAddATKPrefab) return;
    for (const auto& part : parts) {
        eng::GameObject* icon = eng::Instantiate(*WeaponAddATKPrefab, WeaponList.Get());
        if (!icon) continue;
        icon->SetActive(true);
        eng::GameObject* image = icon->Find("Img_WP_typeIcon");
        auto* graphic = image ? image->GetComponent<eng::ui::Image>() : nullptr;
        int type = 0;
        // std::stoi throws on text that does not start with a number and on values too large for
        // int. The part is then logged and handled as type 0, so one bad entry does not stop the
        // rest of the list.
        try {
            type = std::stoi(part);
        } catch (...) {
            eng::log::Warning("EnterSceneUIControl: weapon type \"{}\" is not a number", part);
        }
        if (graphic)
            if (const auto path = WeaponTypeIconControl::GetWeaponType_Icon(type))
                ItemIconControl::GetIconSrpite(*path, graphic);
    }
}

void EnterSceneUIControl::DisplayEnergy() {
    if (!EnterSceneStaticData) return;
    const AccountData* account = AccountRecord();
    const auto record = account ? account->GetSceneData(EnterSceneStaticData->ID) : nullptr;
    // This is the cost of one run, which the labels multiply: a cost of 6 reads 6, 18 and 60. The
    // record is null when the account has none for this scene.
    const int energy = EnterSceneStaticData->GetEnergy(record.get(), 1);
    if (MoppingUpEnergy_1) MoppingUpEnergy_1->text = std::to_string(energy);
    if (MoppingUpEnergy_3) MoppingUpEnergy_3->text = std::to_string(3 * energy);
    if (MoppingUpEnergy_10) MoppingUpEnergy_10->text = std::to_string(10 * energy);
}

void EnterSceneUIControl::DisplayDoubleItemCount() {
    if (!EnterSceneStaticData) return;
    const SceneStaticData& scene = *EnterSceneStaticData;
    const ItemManager* items = AccountRecord() ? Manager<ItemManager>() : nullptr;
    // Gathers the widgets of one item, so the three items share the same loop body.
    struct Double {
        const char* id;
        eng::ui::Text* count;
        eng::GameObject* select;
        eng::GameObject* disable;
    };
    for (const Double& item : {Double{ItemStaticData::MoneyDoubleItemID, MoneyDoubleItemCount.Get(),
                                      MoneyDoubleSelect.Get(), MoneyDoubleDisable.Get()},
                               Double{ItemStaticData::ExpDoubleItemID, ExpDoubleItemCount.Get(), ExpDoubleSelect.Get(),
                                      ExpDoubleDisable.Get()},
                               Double{ItemStaticData::ItemDoubleItemID, ItemDoubleItemCount.Get(),
                                      ItemDoubleSelect.Get(), ItemDoubleDisable.Get()}}) {
        const int owned = items ? items->GetItemCount(item.id) : 0;
        // A negative count is shown as X0. OnClickDoubleItem compares against exactly this text,
        // so the format cannot change in one place only.
        const std::string text = "X" + std::to_string(std::max(owned, 0));
        if (item.count) item.count->text = text;
        if (text == "X0") {
            // With none left, a selection made earlier is dropped too, so it cannot reach the
            // BattleBuff built on confirm.
            if (item.select) item.select->SetActive(false);
            if (item.disable) item.disable->SetActive(true);
        } else if (item.disable) {
            // With items in hand, the cover depends only on whether the scene allows them.
            item.disable->SetActive(!scene.CanUseDoubleItem);
        }
    }
    if (!ContinuousFightToggle) return;
    if (scene.CanContinue) {
        // The stored choice comes back only in scenes with an activity. In other scenes that allow
        // continuing, the toggle starts off and the player has to switch it on.
        const bool on = !scene.Activity.empty() && eng::StoredSettings::Instance().GetInt(ContinuousFightKey, 0) != 0;
        // Set without notifying: OnContinuousFightToggle would otherwise store the value, and
        // showing one scene with the toggle off would erase the player's choice.
        ContinuousFightToggle->SetIsOnWithoutNotify(on);
    } else {
        ContinuousFightToggle->SetIsOnWithoutNotify(false);
        ContinuousFightToggle->interactable = false;
    }
}

void EnterSceneUIControl::DisplayMoppingInfo() {
    if (!EnterSceneStaticData) return;
    TeamShow(MoppingUpDisable_1, !EnterSceneStaticData->CanPassCard);
    TeamShow(MoppingUpDisable_3, !EnterSceneStaticData->CanPass3Time());
    TeamShow(MoppingUpDisable_10, !EnterSceneStaticData->CanPass10Time());
    if (!MoppingUpItemCount) return;
    const ItemManager* items = AccountRecord() ? Manager<ItemManager>() : nullptr;
    const int owned = items ? items->GetItemCount(ItemStaticData::MoppingUpItemID) : 0;
    const auto row = ItemStaticData::GetStaticData(ItemStaticData::MoppingUpItemID);
    // Reads as the item name followed by the count, such as "X5"; without a static row only the
    // count part remains.
    MoppingUpItemCount->text = (row ? row->ItemName() : std::string{}) + "X" + std::to_string(std::max(owned, 0));
}

// ---- toggles and items ----

void EnterSceneUIControl::OnDoubleButton(int index) {
    eng::GameObject* marks[] = {MoneyDoubleSelect.Get(), ExpDoubleSelect.Get(), ItemDoubleSelect.Get()};
    if (index >= 0 && index < 3) OnClickDoubleItem(marks[index]);
}

// Recognises the item by comparing the mark's pointer with the three known marks, which leads to
// its count label. Any other pointer, null included, is ignored.
void EnterSceneUIControl::OnClickDoubleItem(eng::GameObject* inSelect) {
    const eng::ui::Text* count = nullptr;
    if (inSelect && inSelect == MoneyDoubleSelect.Get())
        count = MoneyDoubleItemCount.Get();
    else if (inSelect && inSelect == ExpDoubleSelect.Get())
        count = ExpDoubleItemCount.Get();
    else if (inSelect && inSelect == ItemDoubleSelect.Get())
        count = ItemDoubleItemCount.Get();
    else
        return;
    const bool allowed = EnterSceneStaticData && EnterSceneStaticData->CanUseDoubleItem;
    // Asks the label and not the item manager, so DisplayDoubleItemCount must have filled it
    // before. A scene that forbids the items or a count of X0 forces the mark off; otherwise each
    // press flips it.
    if (!allowed || (count && count->text == "X0"))
        inSelect->SetActive(false);
    else
        inSelect->SetActive(!inSelect->activeSelf());
}

void EnterSceneUIControl::OnSkipStoryToggle(bool on) {
    auto& stored = eng::StoredSettings::Instance();
    // While continuous fighting is on, the story skip is locked: switching it off is undone at
    // once, in the setting as well as on screen.
    if (ContinuousFightToggle && ContinuousFightToggle->isOn()) {
        stored.SetInt(SkipStoryKey, 1);
        if (SkipStoryToggle) SkipStoryToggle->SetIsOnWithoutNotify(true);
        TeamShow(SkipStorySelect, true);
        return;
    }
    stored.SetInt(SkipStoryKey, on ? 1 : 0);
    TeamShow(SkipStorySelect, on);
}

// Switching on also turns on the story skip and stores it. Switching off leaves the skip as it is,
// so the player has to clear it separately.
void EnterSceneUIControl::OnContinuousFightToggle(bool on) {
    auto& stored = eng::StoredSettings::Instance();
    if (!on) {
        stored.SetInt(ContinuousFightKey, 0);
        return;
    }
    stored.SetInt(ContinuousFightKey, 1);
    stored.SetInt(SkipStoryKey, 1);
    if (SkipStoryToggle) SkipStoryToggle->SetIsOnWithoutNotify(true);
    TeamShow(SkipStorySelect, true);
}

void EnterSceneUIControl::ShowStageInfo() {
    // Both parts are refreshed before the block flips, so it opens with current data. The same
    // button closes it again.
    DisplayStarConditions();
    DisplaySceneWeaponAdd();
    if (StageInfo) StageInfo->SetActive(!StageInfo->activeSelf());
}

void EnterSceneUIControl::OnTeamUI() {
    // The role screen opens on the account's first role.
    const AccountData* account = AccountRecord();
    const auto ids = account ? account->RoleIDs() : std::vector<std::string>{};
    OpenScreen(RoleScreen, {.page = RolePage::Role, .roleId = ids.empty() ? std::string{} : ids.front()});
}

// ---- the confirm ----

void EnterSceneUIControl::OnEnterScene() {
    // One of the first two slots must hold a role. Roles in the remaining slots do not count for
    // this check.
    EnterSceneSelectRolePetControl* first = Slot(RoleIndex1);
    EnterSceneSelectRolePetControl* second = Slot(RoleIndex2);
    if ((!first || first->RoleGenre().empty()) && (!second || second->RoleGenre().empty())) {
        MessageBoxControl::ShowMessage(TeamConfirmTitle(), LocalizationText::Get("UI_EnterScene_NoSelectMsg"));
        return;
    }
    if (!EnterSceneStaticData) {
        eng::log::Error("EnterSceneUIControl: confirm without a scene");
        return;
    }
    const SceneStaticData& scene = *EnterSceneStaticData;
    const AccountData* account = AccountRecord();
    // Without an account the level is 0, so a scene with a MinLevel of 1 or more is refused.
    const int level = account && account->Info ? account->Info->Level : 0;
    if (level < scene.MinLevel) {
        MessageBoxControl::ShowMessage(TeamConfirmTitle(),
                                       LocalizationText::GetFormat("UI_MsgBox_LevelNotEnoughArg", scene.MinLevel));
        return;
    }
    const auto record = account ? account->GetSceneData(scene.ID) : nullptr;
    if (!CheckPassLimit(scene, record.get(), 1)) return;
    // Built only after all checks have passed, because the call also stores the team number and
    // starts saving the team.
    const auto info = CreateLoadLevelInfo();
    // Taken out before the call: if the caller closes this screen from inside it, OnDisable finds
    // no callback and does not report a cancel after the true.
    if (auto callback = std::exchange(_Callback, {})) {
        callback(true);
        return;
    }
    AnalysisEventManager::EnterGameEvent(scene.ID);
    StageControl::SetLastSceneID(info->SceneStaticID);
    StageControl* stage = StageControl::Instance();
    if (!stage) {
        eng::log::Error("EnterSceneUIControl: no scene controller; the scene is not entered");
        return;
    }
    stage->LoadLevelAsync(info, StageControl::LoadingType::Random, false, false, nullptr);
}

bool EnterSceneUIControl::CheckPassLimit(const SceneStaticData& scene, const SceneData* record, int times) {
    // A PassLimit below 1 means no limit, and no record means no run to count. With a limit of 3,
    // two runs today plus this one make 3 and pass; a third run already made gives 4, and the code
    // goes on to the reset.
    if (scene.PassLimit < 1 || !record || record->ToDayTimes + times <= scene.PassLimit) return true;
    const auto prices = scene.ResetPrices();
    const int resets = record->ResetTimes;
    // The number of resets already bought is the index of the next price: 0 takes the first price,
    // and with two prices a count of 2 is past the end and reaches the last branch.
    if (!prices.empty() && resets >= 0 && resets < static_cast<int>(prices.size())) {
        const std::string price = std::to_string(prices[static_cast<std::size_t>(resets)]);
        // Copied because the answer arrives later, when the scene reference may no longer be
        // valid.
        const std::string sceneId = scene.ID;
        // The reset does not enter: the player presses again once it is bought.
        MessageBoxControl::ShowGoldMessage(
            TeamConfirmTitle(), LocalizationText::GetFormat("UI_MsgBox_TimesNotEnough", price), price,
            [sceneId](MessageBoxControl::eMessageBoxResult answer) {
                if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                if (StageManager* stages = Manager<StageManager>()) stages->ResetPassLimit(sceneId, [](bool) {});
            },
            true);
    } else if (prices.empty()) {
        // A scene without prices cannot be reset, so a passing message is enough and no purchase
        // is offered.
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_MsgBox_TimesNotEnough"));
    } else {
        const std::string text = LocalizationText::Get("UI_MsgBox_ResetTimesNotEnough");
        MessageBoxControl::ShowMessage(text, text);
    }
    return false;
}

// Collects the state of the screen into the info, and on the way saves the team and the chosen
// team number. The scene id stays empty when no scene is set.
std::shared_ptr<LoadLevelInfo> EnterSceneUIControl::CreateLoadLevelInfo() {
    auto info = std::make_shared<LoadLevelInfo>(EnterSceneStaticData ? EnterSceneStaticData->ID : std::string{}, false);
    info->TeamSet = 0;
    // Has to run before the slots are read, so that the info and the saved team both see the slots
    // as it leaves them.
    FixRolePetDuplicate();
    // One entry per slot, all starting empty, so an entry's position is its slot number. The place
    // of a borrowed role simply stays empty.
    std::vector<std::string> team(SlotCount);
    if (EnterSceneSelectRolePetControl* first = Slot(RoleIndex1)) {
        info->AddRole(first->RoleGenre(), first->PetID());
        team[RoleIndex1] = first->RoleGenre();
    } else {
        // The first role is added even without a slot, so the info gets its first entry before the
        // helpers follow.
        info->AddRole({}, {});
    }
    for (int i = RoleIndex2; i < SlotCount; ++i) {
        EnterSceneSelectRolePetControl* slot = Slot(i);
        if (!slot) continue;
        const auto& record = slot->GameFriendFightData();
        // A borrowed role is sent with its data and the lender's account, since the player's own
        // account cannot supply it. Every other slot goes by id, and an empty one is added with an
        // empty id, so the helpers keep their order.
        if (slot->IsUseFriend && !slot->RoleGenre().empty() && record && record->FightAccountData) {
            info->AddHelper(slot->Role(), *record->FightAccountData, slot->PetID());
            if (record->FightAccountData->Info) info->HelpFriendName = record->FightAccountData->Info->Name;
            // A friend's role is never kept in a preset.
        } else {
            info->AddHelper(slot->RoleGenre(), slot->PetID());
            team[static_cast<std::size_t>(i)] = slot->RoleGenre();
        }
    }
    auto buff = std::make_shared<BattleBuff>();
    buff->UseMoneyDoubleItem = TeamShown(MoneyDoubleSelect);
    buff->UseExpDoubleItem = TeamShown(ExpDoubleSelect);
    buff->UseItemDoubleItem = TeamShown(ItemDoubleSelect);
    info->BattleBuff = buff;
    info->IsSkipStory = SkipStoryToggle && SkipStoryToggle->isOn();
    // The toggle alone is not enough: the scene must allow continuing as well.
    info->IsContinuousFight = ContinuousFightToggle && ContinuousFightToggle->isOn() && EnterSceneStaticData &&
                              EnterSceneStaticData->CanContinue;
    s_LastIsContinuousFight = info->IsContinuousFight;
    info->IsEnterSceneByGM = IsFromGmTool;
    // The save runs on this object; an inactive screen (the room builders deactivate it) sends none.
    if (gameObject().activeInHierarchy()) StartCoroutine(ProcessSetTeam(team, nullptr));
    eng::StoredSettings::Instance().SetInt(StageControl::TeamUseKey, _NowSelectTeam);
    return info;
}

// The arguments are taken by value because the routine goes on after its caller has returned, and
// references to the caller's local team would then dangle.
eng::Routine EnterSceneUIControl::ProcessSetTeam(std::vector<std::string> theEnterSceneRoleMap,
                                                 std::function<void(bool)> inCallback) {
    // An entry without an account (a test's stage) saves no team.
    RoleManager* roles = AccountRecord() ? Manager<RoleManager>() : nullptr;
    // Ends here without calling inCallback, so a caller must not depend on it when there is no
    // account.
    if (!roles) co_return;
    // The flag is shared with the reply handler, so a reply that arrives after the routine was
    // dropped still writes to valid memory.
    auto done = std::make_shared<bool>(false);
    roles->SetTeam(_NowSelectTeam, theEnterSceneRoleMap, [done](bool) { *done = true; });
    // Hands control back on every pass, so the game keeps running until the reply sets the flag.
    while (!*done)
        co_yield nullptr;
    // Says that the reply has come; the result carried by the reply is not passed on.
    if (inCallback) inCallback(true);
}

ENG_RECORD_DEFINE(EnterSceneUIControl, ENG_LISTED_FIELDS(GC_ENTER_SCENE_UI_CONTROL_FIELDS))

} // namespace Game
