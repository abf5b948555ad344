#include "engine/reflect/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

namespace eng::reflect {

namespace {

// True when some container in the text opens more than `limit` levels deep. Brackets inside strings are skipped.
// Up to the first syntax error the count follows the parser's own nesting, and the parser stops there, so a text
// that passes never makes the parser nest deeper than the limit.
bool NestsDeeper(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i; // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit) return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

nlohmann::ordered_json JsonDepth::Parse(std::string_view text, bool* tooDeep, bool allowExceptions, int limit) {
    using Json = nlohmann::ordered_json;
    // One cheap scan of the text first: the plain parser that follows builds the document without a callback on
    // every value (every frame of both servers and the room link passes here), and a refused text is never parsed.
    const bool deep = NestsDeeper(text, limit);
    if (tooDeep) *tooDeep = deep;
    if (deep) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, allowExceptions);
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
