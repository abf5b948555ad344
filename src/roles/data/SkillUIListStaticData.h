#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// One row of "StaticData/SkillUIList": a titled row of a role type's skill list, its genres joined by "-" in
// display order.
class SkillUIListStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SkillUIList";
    // Only the first rows of a role type are filtered by the skills' feature switches.
    static constexpr std::size_t FilteredRows = 3;

    int ID = 0;
    std::string RoleType;
    std::string Name;
    std::string Genre;

    // Rows by RoleType in table order; returns at once when filled and force is false.
    static void InitStaticData(std::string_view text, bool force);
    static void Clear();
    // The role type's rows for this switch text: the first three carry only the genres whose skill rows are
    // active under the switches (genres without a skill row stay). The rows returned are this call's own copies:
    // the table keeps every genre, so a switch that turns on later shows its skill again. Empty for an unknown
    // role type.
    static std::vector<std::shared_ptr<SkillUIListStaticData>> GetUIList(const std::string& roleType,
                                                                         std::string_view switchText);
    // The last genre of every row's list of GetUIList; rows left without genres are skipped.
    static std::set<std::string> GetEndGenreList(const std::string& roleType, std::string_view switchText);

    // Genre split at every "-" (empty parts kept), built on first use.
    const std::vector<std::string>& GenreList() const;
    // The localized title.
    std::string NAME() const;

private:
    mutable std::optional<std::vector<std::string>> _GenreList;
};
ENG_RECORD_DECLARE(SkillUIListStaticData)

} // namespace Game
