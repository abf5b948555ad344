#include "net/json/JsonRecordPlan.h"

#include <algorithm>
#include <mutex>

namespace Game {

JsonRecordPlan::JsonRecordPlan(const eng::reflect::RecordDesc& record)
    : record_(&record), generation_(JsonSerializer::KeyGeneration()), useKey_(JsonSerializer::IsUseKey) {
    for (const eng::reflect::FieldDesc& f : record.Fields()) {
        if (f.NotMapped()) continue;
        std::string key(JsonSerializer::GetKey(f.name));
        bool repeats = std::any_of(fields_.begin(), fields_.end(), [&](const Field& p) { return p.key == key; });
        fields_.push_back({&f, std::move(key), repeats});
    }
    Lookup::Names byName;
    for (std::uint32_t i = 0; i < fields_.size(); ++i) {
        const Field& f = fields_[i];
        byName[std::string(f.desc->name)].push_back({i, true});
        if (f.key != f.desc->name) byName[f.key].push_back({i, false});
    }
    // A member keeps its name unless it is a short key; every short key takes the name it expands to.
    Lookup::Names expanded;
    const JsonSerializer::KeyMap& keyToName = JsonSerializer::FieldKeyToNameMap();
    for (const auto& [name, targets] : byName)
        if (keyToName.find(name) == keyToName.end()) expanded.emplace(name, targets);
    for (const auto& [key, name] : keyToName)
        if (auto it = byName.find(name); it != byName.end()) expanded.emplace(key, it->second);
    lookup_.Assign(byName);
    expandedLookup_.Assign(expanded);
    offsets_ = std::make_unique<std::atomic<std::ptrdiff_t>[]>(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        offsets_[i].store(kUnknownOffset, std::memory_order_relaxed);
}

void JsonRecordPlan::Lookup::Assign(const Names& names) {
    std::size_t size = 4;
    while (size < names.size() * 2)
        size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    for (const auto& [name, targets] : names) {
        const std::uint64_t hash = Hash(name);
        std::size_t i = hash & mask_;
        while (!slots_[i].targets.empty())
            i = (i + 1) & mask_;
        slots_[i] = Slot{hash, name, targets};
    }
}

const JsonRecordPlan& JsonRecordPlan::For(const eng::reflect::RecordDesc& record) {
    // A small direct-mapped cache in front of the map: a record read is one plan lookup. An entry counts only for
    // the key generation and key switch it was made under, and a plan is replaced only when those change, so an
    // entry never points at a replaced plan.
    struct Recent {
        const eng::reflect::RecordDesc* record = nullptr;
        const JsonRecordPlan* plan = nullptr;
        std::uint64_t generation = 0;
        bool useKey = false;
    };
    // Each thread has its own recent entries and the shared map is locked: the embedded local servers serialize on
    // their own threads while the client does on the main one.
    static thread_local Recent recent[64];
    Recent& hit = recent[(reinterpret_cast<std::uintptr_t>(&record) >> 4) & 63];
    if (hit.record == &record && hit.generation == JsonSerializer::KeyGeneration() &&
        hit.useKey == JsonSerializer::IsUseKey)
        return *hit.plan;
    static std::recursive_mutex mapMutex;
    const std::lock_guard<std::recursive_mutex> lock(mapMutex);
    auto& slot = s_CacheFieldInfoMap[&record];
    if (!slot || slot->generation_ != JsonSerializer::KeyGeneration() || slot->useKey_ != JsonSerializer::IsUseKey)
        slot = std::make_unique<JsonRecordPlan>(record);
    hit = {&record, slot.get(), slot->generation_, slot->useKey_};
    return *slot;
}

} // namespace Game
