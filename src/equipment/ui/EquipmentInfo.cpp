/*
 * Fills the equipment details view from one item, switches its modes and turns taps into requests
 * or calls to the owner. SetData is the centre: it makes the icons if needed, then fills the
 * common parts, attribute rows, buttons and gem holes. Both lists are drawn by index from row
 * vectors, so a vector is rebuilt before its list is refilled. Button handlers read the current
 * piece back from the main icon. Replies that arrive later hold a reference to the view and stop
 * if it is gone. A service object at the end exposes the view to other screens.
 */
#include "equipment/ui/EquipmentInfo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/FloatingUpMessage.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Listen.h"
#include "equipment/EquipScreenParts.h"
#include "equipment/EquipmentManager.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/data/EquipsetStaticData.h"
#include "equipment/ui/BreakEquipUI.h"
#include "equipment/ui/EquipAddClassMaterialUI.h"
#include "equipment/ui/EquipAddLevelShowUI.h"
#include "equipment/ui/EquipmentItem.h"
#include "equipment/ui/EquipmentPanel.h"
#include "equipment/ui/EquipmentText.h"
#include "equipment/ui/SellEquipUI.h"
#include "items/ItemExchangeManager.h"
#include "items/ItemManager.h"
#include "items/ItemScreenServices.h"
#include "items/ItemSellResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemHelper.h"
#include "items/data/ItemStaticData.h"
#include "presentation/EffectControl.h"
#include "runes/GemManager.h"
#include "runes/GemRequests.h"
#include "runes/data/GemStaticData.h"
#include "runes/data/Screens.h"
#include "runes/ui/widgets/GemAttrItem.h"

