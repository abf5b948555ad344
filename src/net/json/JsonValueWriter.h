#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"
#include "net/json/JsonMapContext.h"

namespace Game {

// The writing rules of JsonSerializer (see docs/json-mapper.md). Every function returns false, with the failure
// in the context, when the value cannot be written.
class JsonValueWriter {
public:
    JsonValueWriter() = delete;

    // The mapped fields of a record as a JSON object, in field order, under their short keys or names.
    static bool WriteRecord(const eng::reflect::RecordDesc& record, const void* object, nlohmann::ordered_json& out,
                            JsonMapContext& context);
    // One value; `out` is null when the value is left out.
    static bool WriteValue(const eng::reflect::TypeDesc& type, const void* value, nlohmann::ordered_json& out,
                           JsonMapContext& context);
    // A field value that is left out before conversion: a null shared record, a none text or any-value.
    static bool IsNull(const eng::reflect::TypeDesc& type, const void* value);
    // The record a value of a polymorphic record really is (its registered run-time type) and its address for
    // that record's fields; the record itself otherwise.
    static const eng::reflect::RecordDesc& RunTimeRecord(const eng::reflect::RecordDesc& record, const void*& object);
};

} // namespace Game
