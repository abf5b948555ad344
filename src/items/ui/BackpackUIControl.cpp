/*
 * Turns the account's items into the filtered, sorted list behind the backpack grid. A tab or
 * sub-filter handler stores its choice, rebuilds _ShowItemList from the account and ends in
 * ShowItems, which sorts the list and hands it to the grid. Because the choices stay stored,
 * Refresh can build the same list again when an item view or a sell or break panel calls back, or
 * when the panel is enabled again. Refresh also records that equipment or runes were viewed, and
 * OnDisable uses those flags to clear new marks. The bag counter is separate and is reread from
 * the account on every Update.
 */
#include "items/ui/BackpackUIControl.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/CustomColor.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Listen.h"
#include "engine/ui/ToggleGroup.h"
#include "equipment/data/EquipData.h"
#include "items/BackpackManager.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/ItemInfo_FullScreen.h"
#include "pets/data/PetData.h"
#include "runes/data/GemStaticData.h"
#include "runes/data/RuneBasicStaticData.h"
#include "runes/data/RuneData.h"
#include "runes/data/RuneSetStaticData.h"

namespace Game {
namespace {

AccountManager* Account() {
    return ItemAccountModel::Current();
}

const ItemStaticData& RowOf(const ItemData& item) {
    return *item.ItemStaticData(); // OwnedItems keeps only items with a row
}

// A non-empty EquipRoleID marks a piece as worn, which keeps it out of the equipment lists.
bool IsUnwornEquipment(const ItemData& item) {
    return RowOf(item).IsEquipType() && item.EquipRoleID.empty();
}

bool IsClassMaterial(const ItemData& item) {
    return RowOf(item).IsEquipAddClassType();
}

bool IsRuneItem(const ItemData& item) {
    return RowOf(item).IsRune();
}

// This is the remainder: a kind not named here lands under the Normal tab. Giving another kind its
// own tab means adding its test here too, or its items show under both.
bool IsNormalItem(const ItemData& item) {
    const ItemStaticData& row = RowOf(item);
    return !(row.IsEquipType() || row.IsEquipAddClassType() || row.IsGem() || row.IsRune() || row.IsFragmentItem() ||
             row.IsDKP() || row.IsPetType() || row.Is(ItemType::Ticket, ItemType::StoreFree));
}

// Equipment without EquipData counts as level 0, so it sorts behind levelled pieces of its
// quality.
int EquipLevel(const ItemData& item) {
    return item.EquipData ? item.EquipData->Level : 0;
}

int RuneLevel(const ItemData& item) {
    return item.RuneData ? item.RuneData->Level : 0;
}

int FeelLevel(const ItemData& item) {
    return item.PetData ? item.PetData->FeelLevel : 0;
}

// Unlike RowOf this accepts an item without a row, since Compare is public and can be given items
// that did not come through OwnedItems.
int Quality(const ItemData& item) {
    const auto row = item.ItemStaticData();
    return row ? row->Color : 0;
}

void SetBackpackShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A toggle joins the toggle group on its parent object, when there is one (the template keeps them side by side).
void JoinParentGroup(eng::ui::Toggle& toggle) {
    eng::GameObject* parent = toggle.gameObject().parent();
    if (auto* group = parent ? parent->GetComponent<eng::ui::ToggleGroup>() : nullptr) toggle.SetGroup(group);
}

} // namespace

// ---- order ----

int BackpackUIControl::Compare(const ItemData& x, const ItemData& y) {
    const auto xRow = x.ItemStaticData();
    const auto yRow = y.ItemStaticData();
    const bool xEquip = xRow && xRow->IsEquipType();
    const bool yEquip = yRow && yRow->IsEquipType();
    const bool xMaterial = xRow && xRow->IsEquipAddClassType();
    const bool yMaterial = yRow && yRow->IsEquipAddClassType();
    const int xQuality = Quality(x);
    const int yQuality = Quality(y);
    if (!(xMaterial && yMaterial)) {
        // Tested before quality, so equipment of quality 1 still goes ahead of a class material of
        // quality 5.
        if (xEquip && yMaterial) return -1;
        if (xMaterial && yEquip) return 1;
        // Levels count only within one quality. Two pieces of quality 3 at levels 10 and 4 give 4
        // - 10 = -6, so level 10 goes first; quality 5 at level 1 against quality 3 at level 10
        // skips this block and gives 3 - 5 = -2, so quality 5 goes first.
        if (xQuality == yQuality) {
            if (xEquip && yEquip) return EquipLevel(y) - EquipLevel(x);
            if (xRow && yRow && xRow->IsRune() && yRow->IsRune()) return RuneLevel(y) - RuneLevel(x);
            if (xRow && yRow && xRow->IsPetType() && yRow->IsPetType()) return FeelLevel(y) - FeelLevel(x);
        }
    }
    return yQuality - xQuality;
}

void BackpackUIControl::Sort(ItemList& items) {
    std::sort(items.begin(), items.end(), [](const ItemPtr& x, const ItemPtr& y) {
        // Null entries go to the end. Two nulls must yield false both ways, because std::sort
        // needs a strict ordering.
        if (!x || !y) return x && !y;
        return Compare(*x, *y) < 0;
    });
}

// ---- item sets ----

BackpackUIControl::ItemList BackpackUIControl::OwnedItems() {
    ItemList out;
    AccountManager* account = Account();
    if (!account || !account->AccountData) return out;
    for (const auto& item : account->AccountData->Items) {
        // The row test is what lets RowOf dereference without checking; without it the filters
        // could dereference null.
        if (item && item->Count > 0 && item->ItemStaticData()) out.push_back(item);
    }
    return out;
}

// Moves pointers out of the temporary list that OwnedItems returns, so the account's own list is
// untouched. The test is a plain function pointer, which takes no capturing lambda; filters that
// compare with a chosen value therefore run their own loops.
BackpackUIControl::ItemList BackpackUIControl::Select(bool (*keep)(const ItemData&)) {
    ItemList out;
    for (auto& item : OwnedItems()) {
        if (keep(*item)) out.push_back(std::move(item));
    }
    return out;
}

void BackpackUIControl::OnClickEquip(const std::string& part) {
    // ListTab and Refresh pass _EquipPart itself as the argument; assigning a string to itself
    // leaves it unchanged.
    _EquipPart = part;
    // Empty text means equipment and materials together. Text other than the three handled here
    // leaves _ShowItemList as it was, so a new part value needs its own branch.
    if (part.empty()) {
        _ShowItemList = Select([](const ItemData& i) { return IsUnwornEquipment(i) || IsClassMaterial(i); });
    } else if (part == "Weapon") {
        _ShowItemList = Select(&IsUnwornEquipment);
    } else if (part == "Material") {
        _ShowItemList = Select(&IsClassMaterial);
    }
    ShowItems();
}

void BackpackUIControl::OnClickGemColor(int color) {
    _GemColor = color;
    _ShowItemList.clear();
    for (auto& item : OwnedItems()) {
        const ItemStaticData& row = RowOf(*item);
        if (!row.IsGem()) continue;
        const auto gem = row.GemStaticData();
        // Colour 0 lists every gem, even one without a gem row; with another colour a gem without
        // a row is left out.
        if (color == 0 || (gem && gem->Color == color)) _ShowItemList.push_back(std::move(item));
    }
    ShowItems();
}

void BackpackUIControl::OnClickRunePart(const std::string& part) {
    _RunePart = part;
    _ShowItemList.clear();
    for (auto& item : OwnedItems()) {
        const ItemStaticData& row = RowOf(*item);
        // The filter is text while the row holds a number, so they are compared as decimal text:
        // "3" matches slot 3, but "03" would not.
        if (row.IsRune() && (part.empty() || std::to_string(row.EQUIP_PART) == part)) {
            _ShowItemList.push_back(std::move(item));
        }
    }
    ShowItems();
}

void BackpackUIControl::OnClickRuneSet(const std::string& setId) {
    _RuneSetID = setId;
    _ShowItemList.clear();
    for (auto& item : OwnedItems()) {
        if (!IsRuneItem(*item)) continue;
        // The set is found through the item's own RuneData. With no set chosen, runes lacking that
        // data are still listed; with one chosen they are dropped.
        if (!setId.empty()) {
            const auto rune = item->RuneData ? item->RuneData->RuneStaticData() : nullptr;
            if (!rune || rune->SetID != setId) continue;
        }
        _ShowItemList.push_back(std::move(item));
    }
    ShowItems();
}

void BackpackUIControl::ListTab(eBackpackType tab) {
    // Tabs with sub-filters return early because their handler has already called ShowItems. The
    // others only fill the list and break, to reach the one call at the end.
    switch (tab) {
    case eBackpackType::Equip:
        OnClickEquip(_EquipPart);
        return;
    case eBackpackType::Gem:
        OnClickGemColor(_GemColor);
        return;
    case eBackpackType::Rune:
        if (_eRuneMode == eRuneMode::Position) {
            OnClickRunePart(_RunePart);
        } else {
            OnClickRuneSet(_RuneSetID);
        }
        return;
    case eBackpackType::Normal:
        _ShowItemList = Select(&IsNormalItem);
        break;
    case eBackpackType::Ticket:
        _ShowItemList = Select([](const ItemData& i) { return RowOf(i).Is(ItemType::StoreFree, ItemType::Ticket); });
        break;
    case eBackpackType::Fragment:
        _ShowItemList = Select([](const ItemData& i) { return RowOf(i).IsFragmentItem(); });
        break;
    case eBackpackType::DKP:
        _ShowItemList = Select([](const ItemData& i) { return RowOf(i).IsDKP(); });
        break;
    }
    ShowItems();
}

// ---- tabs ----

void BackpackUIControl::OnTab(eBackpackType tab, bool on) {
    if (!on) return;
    // Must be stored before ShowHideObjects, which reads the tab from this member.
    _eBackpackType = tab;
    ShowHideObjects();
    ListTab(_eBackpackType);
}

void BackpackUIControl::OnRuneTab_Pos(bool on) {
    if (!on) return;
    _eRuneMode = eRuneMode::Position;
    SetBackpackShown(RuneTabObject_Pos, true);
    SetBackpackShown(RuneTabObject_Type, false);
    OnClickRunePart(_RunePart);
}

void BackpackUIControl::OnRuneTab_Type(bool on) {
    if (!on) return;
    // The set buttons are built the first time this sub-tab is turned on. The flag guards against
    // a second pass, which would add every button to the container again.
    if (!_InitRuneSet) {
        _InitRuneSet = true;
        BuildRuneSetButtons();
    }
    _eRuneMode = eRuneMode::Type;
    SetBackpackShown(RuneTabObject_Pos, false);
    SetBackpackShown(RuneTabObject_Type, true);
    OnClickRuneSet(_RuneSetID);
}

void BackpackUIControl::BuildRuneSetButtons() {
    if (!RuneSetItemPrefab || !RuneSetItemTransform) {
        eng::log::Error("{}: no rune set button template or container", Name);
        return;
    }
    AccountManager* account = Account();
    const VersionControlManager* switches = account ? account->VersionControlManager.get() : nullptr;
    RuneScreens& runes = ClientServices::Current().Get<RuneScreens>();
    for (const std::string& setId : RuneSetStaticData::GetAllSetIDs()) {
        const auto set = RuneSetStaticData::GetStaticData(setId);
        // Without an account there are no switches, so no set gets a button; a set appears only
        // when its own switch is known to be active.
        if (!set || !switches || !switches->IsVersionActive(set->VersionControl)) continue;
        eng::GameObject* button = eng::Instantiate(*RuneSetItemPrefab, RuneSetItemTransform.Get());
        if (!button) continue;
        auto& transform = button->transform();
        // The copy keeps the template's x and y, while depth and scale are reset so that neither
        // carries over into the container.
        transform.localPosition = {transform.localPosition.x, transform.localPosition.y, 0};
        transform.localScale = {1, 1, 1};
        // A tapped set button goes through OnClickRuneSet, so its set id is stored and survives
        // later refreshes.
        runes.BindSetButton(*button, setId, Bind(&BackpackUIControl::OnClickRuneSet));
        button->SetActive(true);
    }
}

// Rebuilds the current tab with its stored filter. It is the callback given to the item views and
// the sell and break panels, so items that are gone drop out of the list. For equipment and runes
// it also sets the viewed flag that ClearNewMarks checks.
void BackpackUIControl::Refresh() {
    switch (_eBackpackType) {
    case eBackpackType::Equip:
        OnClickEquip(_EquipPart);
        _IsViewedEquip = true;
        break;
    case eBackpackType::Gem:
        OnClickGemColor(_GemColor);
        break;
    case eBackpackType::Rune:
        if (_eRuneMode == eRuneMode::Position) {
            OnClickRunePart(_RunePart);
        } else {
            OnClickRuneSet(_RuneSetID);
        }
        _IsViewedRune = true;
        break;
    default:
        ListTab(_eBackpackType);
        break;
    }
}

void BackpackUIControl::ShowHideObjects() {
    const auto tab = _eBackpackType;
    SetBackpackShown(EquipTabObject, tab == eBackpackType::Equip);
    SetBackpackShown(GemTabObject, tab == eBackpackType::Gem);
    SetBackpackShown(RuneTabObject, tab == eBackpackType::Rune);
    // The shared sub-filter area is shown just for the three tabs that have sub-filters.
    SetBackpackShown(TabObject, tab == eBackpackType::Equip || tab == eBackpackType::Gem || tab == eBackpackType::Rune);
    SetBackpackShown(SellAllButton, tab == eBackpackType::Equip || tab == eBackpackType::Rune);
    AccountManager* account = Account();
    // A missing account or switch manager counts as switched off and hides the break button.
    const bool canBreak =
        account && account->VersionControlManager && account->VersionControlManager->IsVersionActive(EquipmentFragment);
    SetBackpackShown(BreakAllButton, tab == eBackpackType::Equip && canBreak);
}

void BackpackUIControl::ShowItems() {
    // The empty notice and the sort come before the grid check, so both still happen when no grid
    // is bound.
    SetBackpackShown(NoItemInfoObject, _ShowItemList.empty());
    Sort(_ShowItemList);
    if (!ItemGridListUIControl) return;
    eng::Ref<BackpackUIControl> self(this);
    // Assigned before SetItems, so the cells filled for the new list already find this handler. It
    // attaches the tap action to each icon as its cell is displayed.
    ItemGridListUIControl->DisplayEvent = [self](eng::GameObject& iconObject, int) {
        ItemIconControl* icon = iconObject.GetComponent<ItemIconControl>();
        if (!icon) return;
        icon->SetOnClick([self](ItemIconControl* clicked) {
            // The tap comes later than this setup, so the panel is fetched from the reference
            // again and the tap is dropped if that gives null.
            if (BackpackUIControl* panel = self.Get()) panel->OnShowItemInfo(clicked);
        });
    };
    ItemGridListUIControl->SetItems(_ShowItemList);
}

void BackpackUIControl::OnShowItemInfo(ItemIconControl* icon) {
    if (!icon || !icon->ItemData()) return;
    const auto& item = icon->ItemData();
    const auto row = item->ItemStaticData();
    auto refresh = Bind(&BackpackUIControl::Refresh);
    // Equipment whose EQUIP_PART is 0 falls through to the general item view, as does an item
    // without a row. All three views receive the same refresh callback.
    if (row && row->IsEquipType() && row->EQUIP_PART > 0) {
        ItemInfo_FullScreen::ShowEquipInfo(item, nullptr, false, true, refresh, {});
    } else if (row && (row->IsRune() || row->IsRuneReview())) {
        ItemInfo_FullScreen::ShowRuneInfo(item, std::string(), refresh, nullptr, true);
    } else {
        ItemInfo_FullScreen::ShowItemInfo(item, refresh, true, {});
    }
}

// ---- bulk actions and expansion ----

void BackpackUIControl::OnSellAll() {
    auto refresh = Bind(&BackpackUIControl::Refresh);
    // On other tabs the call does nothing, matching ShowHideObjects, which hides the button there.
    if (_eBackpackType == eBackpackType::Rune) {
        ClientServices::Current().Get<RuneScreens>().ShowSellPanel(refresh);
    } else if (_eBackpackType == eBackpackType::Equip) {
        ClientServices::Current().Get<EquipmentScreens>().ShowSellPanel(refresh);
    }
}

void BackpackUIControl::OnBreakAll() {
    if (_eBackpackType != eBackpackType::Equip) return;
    ClientServices::Current().Get<EquipmentScreens>().ShowBreakPanel(Bind(&BackpackUIControl::Refresh));
}

void BackpackUIControl::OnAddBagSize() {
    AccountManager* account = Account();
    if (!account || !account->AccountData || !account->AccountData->Info) return;
    const int bought = account->AccountData->Info->AddBagCount;
    const int price = BackpackManager::AddBagCostGold(bought);
    // A price of -1 means that no further expansion is on sale, so the player gets a notice
    // instead of a purchase question.
    if (price == -1) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_BackpackBuyFull"));
        return;
    }
    const int step = PublicVariableStaticData::AddBagSize();
    // Number of the expansion being offered, counted from 1. With 10 already bought and a step of
    // 5 it is 10 / 5 + 1 = 3. A step of 0 would divide by zero, so it counts as no earlier
    // expansions and gives 1.
    const int expansion = (step == 0 ? 0 : bought / step) + 1;
    MessageBoxControl::CheckMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"), LocalizationText::GetFormat("UI_BackpackBuyMsg", expansion, price),
        [price](MessageBoxControl::eMessageBoxResult answer) {
            if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
            // The answer arrives later, so the account is looked up and checked again instead of
            // keeping the earlier pointer.
            AccountManager* now = Account();
            if (!now || !now->AccountData || !now->AccountData->Info || !now->BackpackManager) return;
            // Compares the gold held now with the price shown in the question, which the lambda
            // captured by value.
            if (now->AccountData->Info->Gold() < price) {
                MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                               LocalizationText::Get("UI_MsgBox_GoldNotEnough"));
                return;
            }
            // The counter needs no refresh here, since Update rereads the bag size.
            now->BackpackManager->AddBagSize(
                [] { FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_BackpackBuyOK")); });
        });
}

