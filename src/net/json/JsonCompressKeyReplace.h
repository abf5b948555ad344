#pragma once

#include <nlohmann/json_fwd.hpp>

#include "net/json/JsonSerializer.h"

namespace Game {

// Renames JSON members in place by the short-key table: KeyToName turns short keys back into field names (every
// game-server reply goes through it before any caller sees it); NameToKey does the reverse (unused: requests get
// their keys from the mapper). Every object at every depth is walked, including objects that stand for
// dictionaries, so a short key must never equal a dictionary key a reply carries. A renamed member keeps its
// place among its siblings; array elements are walked, never renamed. When an object holds a short key and the
// field name it stands for side by side, the field name's value is kept. Objects nested deeper than the walk's
// limit are left as they are (logged).
class JsonCompressKeyReplace {
public:
    static JsonCompressKeyReplace& Instance();

    // Both take an object or an array (other values are left alone) and return their argument.
    nlohmann::ordered_json& KeyToName(nlohmann::ordered_json& inData) const;
    nlohmann::ordered_json& NameToKey(nlohmann::ordered_json& inData) const;

    static constexpr int kMaxDepth = 256;

private:
    static void Walk(nlohmann::ordered_json& value, const JsonSerializer::KeyMap& map, int depth, bool& tooDeep);
};

} // namespace Game
