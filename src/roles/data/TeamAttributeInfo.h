#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"

namespace Game {

class AttributeStaticData;

// A team attribute bonus for a stage: an attribute row that applies to the fighters whose tags hold every tag of
// Tags.
class TeamAttributeInfo {
public:
    std::string AttributeID;
    std::string Tags;

    // The attribute row of AttributeID, or null when the table lacks it.
    std::shared_ptr<Game::AttributeStaticData> AttributeStaticData() const;
    // The parts of a text split at every "-", empty parts included (the empty text gives the set of the empty
    // text).
    static std::set<std::string> GetTagSet(std::string_view inTags);
    std::set<std::string> TagSet() const { return GetTagSet(Tags); }
    // True when every member of TagSet() is a member of GetTagSet(tags): an empty Tags passes only a check text
    // with an empty part (an empty text, or one with a trailing or doubled hyphen).
    bool CheckTags(std::string_view tags) const;
};
ENG_RECORD_DECLARE(TeamAttributeInfo)

} // namespace Game
