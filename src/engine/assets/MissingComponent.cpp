/*
 * Describes the placeholder's two fields for reflection and renders its stored JSON as text.
 */
#include "engine/assets/MissingComponent.h"

#include <nlohmann/json.hpp>

namespace eng {

ENG_RECORD_DEFINE(MissingComponent, ENG_FIELD(missingType), ENG_FIELD(fields))

std::string MissingComponent::FieldsText() const {
    return fields.value ? fields.value->dump() : std::string("{}");
}

} // namespace eng