// ---- life cycle ----

template <class V>
void BackpackUIControl::ListenFilters(const std::vector<eng::Ref<eng::ui::Toggle>>& toggles,
                                      const std::vector<std::remove_cvref_t<V>>& values,
                                      void (BackpackUIControl::*filter)(V)) {
    // Stops at the shorter list, so a toggle without a matching value stays unconnected instead of
    // reading past the end.
    for (std::size_t i = 0; i < toggles.size() && i < values.size(); ++i) {
        Listen(toggles[i], &BackpackUIControl::OnFilterToggle<V>, filter, values[i]);
    }
}

void BackpackUIControl::OnAwake() {
    for (const auto* list : {&TabToggles, &EquipPartToggles, &GemColorToggles, &RunePartToggles}) {
        for (const auto& toggle : *list) {
            if (toggle) JoinParentGroup(*toggle);
        }
    }
    for (const auto* toggle : {&RuneTabToggle_Pos, &RuneTabToggle_Type}) {
        if (*toggle) JoinParentGroup(**toggle);
    }
    // The tab toggles stand in the order of eBackpackType.
    for (std::size_t i = 0; i < TabToggles.size() && i <= static_cast<std::size_t>(eBackpackType::DKP); ++i) {
        // The loop's limit at DKP, which is 6, keeps this cast inside the enum: an eighth toggle,
        // at index 7, gets no listener.
        Listen(TabToggles[i], &BackpackUIControl::OnTab, static_cast<eBackpackType>(i));
    }
    Listen(RuneTabToggle_Pos, &BackpackUIControl::OnRuneTab_Pos);
    Listen(RuneTabToggle_Type, &BackpackUIControl::OnRuneTab_Type);
    ListenFilters(EquipPartToggles, EquipPartValues, &BackpackUIControl::OnClickEquip);
    ListenFilters(GemColorToggles, GemColorValues, &BackpackUIControl::OnClickGemColor);
    ListenFilters(RunePartToggles, RunePartValues, &BackpackUIControl::OnClickRunePart);
    Listen(SellAllButton, &BackpackUIControl::OnSellAll);
    Listen(BreakAllButton, &BackpackUIControl::OnBreakAll);
    Listen(AddBagSizeButton, &BackpackUIControl::OnAddBagSize);
    if (RuneSetItemPrefab) RuneSetItemPrefab->SetActive(false);
    if (ItemGridListUIControl) {
        eng::ui::RecyclingList* list = ItemGridListUIControl->LoopScrollRect.Get();
        // RowTemplate only fills an empty slot; a cell template already set on the list is kept.
        if (list && RowTemplate && !list->cellTemplate) list->cellTemplate = RowTemplate;
    }
    if (RowTemplate) RowTemplate->SetActive(false);
}

