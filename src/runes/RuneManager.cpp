#include "runes/RuneManager.h"

#include "character/AttributeData.h"
#include "character/AttributeStaticData.h"
#include "items/ItemData.h"
#include "runes/RuneData.h"

namespace Game {

std::shared_ptr<AttributeStaticData> RuneManager::AttributeData(const std::vector<std::shared_ptr<ItemData>>& items) {
    Game::AttributeData sum;
    for (const auto& item : items) {
        if (item && item->RuneData) sum.CalculateAttr(item->RuneData->AttributeData(), 1.0f);
    }
    return sum.AttributeStaticData();
}

} // namespace Game
