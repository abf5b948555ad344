/*
 * Finds a bonus's attribute row by id and tests whether given tags cover the bonus's own.
 */
#include "roles/TeamAttributeInfo.h"

#include <algorithm>

#include "character/AttributeStaticData.h"
#include "content/DataTable.h"

namespace Game {

std::shared_ptr<AttributeStaticData> TeamAttributeInfo::AttributeStaticData() const {
    return Game::AttributeStaticData::StaticDataMap().Find(AttributeID);
}

bool TeamAttributeInfo::CheckTags(std::string_view tags) const {
    const auto have = DataTable::SplitList(tags);
    // Order and extra tags do not matter: "A-B" passes for "B-C-A" and fails for "A-C".
    for (const auto& tag : DataTable::SplitList(Tags)) {
        if (std::find(have.begin(), have.end(), tag) == have.end()) return false;
    }
    return true;
}

} // namespace Game