namespace Game {

namespace {

using eMessageBoxResult = MessageBoxControl::eMessageBoxResult;
using equip_screen_parts::Account;
using equipment_text::OneDecimal;

// The rise "(+d)" or fall "(-d)" of a difference; empty for none.
std::string RiseText(double d) {
    return "(+" + OneDecimal(std::fabs(d)) + ")";
}
std::string FallText(double d) {
    return "(-" + OneDecimal(std::fabs(d)) + ")";
}

// The difference of a key against the compared map: none when the compared map lacks the key; otherwise this
// value minus the compared value under the last compared key (in the compared values' order) found inside this
// key, a missing value counting 0; none when no compared key is found inside it.
std::optional<double> Difference(const std::string& key, const std::map<std::string, float>& own,
                                 const AttributeDisplay::ValueMap& compared,
                                 const std::map<std::string, float>& comparedValues) {
    // Presence is tested by exact key, but the value below is looked up by substring, so both
    // tests must succeed before a difference exists.
    const bool held = std::any_of(compared.begin(), compared.end(), [&key](const auto& e) { return e.first == key; });
    if (!held) return std::nullopt;
    const std::string* matching = nullptr;
    // The map runs in sorted order and later matches overwrite earlier ones. For the key
    // "AttackRate" with compared keys "Attack" and "AttackRate", both are found inside it, and the
    // longer one sorts later and wins. The pointer refers to a key inside the map, which stays
    // unchanged here.
    for (const auto& [other, value] : comparedValues)
        if (key.find(other) != std::string::npos) matching = &other;
    if (!matching) return std::nullopt;
    const auto mine = own.find(key);
    const auto theirs = comparedValues.find(*matching);
    // Own value 120 against 100 gives 20, a rise; 80 against 100 gives -20, a fall.
    return (mine == own.end() ? 0.0 : mine->second) - (theirs == comparedValues.end() ? 0.0 : theirs->second);
}

// Without a level row the piece counts as not capped. Without an account the level row is asked
// with a null account level. The local accountLevel keeps the object alive while its raw pointer
// is in use.
bool IsLevelCapped(const EquipData& record) {
    const auto level = record.EquipLevelGroupStaticData();
    const AccountData* data = ItemAccountModel::CurrentData();
    const auto accountLevel = data ? data->NowLevel() : nullptr;
    return level && level->IsMaxLevel(accountLevel.get());
}

// Without a class row the piece counts as not capped; without an account the row is asked with an
// empty version string.
bool IsClassCapped(const EquipData& record) {
    const auto step = record.EquipClassStaticData();
    const AccountData* data = ItemAccountModel::CurrentData();
    return step && step->IsMaxClass(data ? data->VersionControlInfo : std::string());
}

} // namespace

void EquipmentInfo::OnAwake() {
    // Closing merely deactivates the object. The owner's cancel callback is not called here but
    // from OnDisable.
    eng::ui::Listen(CloseButton, gameObject(), &eng::GameObject::SetActive, false);
    Listen(ReviewButton, &EquipmentInfo::OnSetReview);
    Listen(SellButton, &EquipmentInfo::OnSell);
    Listen(BreakButton, &EquipmentInfo::OnBreak);
    Listen(LockButton, &EquipmentInfo::OnLockChange);
    Listen(EquipButton, &EquipmentInfo::OnEquip);
    Listen(UnEquipButton, &EquipmentInfo::OnUnEquip);
    Listen(AddExpButton, &EquipmentInfo::OnAddExp);
    Listen(AddClassButton, &EquipmentInfo::OnAddClass);
    Listen(AddGemButton, &EquipmentInfo::OnAddGem);
    ListCells(SubAttrLoopScrollRect.Get(), SubAttrCellTemplate.Get(), &EquipmentInfo::DisplaySubAttr);
    ListCells(Gem_LoopScrollRect.Get(), GemCellTemplate.Get(), &EquipmentInfo::DisplayGemAttr);
}

void EquipmentInfo::Start() {
    // The list is bound again only if it has no fill handler by now, so a binding made on awake is
    // kept.
    if (SubAttrLoopScrollRect && !SubAttrLoopScrollRect->fill)
        ListCells(SubAttrLoopScrollRect.Get(), SubAttrCellTemplate.Get(), &EquipmentInfo::DisplaySubAttr);
    // The level-up sub-panel's list shows this panel's own sub-attribute rows.
    if (EquipAddExpUI && EquipAddExpUI->SubAttrOnAddExp_LoopScrollRect)
        ListCells(EquipAddExpUI->SubAttrOnAddExp_LoopScrollRect.Get(), EquipAddExpUI->SubAttrCellTemplate.Get(),
                  &EquipmentInfo::DisplaySubAttr);
}

void EquipmentInfo::OnDisable() {
    // The mode is tested before it is reset, because only an open level-up has selected materials
    // to drop. The mode returns to Normal before the owner's callback runs, so the callback
    // already finds the view in its resting state.
    if (NowMode == eEquipInfoMode::AddExp) CancelUpgrade();
    NowMode = eEquipInfoMode::Normal;
    if (auto cancel = onCancel) cancel();
}

// The icon is the source of truth for what is shown. It also holds previews and items without an
// equipment record, for which item_ is cleared, so the handlers work from this result and check
// the record themselves.
std::shared_ptr<ItemData> EquipmentInfo::ShownItem() const {
    return MainIcon ? MainIcon->ItemData() : nullptr;
}

void EquipmentInfo::Init() {
    // A main icon that is already set ends the call, so the icons of the view and its two
    // sub-panels are not made twice. Each path that fills the view calls this first.
    if (MainIcon) return;
    MainIcon.Reset(EquipmentItem::MakeIcon(Main_ItemAnchor.Get(), ItemIconPrefab, Name));
    if (EquipAddExpUI)
        EquipAddExpUI->Init(EquipmentItem::MakeIcon(EquipAddExpUI->Main_AddExp_ItemAnchor.Get(), ItemIconPrefab, Name));
    if (EquipAddClassUI)
        EquipAddClassUI->Init(EquipmentItem::MakeIcon(EquipAddClassUI->ItemAnchor.Get(), ItemIconPrefab, Name));
}

// The order matters: icons first, then the common parts, then the parts that need an equipment
// record. A null item leaves the view as it was, and an item without a record goes to
// SetNoEquipData. The helpers called from here on dereference the record without checking it
// again. The current mode decides which sub-panel is visible and how gem holes behave, so a refill
// during an upgrade stays in that upgrade.
void EquipmentInfo::SetData(const std::shared_ptr<ItemData>& inItemData,
                            const std::shared_ptr<ItemData>& inCompareBaseItem, bool isUpgrade) {
    Init();
    if (!inItemData) return;
    if (!inItemData->EquipData) {
        SetNoEquipData(inItemData);
        return;
    }
    item_ = inItemData;
    compare_ = inCompareBaseItem;
    const EquipData& record = *inItemData->EquipData;
    SetCommonInfo(inItemData);

    const auto level = record.EquipLevelGroupStaticData();
    // The maximum is asked for without an account level, while the cap test for the bar and
    // buttons passes the account's. Without a level row the piece's own level stands on both
    // sides, for example 12/12.
    EngineHelper::SetTextValue(LevelText, LocalizationText::Get("UI_ItemLevel") + std::to_string(record.Level) + "/" +
                                              std::to_string(level ? level->MaxLevel(nullptr) : record.Level));
    const auto row = inItemData->ItemStaticData();
    if (TypeImage && row) {
        // An empty badge path leaves the image as it is.
        const std::string badge = ItemHelper::RarityBadgePath(row->Color);
        if (!badge.empty()) ItemIconControl::GetIconSrpite(badge, TypeImage.Get());
    }
    // A level row without a cost (CostExp under 1) shows an empty bar rather than dividing by it.
    double ratio = 0;
    // With Exp 30 and CostExp 120 the ratio is 0.25, so the bar is a quarter full and the text
    // shows 25 percent. A capped piece keeps ratio 0 and shows an empty bar.
    if (level && !IsLevelCapped(record) && level->CostExp >= 1)
        ratio = static_cast<double>(record.Exp) / static_cast<double>(level->CostExp);
    if (BaseExpBarImage) BaseExpBarImage->SetFillAmount(static_cast<float>(ratio));
    EngineHelper::SetTextValue(BaseExpText, OneDecimal(ratio * 100.0) + "%");

    ShowMainAttributes(*inItemData, inCompareBaseItem.get());
    FillSubAttributes(*inItemData, inCompareBaseItem.get(), isUpgrade);
    ShowSetTexts(*inItemData);
    ShowButtons(*inItemData);
    FillGemHoles(*inItemData);
    // The level-up figures are refreshed after the common info has given the sub-panel its item.
    if (NowMode == eEquipInfoMode::AddExp && EquipAddExpUI) EquipAddExpUI->SetAddExpInfo();
    AccountManager* account = Account();
    EngineHelper::SetActivity(Remind_AddClass,
                              account && account->SetManager && account->SetManager->EquipCanUpgrade(inItemData));
    UiAssetLoader::ResetFont(&gameObject());
}

void EquipmentInfo::SetCommonInfo(const std::shared_ptr<ItemData>& item) {
    // The info block shows in Normal and Gem mode; the level-up and class-up modes replace it with
    // their own sub-panel, switched on below by the same mode.
    EngineHelper::SetActivity(EquipInfoObject, NowMode == eEquipInfoMode::Normal || NowMode == eEquipInfoMode::Gem);
    if (MainIcon) {
        MainIcon->SetItemData(item);
        MainIcon->SetOnClick({});
    }
    if (EquipAddExpUI) {
        EquipAddExpUI->gameObject().SetActive(NowMode == eEquipInfoMode::AddExp);
        EquipAddExpUI->SetCommonInfo(item);
    }
    if (EquipAddClassUI) {
        EquipAddClassUI->gameObject().SetActive(NowMode == eEquipInfoMode::AddClass);
        EquipAddClassUI->SetCommonInfo(item);
    }
    const auto row = item->ItemStaticData();
    if (ItemNameText) {
        ItemNameText->text = row ? row->ItemName() : std::string();
        const auto& colours = MiscSetting::Instance().ItemColor;
        // A colour outside the configured range leaves the text colour unchanged, so the index
        // never runs past the list.
        if (row && row->Color >= 0 && static_cast<std::size_t>(row->Color) < colours.size())
            ItemNameText->color = colours[static_cast<std::size_t>(row->Color)];
    }
    const auto equipRow = item->EquipData ? item->EquipData->EquipStaticData() : nullptr;
    if (equipRow) EngineHelper::SetTextValue(WeaponAttrInfo, equipRow->ItemAttributesInfo());
    EngineHelper::SetTextValue(ItemSourceText, row ? row->ItemSource() : std::string());

    const auto step = item->EquipData ? item->EquipData->EquipClassStaticData() : nullptr;
    // The true result is the sole guard before step is dereferenced, so ShowExclusiveRole must not
    // return true for a null step.
    if (!equipment_text::ShowExclusiveRole(step, ExclusiveEquipObject, ExclusiveRoleImage)) return;
    EngineHelper::SetTextValue(ExclusiveDescriptionText, LocalizationText::Get(step->ExclusiveDescription));
}

// Pairs attributes with the fixed lines by position. The caller must have checked that the item
// has an equipment record; the compared piece may be null or lack one, and then no marks are
// drawn.
void EquipmentInfo::ShowMainAttributes(const ItemData& item, const ItemData* compare) {
    const auto attributes = item.EquipData->AttributeStaticData();
    AttributeDisplay::ValueMap shown;
    if (attributes) shown = attributes->GetAttributeMap(false, false, false);
    // Unnamed entries go before the pairing by index, so they neither take up a line nor enter the
    // value lookup.
    std::erase_if(shown, [](const auto& entry) { return entry.first.empty(); });
    const auto own = AttributeStaticData::GetAttributeSourceValue(shown);

    AttributeDisplay::ValueMap compared;
    std::map<std::string, float> comparedValues;
    const bool comparing = compare && compare->EquipData;
    if (comparing) {
        if (const auto other = compare->EquipData->AttributeStaticData())
            compared = other->GetAttributeMap(false, false, true);
        comparedValues = AttributeStaticData::GetAttributeSourceValue(compared);
    }
    for (std::size_t i = 0; i < MainAttrList.size() && i < shown.size(); ++i) {
        EquipInfoAttrItem* line = MainAttrList[i].Get();
        if (!line) continue;
        // SetAttrData hides both marks, so a rise or fall has to be set after it. A difference of
        // exactly 0, or none at all, leaves the line unmarked.
        line->SetAttrData(LocalizationText::Get(shown[i].first), shown[i].second);
        if (!comparing) continue;
        const auto d = Difference(shown[i].first, own, compared, comparedValues);
        if (d && *d > 0) line->SetIncreaseValue(RiseText(*d));
        if (d && *d < 0) line->SetDecreaseValue(FallText(*d));
    }
}

// Builds the rows that DisplaySubAttr draws later, with the marks stored as ready text. As with
// the main attributes, the item must have an equipment record.
void EquipmentInfo::FillSubAttributes(const ItemData& item, const ItemData* compare, bool isUpgrade) {
    const auto attributes = item.EquipData->SubAttributeStaticData();
    AttributeDisplay::ValueMap shown;
    if (attributes) shown = attributes->GetAttributeMap(false, false, true);
    const auto own = AttributeStaticData::GetAttributeSourceValue(shown);
    AttributeDisplay::ValueMap compared;
    std::map<std::string, float> comparedValues;
    const bool comparing = compare && compare->EquipData;
    if (comparing) {
        if (const auto other = compare->EquipData->SubAttributeStaticData())
            compared = other->GetAttributeMap(false, false, true);
        comparedValues = AttributeStaticData::GetAttributeSourceValue(compared);
    }
    _SubAttrItems.clear();
    for (const auto& [key, value] : shown) {
        AttrDisplay line(LocalizationText::Get(key), value);
        if (comparing) {
            const auto& name = key; // a lambda may not capture a structured binding (C++20 as clang 14 reads it)
            const bool held =
                std::any_of(compared.begin(), compared.end(), [&name](const auto& e) { return e.first == name; });
            // A sub-attribute that the compared piece lacks is flagged during an upgrade, and
            // DisplaySubAttr then plays the unlock effect on its cell. Without a compared piece no
            // row is flagged, even if isUpgrade is set.
            if (!held) line.IsShowEffect = isUpgrade;
            const auto d = Difference(key, own, compared, comparedValues);
            if (d && *d > 0) line.IncreaseValue = RiseText(*d);
            if (d && *d < 0) line.DecreaseValue = FallText(*d);
        }
        _SubAttrItems.push_back(std::move(line));
    }
    // Blank rows stand for sub-attributes still closed, and DisplaySubAttr draws a row with an
    // empty name as locked. The count comes from the record's map, not from the rows shown: one
    // entry gives 2 blanks, three give 0, and four give -1, for which the loop does not run.
    const int blanks = 3 - static_cast<int>(item.EquipData->SubAttrMap.size());
    for (int i = 0; i < blanks; ++i)
        _SubAttrItems.emplace_back();
    if (SubAttrLoopScrollRect) {
        // The list is told its new size only once the vector is complete, because the cells read
        // the vector by index.
        SubAttrLoopScrollRect->SetTotalCount(static_cast<int>(_SubAttrItems.size()));
        SubAttrLoopScrollRect->RefillCells();
    }
}

void EquipmentInfo::FillGemHoles(const ItemData& item) {
    // The holes of the piece's highest class, so that holes its class has not opened yet show locked.
    const auto equipRow = item.EquipData->EquipStaticData();
    std::vector<int> kinds = equipRow ? equipRow->HoleList() : std::vector<int>();
    // The number of holes open now is saved before the list grows, since it later separates open
    // from locked. With 2 open holes and 4 at the highest class, kinds 2 and 3 are added from the
    // larger list and those two are locked.
    const std::size_t open = kinds.size();
    if (equipRow) {
        const auto& most = EquipStaticData::GetMaxClassHoleList(equipRow->ClassGroup);
        for (std::size_t i = open; i < most.size(); ++i)
            kinds.push_back(most[i]);
    }
    const auto& gems = item.EquipData->GemItemIDList;
    _GemAttrInfoList.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // New objects are made on each fill, so a hole pointer kept from an earlier fill no longer
        // belongs to the list.
        auto hole = std::make_shared<GemAttrInfo>();
        hole->HoleColorID = kinds[i];
        hole->IsLock = i >= open;
        if (hole->IsLock) hole->LockInfo = LocalizationText::Get("UI_GemHoleLocked");
        // The gem list may be shorter than the hole list. An open hole beyond its end is given no
        // gem ID, and a locked hole gets none even if the record has an entry at that index.
        if (!hole->IsLock && i < gems.size()) hole->GemItemID = gems[i];
        hole->eMode = NowMode == eEquipInfoMode::Gem ? eGemAttrItemMode::Edit : eGemAttrItemMode::Normal;
        _GemAttrInfoList.push_back(std::move(hole));
    }
    if (Gem_LoopScrollRect) {
        Gem_LoopScrollRect->SetTotalCount(static_cast<int>(_GemAttrInfoList.size()));
        Gem_LoopScrollRect->RefillCells();
    }
}

