#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "items/data/DropRollResult.h"

namespace Game {

class BaseBitData;
class ItemStaticData;

// A row of "StaticData/ExtraDrop": an item a drop id may give besides its main rows, tried on its own chance.
class ExtraDropStaticData {
public:
    using RowList = std::vector<std::shared_ptr<ExtraDropStaticData>>;

    std::string ID;
    std::string Item = "0";
    int MinCount = 0;
    int MaxCount = 1;
    float Probability = 0;
    std::string VersionControl;

    static void InitStaticData(std::string_view inDataText, bool isForce);
    // The extra rows of a drop id, or a new empty list.
    static RowList GetExtraDrop(const std::string& inDropID);
    // Rolls every extra row of one drop id into item id and amount.
    static DropAmounts RandExtraDropItem(const std::string& inDropID, std::string_view inVersionString);
    static DropAmounts RandExtraDropItem(const std::string& inDropID, const BaseBitData& versionBits);

    std::shared_ptr<Game::ItemStaticData> ItemStaticData() const;
};
ENG_RECORD_DECLARE(ExtraDropStaticData)

} // namespace Game
