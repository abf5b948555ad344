/*
 * Runs the equipment screen of one role: its slots, the item grid, two info panels, the mode
 * buttons and the attribute detail box. SetData is the way in; it sets role and mode, makes the
 * icons and info panels once, then fills slots, buttons and grid in that order. The current mode
 * steers almost everything, since it picks the button column, the items in the grid and what a tap
 * on a cell does. Callbacks hold a reference to the screen and test it when they run. Changes to
 * role, mode or selection show in the grid only after RefreshItems.
 */
#include "equipment/ui/EquipmentPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/ui/FightValueUpMessageUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "equipment/EquipScreenParts.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/ui/SellEquipUI.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "items/ItemsRowControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/LobbyCameraControl.h"
#include "presentation/LobbyCharacterControl.h"
#include "roles/RoleManager.h"
#include "roles/data/Screens.h"
#include "runes/data/GemStaticData.h"

namespace Game {

namespace {

using Mode = EquipmentPanel::eOperatorMode;
using ItemPtr = EquipmentPanel::ItemPtr;
using equip_screen_parts::Account;
// Kept as text because EquipPart and NowSelectPart hold the part as text.
constexpr const char* MainPart = "20";
// Parts 1 to 8 take the indexes 0 to 7 of EquipingIcons, and the main weapon takes the index after
// them, 8.
constexpr std::size_t SecondaryPartCount = 8;

std::shared_ptr<ItemStaticData> RowOf(const ItemPtr& item) {
    return item ? item->ItemStaticData() : nullptr;
}

int TypeOf(const ItemPtr& item) {
    const auto row = RowOf(item);
    return row ? row->TYPE : 0;
}

// Gives 0 without a row, while SpecialWeapon gives -1 without a character row, so two missing rows
// do not pass for a match.
int WeaponTypeOf(const ItemPtr& item) {
    const auto row = RowOf(item);
    return row ? row->WeaponType : 0;
}

constexpr int EquipType = static_cast<int>(ItemType::Equip);
constexpr int FashionType = static_cast<int>(ItemType::FashionEquip);

// What a mode does to a control: shown, hidden, or left as it is.
enum class Show { On, Off, Keep };

// One row of the button table: the control's state in Normal, Fashion, AddExp, AddClass and Gem.
struct ButtonRow {
    // May be null when the template lacks the control; RefreshButtons then skips the row.
    eng::GameObject* control;
    std::array<Show, 5> states;
};

} // namespace

// ---- life cycle ----

void EquipmentPanel::OnAwake() {
    // OnChangeRole has two overloads, so the cast names the one taking a direction: false steps
    // left, true steps right.
    const auto step = static_cast<void (EquipmentPanel::*)(bool)>(&EquipmentPanel::OnChangeRole);
    Listen(LeftRoleButton, step, false);
    Listen(RightRoleButton, step, true);
    Listen(DetailButton, &EquipmentPanel::OnShowDetail);
    Listen(AutoEquipButton, &EquipmentPanel::OnAutoEquip);
    Listen(AutoRemoveButton, &EquipmentPanel::OnAutoRemove);
    Listen(AutoSellButton, &EquipmentPanel::OnAutoSell);
    Listen(OneKeyMaterialButton, &EquipmentPanel::OneKeyMaterial);
    Listen(OneKeyAddExpButton, &EquipmentPanel::OneKeyAddExp);
    Listen(UpgradeOKButton, &EquipmentPanel::OnUpgradeOK);
    Listen(CancelButton, &EquipmentPanel::Cancel);
}

void EquipmentPanel::Start() {
    SetAction();
}

void EquipmentPanel::Update() {
    if (BagItemCount) {
        const AccountData* data = ItemAccountModel::CurrentData();
        if (data && data->Info) {
            BagItemCount->text = std::to_string(data->Info->BagItemCount) + "/" + std::to_string(data->Info->BagSize());
            BagItemCount->color = data->Info->BagIsFull() ? eng::Color::red : eng::Color::white;
        }
    }
    if (!LobbyCameraReferenceTransform) return;
    const float width = LobbyCameraReferenceTransform->rect().width;
    // The camera is touched only when the width has changed since the last frame that looked at
    // it, although this runs every frame.
    if (width == LobbyCameraReferenceWidth) return;
    LobbyCameraReferenceWidth = width;
    LobbyCharacterControl* viewer = ClientServices::Current().Get<LobbyLinks>().RoleViewer();
    // The scale is relative to the reference width: a panel half as wide gives 0.5, an equally
    // wide one 1.
    if (LobbyCameraControl* camera = viewer ? viewer->LobbyCamera() : nullptr)
        camera->NowSetting.OffsetXScale = width / LobbyCameraReferenceWidth1920x1080;
}

void EquipmentPanel::OnDisable() {
    _NowMode = Mode::Normal;
    RefreshButtons();
    HideInfoPanels();
    // Set by SetData, so a screen disabled before it showed a role leaves the new marks alone.
    // Otherwise the marks go when the screen closes, not when it opens, and for every equipment
    // piece of the account, whether or not it was in the grid.
    if (!_IsViewed) return;
    if (AccountData* data = ItemAccountModel::CurrentData())
        for (const auto& item : data->Items)
            if (TypeOf(item) == EquipType) item->IsNew = false;
    _IsViewed = false;
}

std::shared_ptr<RoleData> EquipmentPanel::NowRoleData() const {
    const AccountData* data = ItemAccountModel::CurrentData();
    return data ? data->GetRoleDataByID(_RoleID) : nullptr;
}

// ---- showing ----

void EquipmentPanel::InitOnce() {
    // Both SetData and SetAction call this, and either may come first; the flag keeps listeners
    // and info panels from being made twice.
    if (_Inited) return;
    _Inited = true;
    // Handing a slot no item makes it create its icon and keep it hidden, so the icons exist
    // before anything is worn.
    for (const auto& slot : EquipingIcons)
        if (slot) slot->SetData(nullptr);
    for (const auto& slot : FashionIcons)
        if (slot) slot->SetData(nullptr);
    // A tap on an empty equipment slot picks its part for the grid.
    for (const auto& slot : EquipingIcons) {
        if (!slot || !slot->ItemToggle) continue;
        slot->ItemToggle->onValueChanged.AddListener(
            [self = Self(), slotRef = slot, part = std::to_string(slot->PartID)](bool on) {
                // The handler also fires when a toggle goes off, hence the test of `on`. A filled
                // slot is left to the tap handler of its icon, which SetRole sets.
                EquipmentPanel* screen = self.Get();
                EquipmentItem* tapped = slotRef.Get();
                if (!on || !screen || !tapped) return;
                if (!tapped->ItemIcon || !tapped->ItemIcon->ItemData()) screen->OnClickEmptyEquipGrid(part);
            });
    }
    const auto make = [this](const eng::Ref<eng::GameObject>& anchor) -> EquipmentInfo* {
        if (!anchor) {
            eng::log::Error("{}: an info panel anchor is missing", Name);
            return nullptr;
        }
        // Clears whatever the anchor held before, so the new panel is its only child.
        EngineHelper::DestroyAllChild(anchor.Get());
        eng::GameObject* made = UiAssetLoader::InstantiateUnder(EquipmentInfoPrefab, anchor.Get());
        auto* view = made ? made->GetComponent<EquipmentInfo>() : nullptr;
        if (!view) eng::log::Error("{}: the info panel template '{}' gave no panel", Name, EquipmentInfoPrefab);
        return view;
    };
    // Either panel may end up null when its anchor or template fails, which is why the later code
    // tests both before use.
    LeftEquipInfo.Reset(make(EquipmentInfo_LeftAnchor));
    RightEquipInfo.Reset(make(EquipmentInfo_RightAnchor));
    EngineHelper::SetActivity(LeftEquipInfo, false);
    EngineHelper::SetActivity(RightEquipInfo, false);
}

void EquipmentPanel::SetData(const std::string& inRoleGenre, eOperatorMode inMode) {
    _RoleID = inRoleGenre;
    // None means "stay in the present mode", which role switching uses. The mode has to be settled
    // before the layout and grid below, as both read it.
    if (inMode != Mode::None) _NowMode = inMode;
    InitOnce();
    SetRole(_RoleID);
    RefreshLayout();
    RefreshItems();
    _IsViewed = true;
}

void EquipmentPanel::SetAction() {
    InitOnce();
    // Both panels get the same handlers. They are assigned, not added, so a second call replaces
    // them instead of making each tap count twice.
    for (EquipmentInfo* view : {LeftEquipInfo.Get(), RightEquipInfo.Get()}) {
        if (!view) continue;
        const auto self = Self();
        view->onAddExp = [self](const ItemPtr& item) {
            if (EquipmentPanel* screen = self.Get()) screen->OnAddExp(item);
        };
        view->onAddClass = [self](const ItemPtr& item) {
            if (EquipmentPanel* screen = self.Get()) screen->OnAddClass(item);
        };
        view->onAddGem = [self](const ItemPtr& item) {
            if (EquipmentPanel* screen = self.Get()) screen->OnAddGem(item);
        };
        view->onEquipChange = [self](const ItemPtr& item, bool equipping) {
            if (EquipmentPanel* screen = self.Get()) screen->OnEquipChange(item, equipping);
        };
        view->onSell = [self] {
            if (EquipmentPanel* screen = self.Get()) screen->OnSell();
        };
    }
}

// Only items with an equipment record get in, and SetDetail relies on that when it reads EquipData
// without a check.
EquipmentPanel::ItemList EquipmentPanel::RoleItems() const {
    ItemList out;
    if (const AccountData* data = ItemAccountModel::CurrentData())
        for (const auto& item : data->Items)
            if (item && item->EquipData && item->EquipRoleID == _RoleID) out.push_back(item);
    return out;
}

int EquipmentPanel::SpecialWeapon() const {
    // Falls back to the static table by id, so a role the account has no data for still gets its
    // weapon type.
    const auto role = NowRoleData();
    const auto row = role ? role->CharacterStaticData() : CharacterStaticData::GetStaticData(_RoleID);
    // No character row: no piece counts as the role's weapon.
    return row ? row->SpecialWeapon : -1;
}

void EquipmentPanel::SetRole(const std::string& inRoleID) {
    if (inRoleID.empty()) return;
    _RoleID = inRoleID;
    const ItemList items = RoleItems();
    const auto role = NowRoleData();
    AccountData* data = ItemAccountModel::CurrentData();
    // Without the role or the account the slots keep what they showed.
    if (!role || !data) return;
    role->ResetAttribute(*data);
    // Emptied first, because the loop below only touches slots the role has a piece for; the
    // others would go on showing the previous role's items.
    for (const auto& slot : EquipingIcons)
        if (slot) slot->SetData(nullptr);
    for (const auto& slot : FashionIcons)
        if (slot) slot->SetData(nullptr);
    // The bounds test lets a template have fewer slots than there are parts. If two items claim
    // one slot, the later one in the list stays.
    const auto put = [](const std::vector<eng::Ref<EquipmentItem>>& slots, std::size_t index, const ItemPtr& item) {
        if (index < slots.size() && slots[index]) slots[index]->SetData(item);
    };
    for (const auto& item : items) {
        const int type = TypeOf(item);
        if (type != EquipType && type != FashionType) continue;
        // The part text is turned into an index: "20" goes to index 8, and "3" gives '3' - '1' =
        // 2. Any other text fills no equipment slot.
        if (item->EquipPart == MainPart) {
            put(EquipingIcons, SecondaryPartCount, item);
        } else if (item->EquipPart.size() == 1 && item->EquipPart[0] >= '1' && item->EquipPart[0] <= '8') {
            put(EquipingIcons, static_cast<std::size_t>(item->EquipPart[0] - '1'), item);
        }
        // Fashion slots go by the part in the static row, not by the item's own part text: 9
        // becomes index 0 and 10 becomes index 1. Reading the row unchecked relies on neither type
        // constant being 0, the value TypeOf gives without a row.
        const int rowPart = RowOf(item)->EQUIP_PART;
        if (rowPart == 9 || rowPart == 10) put(FashionIcons, static_cast<std::size_t>(rowPart - 9), item);
    }
    const auto tap = Bind(&EquipmentPanel::OnShowEquipInfo);
    for (const auto& slot : EquipingIcons) {
        if (!slot || !slot->ItemIcon) continue;
        EngineHelper::SetActivity(slot->ItemIcon->Equiping, false);
        slot->ItemIcon->SetOnClick(tap);
    }
    for (const auto& slot : FashionIcons)
        if (slot && slot->ItemIcon) slot->ItemIcon->SetOnClick(tap);
}

void EquipmentPanel::RefreshLayout() {
    EngineHelper::SetActivity(EquipingIconObjects, _NowMode != Mode::Fashion);
    EngineHelper::SetActivity(FashionIconObjects, _NowMode == Mode::Fashion);
    RefreshButtons();
}

void EquipmentPanel::RefreshButtons() {
    constexpr Show On = Show::On;
    constexpr Show Off = Show::Off;
    constexpr Show Keep = Show::Keep;
    eng::GameObject* classBox = EquipAddClassMaterialUI ? &EquipAddClassMaterialUI->gameObject() : nullptr;
    // In AddClass, for example, the fourth column applies: the cancel, class-up and material boxes
    // are shown and the rest hidden. Keep leaves a control as the mode before had it.
    const ButtonRow rows[] = {
        {BreakAllObject.Get(), {Off, Off, Off, Off, Off}},
        {AutoEquipObject.Get(), {On, Off, Off, Off, Off}},
        {AutoRemoveObject.Get(), {On, Off, Off, Off, Off}},
        {CancelAddObject.Get(), {Off, Off, Off, On, On}},
        {AddExpObject.Get(), {Off, Off, On, Off, Off}},
        {AutoExpObject.Get(), {Off, Off, On, Off, Off}},
        {EquipDataObject.Get(), {On, Keep, Off, Off, On}},
        {AddClassObject.Get(), {Off, Off, Off, On, Off}},
        {classBox, {Off, Keep, Off, On, Off}},
        {AddGemObject.Get(), {Off, Off, Off, Off, On}},
        {EquipingShowHideButton.Get(), {On, Off, Off, Off, Off}},
    };
    // The mode's distance from Normal is the column, so the enum must list the five modes in the
    // order of the table. Modes outside it, such as None, change nothing.
    const int column = static_cast<int>(_NowMode) - static_cast<int>(Mode::Normal);
    if (column < 0 || column >= 5) return;
    for (const ButtonRow& row : rows) {
        const Show state = row.states[static_cast<std::size_t>(column)];
        if (row.control && state != Keep) row.control->SetActive(state == On);
    }
}

EquipmentPanel::ItemList EquipmentPanel::BaseItems() const {
    ItemList out;
    const AccountData* data = ItemAccountModel::CurrentData();
    if (!data) return out;
    const int special = SpecialWeapon();
    // Items without a row are dropped before the test runs, which is why the tests below use
    // RowOf(item) without checking it.
    const auto keep = [&](auto test) {
        for (const auto& item : data->Items)
            if (item && RowOf(item) && test(item)) out.push_back(item);
    };
    switch (_NowMode) {
    case Mode::Normal:
        // Only pieces no role wears are offered. Picking the main weapon slot narrows them to the
        // role's weapon type; no other part narrows the list at this point.
        keep([&](const ItemPtr& item) {
            return TypeOf(item) == EquipType && item->EquipRoleID.empty() &&
                   (NowSelectPart != MainPart || WeaponTypeOf(item) == special);
        });
        break;
    case Mode::AddExp:
        keep([](const ItemPtr& item) { return RowOf(item)->IsEquipExpItem(); });
        break;
    case Mode::AddClass: {
        const auto selected = RowOf(_NowSelectItem);
        if (!selected) break;
        // The first group is the general class-up items with the star count of the selected piece;
        // the materials its present class step names follow.
        keep([&](const ItemPtr& item) {
            return RowOf(item)->IsEquipAddClassType() && RowOf(item)->StarCount == selected->StarCount;
        });
        const auto step = _NowSelectItem->EquipData ? _NowSelectItem->EquipData->EquipClassStaticData() : nullptr;
        if (!step) break;
        // Another copy of the selected piece can serve as material, but the piece itself is kept
        // out by its UID, and so is anything a role wears.
        for (const auto& [materialId, count] : step->EquipClassMaterialMap())
            keep([&, id = materialId](const ItemPtr& item) {
                return item->StaticID() == id && item->UID() != _NowSelectItem->UID() && item->EquipRoleID.empty();
            });
        break;
    }
    case Mode::Gem: {
        const auto record = _NowSelectItem ? _NowSelectItem->EquipData : nullptr;
        const auto equipRow = record ? record->EquipStaticData() : nullptr;
        if (!equipRow) break;
        const auto& holes = equipRow->HoleList();
        // A gem is offered when its colour matches at least one hole of the selected piece;
        // generic gems are left out.
        keep([&](const ItemPtr& item) {
            const auto gem = RowOf(item)->IsGem() ? RowOf(item)->GemStaticData() : nullptr;
            return gem && !gem->IsGeneric && std::find(holes.begin(), holes.end(), gem->Color) != holes.end();
        });
        break;
    }
    // Modes without a case above, Fashion among them, yield an empty list.
    default:
        break;
    }
    return out;
}

void EquipmentPanel::RefreshItems() {
    // The template and the display callback are set once, and before SetItems below, since the
    // grid needs both to draw its cells.
    if (ItemGridListUIControl && !gridHooked_) {
        gridHooked_ = true;
        eng::ui::RecyclingList* list = ItemGridListUIControl->LoopScrollRect.Get();
        if (list && RowTemplate && !list->cellTemplate) list->cellTemplate = RowTemplate;
        ItemGridListUIControl->DisplayEvent = Bind(&EquipmentPanel::DisplayItem);
    }
    _ShowItemList.clear();
    // Stored before the grid gets it, because DisplayItem looks its item up in this member by
    // index.
    _ShowItemList = equip_screen::GridOrder(BaseItems(), SpecialWeapon());
    if (ItemGridListUIControl) ItemGridListUIControl->SetItems(_ShowItemList);
    UiAssetLoader::ResetFont(&gameObject());
}

void EquipmentPanel::DisplayItem(eng::GameObject& iconObject, int index) {
    auto* icon = iconObject.GetComponent<ItemIconControl>();
    // The index may be out of step with a list that has just become shorter, so it is checked
    // against the present one.
    if (!icon || index < 0 || index >= static_cast<int>(_ShowItemList.size())) return;
    const ItemPtr& item = _ShowItemList[static_cast<std::size_t>(index)];
    icon->SetItemData(item);
    iconObject.SetName(std::to_string(index));
    const auto self = Self();
    // Turns a member function into a tap handler that looks the screen up when tapped and does
    // nothing if it has gone.
    const auto handler = [self](void (EquipmentPanel::*member)(ItemIconControl*)) {
        return [self, member](ItemIconControl* tapped) {
            if (EquipmentPanel* screen = self.Get()) (screen->*member)(tapped);
        };
    };
    const auto row = RowOf(item);
    const int units = equip_screen::UnitsOf(_AddMaterialMap, item);
    switch (_NowMode) {
    case Mode::Normal:
    case Mode::Fashion:
        if (_NowSelectItem) EngineHelper::SetActivity(icon->Select, false);
        icon->SetOnClick(handler(&EquipmentPanel::OnShowEquipInfo));
        icon->SetMode(ItemIconControl::Mode::Mode_Normal);
        break;
    case Mode::AddExp:
        // Set in both directions, since a recycled cell may still carry the mark of the item it
        // showed before.
        EngineHelper::SetActivity(icon->Select, units > 0);
        icon->SetOnClick(handler(&EquipmentPanel::OnMaterialClick));
        icon->OnCutBackClick = handler(&EquipmentPanel::OnMaterialCutBack);
        // Stackable materials get the trigger mode, single ones the normal mode; an item without a
        // row counts as single.
        icon->SetMode(row && row->StackLimit() > 1 ? ItemIconControl::Mode::Mode_Trigger
                                                   : ItemIconControl::Mode::Mode_Normal);
        icon->SetCutBackButtonShowHide(units > 0);
        if (row && row->IsEquipExpItem())
            ShowPickedCount(*icon);
        else
            EngineHelper::SetTextValue(icon->Count, "");
        break;
    case Mode::AddClass:
        eng::log::Debug("{}: cell {} picked {}", Name, index, units > 0);
        EngineHelper::SetActivity(icon->Select, units > 0);
        icon->SetOnClick(handler(&EquipmentPanel::OnMatirialClassClick));
        icon->OnCutBackClick = handler(&EquipmentPanel::OnMaterialClassCutBack);
        icon->SetMode(ItemIconControl::Mode::Mode_Normal);
        icon->SetCutBackButtonShowHide(units > 0);
        break;
    case Mode::Gem: {
        const auto carded = GemMosaicInfo && GemMosaicInfo->Icon ? GemMosaicInfo->Icon->ItemData() : nullptr;
        // Compared by static id, so each stack of the kind of gem on the card is marked, not just
        // the one tapped.
        EngineHelper::SetActivity(icon->Select, carded && item && carded->StaticID() == item->StaticID());
        icon->SetOnClick(handler(&EquipmentPanel::OnShowEquipInfo));
        icon->SetMode(ItemIconControl::Mode::Mode_Normal);
        break;
    }
    default:
        break;
    }
    // Done after the switch because the AddExp case writes or clears the count text that this test
    // reads. Items with a stack limit of 1 show no count.
    const bool hasLabel = icon->Count && !icon->Count->text.empty();
    icon->ShowHideItemCount(hasLabel && row && row->StackLimit() != 1);
}

void EquipmentPanel::ShowPickedCount(ItemIconControl& icon) const {
    const auto& item = icon.ItemData();
    if (!item) return;
    // Picked units before owned units: 2 of 7 reads "2/7".
    EngineHelper::SetTextValue(icon.Count, std::to_string(equip_screen::UnitsOf(_AddMaterialMap, item)) + "/" +
                                               std::to_string(item->Count));
}

std::vector<ItemIconControl*> EquipmentPanel::GridIcons() const {
    std::vector<ItemIconControl*> out;
    if (!ItemGridListUIControl) return out;
    for (ItemIconControl* icon : ItemGridListUIControl->gameObject().GetComponentsInChildren<ItemIconControl>(false))
        if (icon->ItemData()) out.push_back(icon);
    return out;
}

// Goes through the rows instead of GridIcons, so cells that hold no item at the moment lose their
// mark as well.
void EquipmentPanel::ClearGridMarks() {
    if (!ItemGridListUIControl) return;
    for (ItemsRowControl* row : ItemGridListUIControl->gameObject().GetComponentsInChildren<ItemsRowControl>(false))
        for (const auto& icon : row->ItemIconControls())
            if (icon) EngineHelper::SetActivity(icon->Select, false);
}

void EquipmentPanel::OnShowEquipInfo(ItemIconControl* icon) {
    if (!icon) return;
    const ItemPtr item = icon->ItemData();
    if (LeftEquipInfo) {
        LeftEquipInfo->onCancel = Bind(&EquipmentPanel::OnEquipInfoCloss);
    }
    // In the upgrade modes a tap picks a material or a gem and ends here. _NowSelectItem must stay
    // as it is then, because BaseItems derives the materials from the piece it holds.
    if (_NowMode == Mode::AddClass) ToggleClassMaterial(*icon);
    if (_NowMode == Mode::Gem) PutGemOnCard(*icon);
    if (_NowMode != Mode::Normal && _NowMode != Mode::Fashion) return;
    _NowSelectItem = item;
    if (!item) return;
    // Lets the tapped icon follow a lock change made in the info panel; the reference is tested
    // because the icon may be gone by then.
    const auto lockRefresh = [iconRef = eng::Ref<ItemIconControl>(icon)] {
        if (ItemIconControl* tapped = iconRef.Get()) tapped->OnLockStageChange();
    };
    // A worn piece opens on the left, a free one on the right, so the two can stand side by side.
    if (!item->EquipRoleID.empty()) {
        if (!LeftEquipInfo) return;
        LeftEquipInfo->SetData(item, nullptr, false);
        LeftEquipInfo->onLockStageChange = lockRefresh;
        EngineHelper::SetActivity(LeftEquipInfo, true);
        NowSelectPart = item->EquipPart;
        // BaseItems filters by weapon type once this part is chosen, so the grid has to be
        // rebuilt.
        if (NowSelectPart == MainPart) RefreshItems();
        return;
    }
    if (!RightEquipInfo) return;
    ItemPtr compare;
    // A comparison needs the left panel open with a piece of the same part; otherwise the right
    // panel shows the item alone.
    if (LeftEquipInfo && LeftEquipInfo->gameObject().activeSelf()) {
        const auto left = LeftEquipInfo->Item();
        if (RowOf(left) && RowOf(item) && RowOf(left)->EQUIP_PART == RowOf(item)->EQUIP_PART) compare = left;
    }
    RightEquipInfo->SetData(item, compare, false);
    RightEquipInfo->onLockStageChange = lockRefresh;
    EngineHelper::SetActivity(RightEquipInfo, true);
}

void EquipmentPanel::OnEquipInfoCloss() {
    // Remembered because _NowMode is set back to Normal below, while the last lines still need to
    // know which box to close.
    const Mode mode = _NowMode;
    if (mode == Mode::Normal || mode == Mode::Fashion) {
        _NowSelectItem = nullptr;
        RefreshItems();
        return;
    }
    _NowMode = Mode::Normal;
    RefreshButtons();
    // None keeps the Normal mode set just above, and the call draws slots, buttons and grid for
    // it.
    SetData(_RoleID, Mode::None);
    if (LeftEquipInfo) {
        LeftEquipInfo->CancelUpgrade();
        LeftEquipInfo->Hide();
    }
    if (mode == Mode::AddClass) EngineHelper::SetActivity(EquipAddClassMaterialUI, false);
    if (mode == Mode::Gem) EngineHelper::SetActivity(GemMosaicInfo, false);
}

// Only hides the panels; the items they were given stay with them.
void EquipmentPanel::HideInfoPanels() {
    EngineHelper::SetActivity(LeftEquipInfo, false);
    EngineHelper::SetActivity(RightEquipInfo, false);
}

void EquipmentPanel::Cancel() {
    _NowMode = Mode::Normal;
    RefreshButtons();
}

void EquipmentPanel::OnAutoSell() {
    SellEquipUI::ShowPanel(Bind(&EquipmentPanel::RefreshItems));
}

void EquipmentPanel::OnSell() {
    RefreshItems();
}

void EquipmentPanel::SetShowOtherEquiping(bool isShow) {
    _IsShowOtherEquiping = isShow;
    RefreshItems();
}

void EquipmentPanel::UpdateRoleFightValue() {
    OpenScreen(RoleRefreshScreen, {.roleInfo = true});
}

// ---- detail box ----

void EquipmentPanel::OnShowDetail() {
    SetDetail();
    if (DetailInfo) DetailInfo->SetActive(!DetailInfo->activeSelf());
}

void EquipmentPanel::SetDetail() {
    // Every row goes dark first, so only parts the role really has a piece in light up again
    // below.
    EngineHelper::SetActivity(MainWeaponAttr, false);
    for (const auto& row : SecondaryEquipAttr)
        EngineHelper::SetActivity(row, false);
    long long mainAtk = 0, mainDef = 0, mainHp = 0, subAtk = 0, subDef = 0, subHp = 0;
    const int special = SpecialWeapon();
    for (const auto& item : RoleItems()) {
        if (item->EquipPart.empty()) continue;
        const auto attributes = item->AttributeData();
        const auto equipRow = item->EquipData->EquipStaticData();
        const std::string info = equipRow ? equipRow->ItemAttributesInfo() : std::string();
        const double atk = attributes ? attributes->ATTACK() : 0;
        const double def = attributes ? attributes->DEFENSE() : 0;
        const double hp = attributes ? static_cast<double>(attributes->MAX_HP()) : 0;
        // The main weapon counts in full, with its fractions cut off, and skips the factor used
        // for the secondary pieces.
        if (item->EquipPart == MainPart) {
            mainAtk = static_cast<long long>(atk);
            mainDef = static_cast<long long>(def);
            mainHp = static_cast<long long>(hp);
            EngineHelper::SetActivity(MainWeaponAttr, true);
            EngineHelper::SetTextValue(MainWeaponText, info);
            continue;
        }
        // Text that is not a number gives 0 and drops out with the other parts outside 1 to 8.
        const int part = std::atoi(item->EquipPart.c_str());
        if (part < 1 || part > static_cast<int>(SecondaryPartCount)) continue;
        const double factor = WeaponTypeOf(item) == special ? PublicVariableStaticData::ViceEquipSpecial()
                                                            : PublicVariableStaticData::ViceEquipUnSpecial();
        // Each piece is cut to a whole number before it is added. With a factor of 0.5, attacks of
        // 101 and 51 give 50 + 25 = 75, whereas cutting only the sum of 152 would give 76.
        subAtk += static_cast<long long>(std::trunc(atk * factor));
        subDef += static_cast<long long>(std::trunc(def * factor));
        subHp += static_cast<long long>(std::trunc(hp * factor));
        const auto index = static_cast<std::size_t>(part - 1);
        // The two lists are tested one by one, as a template may hold fewer rows or texts than
        // there are parts.
        if (index < SecondaryEquipAttr.size()) EngineHelper::SetActivity(SecondaryEquipAttr[index], true);
        if (index < SecondaryEquipAttrText.size()) EngineHelper::SetTextValue(SecondaryEquipAttrText[index], info);
    }
    EngineHelper::SetTextValue(MainWeapon_ATK, std::to_string(mainAtk));
    EngineHelper::SetTextValue(MainWeapon_HP, std::to_string(mainHp));
    EngineHelper::SetTextValue(MainWeapon_DEF, std::to_string(mainDef));
    EngineHelper::SetTextValue(SecondaryWeapon_ATK, std::to_string(subAtk));
    EngineHelper::SetTextValue(SecondaryWeapon_HP, std::to_string(subHp));
    EngineHelper::SetTextValue(SecondaryWeapon_DEF, std::to_string(subDef));
}

// ---- role switching ----

void EquipmentPanel::OnChangeRole(bool isRight) {
    AccountManager* account = Account();
    if (!account || !account->RoleManager) return;
    StepRole(account->RoleManager->SortRoleList(false), isRight);
}

void EquipmentPanel::StepRole(std::vector<std::shared_ptr<RoleData>> inOrder, bool isRight) {
    _SortRoleDatat = std::move(inOrder);
    // Stays -1 when the current role is not in the list; StepRoleIndex gets that value and
    // decides, and a negative answer means there is no role to go to.
    int index = -1;
    for (std::size_t i = 0; i < _SortRoleDatat.size(); ++i)
        if (_SortRoleDatat[i] && _SortRoleDatat[i]->StaticID == _RoleID) index = static_cast<int>(i);
    const int next = equip_screen::StepRoleIndex(index, static_cast<int>(_SortRoleDatat.size()), isRight);
    if (next < 0 || !_SortRoleDatat[static_cast<std::size_t>(next)]) return;
    // Copied out of the list, so the id stays valid even if the role change below leads to
    // _SortRoleDatat being replaced.
    const std::string target = _SortRoleDatat[static_cast<std::size_t>(next)]->StaticID;
    const AccountData* data = ItemAccountModel::CurrentData();
    if (data && data->GetRoleDataByID(target)) OnChangeRole(target);
}

void EquipmentPanel::OnChangeRole(const std::string& inRoleID) {
    HideInfoPanels();
    // Selection and part are cleared before SetData, or the new role's grid would still be
    // filtered by the part chosen for the old one. The mode stays as it was, since SetData gets
    // None.
    _NowSelectItem = nullptr;
    NowSelectPart.clear();
    _RoleID = inRoleID;
    SetData(inRoleID, Mode::None);
    // Called last, when the screen already shows the new role; the role data passed may be null.
    if (onChangeRole) onChangeRole(NowRoleData());
}

// ---- fight value ----

int EquipmentPanel::TruncatedFightValue() const {
    const auto role = NowRoleData();
    const AccountData* data = ItemAccountModel::CurrentData();
    if (!role || !data) return 0;
    const float value = role->FightValue(data, true);
    // Drops the fraction, so 1234.9 becomes 1234. The clamp comes before the cast because
    // converting a float beyond the range of int is undefined, and 2.0e9 lies within a 32-bit int;
    // infinity and NaN give 0.
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -2.0e9f, 2.0e9f)) : 0;
}