void EquipmentInfo::ShowSetTexts(const ItemData& item) {
    const auto equipRow = item.EquipData->EquipStaticData();
    const auto set = equipRow ? EquipsetStaticData::GetStaticData(equipRow->SetID) : nullptr;
    // The member pointers let one helper serve three texts. The attribute ID decides whether a
    // tier has a text, and the info field supplies the key. A piece without a set clears all
    // three, so nothing stays from the piece shown before.
    const auto show = [&set](const eng::Ref<eng::ui::Text>& text, const std::string EquipsetStaticData::*attr,
                             const std::string EquipsetStaticData::*info) {
        EngineHelper::SetTextValue(text, set && !((*set).*attr).empty() ? LocalizationText::Get((*set).*info)
                                                                        : std::string());
    };
    show(SetInfo_2, &EquipsetStaticData::SetAttrID_2, &EquipsetStaticData::SetInfo_2);
    show(SetInfo_4, &EquipsetStaticData::SetAttrID_4, &EquipsetStaticData::SetInfo_4);
    show(SetInfo_6, &EquipsetStaticData::SetAttrID_6, &EquipsetStaticData::SetInfo_6);
}

void EquipmentInfo::ShowButtons(const ItemData& item) {
    const bool equipped = EquipmentManager::IsEquiping(item);
    const auto row = item.ItemStaticData();
    const bool equipType = row && row->IsEquipType();
    EngineHelper::SetActivity(UnEquipButton, equipped && equipType);
    EngineHelper::SetActivity(EquipButton, !equipped && equipType);
    // Selling depends on the role ID stored in the item, while the equip buttons use the manager's
    // answer.
    EngineHelper::SetActivity(SellButton, item.EquipRoleID.empty());
    const auto press = [](const eng::Ref<eng::GameObject>& button, bool pressable) {
        if (!button) return;
        // Upgrade buttons stay visible at the cap and merely stop being pressable, unlike the
        // buttons that are hidden.
        button->SetActive(true);
        if (auto* control = button->GetComponent<eng::ui::Button>()) control->interactable = pressable;
    };
    press(AddExpButton, !IsLevelCapped(*item.EquipData));
    press(AddClassButton, !IsClassCapped(*item.EquipData));
    const auto equipRow = item.EquipData->EquipStaticData();
    EngineHelper::SetActivity(AddGemButton,
                              NowMode == eEquipInfoMode::Normal && equipRow && !equipRow->HoleList().empty());
}