void BackpackUIControl::OnEnable() {
    // Cleared before Refresh runs below, because Refresh may set one of them again for the tab it
    // lists.
    _IsViewedEquip = false;
    _IsViewedRune = false;
    // The first opening starts on the Normal tab, whatever _eBackpackType was initialised to.
    // Later openings keep the tab and filters last used.
    if (!_Inited) {
        _Inited = true;
        const auto normal = static_cast<std::size_t>(eBackpackType::Normal);
        // Turned on silently, so OnTab does not run from the toggle as well; the direct call below
        // lists the tab once, even when the toggle is missing.
        if (normal < TabToggles.size() && TabToggles[normal]) TabToggles[normal]->SetIsOnWithoutNotify(true);
        OnNormalItem(true);
    } else {
        Refresh();
    }
}

void BackpackUIControl::OnDisable() {
    ClearNewMarks();
}

void BackpackUIControl::ClearNewMarks() {
    AccountManager* account = Account();
    if (!account || !account->AccountData) return;
    // Walks the account's items rather than _ShowItemList, so once equipment was viewed, pieces
    // hidden by a filter or worn by a role lose their mark too.
    for (const auto& item : account->AccountData->Items) {
        if (!item || item->Count <= 0) continue;
        const auto row = item->ItemStaticData();
        if (!row) continue;
        if (row->IsEquipType() && _IsViewedEquip) item->IsNew = false;
        if (row->IsRune() && _IsViewedRune) item->IsNew = false;
    }
}

