/*
 * Drives the forging screen: its tabs, its item list, the gems picked for an upgrade and the cost
 * shown. The static _NowType decides what the list holds, what clearing resets and where the cost
 * comes from, so handlers set it before they refresh anything. Tapping a gem adds its row to
 * _GemMaterialItems and to a slot of the gem panel; tapping that slot comes back through
 * OnRemoveGemMaterial. Those two records must change together. Tab and quality changes are refused
 * while the gem panel's roulette runs.
 */
#include "runes/ui/PetForgingPanel.h"

#include <algorithm>
#include <set>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "character/data/CharacterStaticData.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/RunState.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/ShowObject.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemEnums.h"
#include "items/data/ItemExchangeStaticData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetStaticData.h"
#include "roles/data/SkillUpgradeStaticData.h"
#include "runes/GemManager.h"
#include "runes/data/GemStaticData.h"

namespace Game {

// Static, so another class can choose the tab before the screen exists; OnEnable reads it to
// decide which tab to open.
PetForgingPanel::eForgingType PetForgingPanel::_NowType = PetForgingPanel::eForgingType::Gem;
std::string PetForgingPanel::_ItemExchangeFormulaID;

namespace {

// The value is not read; its initialiser registers the reset that takes tab and formula back to
// their starting state for a new run.
[[maybe_unused]] const bool kForgingStateEndsWithTheRun = RunState::AtNewRun(nullptr, [] {
    PetForgingPanel::_NowType = PetForgingPanel::eForgingType::Gem;
    PetForgingPanel::_ItemExchangeFormulaID.clear();
});

template <class C> void ShowComponent(const eng::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// Without a loaded account a switch counts as off.
bool ForgingSwitchOn(const char* id) {
    const AccountData* data = ItemAccountModel::CurrentData();
    return data && VersionControlManager::IsVersionActive(data->VersionControlInfo, id);
}

// An item without a row gets -1 and so sorts behind the coloured ones in MaterialsOf.
int RowColour(const std::shared_ptr<ItemData>& item) {
    const auto row = item ? item->ItemStaticData() : nullptr;
    return row ? row->Color : -1;
}

bool IsGemRow(const std::shared_ptr<ItemStaticData>& row) {
    return row && row->Is(ItemType::Gem);
}

void SetIconCount(ItemIconControl& icon, int count) {
    if (icon.Count) icon.Count->text = std::to_string(count);
    if (icon.CountObject) icon.CountObject->SetActive(true);
}

// Owned items whose id is in the set, highest colour first.
std::vector<PetForgingPanel::ItemPtr> MaterialsOf(const std::vector<PetForgingPanel::ItemPtr>& owned,
                                                  const std::set<std::string>& ids, bool withoutExp) {
    std::vector<PetForgingPanel::ItemPtr> out;
    for (const auto& item : owned) {
        if (!item || !ids.contains(item->StaticID())) continue;
        const auto row = item->ItemStaticData();
        // With `withoutExp` set, items that have a non-zero Exp_Lv1 are dropped, and so are items
        // whose row is missing.
        if (withoutExp && (!row || row->Exp_Lv1 != 0)) continue;
        out.push_back(item);
    }
    // Stable, so items of one colour keep the order of the bag: colours 2, 4, 2 become 4, 2, 2
    // with the two 2s in their old order.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return RowColour(a) > RowColour(b); });
    return out;
}

} // namespace

// The caller gets its callback even when opening fails, then with null. The panel is pushed to the
// lobby opener after the callback has run, and only if it exists.
void PetForgingPanel::ShowPanel(std::function<void(PetForgingPanel*)> callback) {
    OpenOrNull(PanelCanvas::Main, [callback = std::move(callback)](PetForgingPanel* panel) {
        if (callback) callback(panel);
        if (panel) LobbyPanelOpener::Push(*panel);
    });
}

// Without a canvas the callback runs at once with null, so callers must test the pointer.
// Otherwise the canvas takes the callback over and the panel may arrive later.
void PetForgingPanel::GetPanel(std::function<void(PetForgingPanel*)> callback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) {
        if (callback) callback(nullptr);
        return;
    }
    canvas->GetPanelAsync<PetForgingPanel>(Name, std::move(callback));
}

void PetForgingPanel::OnAwake() {
    Listen(Toggle_Gem, &PetForgingPanel::OnGem);
    Listen(Toggle_EquipMaterial, &PetForgingPanel::OnEquipMaterial);
    Listen(Toggle_SkillMaterial, &PetForgingPanel::OnSkillMaterial);
    Listen(Toggle_Equip, &PetForgingPanel::OnEquip);
    Listen(Tab_White, &PetForgingPanel::OnWhite);
    Listen(Tab_Green, &PetForgingPanel::OnGreen);
    Listen(Tab_Blue, &PetForgingPanel::OnBlue);
    Listen(Tab_Purple, &PetForgingPanel::OnPurple);
    Listen(Tab_Gold, &PetForgingPanel::OnGold);
    Listen(Tab_Red, &PetForgingPanel::OnRed);
    Listen(ShowUsingToggle, &PetForgingPanel::OnShowUsing);
    Listen(OKButton, &PetForgingPanel::OnOK);
    Listen(CancelButton, &PetForgingPanel::OnCancel);
    Listen(EquipInfoMask, &PetForgingPanel::OnClickMask);
    // The item list asks DisplayItem to fill each cell. The formula list is given a template but
    // no fill method of this class.
    ListCells(LoopScrollRect.Get(), ItemCellTemplate.Get(), &PetForgingPanel::DisplayItem);
    if (ItemExchangePanel) ListCells(ItemExchangePanel->List.Get(), FormulaCellTemplate.Get());
}

void PetForgingPanel::OnEnable() {
    Init();
    // Runs before the tab is opened: on the Gem, Equip and Roles tabs it reaches
    // GemUpgradePanel::Init, which drops a leftover playing flag. With that flag still set, OnGem
    // and OnEquip would return at once.
    ClearData();
    if (_NowType == eForgingType::Gem) OnGem(true);
    if (_NowType == eForgingType::Equip) OnEquip(true);
    // Frees the buttons and removes the block if the screen was closed while locked.
    SetPlaying(false);
}

// Builds the equipment popup once; later calls return at the top.
void PetForgingPanel::Init() {
    if (_Inited) return;
    _Inited = true;
    if (EquipmentInfo_Anchor) {
        EngineHelper::DestroyAllChild(EquipmentInfo_Anchor.Get());
        eng::GameObject* made = UiAssetLoader::InstantiateUnder(EquipmentInfoPrefab, EquipmentInfo_Anchor.Get());
        auto& views = ClientServices::Current().Get<EquipmentScreens>();
        // The popup is kept only when it was made and its view could be bound; otherwise EquipInfo
        // is null, which the methods using it test for.
        EquipInfo.Reset(made && views.BindForgingView(*made, Bind(&PetForgingPanel::OnEquipInfoClose)) ? made
                                                                                                       : nullptr);
        if (!EquipInfo) eng::log::Error("{}: the equipment popup '{}' could not be made", Name, EquipmentInfoPrefab);
    }
    if (EquipInfo) EquipInfo->SetActive(false);
    Show(MakeEquipButton, ForgingSwitchOn(EquipmentFragmentSwitch));
    // The gem panel may wake after this screen: its icons must exist before the first tab sets its frame.
    if (GemUpgradePanel) GemUpgradePanel->Init(true);
}

// Asks the gem panel itself rather than _IsPlaying, which records the button lock set through
// SetPlaying.
bool PetForgingPanel::RouletteRuns() const {
    return GemUpgradePanel && GemUpgradePanel->IsPlaying();
}

// ---- tabs ----

void PetForgingPanel::OnGem(bool isOn) {
    // A toggle also reports being switched off; that call is ignored, since the tab switched on
    // does the work.
    if (!isOn || RouletteRuns()) return;
    _NowType = eForgingType::Gem;
    _Color = eQuality::White;
    Show(ShowUsingButtonParent, true);
    Show(QualityTabObject, true);
    if (Game::GemUpgradePanel* gems = GemUpgradePanel.Get()) {
        // Frame 1 belongs to the White tab: OnQuality uses the quality's number plus one on the
        // gem tab, here 0 + 1.
        gems->SetMainIconFrame(1);
        gems->gameObject().SetActive(true);
        Show(gems->MaterialList, true);
        Show(gems->EquipFragmentList, false);
        // Closes the loop with the slots: a gem tapped out of its slot is also taken off
        // _GemMaterialItems and given back to its stack in the list.
        gems->onClickMaterial = Bind(&PetForgingPanel::OnRemoveGemMaterial);
    }
    ShowGemPanelTab();
}

void PetForgingPanel::OnEquip(bool isOn) {
    if (!isOn || RouletteRuns()) return;
    _NowType = eForgingType::Equip;
    // The equipment tab has no White, so it starts at Green. Its frame is the quality's own
    // number, 1 for Green, without the +1 of the gem tab.
    _Color = eQuality::Green;
    Show(ShowUsingButtonParent, false);
    Show(QualityTabObject, false);
    _ItemExchangeFormulaID.clear();
    if (Game::GemUpgradePanel* gems = GemUpgradePanel.Get()) {
        gems->SetMainIconFrame(1);
        gems->gameObject().SetActive(true);
        gems->NowSelectType = ItemExchangeStaticData::eType::None;
        Show(gems->MaterialList, false);
        Show(gems->EquipFragmentList, true);
        // Empty ids clear the fragment to make and show the empty state. The role or pet stored in
        // the statics is left as it is.
        gems->SetRoleEquip("", "");
    }
    ShowGemPanelTab();
}

// Shared end of the gem and equipment tabs. The caller must have set _NowType and _Color already,
// because the list, the tab buttons, the marks and the OK button are all derived from them.
void PetForgingPanel::ShowGemPanelTab() {
    ShowComponent(ItemExchangePanel, false);
    FilterShowItems();
    RefreshCost();
    ClearData();
    SetTab();
    SetTabButtonState();
    HideOKButton();
}

void PetForgingPanel::OnEquipMaterial(bool isOn) {
    if (!isOn || RouletteRuns()) return;
    ShowFormulaTab(eForgingType::EquipMaterial, ItemExchangePanel::eMode::EquipMaterial);
}

void PetForgingPanel::OnSkillMaterial(bool isOn) {
    if (!isOn || RouletteRuns()) return;
    ShowFormulaTab(eForgingType::SkillMaterial, ItemExchangePanel::eMode::SkillMaterial);
}

// Shared body of the two material tabs. _NowType is set first, since the filter, the clearing and
// the button state below read it.
void PetForgingPanel::ShowFormulaTab(eForgingType tab, Game::ItemExchangePanel::eMode mode) {
    _NowType = tab;
    Show(ShowUsingButtonParent, false);
    Show(QualityTabObject, false);
    ShowComponent(GemUpgradePanel, false);
    if (Game::ItemExchangePanel* formulas = ItemExchangePanel.Get()) {
        formulas->gameObject().SetActive(true);
        formulas->SetData(mode);
    }
    FilterShowItems();
    // On these tabs clearing also drops the formula id and cancels the formula panel's choice, so
    // each visit starts with nothing picked.
    ClearData();
    SetTab();
    // Hides the OK button and the cost here; ShowFormulaPicked brings them back.
    HideOKButton();
}

// Equipment trades the White button for Gold and Red. Green, Blue and Purple are not touched, as
// both sides use them.
void PetForgingPanel::SetTab() {
    const bool equip = _NowType == eForgingType::Equip;
    Show(Tab_White, !equip);
    Show(Tab_Gold, equip);
    Show(Tab_Red, equip);
}

void PetForgingPanel::SetTabButtonState() {
    // The marks stand in the numeric order of eQuality, starting at 0 with White, so the index can
    // be compared with _Color. A change to the enum's order must be repeated here.
    const eng::Ref<eng::GameObject>* marks[] = {&Select_Tab_White,  &Select_Tab_Green, &Select_Tab_Blue,
                                                &Select_Tab_Purple, &Select_Tab_Gold,  &Select_Tab_Red};
    for (int q = 0; q < 6; ++q)
        Show(*marks[q], q == static_cast<int>(_Color));
}

// Shows the OK button and cost on the gem tab and hides them on the other tabs, whatever the name
// suggests.
void PetForgingPanel::HideOKButton() {
    const bool gem = _NowType == eForgingType::Gem;
    Show(OKButton, gem);
    Show(CostMoneyObject, gem);
}

void PetForgingPanel::OnQuality(eQuality quality) {
    // Tapping the current quality again does nothing, so the gems already chosen are not thrown
    // away.
    if (RouletteRuns() || quality == _Color) return;
    _Color = quality;
    SetTabButtonState();
    // Needs the new _Color, as it rebuilds the list through FilterShowItems. It also empties the
    // slots, so gems picked under the old quality do not stay.
    ClearData();
    Game::GemUpgradePanel* gems = GemUpgradePanel.Get();
    if (!gems) return;
    // The gem tab frames the main icon one step above the quality picked: quality 2 gives frame 3.
    // The equipment tab uses the number as it is, so 2 gives 2.
    if (_NowType == eForgingType::Gem) gems->SetMainIconFrame(static_cast<int>(quality) + 1);
    if (_NowType == eForgingType::Equip) {
        gems->SetMainIconFrame(static_cast<int>(quality));
        gems->OnTabSetData(gems->NowSelectType);
    }
}

// Locks the OK and cancel buttons and raises the block over the others. It neither starts nor
// stops the roulette, whose own flag lives in the gem panel.
void PetForgingPanel::SetPlaying(bool isPlaying) {
    _IsPlaying = isPlaying;
    for (const auto* button : {&OKButton, &CancelButton}) {
        if (auto* control = *button ? (*button)->GetComponent<eng::ui::Button>() : nullptr)
            control->interactable = !isPlaying;
    }
    Show(AllButtonBlock, isPlaying);
}

void PetForgingPanel::OnShowUsing(bool isShow) {
    Show(ShowUsingButton, !isShow);
    // Must be set before filtering: FilterGems reads it to decide whether equipment holding gems
    // is listed.
    _IsShowEquiping = isShow;
    FilterShowItems();
}

// Hides the popup alone. The mask goes through OnEquipInfoClose, which Init hands to the popup's
// view.
void PetForgingPanel::OnClickMask() {
    if (EquipInfo) EquipInfo->SetActive(false);
}

void PetForgingPanel::OnEquipInfoClose() {
    Show(EquipInfoMask, false);
}

// ---- the list ----

void PetForgingPanel::ClearData() {
    const bool exchange = ForgingSwitchOn(ItemExchangeSwitch);
    Show(ItemExchangeButton_Equip, exchange);
    Show(ItemExchangeButton_Skill, exchange);
    if (_NowType == eForgingType::Gem || _NowType == eForgingType::Equip || _NowType == eForgingType::Roles) {
        // Slots and chosen rows are emptied together. The formula id survives in this branch,
        // which the Roles tab needs: OnMakeRoleFragment sets it just before this runs.
        if (GemUpgradePanel) GemUpgradePanel->CleanMaterial();
        _GemMaterialItems.clear();
    } else {
        _ItemExchangeFormulaID.clear();
        if (ItemExchangePanel) ItemExchangePanel->Cancel();
    }
    if (CostText) {
        CostText->text = "0";
        CostText->color = eng::Color::white;
    }
    // Comes after the picks are cleared, so DisplayItem subtracts nothing and the stacks show
    // their full counts again.
    FilterShowItems();
    const AccountData* data = ItemAccountModel::CurrentData();
    if (BagCount && data && data->Info)
        BagCount->text = std::to_string(data->Info->BagItemCount) + "/" + std::to_string(data->Info->BagSize());
}

// Lists what matches the picked quality: first equipment with such gems set in it, if that is
// switched on, then loose gems.
void PetForgingPanel::FilterGems(const std::vector<ItemPtr>& owned) {
    const int colour = static_cast<int>(_Color);
    if (_IsShowEquiping) {
        for (const auto& item : owned) {
            if (!item || !item->EquipData) continue;
            for (const auto& gemId : item->EquipData->GemItemIDList) {
                const auto row = ItemStaticData::GetStaticData(gemId);
                // Runs once per gem, so equipment holding two gems of the picked colour is listed
                // twice.
                if (IsGemRow(row) && row->Color == colour) _ShowItems.push_back(item);
            }
        }
    }
    for (const auto& item : owned) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (IsGemRow(row) && row->Color == colour) _ShowItems.push_back(item);
    }
}

