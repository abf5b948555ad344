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
}

const JsonRecordPlan& JsonRecordPlan::For(const eng::reflect::RecordDesc& record) {
    auto& slot = s_CacheFieldInfoMap[&record];
    if (!slot || slot->generation_ != JsonSerializer::KeyGeneration() || slot->useKey_ != JsonSerializer::IsUseKey)
        slot = std::make_unique<JsonRecordPlan>(record);
    return *slot;
}

} // namespace Game
