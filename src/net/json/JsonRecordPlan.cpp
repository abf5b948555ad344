#include "net/json/JsonRecordPlan.h"

#include <algorithm>

namespace Game {

JsonRecordPlan::JsonRecordPlan(const eng::reflect::RecordDesc& record)
    : record_(&record), generation_(JsonSerializer::KeyGeneration()), useKey_(JsonSerializer::IsUseKey) {
    for (const eng::reflect::FieldDesc& f : record.Fields()) {
        if (f.NotMapped()) continue;
        std::string key(JsonSerializer::GetKey(f.name));
        bool repeats = std::any_of(fields_.begin(), fields_.end(), [&](const Field& p) { return p.key == key; });
        fields_.push_back({&f, std::move(key), repeats});
    }
    for (std::uint32_t i = 0; i < fields_.size(); ++i) {
        const Field& f = fields_[i];
        lookup_[std::string(f.desc->name)].push_back({i, true});
        if (f.key != f.desc->name) lookup_[f.key].push_back({i, false});
    }
    // A member keeps its name unless it is a short key; every short key takes the name it expands to.
    const JsonSerializer::KeyMap& keyToName = JsonSerializer::FieldKeyToNameMap();
    for (const auto& [name, targets] : lookup_)
        if (keyToName.find(name) == keyToName.end()) expandedLookup_.emplace(name, targets);
    for (const auto& [key, name] : keyToName)
        if (auto it = lookup_.find(name); it != lookup_.end()) expandedLookup_.emplace(key, it->second);
}

const JsonRecordPlan& JsonRecordPlan::For(const eng::reflect::RecordDesc& record) {
    auto& slot = s_CacheFieldInfoMap[&record];
    if (!slot || slot->generation_ != JsonSerializer::KeyGeneration() || slot->useKey_ != JsonSerializer::IsUseKey)
        slot = std::make_unique<JsonRecordPlan>(record);
    return *slot;
}

} // namespace Game
