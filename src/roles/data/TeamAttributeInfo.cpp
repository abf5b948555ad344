/*
 * Finds the bonus's attribute row and tests whether a tag text covers the tags the bonus requires.
 */
#include "roles/data/TeamAttributeInfo.h"

#include <iterator>

#include "character/data/AttributeStaticData.h"
#include "content/DataTable.h"

namespace Game {

std::shared_ptr<AttributeStaticData> TeamAttributeInfo::AttributeStaticData() const {
    return Game::AttributeStaticData::StaticDataMap().Find(AttributeID);
}

std::set<std::string> TeamAttributeInfo::GetTagSet(std::string_view inTags) {
    auto parts = DataTable::SplitList(inTags);
    return {std::make_move_iterator(parts.begin()), std::make_move_iterator(parts.end())};
}

bool TeamAttributeInfo::CheckTags(std::string_view tags) const {
    const auto have = GetTagSet(tags);
    // Sets make order and repeats irrelevant: Tags "A-B" accepts "B-C-A" but refuses "A-C", which
    // lacks B.
    for (const auto& tag : TagSet())
        if (!have.contains(tag)) return false;
    return true;
}

ENG_RECORD_DEFINE(TeamAttributeInfo, ENG_FIELD(AttributeID), ENG_FIELD(Tags))

} // namespace Game