// The caller has to take oldValue before it changes the equipment, as the new value is worked out
// here. Both are whole numbers, so a rise from 1234.2 to 1234.9 shows no message.
void EquipmentPanel::ShowFightValueChange(int oldValue, float delay) {
    const int newValue = TruncatedFightValue();
    if (newValue != oldValue) FightValueUpMessageUI::Show(oldValue, newValue, delay);
}

ENG_RECORD_DEFINE(
    EquipmentPanel, ENG_FIELD(ItemGridListUIControl), ENG_FIELD(RowTemplate), ENG_FIELD(EquipAddClassMaterialUI),
    ENG_FIELD(GemMosaicInfo), ENG_FIELD(EquipingIcons), ENG_FIELD(FashionIcons), ENG_FIELD(EquipingIconObjects),
    ENG_FIELD(FashionIconObjects), ENG_FIELD(EquipmentInfoPrefab), ENG_FIELD(EquipmentInfo_LeftAnchor),
    ENG_FIELD(EquipmentInfo_RightAnchor), ENG_FIELD(CostMoneyText), ENG_FIELD(AddExpMoney), ENG_FIELD(AddClassMoney),
    ENG_FIELD(BagItemCount), ENG_FIELD(BreakAllObject), ENG_FIELD(AutoEquipObject), ENG_FIELD(AutoRemoveObject),
    ENG_FIELD(CancelAddObject), ENG_FIELD(AddExpObject), ENG_FIELD(EquipDataObject), ENG_FIELD(AutoExpObject),
    ENG_FIELD(AddClassObject), ENG_FIELD(AddGemObject), ENG_FIELD(EquipingShowHideButton), ENG_FIELD(DetailInfo),
    ENG_FIELD(MainWeapon_ATK), ENG_FIELD(MainWeapon_DEF), ENG_FIELD(MainWeapon_HP), ENG_FIELD(SecondaryWeapon_ATK),
    ENG_FIELD(SecondaryWeapon_DEF), ENG_FIELD(SecondaryWeapon_HP), ENG_FIELD(MainWeaponAttr), ENG_FIELD(MainWeaponText),
    ENG_FIELD(SecondaryEquipAttr), ENG_FIELD(SecondaryEquipAttrText), ENG_FIELD(LobbyCameraReferenceTransform),
    ENG_FIELD(LeftRoleButton), ENG_FIELD(RightRoleButton), ENG_FIELD(DetailButton), ENG_FIELD(AutoEquipButton),
    ENG_FIELD(AutoRemoveButton), ENG_FIELD(AutoSellButton), ENG_FIELD(OneKeyMaterialButton),
    ENG_FIELD(OneKeyAddExpButton), ENG_FIELD(UpgradeOKButton), ENG_FIELD(CancelButton))

} // namespace Game
