/*
 * Builds the descriptions of the non-integer scalars, the engine's value types and AnyValue. A
 * Desc() here passes its type and kind to the Builtin template, which creates one static TypeDesc
 * on the first call and returns the same object afterwards. The bodies live apart from their
 * declarations because sizeof and the value operations need complete engine types, which the
 * header only forward-declares.
 */
#include "engine/reflect/TypeTraits.h"

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/AnyValue.h"

namespace eng::reflect {

namespace {

// The static belongs to T alone, not to the pair of T and kind: the kind of the first call stays,
// so a type must not be requested under two kinds.
template <class T> const TypeDesc& Builtin(Kind kind) {
    static const TypeDesc desc = MakeTypeDesc<T>(kind, KindName(kind));
    return desc;
}

// Readers treat the vector kinds as consecutive floats.
static_assert(sizeof(Vector2) == 2 * sizeof(float) && sizeof(Vector3) == 3 * sizeof(float));
// With 4-byte floats a Vector4 must take exactly 16 bytes, so padding or an extra member stops the
// build.
static_assert(sizeof(Vector4) == 4 * sizeof(float) && sizeof(Quaternion) == 4 * sizeof(float));
static_assert(sizeof(Color) == 4 * sizeof(float));

} // namespace

const TypeDesc& TypeTraits<bool>::Desc() {
    return Builtin<bool>(Kind::Bool);
}
const TypeDesc& TypeTraits<float>::Desc() {
    return Builtin<float>(Kind::Float);
}
const TypeDesc& TypeTraits<double>::Desc() {
    return Builtin<double>(Kind::Double);
}
const TypeDesc& TypeTraits<std::string>::Desc() {
    return Builtin<std::string>(Kind::String);
}
const TypeDesc& TypeTraits<std::optional<std::string>>::Desc() {
    return Builtin<std::optional<std::string>>(Kind::OptionalString);
}
const TypeDesc& TypeTraits<DateTime>::Desc() {
    return Builtin<DateTime>(Kind::DateTime);
}
const TypeDesc& TypeTraits<Vector2>::Desc() {
    return Builtin<Vector2>(Kind::Vector2);
}
const TypeDesc& TypeTraits<Vector3>::Desc() {
    return Builtin<Vector3>(Kind::Vector3);
}
const TypeDesc& TypeTraits<Vector4>::Desc() {
    return Builtin<Vector4>(Kind::Vector4);
}
const TypeDesc& TypeTraits<Quaternion>::Desc() {
    return Builtin<Quaternion>(Kind::Quaternion);
}
const TypeDesc& TypeTraits<Color>::Desc() {
    return Builtin<Color>(Kind::Color);
}
const TypeDesc& TypeTraits<AnyValue>::Desc() {
    return Builtin<AnyValue>(Kind::Any);
}

} // namespace eng::reflect