void PetForgingPanel::FilterShowItems() {
    _ShowItems.clear();
    const AccountData* data = ItemAccountModel::CurrentData();
    // A lasting empty list to refer to when no account is loaded; it lets `owned` be a reference
    // in both cases, without copying the items.
    static const std::vector<ItemPtr> kNone;
    const std::vector<ItemPtr>& owned = data ? data->Items : kNone;
    switch (_NowType) {
    case eForgingType::Gem:
        FilterGems(owned);
        break;
    case eForgingType::EquipMaterial:
        _ShowItems = MaterialsOf(owned, EquipClassStaticData::GetAllMaterialItemIDs(), true);
        break;
    case eForgingType::SkillMaterial:
        _ShowItems = MaterialsOf(owned, SkillUpgradeStaticData::GetAllMaterialItemIDs(), false);
        break;
    // The equipment tab lists nothing, so the empty-list object shows.
    case eForgingType::Equip:
        break;
    case eForgingType::Roles: {
        std::string fragment;
        // A stored role takes precedence; the pet is looked up only when there is none.
        if (Game::GemUpgradePanel::NowSelectRole.empty()) {
            const auto pet = PetStaticData::GetPetStaticData(Game::GemUpgradePanel::NowSelectPet);
            if (pet) fragment = pet->FragmentID;
        } else {
            const auto role = CharacterStaticData::GetStaticData(Game::GemUpgradePanel::NowSelectRole);
            if (role) fragment = role->FragmentID;
        }
        // Two passes fix the order: universal fragments first, then the chosen role's or pet's own
        // fragment.
        for (const auto& item : owned) {
            const auto row = item ? item->ItemStaticData() : nullptr;
            if (row && row->Is(ItemType::UniversalRoleFragment)) _ShowItems.push_back(item);
        }
        for (const auto& item : owned)
            if (item && !fragment.empty() && item->StaticID() == fragment) _ShowItems.push_back(item);
        break;
    }
    }
    if (eng::ui::RecyclingList* list = LoopScrollRect.Get()) {
        // DisplayItem reads _ShowItems by index, so the list is finished before the count is set
        // and the cells are refilled from the top.
        list->SetTotalCount(static_cast<int>(_ShowItems.size()));
        list->RefillCells(0);
    }
    Show(ItemListEmptyObject, _ShowItems.empty());
}

