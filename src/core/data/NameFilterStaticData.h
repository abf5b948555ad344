#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the name-filter table: a forbidden word or fragment for names that players type. The rows are kept
// process-wide; the design-table registry does not load this table, so the list stays empty unless a caller
// passes its text to InitStaticData.
struct NameFilterStaticData {
    std::string ID;
    std::string Word;

    // Unless `force`, does nothing when rows are loaded; otherwise replaces the rows with the table's (a later
    // row with the same id replaces the earlier one in the map; every row's word is listed, duplicates kept).
    static void InitStaticData(std::string_view text, bool force);
    // True when the name is acceptable: not a listed word exactly (case matters), no listed word (lower-cased,
    // non-empty) inside the lower-cased name, and the check that needs no table (TypedNameFilter: no blank " ",
    // passed by the general banned-word check, which receives the lower-cased name), then the chat's banned-word
    // check (FilterStaticData::FilterCheck).
    static bool FilterCheck(std::string_view name);
    static const std::vector<std::string>& FilterStringList();
    static std::size_t Count();
    static void Clear();
};
ENG_RECORD_DECLARE(NameFilterStaticData)

} // namespace Game
