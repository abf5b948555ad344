/*
 * Renames the members of a JSON tree in place, using one of the serializer's two key tables.
 * KeyToName and NameToKey differ only in the table they pass to Run, which starts the recursive
 * Walk and logs at most one error per call, however many branches were too deep. Walk handles the
 * children of an object before it renames the object's own members.
 */
#include "net/json/JsonCompressKeyReplace.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace Game {

namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t::Container;

// The walk comes in as a pointer because Walk is private to the class and this free function
// cannot name it.
nlohmann::ordered_json& Run(Json& data, const JsonSerializer::KeyMap& map, std::string_view direction,
                            void (*walk)(Json&, const JsonSerializer::KeyMap&, int, bool&)) {
    if (map.empty() || !(data.is_object() || data.is_array())) return data;
    bool tooDeep = false;
    walk(data, map, 0, tooDeep);
    if (tooDeep)
        eng::log::Error("JsonCompressKeyReplace: {}: JSON nested deeper than {} levels; the deeper members keep "
                        "their names",
                        direction, JsonCompressKeyReplace::kMaxDepth);
    return data;
}

} // namespace

JsonCompressKeyReplace& JsonCompressKeyReplace::Instance() {
    static JsonCompressKeyReplace instance;
    return instance;
}

Json& JsonCompressKeyReplace::KeyToName(Json& inData) const {
    return Run(inData, JsonSerializer::FieldKeyToNameMap(), "KeyToName", &Walk);
}

Json& JsonCompressKeyReplace::NameToKey(Json& inData) const {
    return Run(inData, JsonSerializer::FieldNameToKeyMap(), "NameToKey", &Walk);
}

void JsonCompressKeyReplace::Walk(Json& value, const JsonSerializer::KeyMap& map, int depth, bool& tooDeep) {
    // The root has depth 0, so containers at depths 0 to 255 are walked and one at 256 is left
    // alone. The flag is only ever set, which lets it survive the return through all levels.
    if (depth >= kMaxDepth) {
        tooDeep = true;
        return;
    }
    if (value.is_array()) {
        for (Json& item : value.get_ref<Json::array_t&>())
            if (item.is_object() || item.is_array()) Walk(item, map, depth + 1, tooDeep);
        return;
    }
    if (!value.is_object()) return;

    // ordered_json keeps an object as a vector of pairs; seen as that vector, members can be
    // reached by index and swapped as a whole.
    auto& members = static_cast<Members&>(value.get_ref<Json::object_t&>());
    const std::size_t n = members.size();
    // The new name of each member (null: keeps its name), looked up once.
    constexpr std::size_t kInline = 32;
    // Left uninitialized: the loop below fills the first n entries, and no later loop reads beyond
    // them. Up to 32 members need no heap allocation.
    const std::string* inlineTargets[kInline];
    std::unique_ptr<const std::string*[]> heapTargets;
    const std::string** target = inlineTargets;
    if (n > kInline) {
        heapTargets = std::make_unique<const std::string*[]>(n);
        target = heapTargets.get();
    }
    std::size_t renamed = 0;
    for (std::size_t i = 0; i < n; ++i) {
        auto& member = members[i];
        auto it = map.find(member.first);
        // Points into the map, which must not change during the walk.
        target[i] = it == map.end() ? nullptr : &it->second;
        if (target[i]) ++renamed;
        // Done before the early return below, so children are renamed even when this object has
        // nothing to rename.
        if (member.second.is_object() || member.second.is_array()) Walk(member.second, map, depth + 1, tooDeep);
    }
    if (renamed == 0) return;

    // Names that stay as they are, to drop a short key whose field name is already present (rare: a malformed
    // reply). Without such a pair every member is renamed where it stands.
    std::vector<std::string_view> kept;
    bool collision = false;
    if (renamed < n) {
        kept.reserve(n - renamed);
        for (std::size_t i = 0; i < n; ++i)
            if (!target[i]) kept.emplace_back(members[i].first);
        std::sort(kept.begin(), kept.end());
        // With "0" standing for "HP", {"0":5,"HP":7} is a collision: "HP" is among the kept names,
        // and the rebuild below gives {"HP":7}.
        for (std::size_t i = 0; i < n && !collision; ++i)
            collision = target[i] && std::binary_search(kept.begin(), kept.end(), std::string_view(*target[i]));
    }
    if (!collision) {
        // The member's name is const inside the pair: replace the whole pair in its place.
        for (std::size_t i = 0; i < n; ++i) {
            if (!target[i]) continue;
            auto& member = members[i];
            // The value has to leave the pair before the pair is destroyed; it is then moved into
            // the new pair at the same address.
            Json moved = std::move(member.second);
            std::destroy_at(&member);
            std::construct_at(&member, *target[i], std::move(moved));
        }
        return;
    }
    Members rebuilt;
    rebuilt.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto& member = members[i];
        // The kept name is copied, not moved, so the views in the sorted list stay valid for the
        // searches still to come.
        if (!target[i])
            rebuilt.emplace_back(member.first, std::move(member.second));
        else if (!std::binary_search(kept.begin(), kept.end(), std::string_view(*target[i])))
            rebuilt.emplace_back(*target[i], std::move(member.second));
    }
    members.swap(rebuilt);
}

} // namespace Game