// Counts by item id, since each tap adds one entry: a gem tapped twice stands in the list twice
// and gives 2.
int PetForgingPanel::MaterialCountOf(const std::string& itemId) const {
    return static_cast<int>(std::count_if(_GemMaterialItems.begin(), _GemMaterialItems.end(),
                                          [&](const RowPtr& row) { return row && row->ID == itemId; }));
}

void PetForgingPanel::DisplayItem(eng::GameObject& cell, int index) {
    // Guards the vector against an index from outside the current list.
    if (index < 0 || static_cast<std::size_t>(index) >= _ShowItems.size()) return;
    auto* icon = cell.GetComponent<ItemIconControl>();
    if (!icon) return;
    const ItemPtr& item = _ShowItems[static_cast<std::size_t>(index)];
    icon->SetItemData(item);
    icon->SetOnClick(Bind(&PetForgingPanel::OnMaterialClick));
    // A stack redrawn while some of it is chosen shows what is left, as the taps left it.
    const int chosen = item && _NowType == eForgingType::Gem ? MaterialCountOf(item->StaticID()) : 0;
    // Only a stack with picks is rewritten: 5 owned with 2 chosen shows 3. Otherwise the count is
    // left as SetItemData set it.
    if (chosen > 0) SetIconCount(*icon, item->Count - chosen);
}

