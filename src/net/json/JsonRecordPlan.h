#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/RecordDesc.h"
#include "net/json/JsonSerializer.h"

namespace Game {

// The mapper's view of one record type, built on first use and cached for the process: the mapped fields in
// order with the member name each is written under, a lookup from member name (field name or short key) to
// the fields it fills, and the same lookup by the name a reply member has before its short keys are expanded.
// Rebuilt when the key table has changed since it was made.
class JsonRecordPlan {
public:
    struct Field {
        const eng::reflect::FieldDesc* desc;
        std::string key;   // the member name written: the short key or the field name
        bool repeatsKey;   // an earlier field is written under the same member (a hidden base field)
    };
    struct Target {
        std::uint32_t index; // into fields
        bool byName;         // matched by the field name (wins over a match by short key)
    };

    explicit JsonRecordPlan(const eng::reflect::RecordDesc& record);

    // The plan of a record, current for the key table.
    static const JsonRecordPlan& For(const eng::reflect::RecordDesc& record);

    const eng::reflect::RecordDesc& Record() const { return *record_; }
    const std::vector<Field>& Fields() const { return fields_; }
    // The fields a member fills; null when none.
    const std::vector<Target>* Find(std::string_view member) const {
        auto it = lookup_.find(member);
        return it == lookup_.end() ? nullptr : &it->second;
    }
    // The fields a reply member fills once short keys are expanded: Find of the name the member is renamed to
    // (JsonCompressKeyReplace::KeyToName), or of its own name when it is not a short key. Null when none.
    const std::vector<Target>* FindExpanded(std::string_view member) const {
        auto it = expandedLookup_.find(member);
        return it == expandedLookup_.end() ? nullptr : &it->second;
    }

private:
    const eng::reflect::RecordDesc* record_;
    std::uint64_t generation_;
    bool useKey_;
    std::vector<Field> fields_;
    using Lookup = std::unordered_map<std::string, std::vector<Target>, JsonSerializer::StringHash, std::equal_to<>>;
    Lookup lookup_;
    Lookup expandedLookup_;

    static inline std::unordered_map<const eng::reflect::RecordDesc*, std::unique_ptr<JsonRecordPlan>>
        s_CacheFieldInfoMap;
};

} // namespace Game
