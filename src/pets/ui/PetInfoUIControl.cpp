/*
 * Runs the pet info panel, which shows one pet and switches between its info, fate, feeding and
 * class pages. SetData is the way in: it rebuilds the list of pet ids, RefreshPetInfo finds the
 * owned item and keeps it in _NowPetItem, RefreshPuppet starts the 2D pet, and _NowMode decides
 * which page is filled again. The handlers for feeding, class, awakening and breaking work on
 * _NowPetItem and return early while it is unset. Callbacks that can answer later hold Self() and
 * check it before they touch the panel.
 */
#include "pets/ui/PetInfoUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "content/AssetBundleControl.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/core/Time.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "pets/PetManager.h"
#include "pets/PetPuppetViewer.h"
#include "pets/PetScreenAccount.h"
#include "pets/data/PetBehaviorStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetFateStaticData.h"
#include "pets/data/PetLevelRefrenceStaticData.h"
#include "pets/data/PetShowStaticData.h"
#include "pets/data/PetStaticData.h"
#include "pets/ui/PetFateItem.h"
#include "pets/ui/PetSelectUIControl.h"
#include "pets/ui/widgets/PetSelectListControl.h"

namespace Game {

namespace {

const char* const PassiveOwnedColor = "FFD44E";
constexpr eng::Color PassiveLockedColor = eng::Color::Opaque(0.5f, 0.5f, 0.5f);

std::string Localized(const std::string& key) {
    return LocalizationText::Get(key);
}

void ShowMessage(const char* content) {
    MessageBoxControl::ShowMessage(Localized("UI_MsgBox_Msg"), Localized(content));
}

// A pet without a class row counts as below the maximum, so OnAddClassUIClick opens the page for
// it instead of showing the message.
bool IsMaxClass(const PetData& pet) {
    const auto row = pet.PetClassRefrenceStaticData();
    return row && row->IsMaxClass(pet_screen::Switches());
}

bool IsMaxLevel(const PetData& pet) {
    // The local keeps the level object alive while IsMaxLevel reads it through a bare pointer.
    const auto level = pet_screen::NowLevel();
    return pet.IsMaxLevel(level.get());
}

bool HoldsPetExpItem() {
    AccountData* data = pet_screen::Data();
    if (!data) return false;
    return std::any_of(data->Items.begin(), data->Items.end(), [](const auto& item) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        return row && row->IsPetExpItem();
    });
}

// An owned pet-type item of the pet id that carries its record.
bool OwnsPet(const std::string& petId) {
    // The record is asked for as well because RefreshPetInfo only accepts items that carry one; an
    // item without it could not be shown.
    AccountData* data = pet_screen::Data();
    if (!data) return false;
    return std::any_of(data->Items.begin(), data->Items.end(), [&](const auto& item) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        return row && row->IsPetType() && row->PetID() == petId && item->PetData;
    });
}

// A partner entry a fate can be listed with: a Pet row that is switched on. Empty entries (a trailing dash) name
// no partner and are skipped; an entry without a Pet row keeps the fate off the list.
bool PartnersListable(const PetFateStaticData& fate, const std::string& switches) {
    for (const auto& id : fate.PartnerIDs()) {
        if (id.empty()) continue;
        const auto row = PetStaticData::GetPetStaticData(id);
        if (!row || !VersionControlManager::IsVersionActive(switches, row->VersionControl)) return false;
    }
    // A fate whose partner entries are all empty, or that has none, comes through the loop and is
    // listed.
    return true;
}

} // namespace