void PetForgingPanel::OnMaterialClick(ItemIconControl* icon) {
    const ItemPtr item = icon ? icon->ItemData() : nullptr;
    const auto row = item ? item->ItemStaticData() : nullptr;
    if (!row) return;
    switch (_NowType) {
    case eForgingType::Gem:
        // Equipment reaches the gem tab through FilterGems, for the gems set in it. It cannot be
        // used as a material, so a tap opens its popup instead.
        if (row->Is(ItemType::Equip)) {
            Show(EquipInfoMask, true);
            if (EquipInfo) {
                EquipInfo->SetActive(true);
                ClientServices::Current().Get<EquipmentScreens>().ShowForgingView(*EquipInfo, item);
            }
        } else if (row->Is(ItemType::Gem) &&
                   _GemMaterialItems.size() < static_cast<std::size_t>(GemManager::GemUpgradeNeedCount) &&
                   item->Count > 0) {
            // Taken before the row is added, hence the `left - 1` below. A stack of 3 shows 2, 1,
            // 0 over three taps, and a fourth finds nothing left and changes nothing.
            const int left = item->Count - MaterialCountOf(row->ID);
            if (left > 0) {
                if (GemUpgradePanel) GemUpgradePanel->AddMaterial(row);
                _GemMaterialItems.push_back(row);
                SetIconCount(*icon, left - 1);
            }
        }
        break;
    case eForgingType::EquipMaterial:
    case eForgingType::SkillMaterial:
        ItemControl::ShowItemInfo(item);
        break;
    case eForgingType::Equip:
    case eForgingType::Roles:
        break;
    }
    // Runs after any handled tap, since the first chosen gem sets the price.
    RefreshCost();
}

