#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/StaticTable.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/GemMergeEvent": a forging event the server may attach to a gem upgrade, the pet that
// presents it and what it gives back (the client only tests those for zero). Filled once unless forced.
class GemMergeEventStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/GemMergeEvent";

    std::string EventID;
    float Weights = 0;
    std::string Description;
    std::string PetID;
    int Exp = 0;
    int ReturnGemCount = 0;
    float Discount = 0;

    static StaticTable<GemMergeEventStaticData>& Table();
    static void InitStaticData(std::string_view text, bool force);
    static std::shared_ptr<GemMergeEventStaticData> GetStaticData(const std::string& id);
    // The events the pet presents, in table order.
    static std::vector<std::shared_ptr<GemMergeEventStaticData>> GetStaticDataListByPetID(const std::string& petId);

    // The event gives nothing: no experience, no gems back, no discount.
    bool IsEmptyEvent() const { return Exp == 0 && ReturnGemCount == 0 && Discount == 0; }
};
ENG_RECORD_DECLARE(GemMergeEventStaticData)

} // namespace Game
