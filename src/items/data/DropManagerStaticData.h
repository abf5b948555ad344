#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of "StaticData/DropManager": how a drop id is rolled (weighted picks or chances, merged or not) and
// what its previews show. A drop id needs no manager row.
class DropManagerStaticData {
public:
    std::string ID;
    std::string ShowItemsByDropTag;
    std::string ShowItemsByItemTag;
    std::string DescKey;
    std::string DescTagKey;
    // Number of weighted picks; below 1 selects chance mode.
    int MainDropMax = 0;
    bool IsMergeShow = true;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The manager row, or null.
    static std::shared_ptr<DropManagerStaticData> GetStaticData(const std::string& inID);

    // Item id to display count, in the order items were first added.
    using ShowItemList = std::vector<std::pair<std::string, int>>;
    // What "-"-separated drop ids show in previews (nothing is rolled): each Item row's item with its Min (1 for an
    // unstackable item other than a point currency), counts of one item summed (held at the 32-bit range), no
    // treasure boxes and nothing failing the switches; then, for a drop id with a manager row, the items its tag
    // queries reach, with count 1 when not yet listed. None gives an empty list.
    static ShowItemList GetShowItemDrops(const std::string* inIDs, std::string_view inVersionInfo);
    static ShowItemList GetShowItemDrops(const std::string& inIDs, std::string_view inVersionInfo) {
        return GetShowItemDrops(&inIDs, inVersionInfo);
    }
};
ENG_RECORD_DECLARE(DropManagerStaticData)

} // namespace Game