// Callers must expect null: a missing canvas is reported that way, at once and in the same call.
void PetInfoUIControl::GetPanel(std::function<void(PetInfoUIControl*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<PetInfoUIControl>(Name, std::move(callback));
}

void PetInfoUIControl::HidePanel() {
    GetPanel([](PetInfoUIControl* panel) {
        if (panel) panel->Hide();
    });
}

// The maximum looked at here is that of the pet's level, measured against the current account
// level, not that of its affection. At the maximum the function returns before the progress is
// read, so fill keeps its default and the text is the maximum label.
PetInfoUIControl::FeelBar PetInfoUIControl::GetFeelBar(const PetData& pet) {
    FeelBar bar;
    if (IsMaxLevel(pet)) {
        bar.text = Localized("UI_Skill_MaxLevel");
        bar.isMax = true;
        return bar;
    }
    bar.fill = pet.FeelProgress();
    // The text is made from the same value as the bar, so the two agree.
    bar.text = PetData::FeelPercentText(bar.fill);
    return bar;
}

// Turns the class a skill or buff opens at into its unlock hint. A class outside 0 to 4 gives an
// empty string, which leaves the label blank.
std::string PetInfoUIControl::GetLockLevelMessage(int inClass) {
    switch (inClass) {
    case 0:
        return Localized("UI_Pet_GetUnlock");
    case 1:
        return Localized("UI_Pet_ConditionP_Green");
    case 2:
        return Localized("UI_Pet_ConditionP_Blue");
    case 3:
        return Localized("UI_Pet_ConditionP_Purple");
    case 4:
        return Localized("UI_Pet_ConditionP_Gold");
    default:
        return {};
    }
}

void PetInfoUIControl::OnAwake() {
    using Self = PetInfoUIControl;
    // The buttons looked up here are found by object name, so renaming one in the panel's layout
    // cuts it off from its handler.
    eng::GameObject& root = gameObject();
    Listen(root.FindDescendant("ShowInfoButton"), &Self::OnPetInfoClick);
    Listen(root.FindDescendant("ShowFateButton"), &Self::OnFateClick);
    Listen(root.FindDescendant("AddExpButton"), &Self::OnAddExpUIClick);
    Listen(AddClassButton.Get(), &Self::OnAddClassUIClick);
    Listen(root.FindDescendant("AwakeningButton"), &Self::OnAwakening);
    Listen(root.FindDescendant("FeelInfoButton"), &Self::OnFeelInfoUI);
    Listen(root.FindDescendant("GetButton"), &Self::OnGetUI);
    Listen(BreakButton.Get(), &Self::OnBreak);
    Listen(MultipleBreakButton.Get(), &Self::OnBreakMultipleTimes);
    // OnChangePet has two overloads, and the cast picks the one that takes a direction; false is
    // bound to the left button and true to the right one.
    const auto change = static_cast<void (Self::*)(bool)>(&Self::OnChangePet);
    Listen(root.FindDescendant("LeftButton"), change, false);
    Listen(root.FindDescendant("RightButton"), change, true);
}

// --- Showing a pet ----------------------------------------------------------------------------------------------

void PetInfoUIControl::SetData(const std::string& inPetID) {
    // An empty id leaves the remembered one alone, so the OnChangePet without a direction can
    // still go back to the last pet asked for.
    if (!inPetID.empty()) _sNowPetID = inPetID;
    _PetDataList.clear();
    _PetIDs.clear();
    if (PetManager* pets = pet_screen::Pets()) _PetDataList = pets->SortingPetDataList(false);
    // A null entry is stored as an empty id instead of being skipped, which keeps both lists at
    // the same length and the same index.
    for (const auto& pet : _PetDataList)
        _PetIDs.push_back(pet ? pet->PetID : std::string());
    // This goes first because it sets _NowPetItem, which the puppet, the fate list, the sub-pages
    // and the reminder below all read.
    RefreshPetInfo(inPetID);
    RefreshPuppet();
    // The mode outlives a change of pet: someone paging through pets on the fate page stays there
    // and gets the fates of the new pet. The two Open calls set the mode to the value it already
    // has and refill their page.
    switch (_NowMode) {
    case eSubMode::Info:
        RefreshButtons();
        break;
    case eSubMode::Fate:
        RefreshButtons();
        RefreshPetFate();
        break;
    case eSubMode::AddExp:
        OpenAddExpUI();
        break;
    case eSubMode::AddClass:
        OpenAddClassUI();
        break;
    case eSubMode::Drama:
        break;
    }
    // The reminder needs a pet below its level maximum and at least one experience item in the
    // bag; how many are held does not matter.
    const bool remind = _NowPetItem && _NowPetItem->PetData && !IsMaxLevel(*_NowPetItem->PetData) && HoldsPetExpItem();
    EngineHelper::SetActivity(AddExpRemind.Get(), remind);
    AssetBundleControl::ResetFont(&gameObject());
}

void PetInfoUIControl::OnPetInfoClick() {
    _NowMode = eSubMode::Info;
    RefreshButtons();
}

void PetInfoUIControl::OnChangePet() {
    // A copy, so that SetData and the callback get the same id even if _sNowPetID changes in
    // between.
    const std::string id = _sNowPetID;
    SetData(id);
    if (onPetChange) onPetChange(id);
}

// Visibility follows from _NowMode alone, so a handler sets the mode first and then calls this. In
// Drama mode all six objects are off.
void PetInfoUIControl::RefreshButtons() {
    EngineHelper::SetActivity(InfoObject.Get(), _NowMode == eSubMode::Info);
    EngineHelper::SetActivity(InfoSelectObject.Get(), _NowMode == eSubMode::Info);
    EngineHelper::SetActivity(Fatebject.Get(), _NowMode == eSubMode::Fate);
    EngineHelper::SetActivity(FateSelectObject.Get(), _NowMode == eSubMode::Fate);
    EngineHelper::SetActivity(PetAddExpUI.Get(), _NowMode == eSubMode::AddExp);
    EngineHelper::SetActivity(PetAddClassUI.Get(), _NowMode == eSubMode::AddClass);
}

void PetInfoUIControl::RefreshPetInfo(const std::string& inPetID) {
    RefreshButtons();
    const auto petRow = PetStaticData::GetPetStaticData(inPetID);
    if (!petRow) return;
    std::shared_ptr<ItemData> found;
    // The owned item is matched by the SummonItem of the pet row, not by pet id, and the first
    // match in item order is used.
    if (AccountData* data = pet_screen::Data())
        for (const auto& item : data->Items)
            if (item && item->PetData && item->StaticID() == petRow->SummonItem) {
                found = item;
                break;
            }
    // When the id has no pet row or no owned item matches, _NowPetItem and the texts stay as they
    // were; only the page switches above have been applied.
    if (!found) return;
    _NowPetItem = found;
    const PetData& pet = *found->PetData;
    const auto classRow = pet.PetClassRefrenceStaticData();
    const std::string switches = pet_screen::Switches();

    ItemManager* items = pet_screen::Items();
    const int count = classRow && items ? items->GetItemCount(classRow->FragmentID) : 0;
    const int need = classRow ? classRow->FragmentCount : 0;
    EngineHelper::SetTextValue(FragmentCountText.Get(), std::to_string(count) + "/" + std::to_string(need));
    // A need of 0 gives a full bar and avoids a division by zero. With 30 of 40 fragments the bar
    // stands at 0.75.
    if (FragmentBar)
        FragmentBar->SetFillAmount(need == 0 ? 1.0f : static_cast<float>(count) / static_cast<float>(need));
    const bool maxClass = classRow && classRow->IsMaxClass(switches);
    // All three conditions are needed: with a need of 40, the button is hidden at 39 fragments and
    // appears at 40, unless the pet is at its maximum class.
    EngineHelper::SetActivity(AddClassButton.Get(), classRow && !maxClass && count >= need);
    // Breaking is offered when the RoleFragment switch is on, or without the switch once the pet
    // is at its maximum class and the class button is gone.
    const bool canBreak =
        VersionControlManager::IsVersionActive(switches, VersionControlManager::RoleFragment) || maxClass;
    EngineHelper::SetActivity(BreakButton.Get(), canBreak);
    EngineHelper::SetActivity(MultipleBreakButton.Get(), canBreak);

    EngineHelper::SetTextValue(FeelLeveText.Get(), std::to_string(pet.FeelLevel));
    const FeelBar bar = GetFeelBar(pet);
    EngineHelper::SetTextValue(BarText.Get(), bar.text);
    EngineHelper::SetActivity(MaxLevelObject.Get(), bar.isMax);
    if (Bar) Bar->SetFillAmount(bar.fill);

    const auto* classRows = PetClassRefrenceStaticData::GetPetStaticDataListByID(pet.PetID);
    const std::size_t classCount = classRows ? classRows->size() : 0;
    for (std::size_t i = 0; i < PassiveInfoList.size() && i < classCount; ++i) {
        AttrItem* row = PassiveInfoList[i].Get();
        if (!row) continue;
        // The slot index is the second key of the lookup, so slot 2 asks for step 2. A slot whose
        // step is absent or has no passive text is hidden.
        const auto step = PetClassRefrenceStaticData::GetPetStaticData(pet.PetID, static_cast<int>(i));
        if (!step || step->PassiveInfo.empty()) {
            row->gameObject().SetActive(false);
            continue;
        }
        row->gameObject().SetActive(true);
        row->SetData(Localized(step->PassiveInfoTitle), Localized(step->PassiveInfo));
        // A passive counts as owned from its own class on: for a pet of class 2, steps of class 0
        // to 2 get the owned colour and a step of class 3 the grey one.
        EngineHelper::SetTextColor(row->AttrValue_1.Get(), pet.Class < step->Class
                                                               ? PassiveLockedColor
                                                               : EngineHelper::ColorFormat(PassiveOwnedColor));
    }

    const auto show = PetShowStaticData::GetPetStaticData(pet.PetID);
    const auto level = pet.PetLevelRefrenceStaticData();
    EngineHelper::SetTextValue(BattleSkillTitle.Get(), show ? Localized(show->BattleSkillTitle) : std::string());
    // The level row carries both the format and the value put into it. Without a row the text is
    // emptied, so the skill of the pet shown before does not remain.
    EngineHelper::SetTextValue(BattleSkillText.Get(),
                               level ? LocalizationText::GetFormat(level->SkillDescription, level->Variable) : "");
    // Despite the names, both values are compared with the pet's class and not its level. If the
    // skill opens at 2, a pet of class 1 shows the lock and one of class 2 does not.
    const int openSkill = PublicVariableStaticData::OpenLevel_PetSkill();
    const int openBuff = PublicVariableStaticData::OpenLevel_PetBattleBuff();
    EngineHelper::SetActivity(Lock_BattleSkill.Get(), pet.Class < openSkill);
    EngineHelper::SetActivity(Lock_BattleBuff.Get(), pet.Class < openBuff);
    EngineHelper::SetTextValue(Lock_BattleSkillText.Get(), GetLockLevelMessage(openSkill));
    EngineHelper::SetTextValue(Lock_BattleBuffText.Get(), GetLockLevelMessage(openBuff));
    EngineHelper::SetTextValue(BattleBuffTitle.Get(), show ? Localized(show->BattleBuffTitle) : std::string());

    AttributeData attributes;
    attributes.CalculateAttr(pet.AttributeStaticData(), 1);
    const auto& map = attributes.AttributeStaticData()->GetAttributeMap(false, false, true);
    for (std::size_t i = 0; i < TeamEffectAttrItems.size(); ++i) {
        AttrItem* row = TeamEffectAttrItems[i].Get();
        if (!row) continue;
        // Slots beyond the last attribute are hidden, which also clears those left by a pet with
        // more attributes.
        row->gameObject().SetActive(i < map.size());
        if (i < map.size()) row->SetData(Localized(map[i].first), map[i].second);
    }

    EngineHelper::SetTextValue(PetTitle.Get(), show ? show->Title() : std::string());
    EngineHelper::SetTextValue(PetName.Get(), show ? show->PetName() : std::string());
    if (Element && show) Element->sprite = MiscSetting::Instance().GetElementIcon(show->Element);
    if (IconStarControl && classRow) IconStarControl->SetData(classRow->NowStars, petRow->StarLimit);
}

// --- The 2D pet -------------------------------------------------------------------------------------------------

void PetInfoUIControl::RefreshPuppet() {
    // Runs before the load because it also replaces _NowPetItem with the item manager's current
    // object, and CreatePuppet reads that.
    ProcessFeeling(false);
    if (_NowPetItem && _NowPetItem->PetData) {
        const auto show = PetShowStaticData::GetPetStaticData(_NowPetItem->PetData->PetID);
        EngineHelper::SetTextValue(SelectPetName.Get(), show ? show->PetName() : std::string());
    }
    // The previous load is stopped first, so the load of the pet just left cannot finish later and
    // set up the puppet again. A new one starts only while the panel is active in the hierarchy.
    StopCoroutine(puppetLoad_);
    if (gameObject().activeInHierarchy()) puppetLoad_ = StartCoroutine(CreatePuppet());
}

eng::Routine PetInfoUIControl::CreatePuppet() {
    PetPuppetControl* puppet = Puppet.Get();
    // The touch prompt goes off before the early returns, so it is hidden even when there is no
    // pet to load.
    if (puppet) EngineHelper::SetActivity(puppet->TouchHeadPromat.Get(), false);
    if (!puppet || !_NowPetItem || !_NowPetItem->PetData) co_return;
    const auto petRow = _NowPetItem->PetData->PetStaticData();
    if (!petRow) co_return;
    puppet->PetTribeID = petRow->ID;
    // The routine waits here until the puppet has loaded. PetTribeID has to be set before this, as
    // it names the pet to load.
    co_yield puppet->CoLoadPuppet();
    // Puppet is read again because the object may have gone during the wait.
    if (PetPuppetControl* still = Puppet.Get()) {
        still->OnTouchHeadSuccess = Bind(&PetInfoUIControl::OnTouchHeadSuccess);
        // The hook is kept by the viewer and can be called after this routine has ended, so it
        // captures a reference that it checks and not a bare pointer.
        PetPuppetViewer::Current().SetChronopherHook(
            [ref = eng::Ref<PetPuppetControl>(still)](std::shared_ptr<PetBehaviorStaticData> row, float wait) {
                if (PetPuppetControl* target = ref.Get()) target->OnPlayPetChronopher(std::move(row), wait);
            });
    }
}

void PetInfoUIControl::ProcessFeeling(bool isPlayNow) {
    if (!_NowPetItem) return;
    // Fetched again by unique id, so the affection is read from the object the item manager holds
    // now. If the id is no longer found, the old object stays in use.
    if (ItemManager* items = pet_screen::Items())
        if (auto again = items->GetItemByUID(_NowPetItem->UID())) _NowPetItem = again;
    if (!_NowPetItem->PetData) return;
    static constexpr int kBandTypes[] = {PetBehaviorStaticData::Feeling_1, PetBehaviorStaticData::Feeling_2,
                                         PetBehaviorStaticData::Feeling_3, PetBehaviorStaticData::Feeling_4,
                                         PetBehaviorStaticData::Feeling_5};
    // The clamp keeps the index inside the five entries of kBandTypes: -1 would use Feeling_1 and
    // 7 would use Feeling_5.
    const int band = std::clamp(_NowPetItem->PetData->FeelProductIndex(), 0, 4);
    const auto petRow = _NowPetItem->PetData->PetStaticData();
    const auto row = petRow ? PetBehaviorStaticData::GetRandomStaticData(petRow->ID, kBandTypes[band]) : nullptr;
    if (!Puppet) return;
    // The row is a random pick for the pet and its band, so repeated calls can give different
    // motions. Without a row the normal body and face are used.
    if (row)
        Puppet->SetIdleMotion(pet_screen::Trim(row->BehaviorFile), pet_screen::Trim(row->FaceFile), isPlayNow);
    else
        Puppet->SetIdleMotion("Normal_Body.mtn", "Normal.mtn", isPlayNow);
}

// --- Fates ------------------------------------------------------------------------------------------------------

void PetInfoUIControl::RefreshPetFate() {
    // The cell setup is done once. The flag is only set when the list object exists, so a call
    // made without it tries again the next time.
    if (!fateListReady_ && FateLoopScrollRect) {
        ListCells(FateLoopScrollRect.Get(), FateCellTemplate.Get(), &PetInfoUIControl::DisplayPetFateItem);
        fateListReady_ = true;
    }
    // Cleared before the pet is checked, so a panel without a pet ends up with an empty list and
    // not with the fates of the last one.
    _PetFateStaticDataList.clear();
    if (_NowPetItem && _NowPetItem->PetData) {
        const std::string switches = pet_screen::Switches();
        if (const auto* rows = PetFateStaticData::GetPetFateStaticDataListByPetID(_NowPetItem->PetData->PetID))
            for (const auto& fate : *rows)
                if (fate && PartnersListable(*fate, switches)) _PetFateStaticDataList.push_back(fate);
    }
    if (eng::ui::RecyclingList* list = FateLoopScrollRect.Get()) {
        // The data must be complete before the count is set and the cells refilled, since
        // DisplayPetFateItem reads it by index.
        list->SetTotalCount(static_cast<int>(_PetFateStaticDataList.size()));
        list->RefillCells();
    }
}

void PetInfoUIControl::DisplayPetFateItem(eng::GameObject& cell, int index) {
    // An index outside the current list leaves the cell untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= _PetFateStaticDataList.size()) return;
    if (auto* item = cell.GetComponent<PetFateItem>())
        item->SetData(_PetFateStaticDataList[static_cast<std::size_t>(index)]);
}

// --- Buttons ----------------------------------------------------------------------------------------------------

void PetInfoUIControl::OnFateClick() {
    _NowMode = eSubMode::Fate;
    RefreshButtons();
    RefreshPetFate();
}

void PetInfoUIControl::OnAddExpUIClick() {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    // At the maximum only the message is shown; _NowMode does not change, so the page that was
    // open stays open.
    if (!IsMaxLevel(*_NowPetItem->PetData))
        OpenAddExpUI();
    else
        ShowMessage("UI_Pet_LevelMax");
}

void PetInfoUIControl::OnAddClassUIClick() {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    if (!IsMaxClass(*_NowPetItem->PetData))
        OpenAddClassUI();
    else
        ShowMessage("UI_Pet_ClassMax");
}

// SetData also comes here to refill the page for a new pet, without going through the maximum
// check of the click handler.
void PetInfoUIControl::OpenAddExpUI() {
    _NowMode = eSubMode::AddExp;
    // Shows the page before it is filled. When a later mode switches it off, its OnDisable drops
    // the units picked so far.
    RefreshButtons();
    if (PetAddExpUI && _NowPetItem) PetAddExpUI->SetData(_NowPetItem->PetID());
}

void PetInfoUIControl::OpenAddClassUI() {
    _NowMode = eSubMode::AddClass;
    RefreshButtons();
    if (!PetAddClassUI || !_NowPetItem || !_NowPetItem->PetData) return;
    // Looks for the ability the next class would open. For a pet of class 1 and a skill that opens
    // at 2, the skill object is passed on; if neither matches, null is passed. Should both open at
    // the same class, the second line wins and the buff object is used.
    const int next = _NowPetItem->PetData->Class + 1;
    eng::GameObject* ability = nullptr;
    if (next == PublicVariableStaticData::OpenLevel_PetSkill()) ability = BattleSkillObject.Get();
    if (next == PublicVariableStaticData::OpenLevel_PetBattleBuff()) ability = Lock_BattleBuffObject.Get();
    PetAddClassUI->SetData(_NowPetItem->PetID(), ability);
}

void PetInfoUIControl::OnAwakening() {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    const auto petRow = _NowPetItem->PetData->PetStaticData();
    if (!petRow) return;
    ItemManager* items = pet_screen::Items();
    for (const auto& [itemId, need] : petRow->AwakeningMaterialMap) {
        // The first material that falls short ends the request with one message. Without an item
        // manager the count is 0, so any need above 0 is reported as short.
        if ((items ? items->GetItemCount(itemId) : 0) < need) {
            ShowMessage("UI_MsgBox_ItemNotEnough");
            return;
        }
    }
    PetManager* pets = pet_screen::Pets();
    if (!pets) return;
    pets->Awakening(_NowPetItem, [self = Self()](std::shared_ptr<ItemData> item) {
        // A null item leaves the panel as it is. Otherwise the whole panel is filled again from
        // the item handed back.
        if (PetInfoUIControl* panel = self.Get(); panel && item) panel->SetData(item->PetID());
    });
}

void PetInfoUIControl::OnFeelInfoUI() {
    MessageBoxControl::ShowMessage(Localized("UI_Pet_FeelLvRewardTitle"), Localized("UI_Pet_FeelLvRewardDesc"));
}

void PetInfoUIControl::OnGetUI() {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    const auto classRow = _NowPetItem->PetData->PetClassRefrenceStaticData();
    // The source screen is opened for the fragment of the pet's current class row, not for the pet
    // item.
    const auto row = classRow ? ItemStaticData::GetStaticData(classRow->FragmentID) : nullptr;
    if (!row) return;
    OpenScreen(ItemSourceScreen, {.item = row});
}

void PetInfoUIControl::OnChangePet(bool isRight) {
    const double now = eng::Time::unscaledTime();
    // Clicks that come before the interval is over are dropped. Unscaled time keeps this working
    // while the game's time scale is 0, and the next allowed time is set before the checks below,
    // so a click that changes nothing counts too.
    if (now < LastClickTime) return;
    LastClickTime = now + ChangePetInterval;
    if (_PetIDs.empty()) return;
    const std::string shown = _NowPetItem ? [&] {
        const auto row = _NowPetItem->ItemStaticData();
        return row ? row->PetID() : std::string();
    }()
                                          : std::string();
    const auto it = std::find(_PetIDs.begin(), _PetIDs.end(), shown);
    // An id that is not in the list starts at -1: right then gives 0, and left gives -2, which
    // wraps to the last pet. With five pets, right from index 4 gives 5 and wraps to 0.
    int index = it == _PetIDs.end() ? -1 : static_cast<int>(it - _PetIDs.begin());
    index += isRight ? 1 : -1;
    const int last = static_cast<int>(_PetIDs.size()) - 1;
    if (index < 0) index = last;
    if (index > last) index = 0;
    // A copy is needed here, because SetData clears _PetIDs and a reference into it would dangle
    // before onPetChange is called.
    const std::string target = _PetIDs[static_cast<std::size_t>(index)];
    // If the neighbour is not owned the click ends here and the shown pet stays; the search does
    // not move on to the one after it.
    if (!OwnsPet(target)) return;
    SetData(target);
    if (onPetChange) onPetChange(target);
}

// --- Breaking surplus fragments ---------------------------------------------------------------------------------

void PetInfoUIControl::BreakFragment(bool isMultiple) {
    if (!_NowPetItem || !_NowPetItem->PetData) return;
    const auto classRow = _NowPetItem->PetData->PetClassRefrenceStaticData();
    const auto fragmentRow = classRow ? ItemStaticData::GetStaticData(classRow->FragmentID) : nullptr;
    if (!fragmentRow) return;
    ItemManager* items = pet_screen::Items();
    const auto fragment = items ? items->GetItemByID(fragmentRow->ID) : nullptr;
    const int count = items ? items->GetItemCount(fragmentRow->ID) : 0;
    const int times = isMultiple ? PublicVariableStaticData::RoleFragmentMultipleBreak() : 1;
    // A BreakNeed of 10 with 5 times asks for 50 fragments; the amount given below is scaled by
    // the same factor.
    const int need = fragmentRow->BreakNeed * times;
    // Without a fragment item there is no unique id to send: refused as short, even for a need of 0.
    if (count < need || !fragment) {
        FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Skill_ItemNotEnough", need), false);
        return;
    }
    // Looked up before the question is asked, because the confirm text names what the player will
    // get.
    const auto breakRow = ItemStaticData::GetStaticData(fragmentRow->BreakItem);
    if (!breakRow) return;
    const int give = fragmentRow->BreakCount * times;
    const std::string fragmentName = fragmentRow->ItemName();
    // The callbacks capture plain strings and numbers, so the answer does not depend on the item
    // object or the rows read here.
    const std::string uid = fragment->UID();
    const std::string itemId = fragmentRow->ID;
    MessageBoxControl::CheckMessage(
        Localized("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_Equip_BreakCheckMsg", fragmentName, need, breakRow->ItemName(), give),
        [self = Self(), uid, itemId, isMultiple, fragmentName, need](MessageBoxControl::eMessageBoxResult answer) {
            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
            // The account is fetched when the player answers and not captured beforehand, so the
            // request goes to the one that is current then.
            AccountManager* account = ItemAccountModel::Current();
            ItemExchangeManager* exchange = account ? account->ItemExchangeManager.get() : nullptr;
            if (!exchange) return;
            exchange->BreakItem(
                uid, itemId,
                [self, fragmentName, need](std::shared_ptr<ItemManager::ItemList> rewards) {
                    PetInfoUIControl* panel = self.Get();
                    // A null or empty reward list ends the reply without a message or a refresh.
                    // When there are several rewards, only the first is named.
                    if (!panel || !rewards || rewards->empty() || !rewards->front()) return;
                    const auto& first = rewards->front();
                    FloatingUpMessage::ShowMessage(
                        LocalizationText::GetFormat("UI_MsgBox_GetReward", first->Name(), first->Count), true, 0.2f);
                    FloatingUpMessage::ShowMessage(
                        LocalizationText::GetFormat("UI_MsgBox_CostItem", fragmentName, need));
                    // Takes the pet shown at the time of the reply, which can differ from the one
                    // whose fragments were broken if the player has moved on.
                    const std::string petId = panel->_NowPetItem ? panel->_NowPetItem->PetID() : std::string();
                    // Spending fragments changes the counter, the bar and perhaps the class
                    // button, so the info is redone; the 2D pet is left running.
                    panel->RefreshPetInfo(petId);
                    PetSelectUIControl::GetPanel([petId](PetSelectUIControl* picker) {
                        if (!picker) return;
                        // The list is set up again before SetData hands the picker its pet.
                        if (PetSelectListControl* list = picker->PetSelectListControl.Get()) list->Init();
                        picker->SetData(petId);
                    });
                },
                isMultiple);
        });
}

ENG_RECORD_DEFINE(PetInfoUIControl, ENG_LISTED_FIELDS(GC_PET_INFO_UI_CONTROL_FIELDS))

} // namespace Game
