/*
 * Works out what the chosen materials would do to an equipment piece and shows that next to the
 * piece as it is now. The shown piece is not stored apart: SetAddExpInfo reads it back from the
 * icon, so Init has to supply the icon and SetCommonInfo the item before a preview can appear.
 * Choosing and removing materials only changes the shared selection map, and the caller runs
 * SetAddExpInfo afterwards to bring texts, bar and list into line. The list then asks
 * DisplayMaterialItems to fill its cells from the same map.
 */
#include "equipment/ui/EquipmentInfo_LevelUp.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeStaticData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/ui/EquipmentText.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {

// The main attributes of a record without the rate attributes, non-empty keys only.
AttributeDisplay::ValueMap MainAttributes(const EquipData& record) {
    // Stays empty when the record has no attribute row, so the callers' loops simply run zero
    // times.
    AttributeDisplay::ValueMap shown;
    if (const auto attributes = record.AttributeStaticData()) shown = attributes->GetAttributeMap(false, false, false);
    std::erase_if(shown, [](const auto& entry) { return entry.first.empty(); });
    return shown;
}

using MaterialMap = EquipmentInfo_LevelUp::MaterialMap;

// Compares the pointers, not the static ids, so two separate records of the same kind of item make
// two entries.
MaterialMap::iterator Find(MaterialMap& map, const std::shared_ptr<ItemData>& item) {
    return std::find_if(map.begin(), map.end(), [&item](const auto& entry) { return entry.first == item; });
}

} // namespace

void EquipmentInfo_LevelUp::Start() {
    // A cell template without an icon of its own gets one from the shared icon template.
    if (MaterialCellTemplate && !MaterialCellTemplate->GetComponentInChildren<ItemIconControl>(true))
        UiAssetLoader::InstantiateUnder(ItemIconPrefab, MaterialCellTemplate.Get());
    // Comes after the template got its icon, because DisplayMaterialItems gives up on a cell in
    // which it finds no ItemIconControl.
    if (AddExpSelectItemsScroll)
        ListCells(AddExpSelectItemsScroll.Get(), MaterialCellTemplate.Get(),
                  &EquipmentInfo_LevelUp::DisplayMaterialItems);
}

void EquipmentInfo_LevelUp::Init(ItemIconControl* icon) {
    // A second icon is ignored and left untouched, so the caller keeps the care of it.
    if (_MainIcon || !icon) return;
    equipment_text::PlaceIcon(Main_AddExp_ItemAnchor.Get(), *icon);
    _MainIcon.Reset(icon);
}

void EquipmentInfo_LevelUp::SetCommonInfo(const std::shared_ptr<ItemData>& item) {
    if (!_MainIcon) return;
    _MainIcon->SetItemData(item);
    _MainIcon->SetOnClick({});
}

void EquipmentInfo_LevelUp::SetAddExpInfo() {
    if (!_MainIcon) return;
    const auto piece = _MainIcon->ItemData();
    if (!piece || !piece->EquipData) return;
    // ProcessAddExp below changes level and experience in place. It runs on this clone so that the
    // real piece keeps its values while the player is still choosing.
    const auto preview = JsonSerializer::DeepClone(piece);
    if (!preview || !preview->EquipData) return;

    const auto now = MainAttributes(*piece->EquipData);
    // The shorter of the two lists sets the limit; rows past the last attribute keep their earlier
    // content. The "0" holds the place of the next value until the second pass below fills it in.
    for (std::size_t i = 0; i < now.size() && i < MainAttr_AddExp.size(); ++i)
        if (AttrItem* row = MainAttr_AddExp[i].Get())
            row->SetData(LocalizationText::Get(now[i].first), now[i].second, "0");

    // The sub-attribute rows are the info panel's own, drawn by its cell filler.
    if (SubAttrOnAddExp_LoopScrollRect) {
        AttributeDisplay::ValueMap subs;
        if (const auto attributes = piece->EquipData->SubAttributeStaticData())
            subs = attributes->GetAttributeMap(false, false, true);
        SubAttrOnAddExp_LoopScrollRect->SetTotalCount(static_cast<int>(subs.size()));
        SubAttrOnAddExp_LoopScrollRect->RefillCells();
    }
    EngineHelper::SetTextValue(NowLevelText,
                               LocalizationText::Get("UI_ItemLevel") + std::to_string(piece->EquipData->Level));

    // Locked items and items that give no experience add nothing.
    int experience = 0;
    // The map holds each material once with its unit count, so a material giving 50 experience
    // chosen 3 times adds 150.
    for (const auto& [item, count] : *_SelectedMaterialMap) {
        if (!item || item->IsLock) continue;
        const auto row = item->ItemStaticData();
        if (!row || row->Exp_Lv1 < 1) continue;
        experience += item->SupportExp() * count;
    }
    AccountManager* account = ItemAccountModel::Current();
    const AccountData* data = account ? account->AccountData.get() : nullptr;
    // Held as a shared pointer until the function ends, since ProcessAddExp gets only the raw
    // pointer. It is null without an account.
    const auto accountLevel = data ? data->NowLevel() : nullptr;
    EquipData& after = *preview->EquipData;
    after.ProcessAddExp(experience, accountLevel.get());

    // Asked for after the experience went in, so cost and progress belong to the level the copy
    // has reached, not to the present level of the piece.
    const auto level = after.EquipLevelGroupStaticData();
    const int cost = level ? level->CostExp : 0;
    EngineHelper::SetTextValue(ExpAddLvText, std::to_string(after.Exp) + "/" + std::to_string(cost));
    // Covers a missing level row as well, and keeps the division below from having a zero divisor.
    if (cost < 1) {
        EngineHelper::SetTextValue(ExpBarText, "0%");
        if (NextExpBar) NextExpBar->SetFillAmount(0);
    } else {
        // With 30 of 120 experience the ratio is 0.25: the text gets 25 percent and the bar is
        // filled to a quarter. The cap keeps the bar at full when the copy holds more experience
        // than the level costs.
        const double ratio = std::min(1.0, static_cast<double>(after.Exp) / static_cast<double>(cost));
        EngineHelper::SetTextValue(ExpBarText, equipment_text::OneDecimal(ratio * 100.0) + "%");
        if (NextExpBar) NextExpBar->SetFillAmount(static_cast<float>(ratio));
    }
    EngineHelper::SetTextValue(NextLevelText, LocalizationText::Get("UI_ItemLevel") + std::to_string(after.Level));

    const auto later = MainAttributes(after);
    const auto laterValues = AttributeStaticData::GetAttributeSourceValue(later);
    // SetData writes all three columns at once, so the name and the present value are read back
    // from the row that the first pass filled. Rows are paired by position, which relies on both
    // attribute maps listing the same attributes in the same order.
    for (std::size_t i = 0; i < later.size() && i < MainAttr_AddExp.size(); ++i) {
        AttrItem* row = MainAttr_AddExp[i].Get();
        if (!row) continue;
        const auto value = laterValues.find(later[i].first);
        row->SetData(row->AttrName ? row->AttrName->text : std::string(),
                     row->AttrValue_1 ? row->AttrValue_1->text : std::string(),
                     equipment_text::PlainNumber(value == laterValues.end() ? 0.0f : value->second));
    }

    // Counts different materials, not units: two materials with three units each show as 2.
    const int entries = static_cast<int>(_SelectedMaterialMap->size());
    EngineHelper::SetTextValue(MaterialCountText, std::to_string(entries));
    if (AddExpSelectItemsScroll) {
        AddExpSelectItemsScroll->SetTotalCount(std::min(ShownMaterialCount, entries));
        AddExpSelectItemsScroll->RefillCells();
    }
}

