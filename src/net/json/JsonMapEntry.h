#pragma once

#include <memory>

#include "engine/reflect/FunctionRef.h"
#include "engine/reflect/RecordDesc.h"
#include "net/json/JsonMapContext.h"

namespace Game {

// The checks and the failure log around reading one record, shared by the mapper's readers of a document and of
// a parsed reply. `typeName` is the JSON type's name; `read` fills the record's fields from the object.
class JsonMapEntry {
public:
    using ReadFields = eng::reflect::FunctionRef<bool(void* object, JsonMapContext& context)>;

    // A new record; null when the value is null, is not an object, the type cannot be made or a member does not
    // fit (logged, except for null).
    static std::shared_ptr<void> ReadNew(const eng::reflect::RecordDesc& type, bool isNull, bool isObject,
                                         const char* typeName, ReadFields read);
    // Fills `object`; false as above.
    static bool ReadInto(const eng::reflect::RecordDesc& type, bool isNull, bool isObject, const char* typeName,
                         void* object, ReadFields read);
};

} // namespace Game
