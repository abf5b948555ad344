#pragma once

#include <functional>
#include <memory>
#include <optional>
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

    // The quality colour of an item row (0 white ... 5 red), or nullopt for an id without a row.
    using ItemColorSource = std::function<std::optional<int>(std::string_view itemId)>;
    // The highest level an item may reach: the level row of the highest set switch among 45, 44, 43, 42, 41
    // (a set switch without a row gives 0; the default row "0" is used only when none is set), read for the
    // item's quality colour. 0 for an item without a row, a missing level row or a colour outside 0 to 5.
    static int GetMaxItemLv(std::string_view inVersionInfo, std::string_view inItemID);
    // Where GetMaxItemLv finds an item's colour (the item table, once it exists). Without one every item reads
    // as having no row.
    static void SetItemColorSource(ItemColorSource source);
};

ENG_RECORD_DECLARE(VersionItemLvStaticData)

} // namespace Game