// Clears what SetData would have filled, so no rows, set texts or progress remain from an earlier
// piece. It calls Init itself because the row preview comes here without passing through SetData.
void EquipmentInfo::SetNoEquipData(const std::shared_ptr<ItemData>& item) {
    Init();
    if (!item) return;
    item_.reset();
    compare_.reset();
    SetCommonInfo(item);
    EngineHelper::SetTextValue(LevelText, LocalizationText::Get("UI_ItemLevel") + std::to_string(item->Level));
    if (BaseExpBarImage) BaseExpBarImage->SetFillAmount(0);
    EngineHelper::SetTextValue(BaseExpText, "0%");
    for (const auto& line : MainAttrList)
        if (line) line->SetAttrData({}, {});
    _SubAttrItems.clear();
    if (SubAttrLoopScrollRect) {
        // Both lists are emptied with their vectors, so no cell keeps an index into rows that are
        // gone.
        SubAttrLoopScrollRect->SetTotalCount(0);
        SubAttrLoopScrollRect->RefillCells();
    }
    _GemAttrInfoList.clear();
    if (Gem_LoopScrollRect) {
        Gem_LoopScrollRect->SetTotalCount(0);
        Gem_LoopScrollRect->RefillCells();
    }
    const bool equipped = EquipmentManager::IsEquiping(*item);
    const auto row = item->ItemStaticData();
    const bool equipType = row && row->IsEquipType();
    EngineHelper::SetActivity(SellButton, !equipped && equipType);
    EngineHelper::SetActivity(UnEquipButton, equipped && !equipType);
    EngineHelper::SetActivity(EquipButton, !equipped && !equipType);
    EngineHelper::SetActivity(AddExpButton, false);
    EngineHelper::SetActivity(AddClassButton, false);
    EngineHelper::SetActivity(AddGemButton, false);
    EngineHelper::SetTextValue(SetInfo_2, {});
    EngineHelper::SetTextValue(SetInfo_4, {});
    EngineHelper::SetTextValue(SetInfo_6, {});
}

void EquipmentInfo::SetDataReview(const std::shared_ptr<ItemData>& item, const std::shared_ptr<ItemData>& compare,
                                  bool upgrade, bool isBackpack) {
    if (!item || !item->EquipData) return;
    // SetData switches the buttons by the item's state, so the review hides its buttons
    // afterwards; the other order would bring them back. From the backpack, the sell button keeps
    // the state ShowButtons gave it.
    SetData(item, compare, upgrade);
    EngineHelper::SetActivity(UnEquipButton, false);
    EngineHelper::SetActivity(EquipButton, false);
    if (!isBackpack) EngineHelper::SetActivity(SellButton, false);
}