void BackpackUIControl::Update() {
    UpdateBagText();
}

void BackpackUIControl::UpdateBagText() {
    if (!BagSizeText) return;
    AccountManager* account = Account();
    if (!account || !account->AccountData || !account->AccountData->Info) return;
    const AccountInfo& info = *account->AccountData->Info;
    const int count = info.BagItemCount;
    const int size = info.BagSize();
    BagSizeText->text = std::to_string(count) + "/" + std::to_string(size);
    // The colours are read from the text's object once and kept, as this method runs on every
    // update. Without a CustomColor the list stays empty and the text keeps its colour.
    if (!_TextColorsTaken) {
        _TextColorsTaken = true;
        if (const auto* colors = BagSizeText->gameObject().GetComponent<CustomColor>()) _TextColors = colors->ColorList;
    }
    // Colour 1 is for a bag over its size: 101/100 picks index 1, while an exactly full 100/100
    // still picks 0.
    const std::size_t index = count > size ? 1 : 0;
    if (index < _TextColors.size()) BagSizeText->color = _TextColors[index];
}

// Uses the same field macro that declares the members in the header, so a new bound field is added
// in one place.
ENG_RECORD_DEFINE(BackpackUIControl, ENG_LISTED_FIELDS(GC_BACKPACK_UI_CONTROL_FIELDS))

} // namespace Game
