/*
 * Drives one equipment slot: it makes the icon on first use, hands items to it and decides on the
 * red point. The icon is also the slot's memory, as CheckRemind reads the slotted item back from
 * it; SetData therefore has to run before CheckRemind for the answer to fit the slot.
 */
#include "equipment/ui/EquipmentItem.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "equipment/EquipmentManager.h"
#include "items/ItemScreenServices.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

namespace {

constexpr int EquipmentItemType = 2;

// The item's row when it is an equipment piece of the part.
std::shared_ptr<ItemStaticData> PieceOfPart(const ItemData& item, int part) {
    // Null stands for a missing row, another type and another part alike, so callers need a single
    // test.
    auto row = item.ItemStaticData();
    return row && row->TYPE == EquipmentItemType && row->EQUIP_PART == part ? row : nullptr;
}

} // namespace

void EquipmentItem::Update() {
    if (SelectEffectObj && ItemToggle) SelectEffectObj->SetActive(ItemToggle->isOn());
}

ItemIconControl* EquipmentItem::MakeIcon(eng::GameObject* anchor, const std::string& prefab, std::string_view owner) {
    return ItemIconControl::MakeUnder(anchor, prefab, owner);
}

void EquipmentItem::Init() {
    if (_Inited) return;
    // Set before the icon is made: if that yields nothing, SetData returns early from then on
    // instead of trying again at each call.
    _Inited = true;
    ItemIcon.Reset(MakeIcon(Anchor.Get(), ItemIconPrefab, "EquipmentItem"));
    if (ItemIcon) ItemIcon->gameObject().SetName("ItemIcon");
}

void EquipmentItem::SetData(const std::shared_ptr<ItemData>& item) {
    Init();
    if (!ItemIcon) return;
    ItemIcon->SetItemData(item);
    ItemIcon->gameObject().SetActive(item != nullptr);
}

void EquipmentItem::CheckRemind(const std::vector<std::shared_ptr<ItemData>>& candidates) {
    if (!Remind) return;
    AccountManager* account = ItemAccountModel::Current();
    const auto slotted = ItemIcon ? ItemIcon->ItemData() : nullptr;
    bool on = false;
    if (slotted) {
        const auto slottedRow = slotted->ItemStaticData();
        // A slotted item without a row counts as colour 0. With a slotted piece of colour 3, a
        // candidate of colour 3 changes nothing and one of colour 4 lights the point.
        const int colour = slottedRow ? slottedRow->Color : 0;
        on = std::any_of(candidates.begin(), candidates.end(), [&](const auto& candidate) {
            const auto row = candidate ? PieceOfPart(*candidate, PartID) : nullptr;
            return row && row->Color > colour;
        });
        if (!on) on = account && account->SetManager && account->SetManager->EquipCanUpgrade(slotted);
    } else if (account && account->AccountData) {
        // For an empty slot the candidates play no part; the account's whole item list is searched
        // for a piece no role wears.
        const auto& owned = account->AccountData->Items;
        on = std::any_of(owned.begin(), owned.end(), [&](const auto& item) {
            return item && item->EquipRoleID.empty() && PieceOfPart(*item, PartID);
        });
    }
    Remind->SetActive(on);
}

ENG_RECORD_DEFINE(EquipmentItem, ENG_FIELD(ItemIconPrefab), ENG_FIELD(PartID),
                  ENG_LISTED_FIELDS(GC_EQUIPMENT_ITEM_FIELDS))

} // namespace Game
