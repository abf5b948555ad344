#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of the design table "StaticData/VersionItemLv": the item level caps by quality colour while a
// switch (or, for the row "0", no level switch) applies. Rows are held in one process-wide map by ID.
class VersionItemLvStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/VersionItemLv";

    std::string ID;
    int WhiteLv = 0;
    int GreenLv = 0;
    int BlueLv = 0;
    int PurpleLv = 0;
    int GoldLv = 0;
    int RedLv = 0;

    // Without force, does nothing when rows are held; otherwise replaces the map with the table's rows.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static std::shared_ptr<VersionItemLvStaticData> GetStaticData(std::string_view inID);
    // The row "0", or null. A row whose ID cell is "0" or empty is that row.
    static std::shared_ptr<VersionItemLvStaticData> GetDefaultLvSetting();
    static void Clear();
};

ENG_RECORD_DECLARE(VersionItemLvStaticData)

} // namespace Game
