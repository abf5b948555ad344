#include "guilds/ui/DKPItemIconControl.h"

#include "core/EngineHelper.h"
#include "engine/assets/BindByPath.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(DKPItemIconControl, ENG_LISTED_FIELDS(GC_DKP_ITEM_ICON_CONTROL_FIELDS))

void DKPItemIconControl::SetData(const std::string& inItemID) {
    // A pooled copy may be filled before its Awake (its container still hidden): bind the parts here too.
    eng::BindByPath(*this);
    if (const auto row = ItemStaticData::GetStaticData(inItemID)) ItemIconControl::GetItemIcon(row, DKPItemIcon.Get());
    // A widget of several screens, some shown without an account (a store's look): none, and no log, then.
    const ItemManager* items = AccountRecord() ? Manager<ItemManager>() : nullptr;
    const auto owned = items ? items->GetItemByID(inItemID) : nullptr;
    EngineHelper::SetTextValue(DKPCount.Get(), "X" + std::to_string(owned ? owned->Count : 0));
}

} // namespace Game
