#include "engine/reflect/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace eng::reflect {

nlohmann::ordered_json JsonDepth::Parse(std::string_view text, bool* tooDeep, bool allowExceptions, int limit) {
    using Json = nlohmann::ordered_json;
    bool deep = false;
    // The parser reports the depth of a container's parent (0 for the top): a container refused here is never
    // built, nor is anything inside it.
    const Json::parser_callback_t refuseDeep = [&deep, limit](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= limit) {
            deep = true;
            return false;
        }
        return true;
    };
    Json doc = Json::parse(text, refuseDeep, allowExceptions);
    if (tooDeep) *tooDeep = deep;
    if (deep) doc = Json(Json::value_t::discarded);
    return doc;
}

int JsonDepth::Measure(const nlohmann::ordered_json& value, int limit) {
    // An explicit stack of (container, its depth): a walk by recursion would be the very overflow it guards.
    std::vector<std::pair<const nlohmann::ordered_json*, int>> pending;
    pending.emplace_back(&value, 1);
    int deepest = 0;
    while (!pending.empty()) {
        const auto [at, depth] = pending.back();
        pending.pop_back();
        if (!at->is_structured()) continue;
        if (depth > deepest) {
            deepest = depth;
            if (deepest > limit) return deepest;
        }
        for (const auto& child : *at)
            if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

} // namespace eng::reflect
