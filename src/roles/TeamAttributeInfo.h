#pragma once

#include <memory>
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
    // True when every "-"-separated entry of Tags is among the "-"-separated entries of `tags`.
    bool CheckTags(std::string_view tags) const;
};
ENG_RECORD(TeamAttributeInfo, ENG_FIELD(AttributeID), ENG_FIELD(Tags))

} // namespace Game
