/*
 * Loads pairs of field name and short key into two maps, one for each direction, and uses them to
 * rewrite requests to full field names. Loading must come before the lookups; with no table
 * loaded, objects pass through unchanged.
 */
#include "devserver/DevKeyTable.h"

#include <nlohmann/json.hpp>

#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"

namespace devserver {

using nlohmann::ordered_json;

void DevKeyTable::LoadFromResources(const std::string& resourcesFolder) {
    // The extensions are tried in this order and the first file that can be read ends the search;
    // one that exists but cannot be read is passed over.
    for (const char* extension : {".txt", ".csv", ".bytes"}) {
        const std::string path = resourcesFolder + "/StaticData/JsonKey" + extension;
        if (!eng::FileUtil::Exists(path)) continue;
        if (auto text = eng::FileUtil::ReadAllText(path)) {
            Read(*text);
            eng::log::Info("devserver: {} short keys from {}", keyToName_.size(), path);
            return;
        }
    }
    eng::log::Info("devserver: no short-key table under {}; requests are read by field name only", resourcesFolder);
}

void DevKeyTable::Read(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        // Either line-end character splits, so "\r\n" yields an extra empty line, which is skipped
        // for having no comma.
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        std::string name = line.substr(0, comma);
        std::string key = line.substr(comma + 1);
        // Further columns are cut off: "Count,c,note" gives the name "Count" and the key "c".
        if (auto next = key.find(','); next != std::string::npos) key.resize(next);
        if (name.empty() || key.empty() || nameToKey_.count(name)) continue;
        nameToKey_[name] = key;
        keyToName_[key] = name;
    }
}

void DevKeyTable::ExpandKeys(ordered_json& value) const {
    if (value.is_array()) {
        for (auto& element : value)
            ExpandKeys(element);
        return;
    }
    if (!value.is_object() || keyToName_.empty()) return;
    ordered_json expanded = ordered_json::object();
    for (auto& [key, member] : value.items()) {
        // Nested values are expanded before the member is moved into the new object.
        ExpandKeys(member);
        auto it = keyToName_.find(key);
        // A member present under its field name wins over its short key.
        const std::string& name = it == keyToName_.end() ? key : it->second;
        // With "c" short for "Count", {"c":1,"Count":2} becomes {"Count":2} in either order, since
        // moving a member out leaves its key in `value`.
        if (it != keyToName_.end() && value.contains(name)) continue;
        expanded[name] = std::move(member);
    }
    value = std::move(expanded);
}

std::string DevKeyTable::KeyOf(const std::string& name) const {
    auto it = nameToKey_.find(name);
    return it == nameToKey_.end() ? std::string() : it->second;
}

// The keys come in the order of their field names, as the map is sorted by name.
std::vector<std::string> DevKeyTable::KeysOf(const std::function<bool(const std::string& name)>& accept) const {
    std::vector<std::string> keys;
    for (const auto& [name, key] : nameToKey_)
        if (accept(name)) keys.push_back(key);
    return keys;
}

} // namespace devserver