void EquipmentInfo::SetDataReview(const std::shared_ptr<ItemStaticData>& row) {
    if (!row) {
        // Without a row the view is cleared down to the icon and name, and the buttons are hidden.
        // The null item in the icon makes ShownItem return null, so the tap handlers have nothing
        // to act on.
        Init();
        item_.reset();
        compare_.reset();
        if (MainIcon) MainIcon->SetItemData(nullptr);
        EngineHelper::SetTextValue(ItemNameText, {});
        HideAllButton();
        return;
    }
    // The preview is a temporary item with count 0 built from the static row. Its record comes
    // from the row's Value and ID, and a row that gives no record is shown through SetNoEquipData.
    auto preview = std::make_shared<ItemData>(row, 0, 0);
    preview->Count = 0;
    preview->EquipData = EquipStaticData::CreateEquipData(row->Value, row->ID);
    if (preview->EquipData) {
        // The sub-attribute entries are dropped before SetData, so FillSubAttributes adds three
        // locked rows to the preview.
        preview->EquipData->SubAttrMap.clear();
        SetData(preview, nullptr, false);
        item_.reset(); // a preview, not an owned piece
    } else {
        SetNoEquipData(preview);
    }
    // Comes last on both branches, since each of them switches some buttons on.
    HideAllButton();
}

// Must run after the item is set, because it reads the icon. The label is hidden first and comes
// back only for an item whose row says it can be obtained.
void EquipmentInfo::SetTotalCount() {
    if (TotalCount) TotalCount->gameObject().SetActive(false);
    const auto item = ShownItem();
    const auto row = item ? item->ItemStaticData() : nullptr;
    if (!item || !row || !row->IsCanGet() || !TotalCount) return;
    TotalCount->gameObject().SetActive(true);
    int count = 0;
    if (const AccountData* data = ItemAccountModel::CurrentData())
        for (const auto& owned : data->Items)
            if (owned && owned->StaticID() == item->StaticID()) ++count;
    TotalCount->text = count == 0 ? LocalizationText::Get("UI_Store_NotOwned") : std::to_string(count);
}

// The lock, review and close buttons are not touched. Any later SetData may show the hidden ones
// again, so this call belongs after it.
void EquipmentInfo::HideAllButton() {
    EngineHelper::SetActivity(UnEquipButton, false);
    EngineHelper::SetActivity(EquipButton, false);
    EngineHelper::SetActivity(AddExpButton, false);
    EngineHelper::SetActivity(AddClassButton, false);
    EngineHelper::SetActivity(SellButton, false);
    EngineHelper::SetActivity(Remind_AddClass, false);
    EngineHelper::SetActivity(AddGemButton, false);
}

void EquipmentInfo::PrepareAddExp() {
    // The mode is set first, so a SetData that comes while the sub-panel is open keeps it open.
    NowMode = eEquipInfoMode::AddExp;
    EngineHelper::SetActivity(EquipInfoObject, false);
    if (!EquipAddExpUI) return;
    EquipAddExpUI->gameObject().SetActive(true);
    EquipAddExpUI->SetAddExpInfo();
}

void EquipmentInfo::PrepareAddClass() {
    NowMode = eEquipInfoMode::AddClass;
    EngineHelper::SetActivity(EquipInfoObject, false);
    if (!EquipAddClassUI) return;
    EquipAddClassUI->gameObject().SetActive(true);
    // The sub-panel is given the piece in the main icon, so an item has to be shown before this
    // mode is entered.
    EquipAddClassUI->SetCommonInfo(ShownItem());
}

void EquipmentInfo::OnSelectAddExpMaterial(const std::shared_ptr<ItemData>& item) {
    if (!EquipAddExpUI) return;
    // The selection changes first and the figures are worked out afterwards; the removal below
    // keeps the same order.
    EquipAddExpUI->OnSelectAddExpMaterial(item);
    EquipAddExpUI->SetAddExpInfo();
}

void EquipmentInfo::OnRemoveAddExpMaterial(const std::shared_ptr<ItemData>& item) {
    if (!EquipAddExpUI) return;
    EquipAddExpUI->OnRemoveAddExpMaterial(item);
    EquipAddExpUI->SetAddExpInfo();
}

void EquipmentInfo::OnSetAddExpMaterial(std::shared_ptr<EquipmentInfo_LevelUp::MaterialMap> materials) {
    if (!EquipAddExpUI || !materials) return;
    // The given map replaces the selection instead of being merged into it, and it is shared with
    // the caller rather than copied.
    EquipAddExpUI->_SelectedMaterialMap = std::move(materials);
    EquipAddExpUI->SetAddExpInfo();
}

// Turns the view into the gem editor. The mode must change before the cells are refreshed, because
// DisplayGemAttr attaches the select and remove handlers in Gem mode alone. Call it after SetData,
// which would show the upgrade buttons again.
void EquipmentInfo::PrepareGem() {
    NowMode = eEquipInfoMode::Gem;
    EngineHelper::SetActivity(AddExpButton, false);
    EngineHelper::SetActivity(AddClassButton, false);
    EngineHelper::SetActivity(AddGemButton, false);
    for (const auto& hole : _GemAttrInfoList) {
        hole->eMode = eGemAttrItemMode::Edit;
        hole->IsSelect = false;
    }
    if (Gem_LoopScrollRect) Gem_LoopScrollRect->RefreshCells();
}

void EquipmentInfo::CancelUpgrade() {
    // A new map is assigned instead of clearing the old one, since OnSetAddExpMaterial may have
    // made it shared with a caller.
    if (EquipAddExpUI) EquipAddExpUI->_SelectedMaterialMap = std::make_shared<EquipmentInfo_LevelUp::MaterialMap>();
    for (const auto& hole : _GemAttrInfoList) {
        hole->eMode = eGemAttrItemMode::Normal;
        hole->IsSelect = false;
    }
    if (Gem_LoopScrollRect) Gem_LoopScrollRect->RefreshCells();
    // Both buttons are switched on without a cap test here; whether they can be pressed stays as
    // ShowButtons last set it.
    EngineHelper::SetActivity(AddExpButton, true);
    EngineHelper::SetActivity(AddClassButton, true);
}

