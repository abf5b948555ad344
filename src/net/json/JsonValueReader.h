#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"
#include "net/json/JsonMapContext.h"

namespace Game {

// The reading rules of JsonSerializer (see docs/json-mapper.md). Every function returns false, with the failure
// in the context, when the JSON does not fit.
class JsonValueReader {
public:
    JsonValueReader() = delete;

    // Sets the mapped fields of `object` from the members of a JSON object: under the field name, else under the
    // short key. Fields without a member keep their values.
    static bool ReadFields(const eng::reflect::RecordDesc& record, void* object, const nlohmann::ordered_json& json,
                           JsonMapContext& context);
    // One value of the declared type; `value` holds the current value.
    static bool ReadValue(const eng::reflect::TypeDesc& type, const nlohmann::ordered_json& json, void* value,
                          JsonMapContext& context);

    // The text form of a JSON value: a text as is, integers in decimal, doubles in the general number format
    // ("1.5", "1E+20", "1E-05"), booleans as True or False, objects and arrays as their compact JSON text.
    static std::string TextForm(const nlohmann::ordered_json& json);
    // Whether a JSON value reads as true for a bool field: the literal true, a number that rounds to 1, a text
    // holding the integer 1, or one of the texts "TRUE", "True", "true".
    static bool Truthy(const nlohmann::ordered_json& json);
};

} // namespace Game