void PetForgingPanel::OnRemoveGemMaterial(const RowPtr& row) {
    if (!row) return;
    const auto at = std::find_if(_GemMaterialItems.begin(), _GemMaterialItems.end(),
                                 [&](const RowPtr& chosen) { return chosen && chosen->ID == row->ID; });
    // Removes one entry only, so a gem picked twice stays chosen once.
    if (at != _GemMaterialItems.end()) _GemMaterialItems.erase(at);
    // Only cells now on screen are corrected; one scrolled in later gets its count from
    // DisplayItem. The entry is already erased here, so 5 owned with 2 chosen before goes from 3
    // to 4.
    if (LoopScrollRect) {
        for (eng::GameObject* cell : LoopScrollRect->ActiveCells()) {
            auto* icon = cell ? cell->GetComponent<ItemIconControl>() : nullptr;
            if (!icon || !icon->ItemData() || icon->ItemData()->StaticID() != row->ID) continue;
            SetIconCount(*icon, icon->ItemData()->Count - MaterialCountOf(row->ID));
            break;
        }
    }
    RefreshCost();
}

void PetForgingPanel::OnEquipInfoGemRemove(const std::shared_ptr<ItemStaticData>& /*gemItem*/) {
    if (EquipInfo) ClientServices::Current().Get<EquipmentScreens>().HideViewButtons(*EquipInfo);
    // Rebuilds the list because equipment is listed by the gems it holds.
    FilterShowItems();
}