void EquipmentInfo::OnSell() {
    const auto item = ShownItem();
    if (!item) return;
    // The lock is checked before the question, so a locked piece gets a short message and no
    // dialog.
    if (item->IsLock) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_ItemLocked"), false);
        return;
    }
    Ask(LocalizationText::Get("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_Equip_SellCheckMsg", item->Name(), item->SoldSingleMoeny()),
        [self = Self(), item] {
            AccountManager* account = Account();
            if (!account || !account->ItemManager) return;
            // The request names one unit of one UID. A null result leaves the view open and the
            // owner uninformed; otherwise the view hides before onSell runs.
            account->ItemManager->SellItem({{item->UID(), 1}}, [self](std::shared_ptr<ItemSellResult> result) {
                EquipmentInfo* view = self.Get();
                if (!result || !view) return;
                FloatingUpMessage::ShowMessage(LocalizationText::GetFormat("UI_Equip_SellMsg", 1, result->GetMoney),
                                               false);
                view->Hide();
                if (auto sold = view->onSell) sold();
            });
        });
}

void EquipmentInfo::OnBreak() {
    const auto item = ShownItem();
    if (!item) return;
    if (item->IsLock) {
        FloatingUpMessage::ShowMessage(LocalizationText::Get("UI_ItemLocked"), false);
        return;
    }
    const auto breakRow = ItemStaticData::GetStaticData(item->GetBreakItem());
    // A piece that breaks into no known item ends here, before any question is asked.
    if (!breakRow) return;
    // A piece holding gems gets a different question; the request itself is the same in both
    // cases.
    const bool hasGem = item->EquipData && item->EquipData->HasAnyGem();
    const std::string text =
        LocalizationText::GetFormat(hasGem ? "UI_Equip_BreakHasGemCheckMsg" : "UI_Equip_BreakEquipCheckMsg",
                                    item->Name(), breakRow->ItemName(), item->GetBreakCount());
    Ask(LocalizationText::Get("UI_MsgBox_Confirm"), text, [self = Self(), item] {
        AccountManager* account = Account();
        if (!account || !account->ItemExchangeManager) return;
        account->ItemExchangeManager->BreakItem(
            item->UID(), item->StaticID(), [self, item](std::shared_ptr<ItemExchangeManager::ItemList> got) {
                EquipmentInfo* view = self.Get();
                // An empty reply or a null first entry counts as no result. Just the first item
                // received is named in the message.
                if (!view || !got || got->empty() || !got->front()) return;
                FloatingUpMessage::ShowMessage(
                    LocalizationText::GetFormat("UI_MsgBox_GetReward", got->front()->Name(), got->front()->Count), true,
                    0.2f);
                FloatingUpMessage::ShowMessage(
                    LocalizationText::GetFormat("UI_MsgBox_CostItem", item->Name(), item->GetBreakNeed()), true);
                view->Hide();
                // Breaking reports through the same onSell callback as selling, so an owner sees
                // both as the piece having left.
                if (auto sold = view->onSell) sold();
            });
    });
}

void EquipmentInfo::OnEquip() {
    // The view sends no equip request itself. The owner gets the piece with true to put it on or,
    // from OnUnEquip, false to take it off, and the view hides even when no callback is set.
    if (auto change = onEquipChange) change(ShownItem(), true);
    Hide();
}

void EquipmentInfo::OnUnEquip() {
    if (auto change = onEquipChange) change(ShownItem(), false);
    Hide();
}

void EquipmentInfo::OnAddExp() {
    const auto item = ShownItem();
    if (!item || !item->EquipData) return;
    // The cap is tested again at the tap, independently of the button's state, and a capped piece
    // gets a message instead of the callback.
    if (IsLevelCapped(*item->EquipData)) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Rune_MaxUpgrade"));
        return;
    }
    // The mode does not change here; that happens when PrepareAddExp is called.
    if (auto add = onAddExp) add(item);
}

void EquipmentInfo::OnAddClass() {
    const auto item = ShownItem();
    if (!item || !item->EquipData) return;
    if (IsClassCapped(*item->EquipData)) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_Equip_MaxClass"));
        return;
    }
    if (auto add = onAddClass) add(item);
    // The buttons are hidden after the owner's callback, so those a refill inside the callback
    // switched on are hidden too. OnAddExp has no such step.
    HideAllButton();
}

void EquipmentInfo::OnAddGem() {
    const auto item = ShownItem();
    if (!item || !item->EquipData) return;
    if (auto add = onAddGem) add(item);
}

void EquipmentInfo::OnLockChange() {
    const auto item = ShownItem();
    AccountManager* account = Account();
    if (!item || !account || !account->ItemManager) return;
    // The request carries the opposite of the current lock state. The icon changes only when the
    // reply brings the item, so a failed request leaves the old state visible.
    account->ItemManager->SetItemLockState(item, !item->IsLock, [self = Self()](std::shared_ptr<ItemData> changed) {
        EquipmentInfo* view = self.Get();
        if (!view || !changed) return;
        if (view->MainIcon) view->MainIcon->SetItemData(changed);
        if (auto lockChanged = view->onLockStageChange) lockChanged();
    });
}

void EquipmentInfo::OnSetReview() {
    // What a set preview should open is not decided: the set row is read and nothing more happens.
    const auto item = ShownItem();
    if (!item || !item->EquipData) return;
    (void)item->EquipData->EquipsetStaticData();
}

