/*
 * Plain data types and the reflection macros that register their members; there is no logic here.
 * Each type is registered right after its definition, and AllKinds gathers the smaller types as
 * single values, list elements, map keys and pointers. The template target embeds AllKinds in a
 * component.
 */
#pragma once

// Records the fuzz targets read outside input into: one field of every described kind (references excepted,
// which need a scene; the template target adds those), nested and polymorphic records included.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"

namespace gc_fuzz {

// The values have gaps, so a number such as 6 fits the type but names no enumerator. Sleepy at 200
// needs the unsigned type, since a signed byte ends at 127.
enum class Mood : std::uint8_t { Calm, Angry = 5, Sleepy = 200 };
ENG_ENUM(Mood, Calm, Angry, Sleepy)

enum class Flags : std::int16_t { None = 0, Red = 1, Blue = 2, Green = 4 };
// The values are single bits: Red and Blue together give 3, which has no name of its own.
ENG_ENUM(Flags, None, Red, Blue, Green)

struct Inner {
    int a = 0;
    std::string b;
    std::vector<std::shared_ptr<Inner>> next; // records nest as deep as the input does
};
ENG_RECORD(Inner, ENG_FIELD(a), ENG_FIELD(b), ENG_FIELD(next))

struct Base {
    // A virtual member makes the type polymorphic, so a Derived held through a Base pointer can be
    // told apart at run time.
    virtual ~Base() = default;
    int level = 0;
};
ENG_RECORD(Base, ENG_FIELD(level))

struct Derived : Base {
    std::string extra;
};
ENG_RECORD_DERIVED(Derived, Base, ENG_FIELD(extra))

struct AllKinds {
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    std::string s;
    std::optional<std::string> maybe;
    Mood mood = Mood::Calm;
    Flags flags = Flags::None;
    eng::DateTime when;
    eng::Vector2 v2;
    eng::Vector3 v3;
    eng::Vector4 v4;
    eng::Quaternion q;
    eng::Color color;
    std::vector<int> list;
    std::vector<std::vector<std::string>> grid;
    // The braces zero the three elements, which would otherwise start with indeterminate values.
    std::array<int, 3> fixed{};
    std::map<std::string, int> dict;
    std::map<Mood, int> byMood;
    std::unordered_map<int, std::string> byNumber;
    std::set<int> set;
    std::set<std::string> names;
    Inner inner;
    std::shared_ptr<Inner> ptr;
    std::shared_ptr<Base> poly;
    std::vector<Inner> records;
    std::map<std::string, std::shared_ptr<Base>> registry;
    eng::reflect::AnyValue any;
    int hidden = 0;
};
// The list is kept by hand: a member added to AllKinds also needs an entry here.
ENG_RECORD(AllKinds, ENG_FIELD(flag), ENG_FIELD(i8), ENG_FIELD(u8), ENG_FIELD(i16), ENG_FIELD(u16), ENG_FIELD(i32),
           ENG_FIELD(u32), ENG_FIELD(i64), ENG_FIELD(u64), ENG_FIELD(f), ENG_FIELD(d), ENG_FIELD(s), ENG_FIELD(maybe),
           ENG_FIELD(mood), ENG_FIELD(flags), ENG_FIELD(when), ENG_FIELD(v2), ENG_FIELD(v3), ENG_FIELD(v4),
           ENG_FIELD(q), ENG_FIELD(color), ENG_FIELD(list), ENG_FIELD(grid), ENG_FIELD(fixed), ENG_FIELD(dict),
           ENG_FIELD(byMood), ENG_FIELD(byNumber), ENG_FIELD(set), ENG_FIELD(names), ENG_FIELD(inner), ENG_FIELD(ptr),
           ENG_FIELD(poly), ENG_FIELD(records), ENG_FIELD(registry), ENG_FIELD(any), ENG_FIELD_NOT_MAPPED(hidden))

} // namespace gc_fuzz