void PetForgingPanel::OnItemExchangeFormulaClick(const std::string& formulaId) {
    _ItemExchangeFormulaID = formulaId;
    RefreshCost();
}

void PetForgingPanel::ShowFormulaPicked() {
    Show(OKButton, true);
    Show(CostMoneyObject, true);
}

// Writes the cost of the current choice and returns it, or 0 when nothing can be priced. The text
// is reset first, so each early return leaves a white "0" instead of an old price.
std::int64_t PetForgingPanel::RefreshCost() {
    if (CostText) {
        CostText->text = "0";
        CostText->color = eng::Color::white;
    }
    std::int64_t cost = 0;
    if (_NowType == eForgingType::Gem) {
        // The first gem chosen sets the price for the whole set. A gem without an upgrade target
        // costs 0.
        if (_GemMaterialItems.empty() || !_GemMaterialItems.front()) return 0;
        const auto gem = _GemMaterialItems.front()->GemStaticData();
        if (!gem || gem->UpgradeItemID.empty()) return 0;
        cost = gem->MoneyCost;
    } else {
        const auto formula = ItemExchangeStaticData::GetStaticData(_ItemExchangeFormulaID);
        if (!formula) return 0;
        cost = formula->CostMoney;
    }
    if (cost != 0 && CostText) {
        const AccountData* data = ItemAccountModel::CurrentData();
        // Without account data the money counts as 0, so a positive cost shows red.
        const std::int64_t money = data && data->Info ? data->Info->Money : 0;
        CostText->text = std::to_string(cost);
        // Red means too little money: a cost of 500 is red with 499 and white with exactly 500.
        CostText->color = money < cost ? eng::Color::red : eng::Color::white;
    }
    return cost;
}

ENG_RECORD_DEFINE(PetForgingPanel, ENG_FIELD(EquipmentInfoPrefab), ENG_LISTED_FIELDS(GC_PET_FORGING_PANEL_FIELDS))

} // namespace Game
