#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

class NewStoreDropInfo;

// One row of "StaticData/SummonPro": an item a summon (a store id) can give, its section ("1", "2" or "3"), its
// chance as display text (a text key or the text itself) and whether it is featured (SummonSpe 1). The rows are
// kept in table order.
class SummonProStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SummonPro";

    std::string SummonID;
    std::string SummonType;
    int ItemID = 0;
    std::string SummonPRO;
    int SummonSpe = 0;

    // Keeps a filled list unless forced.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    static const std::vector<std::shared_ptr<SummonProStaticData>>& GetAll();
    // The odds rows of that summon and section, in table order. A row whose item the item table lacks is skipped
    // with an error logged.
    static std::vector<NewStoreDropInfo> UIShowDropRateList(std::string_view inSummonID, std::string_view inType);
};

ENG_RECORD_DECLARE(SummonProStaticData)

} // namespace Game
