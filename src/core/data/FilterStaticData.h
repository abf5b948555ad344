#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the banned-word table: a word players may not write. Kept process-wide and read from TableName (the
// social features bind it); with no table loaded the list is empty: masking changes nothing and every text passes
// the check.
struct FilterStaticData {
    static constexpr std::string_view TableName = "StaticData/Filter";

    std::string ID;
    std::string Word;

    // Unless `force`, does nothing when rows are loaded; otherwise replaces the rows (a later row with the same id
    // replaces the earlier one in the map; every row's word is listed in table order, duplicates kept).
    static void InitStaticData(std::string_view text, bool force);
    // One '*' per UTF-16 unit of the text.
    static std::string GetFilterStar(std::string_view text);
    // The text with each listed word (in list order, case as written) replaced everywhere by its stars; each word
    // is sought in the text as masked so far.
    static std::string FilterChange(std::string_view text);
    // False when the text is a listed word exactly, or holds a listed word ignoring case; true otherwise.
    static bool FilterCheck(std::string_view text);
    static const std::vector<std::string>& FilterStringList();
    static void Clear();
};
ENG_RECORD_DECLARE(FilterStaticData)

} // namespace Game
