/*
 * Fills the rune page of one role and answers its taps. SetData picks the role, and RefreshUI then
 * draws the worn runes with their totals and reopens the current tab. Tab, set, slot and sort
 * choices end in ShwoRuneItems, which builds _RuneItems and passes it through Sort and
 * RefreshSortResult to the grid, whose cells call back into RuneItemDisplay. The filters live in
 * _NowTabMode, _NowSetID, _NowPartID and _SortType, so they must be set before the list is
 * rebuilt. _NowOperationMode decides what a tapped rune does and which items the list offers.
 */
#include "runes/ui/RuneUIPanel.h"

#include <algorithm>
#include <array>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/LocalizationText.h"
#include "core/TextFormat.h"
#include "core/VersionControlManager.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/ItemGridListUIControl.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/AudioSourceControl.h"
#include "roles/RoleManager.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneSetStaticData.h"
#include "runes/ui/RuneSetItem.h"
#include "runes/ui/RuneUIPanelParts.h"

namespace Game {

using namespace rune_screen_parts;

namespace {

// "#0.0" of the value times 100, and "%".
std::string Percent(double value) {
    // A value of 0.125 becomes "12.5%"; if the formatting fails, just "%" is left.
    return TextFormat::TryFormatWith("{0:#0.0}", value * 100.0).value_or(std::string()) + "%";
}

// Without an account or its version manager the answer is false, so version-bound sets count as
// off until the account is there. ShowRuneSet and the free rune list both use this test and so
// agree on which sets exist.
bool RuneSwitchOn(const std::string& versionId) {
    AccountManager* account = Account();
    return account && account->VersionControlManager && account->VersionControlManager->IsVersionActive(versionId);
}

// Plays the source made by CreateAudioSource, not the one held in the field. An unset field or a
// failed creation is silently skipped.
void PlayOnce(const eng::Ref<eng::AudioSource>& source, eng::GameObject& at) {
    if (!source) return;
    if (AudioSourceControl* made = AudioSourceControl::CreateAudioSource(source.Get(), at))
        if (eng::AudioSource* playing = made->AudioSource.Get()) playing->Play();
}

// The slot number as text, in the form of RuneItem::PartID and _NowPartID, so that slots are
// compared as strings. An item without a static row gives an empty string, which SelectSlotOnly
// takes as "no slot".
std::string PartOf(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? std::to_string(row->EQUIP_PART) : std::string();
}

// A null item gives false, so erasing by this test keeps null entries; RefreshSortResult drops
// those itself in the AddExp mode.
bool IsRuneExp(const std::shared_ptr<ItemData>& item) {
    const auto row = item ? item->ItemStaticData() : nullptr;
    return row && row->IsRuneExpItem();
}

} // namespace

void RuneUIPanel::OnAwake() {
    Listen(KindTabButton, &RuneUIPanel::ShowRuneSet);
    Listen(PositionTabButton, &RuneUIPanel::ShowRunePos);
    Listen(LeftButton, &RuneUIPanel::OnLeft);
    Listen(RightButton, &RuneUIPanel::OnRight);
    Listen(FilterBoxButton, &RuneUIPanel::OnSortClick);
    Listen(BatchDecomposeButton, &RuneUIPanel::BatchDecompose);
    Listen(OperationOKButton, &RuneUIPanel::OnOperationOK);
    Listen(CancelOperationButton, &RuneUIPanel::CancelOperation);
    Listen(OneKeyButton, &RuneUIPanel::OneKeyMaterial);
    Listen(AutoEquipButton, &RuneUIPanel::OnAutoEquip);
    Listen(AutoSellButton, &RuneUIPanel::OnAutoSell);
    // Matched to SortButtons by index, so both must follow the order of eSortType. If
    // SortTypeCount grows without a new entry here, the array still compiles and ends in a null
    // member pointer.
    static constexpr std::array<void (RuneUIPanel::*)(), rune_screen::SortTypeCount> sorts = {
        &RuneUIPanel::OnSortDefault,
        &RuneUIPanel::OnSortByColor,
        &RuneUIPanel::OnSortByLevel,
        &RuneUIPanel::OnSortByAttr_Attack,
        &RuneUIPanel::OnSortByAttr_Defrence,
        &RuneUIPanel::OnSortByAttr_MaxHP,
        &RuneUIPanel::OnSortByAttr_Critical,
        &RuneUIPanel::OnSortByAttr_CriticalValue,
        &RuneUIPanel::OnSortByAttr_CriticalResist,
        &RuneUIPanel::OnSortByAttr_ResistAll};
    // The shorter of the two lists sets the limit, so a layout with fewer buttons than sort orders
    // still works.
    for (std::size_t i = 0; i < SortButtons.size() && i < sorts.size(); ++i)
        Listen(SortButtons[i], sorts[i]);
    for (std::size_t i = 0; i < PartButtons.size() && i < PartObjects.size(); ++i) {
        if (!PartButtons[i]) continue;
        // The listener keeps the highlight object of its own position, from which OnChangeShowPart
        // works out the slot. The screen is looked up at the time of the tap, as it may be gone by
        // then.
        PartButtons[i]->onClick.AddListener([self = Self(), object = PartObjects[i]] {
            RuneUIPanel* screen = self.Get();
            if (screen && object) screen->OnChangeShowPart(*object);
        });
    }
    // Fills in the template only where the list has none, so one already set on the list wins.
    if (ItemGridListUIControl && ItemGridListUIControl->LoopScrollRect && RuneRowTemplate &&
        !ItemGridListUIControl->LoopScrollRect->cellTemplate)
        ItemGridListUIControl->LoopScrollRect->cellTemplate = RuneRowTemplate;
    // Hide first, show second: an object that belongs to both lists has to end up visible.
    SetShownAll(AllOperationObjects, false);
    SetShownAll(NormalObjects, true);
    SetText(CostMoneyText, "0");
}

void RuneUIPanel::OnDisable() {
    // Leaving in the middle of an operation drops its picks and returns to Normal, so the page
    // does not reopen in a half-finished sale or level-up.
    if (_NowOperationMode != eOperationMode::Normal) CancelOperation();
    SetText(RuneSetDescription, LocalizationText::Get("RuneUIPanelInfo"));
    _SelectUID.clear();
    // Set at the end of SetData, so a page closed before it showed an owned role leaves the "new"
    // marks alone.
    if (!_IsViewed) return;
    if (AccountData* data = Data())
        for (const auto& item : data->Items) {
            const auto row = item ? item->ItemStaticData() : nullptr;
            // Clears the mark of each rune the account holds, including those that were filtered
            // out or not scrolled into view.
            if (row && row->IsRune()) item->IsNew = false;
        }
    _IsViewed = false;
}

void RuneUIPanel::MakeInfoPanels() {
    // Pairs of pointers let one loop body fill both members; copies of the Refs would leave
    // _RuneInfoUI_Left and _RuneInfoUI_Right empty.
    for (auto [anchor, panel] : {std::pair{&RuneInfoUIAnchor_Left, &_RuneInfoUI_Left},
                                 std::pair{&RuneInfoUIAnchor_Right, &_RuneInfoUI_Right}}) {
        // Makes the call repeatable: SetData comes through here for each role, and a panel that
        // exists is kept.
        if (*panel || !*anchor) continue;
        for (eng::GameObject* child : (*anchor)->Children())
            eng::Destroy(child);
        eng::GameObject* made = UiAssetLoader::InstantiateUnder(RuneInfoUIPrefab, anchor->Get());
        RuneInfoUI* view = made ? made->GetComponent<RuneInfoUI>() : nullptr;
        // The member stays empty on failure, so the page works without that panel and the next
        // SetData tries again.
        if (!view) {
            eng::log::Error("{}: the info panel template '{}' gave no RuneInfoUI", Name, RuneInfoUIPrefab);
            continue;
        }
        // Stays hidden until ProcessShowRuneInfo has given it a rune.
        made->SetActive(false);
        view->onSell = Bind(&RuneUIPanel::OnSell);
        panel->Reset(view);
    }
}

void RuneUIPanel::SetData(const std::string& roleId) {
    // Comes before the refresh, since the tabs and the info display work on these two panels.
    MakeInfoPanels();
    _NowRoleID = roleId;
    AccountData* data = Data();
    const auto role = data ? data->GetRoleDataByID(roleId) : nullptr;
    if (!role) return;
    // Calls a copy, so that a listener which replaces onChangeRole while it runs does not destroy
    // the function being executed.
    if (auto told = onChangeRole) told(role);
    const auto character = CharacterStaticData::GetStaticData(role->StaticID);
    SetText(TitleName, character ? character->CHAR_NAME() : std::string());
    if (ItemGridListUIControl) {
        ItemGridListUIControl->DisplayEvent = Bind(&RuneUIPanel::RuneItemDisplay);
    }
    // SetData runs again on each role change, but the set list is bound just once.
    if (!setListBound_) {
        setListBound_ = true;
        ListCells(RuneSetLoopScrollRect.Get(), RuneSetRowTemplate.Get(), &RuneUIPanel::RuneSetDisplay);
    }
    RefreshUI();
    _IsViewed = true;
}

void RuneUIPanel::OnChangeRole(const std::string& roleId) {
    _NowRoleID = roleId;
    SetData(roleId);
}

void RuneUIPanel::RefreshUI() {
    ShowRoleRunes();
    // The Position tab is reopened with its slot filter cleared. On the Kind tab the visible
    // object tells which level is open: the list of sets, or the runes of _NowSetID, so a refresh
    // does not throw the player out of the set being viewed.
    if (_NowTabMode == eTabMode::Position) {
        ShowRunePos();
    } else if (RuneSetsObject && RuneSetsObject->activeSelf()) {
        ShowRuneSet();
    } else {
        SetRuneItems(_NowSetID);
    }
}

RuneManager::ItemList RuneUIPanel::WornRunes() const {
    RuneManager::ItemList worn;
    // Needs RuneData as well as the role id, because other items can carry an EquipRoleID too.
    if (const AccountData* data = Data())
        for (const auto& item : data->Items)
            if (item && item->RuneData && item->EquipRoleID == _NowRoleID) worn.push_back(item);
    return worn;
}

void RuneUIPanel::ShowRoleRunes() {
    auto worn = WornRunes();
    for (int slot = 1; slot <= RuneManager::RuneMaxCount; ++slot) {
        // Slots count from 1 and widgets from 0, so slot 1 uses RuneItemList[0]. A layout with
        // fewer widgets than RuneMaxCount just ends the loop early.
        if (static_cast<std::size_t>(slot) > RuneItemList.size()) break;
        RuneItem* widget = RuneItemList[static_cast<std::size_t>(slot - 1)].Get();
        if (!widget) continue;
        const std::string part = std::to_string(slot);
        // If two worn runes had the same slot, the first in account order would be shown, while
        // the totals below are still given the whole worn list.
        const auto found =
            std::find_if(worn.begin(), worn.end(), [&](const auto& rune) { return PartOf(*rune) == part; });
        if (found != worn.end()) {
            widget->SetData(*found);
        } else {
            widget->SetEmpty(part);
        }
        // Assigned rather than added, so repeated refreshes do not pile up handlers on one widget.
        widget->onClick = [self = Self()](RuneItem& tapped) {
            if (RuneUIPanel* screen = self.Get()) screen->ShowRuneInfo(tapped);
        };
    }
    ShowAttributes(worn);
    ShowSetLines(RuneManager::GetSetCount(worn));
}

void RuneUIPanel::ShowAttributes(const RuneManager::ItemList& worn) {
    const auto row = RuneManager::AttributeData(worn);
    AttributeData sum;
    sum.CalculateAttr(row, 1.0f);
    SetText(RuneFightValue, std::to_string(sum.FightValue()));
    SetText(RuneAttrText_Attack, std::to_string(sum.ATTACK()));
    SetText(RuneAttrText_HP, std::to_string(sum.MAX_HP()));
    SetText(RuneAttrText_Defense, std::to_string(sum.DEFENSE()));
    SetText(RuneAttrText_Critical, Percent(sum.CRT_RATE()));
    SetText(RuneAttrText_CriticalDamage, Percent(sum.CRT_DMG_Rate()));
    SetText(RuneAttrText_CriticalResist, Percent(sum.CRT_Resist_Rate()));
    // Read from the attribute row instead of the sum: the light resistance stands for the
    // all-resist text. The row may be null, which shows "0.0%".
    SetText(RuneAttrText_ResistAll, Percent(row ? row->RESIST_LIGHT : 0.0f));
    SetText(RuneAttrText_AttackSpeed, Percent(sum.ATK_SPEED()));
}

void RuneUIPanel::ShowSetLines(const RuneManager::SetCountList& counts) {
    // Blanks the lines first, because fewer sets may be active now than at the last call.
    for (const auto& line : ActiveSetNameList)
        SetText(line, std::string());
    // The loop indexes ActiveSetNameList by line without a check, so the result must not hold more
    // lines than the size passed in.
    const auto lines = rune_screen::ActiveSetLines(counts, ActiveSetNameList.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        eng::ui::Text* text = ActiveSetNameList[i].Get();
        const auto set = RuneSetStaticData::GetStaticData(lines[i].setId);
        if (!text || !set) continue;
        text->text = set->SetName();
        text->color = lines[i].fourPiece ? SetFourPieceColor : SetTwoPieceColor;
    }
}

// PartObjects serve as the highlights and, by their position, as the slot numbers.
void RuneUIPanel::HideFilterHighlights() {
    SetShownAll(PartObjects, false);
}

// An empty part clears the selection of all slots.
void RuneUIPanel::SelectSlotOnly(const std::string& part) {
    for (const auto& widget : RuneItemList)
        if (widget) widget->SetSelect(!part.empty() && widget->PartID == part);
}

void RuneUIPanel::ShowRuneSet() {
    _NowTabMode = eTabMode::Kind;
    SetShown(Select_Kind, true);
    SetShown(Select_Position, false);
    SetShown(RuneSetsObject, true);
    SetShown(RuneItemsObject, false);
    SetShown(FilterBoxButton, false);
    SetShown(_RuneInfoUI_Left, false);
    SetShown(_RuneInfoUI_Right, false);
    _SelectUID.clear();
    SelectSlotOnly({});
    HideFilterHighlights();
    _SetIDs = RuneSetStaticData::GetAllSetIDs();
    // Walks backwards so that an erase does not shift entries still to be visited: with indices 1
    // and 3 switched off, 3 goes first and 1 keeps its place. The form of the condition also copes
    // with an empty list, where an unsigned index must not drop below zero.
    for (std::size_t i = _SetIDs.size(); i-- > 0;) {
        const auto set = RuneSetStaticData::GetStaticData(_SetIDs[i]);
        if (!set || !RuneSwitchOn(set->VersionControl)) _SetIDs.erase(_SetIDs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (RuneSetLoopScrollRect) {
        // RuneSetDisplay reads _SetIDs by index, so the list must be final before the cells are
        // counted and refilled.
        RuneSetLoopScrollRect->SetTotalCount(static_cast<int>(_SetIDs.size()));
        RuneSetLoopScrollRect->RefillCells();
    }
}

void RuneUIPanel::SetRuneItems(const std::string& setId) {
    // RefreshUI passes _NowSetID itself here, which makes this a harmless self-assignment.
    _NowSetID = setId;
    SetShown(RuneSetsObject, false);
    SetShown(RuneItemsObject, true);
    SetShown(FilterBoxButton, true);
    const auto set = RuneSetStaticData::GetStaticData(setId);
    SetText(RuneSetDescription, set ? set->SetInfo() : std::string());
    // "0" is the unfiltered state; OnChangeShowPart starts at "1", so it cannot produce it.
    _NowPartID = "0";
    ShwoRuneItems();
}

void RuneUIPanel::ShowRunePos() {
    _NowTabMode = eTabMode::Position;
    SetShown(Select_Kind, false);
    SetShown(Select_Position, true);
    SetShown(RuneSetsObject, false);
    SetShown(RuneItemsObject, true);
    SetShown(FilterBoxButton, true);
    SetShown(_RuneInfoUI_Right, false);
    _SelectUID.clear();
    SelectSlotOnly({});
    HideFilterHighlights();
    _NowPartID = "0";
    ShwoRuneItems();
}

void RuneUIPanel::OnChangeShowPart(eng::GameObject& partObject) {
    const auto found = std::find_if(PartObjects.begin(), PartObjects.end(),
                                    [&](const auto& part) { return part.Get() == &partObject; });
    if (found == PartObjects.end()) return;
    // The position gives the slot: PartObjects[2] filters by "3". An object outside the list has
    // already returned above.
    _NowPartID = std::to_string(found - PartObjects.begin() + 1);
    // The tapped object is one of those hidden here, so it has to be shown afterwards.
    HideFilterHighlights();
    partObject.SetActive(true);
    SelectSlotOnly(_NowPartID);
    ShwoRuneItems();
}

void RuneUIPanel::ShowRuneInfo(RuneItem& slot) {
    // Must come first: it switches the tab and resets filter, selection and highlights, which the
    // lines below then set for the tapped slot.
    ShowRunePos();
    SelectSlotOnly({});
    slot.SetSelect(true);
    _NowPartID = slot.PartID;
    for (std::size_t i = 0; i < PartObjects.size(); ++i)
        SetShown(PartObjects[i], std::to_string(i + 1) == _NowPartID);
    ShwoRuneItems();
    // An empty slot just filters the list to the runes that fit it.
    if (const auto rune = slot.RuneItemData()) ProcessShowRuneInfo(rune, true);
}

void RuneUIPanel::ShowRuneInfo(ItemIconControl* icon) {
    const auto item = icon ? icon->ItemData() : nullptr;
    if (!item) return;
    if (_NowOperationMode != eOperationMode::Normal) {
        // Locked items are refused before any pick is made, so they cannot get into a sale from
        // here.
        if (item->IsLock) {
            FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_ItemLocked"), true);
            return;
        }
        if (_NowOperationMode == eOperationMode::BatchSell) {
            ToggleSalePick(*icon);
            ProcessShowRuneInfo(item, false);
            ShowCost(SaleValue());
        } else {
            // Picking materials is the work of OnMaterialClick, which ShowIconPick puts on the
            // icons in the AddExp mode; this path only shows the cost again.
            ShowCost(LevelUpCost());
        }
        return;
    }
    for (ItemIconControl* shown : GridIcons())
        SetShown(shown->Select, false);
    _SelectUID = item->UID();
    if (_RuneInfoUI_Right) {
        // The callback outlives this tap, so it holds a Ref and asks it again instead of keeping
        // the raw pointer.
        _RuneInfoUI_Right->onLockStageChange = [tapped = eng::Ref<ItemIconControl>(icon)] {
            if (ItemIconControl* still = tapped.Get()) still->OnLockStageChange();
        };
    }
    ProcessShowRuneInfo(item, false);
    // Marks the slot that the tapped free rune would go into.
    SelectSlotOnly(PartOf(*item));
}

void RuneUIPanel::ProcessShowRuneInfo(const std::shared_ptr<ItemData>& rune, bool isWorn) {
    if (!rune) return;
    const auto show = [this](const eng::Ref<RuneInfoUI>& panel, const std::shared_ptr<ItemData>& item) {
        if (!panel) return;
        panel->SetData(item, _NowRoleID, _NowOperationMode, nullptr);
        panel->gameObject().SetActive(true);
    };
    // The left panel shows a worn rune, or the last tapped one during a sale. Otherwise the free
    // rune goes right and the rune worn in the same slot goes left for comparison.
    if (isWorn || _NowOperationMode == eOperationMode::BatchSell) {
        show(_RuneInfoUI_Left, rune);
        if (_NowOperationMode == eOperationMode::BatchSell && _RuneInfoUI_Left) {
            // Done after the panel is filled, so that no lock button is offered during a sale.
            SetShown(_RuneInfoUI_Left->Lock, false);
            SetShown(_RuneInfoUI_Left->UnLock, false);
        }
        return;
    }
    show(_RuneInfoUI_Right, rune);
    const std::string part = PartOf(*rune);
    std::shared_ptr<ItemData> worn;
    // Reads the slot widgets, not the account, so ShowRoleRunes must have filled them for the
    // current role.
    for (const auto& widget : RuneItemList)
        if (widget && widget->PartID == part && widget->RuneItemData()) worn = widget->RuneItemData();
    if (worn) {
        show(_RuneInfoUI_Left, worn);
    } else {
        SetShown(_RuneInfoUI_Left, false);
    }
}

void RuneUIPanel::ShowRoleStep(int step) {
    AccountManager* account = Account();
    if (!account || !account->RoleManager) return;
    // Fetched anew for each step, so that the neighbours follow the current role order.
    _SortRoleDatat = account->RoleManager->SortRoleList(false);
    const auto found = std::find_if(_SortRoleDatat.begin(), _SortRoleDatat.end(),
                                    [this](const auto& role) { return role && role->StaticID == _NowRoleID; });
    if (found == _SortRoleDatat.end()) return;
    const auto count = static_cast<long long>(_SortRoleDatat.size());
    // Adding count keeps the left operand from going negative, as % in C++ keeps the sign. With
    // five roles, a step of -1 from index 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index
    // 4 gives 10 % 5 = 0.
    const long long index = ((found - _SortRoleDatat.begin()) + step + count) % count;
    const auto role = _SortRoleDatat[static_cast<std::size_t>(index)];
    _NowRoleID = role->StaticID;
    SetData(_NowRoleID);
    if (auto told = onChangeRole) told(role);
}

void RuneUIPanel::OnLeft() {
    ShowRoleStep(-1);
}

void RuneUIPanel::OnRight() {
    ShowRoleStep(1);
}

void RuneUIPanel::PlayEquipSound() {
    PlayOnce(EquipAudio, gameObject());
}

void RuneUIPanel::PlayDestorySound() {
    PlayOnce(Destory_Audio, gameObject());
}

void RuneUIPanel::OnMosaicEnd() {
    SetShown(_RuneInfoUI_Left, false);
    SetShown(_RuneInfoUI_Right, false);
}

void RuneUIPanel::OnSell() {
    // Reached through the info panels' onSell. CancelOperation also serves the Normal mode here,
    // since it hides both panels and rebuilds the list.
    RefreshUI();
    PlayDestorySound();
    CancelOperation();
}

// ---- the list ----

void RuneUIPanel::ShwoRuneItems() {
    const AccountData* data = Data();
    // The set filter applies on the Kind tab only; the Position tab passes an empty set id and
    // narrows by slot alone.
    _RuneItems = data ? rune_screen::FreeRunes(data->Items, _NowTabMode == eTabMode::Kind ? _NowSetID : std::string(),
                                               _NowPartID, RuneSwitchOn)
                      : std::vector<std::shared_ptr<ItemData>>();
    // Reuses the last chosen order, so it survives changes of tab, set and slot.
    Sort(_SortType);
}

void RuneUIPanel::OnSortClick() {
    if (FilterBox) FilterBox->SetActive(!FilterBox->activeSelf());
}

void RuneUIPanel::Sort(eSortType type) {
    _SortType = type;
    // In the AddExp mode the list already starts with the exp items that RefreshSortResult put
    // there. They are taken out before sorting so that they don't mix with the runes, and are put
    // back in front afterwards.
    std::erase_if(_RuneItems, IsRuneExp);
    SetText(FilterText, LocalizationText::Get(rune_screen::SortLabelKey(type)));
    rune_screen::SortRunes(_RuneItems, type);
    RefreshSortResult();
}

void RuneUIPanel::RefreshSortResult() {
    SetShown(FilterBox, false);
    // Erasing before inserting keeps a repeated call from listing the exp items twice.
    std::erase_if(_RuneItems, IsRuneExp);
    if (_NowOperationMode == eOperationMode::AddExp) {
        // Whatever rebuilt the list, the rune being levelled and locked runes are never offered as materials.
        std::erase_if(_RuneItems, [this](const std::shared_ptr<ItemData>& item) {
            return !item || item->IsLock || (!levelRuneUid_.empty() && item->UID() == levelRuneUid_);
        });
        if (const AccountData* data = Data()) {
            auto materials = rune_screen::RuneExpItems(data->Items);
            _RuneItems.insert(_RuneItems.begin(), materials.begin(), materials.end());
        }
    }
    // Comes last, because the cells look up _RuneItems by index and must find the finished list.
    if (ItemGridListUIControl) ItemGridListUIControl->SetItems(_RuneItems);
}

void RuneUIPanel::RuneItemDisplay(eng::GameObject& iconObject, int index) {
    // A cell may ask for an index the rebuilt list no longer has.
    if (index < 0 || static_cast<std::size_t>(index) >= _RuneItems.size()) return;
    auto* icon = iconObject.GetComponent<ItemIconControl>();
    if (!icon) return;
    const auto& item = _RuneItems[static_cast<std::size_t>(index)];
    icon->SetItemData(item);
    icon->ShowLevel();
    iconObject.SetName(std::to_string(index));
    // Cells are recycled, so click handler, mode and mark are set on each display; otherwise an
    // icon would keep the state of its former item.
    if (_NowOperationMode != eOperationMode::AddExp) {
        icon->SetOnClick([self = Self()](ItemIconControl* tapped) {
            if (RuneUIPanel* screen = self.Get()) screen->ShowRuneInfo(tapped);
        });
        icon->SetMode(ItemIconControl::Mode::Mode_Normal);
        // The mark is drawn from the picks, so a picked rune scrolled out and back is still
        // marked.
        SetShown(icon->Select, _NowOperationMode == eOperationMode::BatchSell && PickedCount(item) > 0);
        return;
    }
    const auto row = item ? item->ItemStaticData() : nullptr;
    icon->SetMode(row && row->STACK_LIMIT > 1 ? ItemIconControl::Mode::Mode_Trigger
                                              : ItemIconControl::Mode::Mode_Normal);
    ShowIconPick(*icon);
}

void RuneUIPanel::RuneSetDisplay(eng::GameObject& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _SetIDs.size()) return;
    const std::string& setId = _SetIDs[static_cast<std::size_t>(index)];
    auto* widget = row.GetComponent<RuneSetItem>();
    // The row template may carry the RuneSetItem on a child instead of its root.
    if (!widget) widget = row.GetComponentInChildren<RuneSetItem>(true);
    if (widget) {
        widget->SetData(setId);
        widget->onClick = Bind(&RuneUIPanel::SetRuneItems);
    }
    row.SetName(setId);
}

std::vector<ItemIconControl*> RuneUIPanel::GridIcons() const {
    std::vector<ItemIconControl*> icons;
    // Only cells now in use are covered. Rows scrolled in later get their state from
    // RuneItemDisplay.
    eng::ui::RecyclingList* list = ItemGridListUIControl ? ItemGridListUIControl->LoopScrollRect.Get() : nullptr;
    if (!list) return icons;
    for (eng::GameObject* cell : list->ActiveCells())
        for (ItemIconControl* icon : cell->GetComponentsInChildren<ItemIconControl>())
            icons.push_back(icon);
    return icons;
}

void RuneUIPanel::CancelAllSelect() {
    // Removes marks only; the picks in _OperationSelectItems stay, and CancelOperation clears them
    // itself.
    for (ItemIconControl* icon : GridIcons())
        SetShown(icon->Select, false);
    SelectSlotOnly({});
}

// Fields from GC_RUNE_UI_PANEL_FIELDS come in through the last entry, while those declared singly
// are named one by one, so a new single field needs its own entry to join the record.
ENG_RECORD_DEFINE(RuneUIPanel, ENG_FIELD(RuneUpgradePanel), ENG_FIELD(ItemGridListUIControl),
                  ENG_FIELD(RuneRowTemplate), ENG_FIELD(RuneSetLoopScrollRect), ENG_FIELD(RuneSetRowTemplate),
                  ENG_FIELD(TitleName), ENG_FIELD(RuneFightValue), ENG_FIELD(RuneSetsObject),
                  ENG_FIELD(RuneItemsObject), ENG_FIELD(Select_Kind), ENG_FIELD(Select_Position),
                  ENG_FIELD(RuneItemList), ENG_FIELD(ActiveSetNameList), ENG_FIELD(RuneInfoUIPrefab),
                  ENG_FIELD(RuneInfoUIAnchor_Left), ENG_FIELD(RuneInfoUIAnchor_Right), ENG_FIELD(RuneSetDescription),
                  ENG_LISTED_FIELDS(GC_RUNE_UI_PANEL_FIELDS))

} // namespace Game
