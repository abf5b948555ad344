#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

// The lobby backgrounds ("StaticData/LobbyBg"): the hourly rows "1" to "24" (Type 0) and special backgrounds
// (any other Type) that a feature switch turns on.
class LobbyBgStaticData {
public:
    static constexpr const char* Name = "StaticData/LobbyBg";

    std::string ID;
    int Type = 0;
    std::string PrefabPath;
    std::string VersionControl;

    // Fills the rows from the table text; returns at once when rows are held and IsFouce is false.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // Binds the table to the design-table loader.
    static bool RegisterParseEntry();
    static std::shared_ptr<LobbyBgStaticData> GetStaticData(std::string_view inID);

    // The background template path now: the hourly row of the game clock's hour ("1" for 00:00 to 00:59 ...
    // "24" for 23:00 to 23:59), replaced by every switched-on special row in table order (the last wins). No rows
    // give "". A missing hourly row is a failed lookup: logged, and "" unless a special row replaces it, so the
    // caller keeps the background it shows.
    static std::string GetPrefabPath();
};
ENG_RECORD_DECLARE(LobbyBgStaticData)

} // namespace Game
