#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the combo-hit table ("StaticData/HitCRT"). Rows stand in ascending HitCount; a row's band of combo
// counts runs from the previous row's HitCount up to its own (exclusive), so the first row has no band. Hits in a
// band show the row's HitText with the combo counter, and the main character receives the previous row's status.
class HitCRTStaticData {
public:
    int HitCount = 0;
    std::string Status_ID;
    std::string HitText;

    // Builds both maps; returns at once when they are built and the fill is not forced.
    static void InitStaticData(std::string_view text, bool force);
    // The row of the band of min(count, MaxCount), or none.
    static std::shared_ptr<HitCRTStaticData> GetStaticData(int count);
    // The status of min(count, MaxCount), or none for a count without an entry.
    static std::optional<std::string> GetHitCountStatusID(int count);
    // The HitCount of the last row read; 0 before loading.
    static int MaxCount();

    static const std::map<int, std::shared_ptr<HitCRTStaticData>>& s_StaticDataMap();
    static const std::map<int, std::string>& s_StatusIDMap();
};
ENG_RECORD_DECLARE(HitCRTStaticData)

} // namespace Game
