#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/reflect/AnyValue.h"
#include "engine/reflect/Reflect.h"

namespace eng {

// Stands in for a template component whose type is not registered in this build. It keeps the type name and the
// raw "fields" JSON, so that the slot stays detectable (GetComponent<MissingComponent>, Template::MissingCount)
// and is carried along when the object is cloned. It does nothing at run time.
class MissingComponent : public Component {
public:
    MissingComponent() = default;
    MissingComponent(std::string typeName, reflect::AnyValue rawFields)
        : missingType(std::move(typeName)), fields(std::move(rawFields)) {}

    // The type name the template asked for.
    std::string missingType;
    // The component's "fields" object as written in the template (none when it had none).
    reflect::AnyValue fields;

    // The fields as compact JSON text ("{}" when none).
    std::string FieldsText() const;

    std::string_view TypeName() const override { return "MissingComponent"; }
    bool WantsUpdate() const override { return false; }
};

ENG_RECORD_DECLARE(MissingComponent)

} // namespace eng
