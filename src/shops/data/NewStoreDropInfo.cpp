/*
 * Filters an odds row's items by version, keeping their order and sharing the item objects;
 * ItemList is not a reflected field, so other code has to fill it.
 */
#include "shops/data/NewStoreDropInfo.h"

#include "items/data/ItemStaticData.h"

namespace Game {

std::vector<std::shared_ptr<ItemStaticData>> NewStoreDropInfo::GetShowItemList(std::string_view inVersion) const {
    std::vector<std::shared_ptr<ItemStaticData>> shown;
    for (const auto& item : ItemList)
        if (item && item->CheckVersion(inVersion)) shown.push_back(item);
    return shown;
}

ENG_RECORD_DEFINE(NewStoreDropInfo, ENG_FIELD(Rate), ENG_FIELD(Rare), ENG_FIELD(Name), ENG_FIELD(Type),
                  ENG_FIELD(SummonSpe))

} // namespace Game
