#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng::reflect {

// How deeply a JSON document nests. Copying, comparing and dumping a document recurse once per level, and so does
// the parser itself for an ordered document (an object's member list that grows copies the members before it),
// so outside input is parsed with Parse, which refuses anything nested deeper than MaxDepth, and documents from
// elsewhere are measured (without recursion) before they are copied: the same limit the JSON mapper applies to
// the records it reads.
class JsonDepth {
public:
    static constexpr int MaxDepth = 100;

    // The text as JSON; discarded (is_discarded()) when it is not valid JSON or when it nests deeper than the
    // limit, which *tooDeep (when given) tells apart. With allowExceptions, invalid JSON throws the parser's
    // parse_error as a plain parse does; too deep a document is still only discarded.
    static nlohmann::ordered_json Parse(std::string_view text, bool* tooDeep = nullptr, bool allowExceptions = false,
                                        int limit = MaxDepth);

    // The number of nested objects and arrays on the deepest path (0 for a scalar, 1 for [] or {}), counted up
    // to limit + 1 at most: the walk stops as soon as the limit is passed.
    static int Measure(const nlohmann::ordered_json& value, int limit = MaxDepth);
    // True when the value nests deeper than the limit.
    static bool Exceeds(const nlohmann::ordered_json& value, int limit = MaxDepth) {
        return Measure(value, limit) > limit;
    }
};

} // namespace eng::reflect
