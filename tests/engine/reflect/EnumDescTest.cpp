/*
 * Describes several enumerations to the reflection layer and checks lookup, parsing and raw access
 * through their descriptors. The enums differ in underlying type, scoping and naming, so each test
 * picks the one that shows its rule. Values travel as 64-bit integers whatever the underlying type
 * is.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/reflect/Reflect.h"

using namespace eng::reflect;

namespace reflect_enums {

// Blue follows Green and so is 6, which leaves 1 to 4 without a name.
enum class Color3 { Red, Green = 5, Blue };
ENG_ENUM(Color3, Red, Green, Blue)

enum Plain { PlainA = -2, PlainB = 40 };
ENG_ENUM(Plain, PlainA, PlainB)

enum class Access : std::uint8_t { None = 0, Read = 1, Write = 2 };
ENG_ENUM(Access, None, Read, Write)

enum class Keyword : std::int16_t { Default_ = 0, Class_ = 1 };
// The texts are C++ keywords and cannot be enumerator names, so a table pairs each text with its
// value.
ENG_ENUM_TABLE(Keyword, {"default", Keyword::Default_}, {"class", Keyword::Class_})

struct Outer {
    enum class Inner { X, Y };
};
ENG_ENUM(Outer::Inner, X, Y)

} // namespace reflect_enums

namespace {

using namespace reflect_enums;

TEST(EnumDesc, ListsNamesAndValuesInOrder) {
    const EnumDesc& e = EnumOf<Color3>();
    EXPECT_EQ(e.name, "Color3");
    ASSERT_EQ(e.entries.size(), 3u);
    EXPECT_EQ(e.entries[0].name, "Red");
    EXPECT_EQ(e.entries[1].value, 5);
    EXPECT_EQ(e.entries[2].value, 6);
    EXPECT_EQ(e.underlying, Kind::Int32);
    EXPECT_EQ(e.NameOf(6), "Blue");
    EXPECT_EQ(e.NameOf(1), "");
}

TEST(EnumDesc, ParsesNamesExactlyOrIgnoringCase) {
    const EnumDesc& e = EnumOf<Color3>();
    // No enumerator is -1, so finding it unchanged shows that a failed parse leaves the output
    // alone.
    std::int64_t v = -1;
    EXPECT_FALSE(e.Parse("green", false, v));
    EXPECT_EQ(v, -1);
    EXPECT_TRUE(e.Parse("green", true, v));
    EXPECT_EQ(v, 5);
    // Surrounding spaces are ignored even when case must match.
    EXPECT_TRUE(e.Parse(" Blue ", false, v));
    EXPECT_EQ(v, 6);
    EXPECT_NE(e.FindName("RED", true), nullptr);
    EXPECT_EQ(e.FindName("RED", false), nullptr);
}

TEST(EnumDesc, FailsOnAnUnknownName) {
    std::int64_t v = 3;
    EXPECT_FALSE(EnumOf<Color3>().Parse("Purple", true, v));
    EXPECT_FALSE(EnumOf<Color3>().Parse("", true, v));
    // One valid name is not enough: the empty part after the comma fails the whole text.
    EXPECT_FALSE(EnumOf<Color3>().Parse("Red,", true, v));
    EXPECT_EQ(v, 3);
}

TEST(EnumDesc, AcceptsNumbersThatFitTheUnderlyingType) {
    std::int64_t v = 0;
    EXPECT_TRUE(EnumOf<Plain>().Parse("-2", false, v));
    EXPECT_EQ(v, -2);
    // 255 has no name but fits in eight unsigned bits; 256 and -1 fall just outside that range.
    EXPECT_TRUE(EnumOf<Access>().Parse("255", false, v));
    EXPECT_FALSE(EnumOf<Access>().Parse("256", false, v));
    EXPECT_FALSE(EnumOf<Access>().Parse("-1", false, v));
    EXPECT_EQ(EnumOf<Access>().underlying, Kind::UInt8);
}

TEST(EnumDesc, CombinesFlagNamesJoinedByCommas) {
    std::int64_t v = 0;
    EXPECT_TRUE(EnumOf<Access>().Parse("Read, write", true, v));
    // Read is 1 and Write is 2, so together they give 3, a value no enumerator names.
    EXPECT_EQ(v, 3);
}

TEST(EnumDesc, ReadsAndWritesTheUnderlyingValue) {
    const EnumDesc& e = EnumOf<Plain>();
    Plain p = PlainA;
    EXPECT_EQ(e.get(&p), -2);
    e.set(&p, 40);
    EXPECT_EQ(p, PlainB);
}

TEST(EnumDesc, UsesTableNamesWhenGiven) {
    const EnumDesc& e = EnumOf<Keyword>();
    EXPECT_EQ(e.NameOf(1), "class");
    Keyword k = Keyword::Default_;
    // Matching ignores case here, yet ToText below returns the spelling from the table.
    EXPECT_TRUE(SetFromText(TypeOf<Keyword>(), &k, "CLASS"));
    EXPECT_EQ(k, Keyword::Class_);
    EXPECT_EQ(ToText(TypeOf<Keyword>(), &k), "class");
}

TEST(EnumDesc, DescribesEnumerationsNestedInClasses) {
    EXPECT_EQ(EnumOf<Outer::Inner>().name, "Outer::Inner");
    EXPECT_EQ(TypeOf<Outer::Inner>().enumeration, &EnumOf<Outer::Inner>());
}

} // namespace
