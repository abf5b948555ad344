#include "challenges/RoomResultText.h"

#include "items/ItemData.h"
#include "items/ItemStaticData.h"
#include "progression/StageResultRecords.h"

namespace Game {

std::string RoomRewardText(const std::shared_ptr<SceneResultData>& inResult) {
    std::string text;
    if (!inResult) return text;
    for (const auto& item : inResult->ItemList) {
        if (!item) continue;
        const auto row = item->ItemStaticData();
        if (!text.empty()) text += "  ";
        text += (row ? row->ItemName() : item->_StaticID) + "+" + std::to_string(item->Count);
    }
    return text;
}

} // namespace Game
