#include "activities/RewardItem.h"

#include "items/ItemStaticData.h"

namespace Game {

std::string RewardItem::IconFullName() const {
    if (!Icon.empty()) return Icon;
    const auto row = ItemStaticData::GetStaticData(ID);
    return row ? row->IconFullName() : std::string();
}

} // namespace Game
