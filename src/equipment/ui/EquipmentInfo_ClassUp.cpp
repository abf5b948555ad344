/*
 * Fills the class-up preview for one piece: its stars, level, main attributes, sub-attributes, gem
 * holes and exclusive text, now against after. SetCommonInfo drives it and works on two deep
 * copies, next_ raised by one step and top_ raised as far as the chain goes, which the fill
 * methods read without null checks. Those methods build _SubAttrItems and _GemAttrInfoList, and
 * the recycling lists then draw cells from them by index. Init has to supply the icon first,
 * because SetCommonInfo returns early without one.
 */
#include "equipment/ui/EquipmentInfo_ClassUp.h"

#include <unordered_set>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/AttributeStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "equipment/data/EquipClassStaticData.h"
#include "equipment/data/EquipData.h"
#include "equipment/data/EquipLevelGroupStaticData.h"
#include "equipment/data/EquipStaticData.h"
#include "equipment/ui/EquipmentText.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonSerializer.h"
#include "runes/ui/widgets/GemAttrItem.h"

namespace Game {

namespace {

std::string SwitchSet() {
    AccountManager* account = ItemAccountModel::Current();
    const AccountData* data = account ? account->AccountData.get() : nullptr;
    return data ? data->VersionControlInfo : std::string();
}

AttributeDisplay::ValueMap Attributes(const std::shared_ptr<AttributeStaticData>& row, bool withRates) {
    return row ? row->GetAttributeMap(false, false, withRates) : AttributeDisplay::ValueMap();
}

// The item must have an equipment record. With no level group row the current level doubles as the
// maximum, so level 7 ends in "7/7".
std::string LevelText(const ItemData& item) {
    const auto level = item.EquipData->EquipLevelGroupStaticData();
    return LocalizationText::Get("UI_ItemLevel") + std::to_string(item.EquipData->Level) + "/" +
           std::to_string(level ? level->MaxLevel(nullptr) : item.EquipData->Level);
}

void SetStars(const eng::Ref<IconStarControl>& stars, const ItemData& item) {
    const auto row = item.ItemStaticData();
    if (stars && row) stars->SetData(row->StarCount, row->StarLimit);
}

// A copy of the piece moved up while its class row has a next step. A chain whose steps lead back onto one
// already passed would never end: the climb stops at the first repeated step (logged).
std::shared_ptr<ItemData> TopOfChain(const ItemData& item, const std::shared_ptr<ItemData>& next,
                                     const std::string& switches) {
    // The climb changes its own copy, so `next` stays exactly one step above the piece.
    auto top = JsonSerializer::DeepClone(next);
    // Both starting IDs count as passed. For a chain A to B to A shown at A, the copy starts at B,
    // the step back to A fails to insert, and B is the result.
    std::unordered_set<std::string> seen{item.EquipData->ItemID, top->EquipData->ItemID};
    while (true) {
        const auto step = top->EquipData->EquipClassStaticData();
        if (!step || step->IsMaxClass(switches)) break;
        if (!seen.insert(step->NextItemID).second) {
            eng::log::Error("{}: the class chain of \"{}\" loops back to \"{}\"; the preview stops there",
                            EquipClassStaticData::TableName, eng::log::Outside(next->EquipData->ItemID),
                            eng::log::Outside(step->NextItemID));
            break;
        }
        // The ID tells whether the step was taken. Without this check a step that changed nothing
        // would come round again and be logged as a loop.
        const std::string before = top->EquipData->ItemID;
        top->EquipClassUp();
        if (top->EquipData->ItemID == before) break; // the step could not be taken
    }
    return top;
}

} // namespace

// The first icon given is kept; later calls and null do nothing.
void EquipmentInfo_ClassUp::Init(ItemIconControl* icon) {
    if (_MainIcon || !icon) return;
    equipment_text::PlaceIcon(ItemAnchor.Get(), *icon);
    _MainIcon.Reset(icon);
}

// A piece without an equipment record, without a class row or already at its top class gets the
// icon only; the steps after those checks need a next class to compare with.
void EquipmentInfo_ClassUp::SetCommonInfo(const std::shared_ptr<ItemData>& item) {
    // Wired only while the list has no fill callback, so showing another piece does not bind it
    // again.
    if (SubAttr_LoopScrollRect && !SubAttr_LoopScrollRect->fill)
        ListCells(SubAttr_LoopScrollRect.Get(), SubAttrCellTemplate.Get(), &EquipmentInfo_ClassUp::DisplaySubAttr);
    if (Gem_LoopScrollRect && !Gem_LoopScrollRect->fill)
        ListCells(Gem_LoopScrollRect.Get(), GemCellTemplate.Get(), &EquipmentInfo_ClassUp::DisplayGemAttr);
    if (!_MainIcon || !item) return;
    _MainIcon->SetItemData(item);
    _MainIcon->SetOnClick({});
    if (!item->EquipData) return;
    const std::string switches = SwitchSet();
    const auto step = item->EquipData->EquipClassStaticData();
    if (!step || step->IsMaxClass(switches)) return;

    // EquipClassUp alters the item it is called on, so it runs on a copy and the player's piece
    // keeps its class.
    next_ = JsonSerializer::DeepClone(item);
    next_->EquipClassUp();
    // Both copies must be set before the fill calls below, which dereference them.
    top_ = TopOfChain(*item, next_, switches);

    SetStars(IconStarControl_Now, *item);
    SetStars(IconStarControl_Next, *next_);
    EngineHelper::SetTextValue(Level_Now, LevelText(*item));
    EngineHelper::SetTextValue(Level_Next, LevelText(*next_));

    const auto now = Attributes(item->EquipData->AttributeStaticData(), false);
    const auto later = Attributes(next_->EquipData->AttributeStaticData(), true);
    // Stops at the shorter of attributes and rows: five attributes with three rows show the first
    // three. The next class's values are matched by key, not by position.
    for (std::size_t i = 0; i < now.size() && i < MainAttr.size(); ++i) {
        EquipInfoAttrItem* row = MainAttr[i].Get();
        if (!row) continue;
        row->SetAttrData(LocalizationText::Get(now[i].first), now[i].second);
        for (const auto& [key, value] : later)
            if (key == now[i].first) row->SetIncreaseValue(value);
    }
    FillSubAttributes(*item);
    FillGemHoles(*item);
    ShowExclusive(*item);
}

void EquipmentInfo_ClassUp::FillSubAttributes(const ItemData& item) {
    _SubAttrItems.clear();
    for (const auto& [key, value] : Attributes(item.EquipData->SubAttributeStaticData(), true)) {
        if (key.empty()) continue;
        AttrDisplay row(LocalizationText::Get(key), value);
        // A class-up draws the sub-attributes anew: the outcome is not known.
        row.IncreaseValue = "???";
        _SubAttrItems.push_back(std::move(row));
    }
    const int topCount = static_cast<int>(Attributes(top_->EquipData->SubAttributeStaticData(), true).size());
    // Signed arithmetic keeps a negative difference from wrapping; it simply adds no rows. With
    // four sub-attributes at the top and two on the piece, two blank rows follow and the first is
    // selected.
    const int blanks = topCount - static_cast<int>(item.EquipData->SubAttrMap.size());
    for (int i = 0; i < blanks; ++i) {
        // A default row has an empty name, which DisplaySubAttr takes as the sign of a locked row.
        _SubAttrItems.emplace_back();
        if (i == 0) _SubAttrItems.back().IsSelect = true;
    }
    equipment_text::RefillList(SubAttr_LoopScrollRect.Get(), _SubAttrItems.size());
}

void EquipmentInfo_ClassUp::FillGemHoles(const ItemData& item) {
    _GemAttrInfoList.clear();
    const auto equipRow = item.EquipData->EquipStaticData();
    const auto row = item.ItemStaticData();
    const auto& gems = item.EquipData->GemItemIDList;
    // The conditional yields a temporary vector, and the const reference keeps it alive until the
    // method ends.
    const auto& holes = equipRow ? EquipStaticData::GetMaxClassHoleList(equipRow->ClassGroup) : std::vector<int>();
    bool firstLocked = true;
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto hole = std::make_shared<GemAttrInfo>();
        hole->HoleColorID = holes[i];
        // Holes beyond the gem list are locked. With four holes and two gem entries, holes 3 and 4
        // are locked, and hole 3 is selected only if the item row's Color is 3.
        if (i >= gems.size()) {
            hole->IsLock = true;
            hole->LockInfo = equipment_text::HoleLockText(number);
            if (firstLocked) hole->IsSelect = row && number == row->Color;
            // Cleared whether or not the hole matched, so no later locked hole can be selected.
            firstLocked = false;
        } else {
            hole->GemItemID = gems[i];
        }
        _GemAttrInfoList.push_back(std::move(hole));
    }
    equipment_text::RefillList(Gem_LoopScrollRect.Get(), _GemAttrInfoList.size());
}