// Serves both this view's list and the level-up sub-panel's, which share one row vector. An index
// outside the vector or a cell without the line component is ignored.
void EquipmentInfo::DisplaySubAttr(eng::GameObject& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _SubAttrItems.size()) return;
    auto* line = cell.GetComponent<EquipInfoAttrItem>();
    if (!line) return;
    const AttrDisplay& row = _SubAttrItems[static_cast<std::size_t>(index)];
    // An empty name marks a closed row. It returns before SetAttrData, which would remove the lock
    // cover again, and the lock text depends on the row's position.
    if (row.Name.empty()) {
        line->SetLock(true);
        line->SetLockInfo(equipment_text::SubAttrLockText(index));
        return;
    }
    // Name and value come first because SetAttrData clears the marks that the next two steps may
    // set.
    line->SetAttrData(row.Name, row.Value);
    if (!row.IncreaseValue.empty()) line->SetIncreaseValue(row.IncreaseValue);
    if (!row.DecreaseValue.empty()) line->SetDecreaseValue(row.DecreaseValue);
    if (row.IsShowEffect && !MiscSetting::Instance().FX_UI_UnLock.empty())
        EffectControl::CreateEffectByPrefab(MiscSetting::Instance().FX_UI_UnLock, eng::Vector3{},
                                            eng::Quaternion::identity, &cell);
}

void EquipmentInfo::DisplayGemAttr(eng::GameObject& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _GemAttrInfoList.size()) return;
    auto* hole = cell.GetComponent<GemAttrItem>();
    if (!hole) return;
    hole->SetData(_GemAttrInfoList[static_cast<std::size_t>(index)]);
    // Handlers from an earlier use of the cell are removed before the mode check, so outside Gem
    // mode a cell does not react with an old selection or removal.
    hole->onSelect = {};
    hole->onRemove = {};
    if (NowMode != eEquipInfoMode::Gem) return;
    auto self = Self();
    hole->onSelect = [self](GemAttrItem& item) {
        if (EquipmentInfo* view = self.Get()) view->OnInfoGemSelect(item);
    };
    hole->onRemove = [self](GemAttrItem& item) {
        if (EquipmentInfo* view = self.Get()) view->OnInfoRemoveGem(item);
    };
    CanvasControl* canvas = CanvasControl::Instance();
    // The equipment panel is involved only while it is shown; otherwise the view's own handlers
    // are all the cell gets.
    if (!canvas || !canvas->IsPanelShow(EquipmentPanel::Name)) return;
    eng::Ref<GemAttrItem> cellRef(hole);
    canvas->GetPanelAsync<EquipmentPanel>(EquipmentPanel::Name, [cellRef](EquipmentPanel* screen) {
        GemAttrItem* item = cellRef.Get();
        if (!screen || !item) return;
        eng::Ref<EquipmentPanel> screenRef(screen);
        // The handler now in the cell is copied into the new one, so a tap reaches this view first
        // and the panel second. Cell and panel are held by reference objects because the panel
        // arrives through a callback and the tap comes later still.
        item->onSelect = [previous = item->onSelect, screenRef](GemAttrItem& tapped) {
            if (previous) previous(tapped);
            if (EquipmentPanel* owner = screenRef.Get()) owner->OnInfoGemSelect(tapped);
        };
    });
}

// Compares pointers, not contents. A hole taken before the last FillGemHoles gives -1, even if it
// describes the same position.
int EquipmentInfo::IndexOfSelectGemHole(const std::shared_ptr<GemAttrInfo>& hole) const {
    const auto found = std::find(_GemAttrInfoList.begin(), _GemAttrInfoList.end(), hole);
    return found == _GemAttrInfoList.end() ? -1 : static_cast<int>(found - _GemAttrInfoList.begin());
}

void EquipmentInfo::OnInfoRemoveGem(GemAttrItem& item) {
    const auto hole = item.GemAttrInfo;
    const auto piece = ShownItem();
    // An empty hole has nothing to remove, so no dialog opens.
    if (!hole || hole->GemItemID.empty() || !piece) return;
    const auto gemItem = ItemStaticData::GetStaticData(hole->GemItemID);
    const auto gem = gemItem ? gemItem->GemStaticData() : nullptr;
    if (!gem) {
        eng::log::Error("{}: the hole holds '{}', which is no gem", Name, hole->GemItemID);
        return;
    }
    const int cost = gem->RemoveCost;
    MessageBoxControl::ShowMoneyMessage(
        LocalizationText::Get("UI_MsgBox_Msg"), LocalizationText::Get("UI_GemRemoveCheckMsg"), std::to_string(cost),
        [self = Self(), piece, hole, cost](eMessageBoxResult answer) {
            EquipmentInfo* view = self.Get();
            // The answer has three outcomes: Cancel changes nothing, No removes the gem without
            // paying, and the remaining answer pays the cost if the money suffices.
            if (!view || answer == eMessageBoxResult::Cancel) return;
            if (answer == eMessageBoxResult::No) {
                view->RemoveGem(piece, hole, false);
                return;
            }
            const AccountData* data = ItemAccountModel::CurrentData();
            // The balance is read when the player answers, not when the dialog opens. At a cost of
            // 500, 499 brings the message and 500 goes through. Missing account data is treated
            // like too little money.
            if (!data || !data->Info || data->Info->Money < cost) {
                const auto money = ItemStaticData::GetStaticData(ItemStaticData::MoneyItemID);
                MessageBoxControl::ShowMessage(
                    LocalizationText::Get("UI_MsgBox_Confirm"),
                    LocalizationText::GetFormat("UI_MsgBox_DKPNotEnough", money ? money->ItemName() : std::string()));
                return;
            }
            view->RemoveGem(piece, hole, true);
        },
        true, LocalizationText::Get("UI_GemRemoveNoMsg"));
}

void EquipmentInfo::RemoveGem(const std::shared_ptr<ItemData>& piece, const std::shared_ptr<GemAttrInfo>& hole,
                              bool paid) {
    AccountManager* account = Account();
    if (!account || !account->GemManager) return;
    // The gem's row is looked up before the request and captured, so the reply can name the gem
    // without reading the hole again.
    const auto gemItem = ItemStaticData::GetStaticData(hole->GemItemID);
    account->GemManager->Remove(piece->UID(), hole->GemItemID, paid,
                                [self = Self(), gemItem](std::shared_ptr<GemRemoveResult> result) {
                                    EquipmentInfo* view = self.Get();
                                    if (view && result) view->AfterGemRemoved(*result, gemItem);
                                });
}

