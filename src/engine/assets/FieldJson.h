#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"

namespace eng {

class GameObject;

// Reads and writes described values (records, components' fields) as JSON, for templates and settings assets.
// Every reflect kind has a form:
//   Bool: true/false. Integers: a JSON integer (or a float with an integral value) that fits the field.
//   Float, Double: a number, or the texts "inf", "-inf", "nan" (written so, since JSON has no such numbers).
//   String: a text. OptionalString: a text, or null for none. Enum: the member name (any case, or several
//   joined by commas for flags) or its number; written by name. DateTime: "yyyy-MM-ddTHH:mm:ss.fffffff"
//   (reading also takes the lenient forms of DateTime::Parse).
//   Vector2/3/4, Quaternion: an array of 2/3/4 numbers, or an object {"x","y","z","w"}; Color: [r,g,b] or
//   [r,g,b,a], or {"r","g","b","a"}; members left out of an object keep their value.
//   List, Set: an array. Array: an array of its length. Dictionary: an object keyed by the key's text.
//   Record: an object of its fields. RecordPtr: null, or an object of the record's fields with an optional
//   "$type" naming a registered record derived from the declared one. Any: any JSON, null for none.
//   ObjectRef: null or {"ref": "path/from/root"}; ComponentRef: {"ref": "path", "component": "TypeName"} (without
//   "component", the first component on that object the field accepts).
//   Custom: a text when the type has TextHooks (DataAsset: the asset path); otherwise not readable or writable
//   here (logged).
// A value that does not fit its field is logged (with the asset path and the field's place) and the field keeps
// its value; the rest of the record is still read. Fields marked not-mapped are neither read nor written.
// Nothing throws.
class FieldJson {
public:
    FieldJson() = delete;

    struct Context {
        // The asset being read or written, for messages.
        std::string_view asset;
        // Reading references: the object at a path from the root of the tree being built ("" is the root).
        // Unset: references read as none.
        std::function<GameObject*(std::string_view path)> findObject;
        // Load-time check of references, used instead of findObject when set: whether the path (and, when not
        // empty, a component of that type on it) exists. References are then validated but not set.
        std::function<bool(std::string_view path, std::string_view component)> checkRef;
        // Writing references: the path of an object inside the tree being written; nullopt when outside
        // (written as null, with a warning).
        std::function<std::optional<std::string>(const GameObject& object)> pathOf;
        // When true, values that do not fit their field are counted but not logged (they were reported when the
        // asset was loaded), and so are references to paths that do not exist. A reference whose target exists
        // but does not fit the field is always logged.
        bool quietValues = false;
        // Problems found (values that did not fit, unknown fields, unresolved references).
        int errors = 0;
    };

    // Reads the fields of `record` from a JSON object into `object` (an address for record.Fields()). Keys
    // that name no field are logged and skipped. False when the JSON is not an object (nothing read).
    static bool ReadRecord(const reflect::RecordDesc& record, void* object, const nlohmann::ordered_json& json,
                           Context& context);
    // Reads one value of `type`. False (value unchanged, logged) when the JSON does not fit.
    static bool ReadValue(const reflect::TypeDesc& type, void* address, const nlohmann::ordered_json& json,
                          Context& context);

    // Writes the mapped fields of a record as a JSON object, in field order.
    static void WriteRecord(const reflect::RecordDesc& record, const void* object, nlohmann::ordered_json& out,
                            Context& context);
    static void WriteValue(const reflect::TypeDesc& type, const void* address, nlohmann::ordered_json& out,
                           Context& context);
};

} // namespace eng
