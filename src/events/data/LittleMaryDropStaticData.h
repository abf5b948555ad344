#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class ItemStaticData;

// The slot minigame's drop groups, "StaticData/LittleMaryDrop": its rows filed under their group in table order.
class LittleMaryDropStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/LittleMaryDrop";
    static constexpr const char* GoldPoolRewardID = "999";
    using Rows = std::vector<std::shared_ptr<LittleMaryDropStaticData>>;

    std::string Group;
    std::string ItemID;
    std::string Tag;
    std::string Info;
    int Count = 0;

    // The row's item-table row (null when the item table lacks it).
    std::shared_ptr<ItemStaticData> GetItemStaticData() const;

    // Reads the table unless a group is held and the read is not forced.
    static void InitStaticData(std::string_view text, bool force);
    // The group ids, in the order they first appear.
    static std::vector<std::string> DropIDList();
    // The group's rows, empty for an id without a group.
    static Rows GetDropDataList(std::string_view group);
};
ENG_RECORD_DECLARE(LittleMaryDropStaticData)

} // namespace Game