void EquipmentInfo::AfterGemRemoved(const GemRemoveResult& result, const std::shared_ptr<ItemStaticData>& gemItem) {
    // The returned piece replaces the shown one, and SetData rebuilds the holes from its record.
    // Without a new piece the old rows stay.
    if (result.NewEquip) {
        if (MainIcon) MainIcon->SetItemData(result.NewEquip);
        SetData(result.NewEquip, nullptr, false);
    }
    // Follows SetData, which shows the upgrade buttons again; this hides them and clears the hole
    // selection.
    PrepareGem();
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    // An open equipment panel is told which gem came out before the result screen is opened.
    // Without a canvas neither happens.
    if (canvas->IsPanelShow(EquipmentPanel::Name))
        canvas->GetPanelAsync<EquipmentPanel>(EquipmentPanel::Name, [gemItem](EquipmentPanel* screen) {
            if (screen) screen->OnInfoRemoveGem(gemItem);
        });
    OpenScreen(ForgingGemRemovedScreen, {.gem = gemItem});
}

namespace {

// The equipment view on a copied view object and the bulk sell and break panels.
class EquipmentPanels final : public EquipmentScreens {
    // The held account's equipment manager; null without an account model.
    static const EquipmentManager* Equipment() {
        AccountManager* account = ItemAccountModel::Current();
        return account ? account->SetManager.get() : nullptr;
    }

public:
    void ShowView(eng::GameObject& viewObject, const ItemPtr& item, const ItemPtr& compare, bool upgrade,
                  bool fromBackpack, Action onCancel, Action onSetReview, Action onSell) override {
        auto* view = viewObject.GetComponent<EquipmentInfo>();
        if (!view) {
            eng::log::Error("the equipment view object '{}' has no EquipmentInfo", viewObject.name());
            return;
        }
        // The callbacks are replaced before the view is filled, so those of an earlier owner are
        // gone by the time the new item appears.
        view->onCancel = std::move(onCancel);
        view->onSetReview = std::move(onSetReview);
        view->onSell = std::move(onSell);
        if (item && item->EquipData) {
            view->SetDataReview(item, compare, upgrade, fromBackpack);
        } else {
            // An item without an equipment record is shown as a preview of its static row, and no
            // item at all clears the view.
            view->SetDataReview(item ? item->ItemStaticData() : nullptr);
        }
        // The owned count reads the item from the main icon, so it follows either review call.
        view->SetTotalCount();
    }
    void ShowSellPanel(Action done) override { SellEquipUI::ShowPanel(std::move(done)); }
    void ShowBreakPanel(Action done) override { BreakEquipUI::ShowPanel(std::move(done)); }
    bool AnyToEquipOrUpgrade(const std::string& kind, bool checkSummon) override {
        const EquipmentManager* equipment = Equipment();
        return equipment && equipment->IsAnyItemCanEquipOrUpgrade(kind, checkSummon);
    }
    std::map<std::string, int> WornSetCounts(const std::string& roleId, const std::vector<ItemPtr>& items) override {
        const EquipmentManager* equipment = Equipment();
        return equipment ? equipment->GetEquipSetCount(roleId, items) : std::map<std::string, int>{};
    }
    bool BindForgingView(eng::GameObject& viewObject, Action onCancel) override {
        auto* view = viewObject.GetComponent<EquipmentInfo>();
        if (!view) return false;
        // Only the cancel callback is set; sell and review callbacks already on the view remain.
        // The result tells the caller whether the object holds the view component.
        view->onCancel = std::move(onCancel);
        return true;
    }
    void ShowForgingView(eng::GameObject& viewObject, const ItemPtr& item) override {
        auto* view = viewObject.GetComponent<EquipmentInfo>();
        if (!view) return;
        // The three calls depend on their order: SetData shows buttons and builds the holes,
        // PrepareGem makes the holes editable, and HideAllButton then removes the buttons still
        // showing.
        view->SetData(item, nullptr, false);
        view->PrepareGem();
        view->HideAllButton();
    }
    void HideViewButtons(eng::GameObject& viewObject) override {
        if (auto* view = viewObject.GetComponent<EquipmentInfo>()) view->HideAllButton();
    }
    void ShowLevelUp(const ItemPtr& item, const std::vector<eng::GameObject*>& materials, Action done) override {
        CanvasControl* top = CanvasControl::TopCanva();
        if (!top) {
            // Without a canvas or an overlay the callback runs at once, so the caller's flow goes
            // on without the show. With an overlay, EquipAddLevelShowUI takes over the duty to
            // call it.
            if (done) done();
            return;
        }
        top->GetPanelAsync<EquipAddLevelShowUI>(EquipAddLevelShowUI::Name,
                                                [item, materials, done](EquipAddLevelShowUI* overlay) {
                                                    if (!overlay) {
                                                        if (done) done();
                                                        return;
                                                    }
                                                    overlay->gameObject().SetAsLastSibling();
                                                    overlay->SetData_AddExp(item, materials, done);
                                                });
    }
};

} // namespace

// Registers the component types used by this view and its related panels, then sets the panel
// object as the EquipmentScreens service. Other code reaches the view through that interface and
// passes in plain view objects.
void EquipmentInfo::InstallItemLinks(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<EquipmentInfo>();
    registry.Register<EquipInfoAttrItem>();
    registry.Register<EquipmentInfo_LevelUp>();
    registry.Register<EquipmentInfo_ClassUp>();
    registry.Register<GemAttrItem>();
    registry.Register<SellEquipUI>();
    registry.Register<BreakEquipUI>();
    registry.Register<EquipAddClassMaterialUI>();
    registry.Register<EquipAddClassMaterialItem>();
    registry.Register<EquipAddLevelShowUI>();
    services.Set<EquipmentScreens>(std::make_shared<EquipmentPanels>());
}

ENG_RECORD_DEFINE(EquipmentInfo, ENG_FIELD(ItemIconPrefab), ENG_FIELD(Main_ItemAnchor), ENG_FIELD(TotalCount),
                  ENG_LISTED_FIELDS(GC_EQUIPMENT_INFO_FIELDS))

} // namespace Game
