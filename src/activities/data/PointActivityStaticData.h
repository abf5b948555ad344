#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One rung of a limited-time activity's point ladder ("StaticData/PointActivity"): the points it needs and the
// reward item it gives. Each activity holds one rung per point value; a second row of the same activity and points
// is skipped (logged), so the first one in table order stands. Comparisons are strict: with exactly a rung's points
// the following rung is the next one.
class PointActivityStaticData {
public:
    static constexpr const char* TableName = "StaticData/PointActivity";

    // ---- columns ----
    // The activity id; rows with an empty id are skipped.
    std::string ID;
    int Decrement = 0;
    int Point = 0;
    int ItemID = 0;
    int ItemNUM = 0;
    // Marks the rungs shown as the next highlighted reward.
    bool Tag = false;

    // Reads the table unless it holds rungs and the read is not forced.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The activity's rungs by points, ascending; empty for an unknown id.
    static std::vector<std::shared_ptr<PointActivityStaticData>> GetStaticDataList(std::string_view inActivityID);
    // The first rung above the points; the highest when none is; null for an unknown id.
    static std::shared_ptr<PointActivityStaticData> GetNextStaticData(std::string_view inActivityID, int inPoint);
    // The first tagged rung above the points, or the highest rung when it is tagged; null otherwise.
    static std::shared_ptr<PointActivityStaticData> GetNextStaticDataWithTag(std::string_view inActivityID,
                                                                             int inPoint);
    // The highest rung below the points; the lowest when none is; null for an unknown id.
    static std::shared_ptr<PointActivityStaticData> GetNowStaticData(std::string_view inActivityID, int inPoint);
};
ENG_RECORD_DECLARE(PointActivityStaticData)

} // namespace Game
