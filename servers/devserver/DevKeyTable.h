#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace devserver {

// The server's own copy of the short-key table (the text asset "StaticData/JsonKey" of the resources folder:
// one "field name,short key" pair a line, the first pair for a name winning). Request members written under a
// short key are renamed to their field names before the handlers read them. Read-only once loaded, so every
// server thread may use it.
class DevKeyTable {
public:
    // Reads the table from the resources folder; an absent table leaves it empty (logged).
    void LoadFromResources(const std::string& resourcesFolder);
    void Read(const std::string& text);

    // Renames short-keyed members at every depth, keeping their order.
    void ExpandKeys(nlohmann::ordered_json& value) const;
    // The short key of a field name, or empty when it has none.
    std::string KeyOf(const std::string& name) const;
    // The short keys of the field names the predicate accepts.
    std::vector<std::string> KeysOf(const std::function<bool(const std::string& name)>& accept) const;
    std::size_t Size() const { return keyToName_.size(); }

private:
    std::map<std::string, std::string> keyToName_;
    std::map<std::string, std::string> nameToKey_;
};

} // namespace devserver