void EquipmentInfo_LevelUp::OnSelectAddExpMaterial(const std::shared_ptr<ItemData>& item) {
    if (!item) return;
    auto& map = *_SelectedMaterialMap;
    // A further unit leaves the entry where it stands; only a first choice is appended. This order
    // decides which entries the list shows once there are more than ShownMaterialCount.
    if (auto found = Find(map, item); found != map.end())
        ++found->second;
    else
        map.emplace_back(item, 1);
}

void EquipmentInfo_LevelUp::OnRemoveAddExpMaterial(const std::shared_ptr<ItemData>& item) {
    auto& map = *_SelectedMaterialMap;
    const auto found = Find(map, item);
    if (found == map.end()) return;
    const auto row = item->ItemStaticData();
    // A count of 3 on a stackable item drops to 2, while a count of 1 removes the entry, so no
    // entry with zero units is left behind here.
    if ((row && row->StackLimit() == 1) || found->second <= 1)
        map.erase(found);
    else
        --found->second;
}

// Takes over the map itself, not its content, so later choices made here also show for whoever
// else holds it. Null is ignored because the other methods dereference the pointer without a
// check.
void EquipmentInfo_LevelUp::OnOneKeyMaterial(std::shared_ptr<MaterialMap> materials) {
    if (materials) _SelectedMaterialMap = std::move(materials);
}

void EquipmentInfo_LevelUp::OnAddExpMaterialItemClick(ItemIconControl* icon) {
    if (icon && icon->ItemData()) OnRemoveAddExpMaterial(icon->ItemData());
}

void EquipmentInfo_LevelUp::DisplayMaterialItems(eng::GameObject& cell, int index) {
    const auto& map = *_SelectedMaterialMap;
    const int entries = static_cast<int>(map.size());
    // Index i shows entry i + offset; past the shown entries (index ShownMaterialCount and on, with more than that
    // many chosen) there is nothing to show rather than an entry beyond the end.
    const int entry = index + std::max(0, entries - ShownMaterialCount);
    // With 13 entries the offset is 3: index 0 shows entry 3 and index 9 shows entry 12, while
    // index 10 would reach 13 and leaves the cell as it is.
    if (index < 0 || entry >= entries) return;
    auto* icon = cell.GetComponent<ItemIconControl>();
    if (!icon) icon = cell.GetComponentInChildren<ItemIconControl>(true);
    if (!icon) return;
    const auto& [item, count] = map[static_cast<std::size_t>(entry)];
    icon->SetItemData(item);
    icon->SetOnClick({});
    // Chosen units before owned units, such as "2/5".
    if (icon->Count) icon->Count->text = std::to_string(count) + "/" + std::to_string(item ? item->Count : 0);
}

std::vector<eng::GameObject*> EquipmentInfo_LevelUp::GetMaterialItemObjects() const {
    const eng::ui::RecyclingList* list = AddExpSelectItemsScroll.Get();
    // The list's own content comes first, then that of its scroll rect; with neither, the result
    // is an empty vector.
    const eng::ui::RectTransform* content = nullptr;
    if (list)
        content = list->content ? list->content.Get() : list->scrollRect ? list->scrollRect->content.Get() : nullptr;
    return content ? content->gameObject().Children() : std::vector<eng::GameObject*>();
}

int EquipmentInfo_LevelUp::ChosenCount(const std::shared_ptr<ItemData>& item) const {
    for (const auto& [chosen, count] : *_SelectedMaterialMap)
        if (chosen == item) return count;
    return 0;
}

ENG_RECORD_DEFINE(EquipmentInfo_LevelUp, ENG_FIELD(ItemIconPrefab),
                  ENG_LISTED_FIELDS(GC_EQUIPMENT_INFO_LEVEL_UP_FIELDS))

} // namespace Game