void EquipmentInfo_ClassUp::ShowExclusive(const ItemData& item) {
    const auto step = item.EquipData->EquipClassStaticData();
    // `step` is dereferenced below with no check of its own, so a true result here has to mean
    // that the class row exists.
    if (!equipment_text::ShowExclusiveRole(step, ExclusiveEquipObject, ExclusiveRoleImage)) return;
    const auto nextStep = next_->EquipData->EquipClassStaticData();
    EngineHelper::SetTextValue(
        ExclusiveDescriptionText,
        LocalizationText::Get(step->ExclusiveDescription) + " > " +
            EngineHelper::AddColorTag(LocalizationText::Get(nextStep ? nextStep->ExclusiveDescription : std::string()),
                                      eng::Color::Opaque(0, 0, 1)));
}

void EquipmentInfo_ClassUp::DisplaySubAttr(eng::GameObject& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _SubAttrItems.size()) return;
    auto* line = cell.GetComponent<EquipInfoAttrItem>();
    if (!line) return;
    const AttrDisplay& row = _SubAttrItems[static_cast<std::size_t>(index)];
    // Set for locked and open rows alike, since a recycled cell may still carry the selection of
    // its previous row.
    line->SetSelect(row.IsSelect);
    if (row.Name.empty()) {
        line->SetLock(true);
        // Takes the index from zero, whereas HoleLockText is given hole numbers from one.
        line->SetLockInfo(equipment_text::SubAttrLockText(index));
        return;
    }
    line->SetAttrData(row.Name, row.Value);
    if (!row.IncreaseValue.empty()) line->SetIncreaseValue(row.IncreaseValue);
}

void EquipmentInfo_ClassUp::DisplayGemAttr(eng::GameObject& cell, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _GemAttrInfoList.size()) return;
    if (auto* hole = cell.GetComponent<GemAttrItem>()) hole->SetData(_GemAttrInfoList[static_cast<std::size_t>(index)]);
}

ENG_RECORD_DEFINE(EquipmentInfo_ClassUp, ENG_LISTED_FIELDS(GC_EQUIPMENT_INFO_CLASS_UP_FIELDS))

} // namespace Game
