#pragma once

#include <memory>
#include <string>
#include <string_view>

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
};
ENG_RECORD_DECLARE(DropManagerStaticData)

} // namespace Game
