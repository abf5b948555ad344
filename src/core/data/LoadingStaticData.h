#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// A row of the loading-picture table "StaticData/Loading": an object template shown on the loading panel and
// the feature switches that allow it. Rows are kept process-wide in table order; an id seen again replaces its
// row in place.
struct LoadingStaticData {
    std::string ID;
    std::string PrefabPath;
    std::string VersionControl;

    // VersionControl split on "-" (an empty text gives one empty id), built on first use.
    const std::vector<std::string>& VersionControlList() const;

    // Unless IsFouce, does nothing when rows are loaded; otherwise replaces them with the table's.
    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // The row's picture path; empty text when the id is missing.
    static std::string GetPrefabPath(std::string_view inID);
    // A picture path drawn uniformly among the rows whose switches are on in inVersionInfo; empty text when the
    // table is empty or no row is allowed.
    static std::string GetRandomPrefabPath(std::string_view inVersionInfo);
    static std::size_t Count();
    static void Clear();

private:
    mutable std::vector<std::string> versionControlList_;
    mutable bool listBuilt_ = false;
};
ENG_RECORD_DECLARE(LoadingStaticData)

} // namespace Game
