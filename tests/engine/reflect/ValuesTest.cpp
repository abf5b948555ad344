/*
 * Runs the text and number conversions of the reflection layer against one record that has a field
 * for each scalar kind under test. A table feeds SetFromText a string, looks the field up by name
 * and reads the result back with ToText, so parser and writer are checked together. The remaining
 * tests use SetInteger, GetInteger, SetNumber and GetNumber, which report a value they can't hold
 * through false or nullopt. Refused text must leave the target as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

using namespace eng::reflect;

namespace reflect_values {

// The gap in the numbering matters: Blue follows Green and is 6, so a value can't be mistaken for
// a position in the name list. The one-byte base makes 255 the upper limit for numeric text.
enum class Tone : std::uint8_t { Red, Green = 5, Blue };
ENG_ENUM(Tone, Red, Green, Blue)

struct Scalars {
    bool b = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0.0f;
    double d = 0.0;
    // Starts non-empty so that the table row which sets it to empty text has something to
    // overwrite.
    std::string s = "keep";
    std::optional<std::string> os;
    Tone tone = Tone::Red;
};
ENG_RECORD(Scalars, ENG_FIELD(b), ENG_FIELD(i8), ENG_FIELD(u8), ENG_FIELD(i16), ENG_FIELD(u16), ENG_FIELD(i32),
           ENG_FIELD(u32), ENG_FIELD(i64), ENG_FIELD(u64), ENG_FIELD(f), ENG_FIELD(d), ENG_FIELD(s), ENG_FIELD(os),
           ENG_FIELD(tone))

} // namespace reflect_values

namespace {

using reflect_values::Scalars;

// One row of the table: a field of Scalars, the text given to it and the outcome.
struct TextCase {
    const char* field;
    const char* text;
    bool ok;
    // Not compared when ok is false, which is why the refused rows just pass an empty string.
    const char* expected; // ToText afterwards when ok
};

// GoogleTest finds this by argument lookup and prints it for a failing row; the rows have only an
// index as a name.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.field << " <- \"" << c.text << "\"";
}

class SetFromTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(SetFromTextTable, ParsesOrLeavesTheValueUnchanged) {
    const TextCase& c = GetParam();
    Scalars s;
    // Values that differ from zero show whether a refused text reset its target. After "12a" the
    // i32 must still read 77, not 0 or 12.
    s.b = true;
    s.i32 = 77;
    s.u8 = 77;
    s.f = 7.5f;
    s.d = 7.5;
    s.tone = reflect_values::Tone::Blue;
    const FieldDesc* f = RecordOf<Scalars>().Find(c.field);
    ASSERT_NE(f, nullptr);
    // Taken after the seeding and before the parse, because a refused row is compared with this
    // text.
    const std::string before = ToText(*f->type, f->Address(&s));
    EXPECT_EQ(SetFromText(*f->type, f->Address(&s), c.text), c.ok);
    EXPECT_EQ(ToText(*f->type, f->Address(&s)), c.ok ? std::string(c.expected) : before);
}

// Integer rows sit on both sides of a type's limits: i8 takes -128 but not 128. Numbers and bools
// allow blanks around them, while strings keep theirs. For f, "1e39" is refused because a float
// ends near 3.4e38. For tone, "6" reads back as Blue, "99" fits the byte but has no name and stays
// a number, and "300" doesn't fit.
INSTANTIATE_TEST_SUITE_P(
    Reflect, SetFromTextTable,
    ::testing::Values(
        TextCase{"i32", " -12 ", true, "-12"}, TextCase{"i32", "+7", true, "7"},
        TextCase{"i32", "2147483647", true, "2147483647"}, TextCase{"i32", "-2147483648", true, "-2147483648"},
        TextCase{"i32", "2147483648", false, ""}, TextCase{"i32", "-2147483649", false, ""},
        TextCase{"i32", "12a", false, ""}, TextCase{"i32", "1.5", false, ""}, TextCase{"i32", "", false, ""},
        TextCase{"i32", " ", false, ""}, TextCase{"i32", "-", false, ""}, TextCase{"i32", "--1", false, ""},
        TextCase{"i32", "1 2", false, ""}, TextCase{"i8", "-128", true, "-128"}, TextCase{"i8", "128", false, ""},
        TextCase{"u8", "255", true, "255"}, TextCase{"u8", "256", false, ""}, TextCase{"u8", "-1", false, ""},
        TextCase{"u8", "-0", true, "0"}, TextCase{"i16", "-32768", true, "-32768"}, TextCase{"u16", "65536", false, ""},
        TextCase{"u32", "4294967295", true, "4294967295"},
        TextCase{"i64", "-9223372036854775808", true, "-9223372036854775808"},
        TextCase{"i64", "9223372036854775808", false, ""},
        TextCase{"u64", "18446744073709551615", true, "18446744073709551615"},
        TextCase{"u64", "18446744073709551616", false, ""}, TextCase{"f", "1e3", true, "1000"},
        TextCase{"f", " 2.5 ", true, "2.5"}, TextCase{"f", "0.1", true, "0.1"}, TextCase{"f", "-.5", true, "-0.5"},
        TextCase{"f", "+3", true, "3"}, TextCase{"f", "abc", false, ""}, TextCase{"f", "1e39", false, ""},
        TextCase{"f", "1,5", false, ""}, TextCase{"d", "-2.5E-3", true, "-0.0025"}, TextCase{"d", "0.1", true, "0.1"},
        TextCase{"d", "1e300", true, "1e+300"}, TextCase{"d", "", false, ""}, TextCase{"b", "false", true, "false"},
        TextCase{"b", "TRUE", true, "true"}, TextCase{"b", " False ", true, "false"}, TextCase{"b", "0", true, "false"},
        TextCase{"b", "1", true, "true"}, TextCase{"b", "yes", false, ""}, TextCase{"b", "2", false, ""},
        TextCase{"s", " a b ", true, " a b "}, TextCase{"s", "", true, ""}, TextCase{"os", "", true, ""},
        TextCase{"os", "x", true, "x"}, TextCase{"tone", "green", true, "Green"},
        TextCase{"tone", "GREEN", true, "Green"}, TextCase{"tone", "6", true, "Blue"},
        TextCase{"tone", "99", true, "99"}, TextCase{"tone", "300", false, ""}, TextCase{"tone", "Purple", false, ""},
        TextCase{"tone", "", false, ""}));

TEST(ReflectValues, TellsANoneOptionalTextFromAnEmptyOne) {
    Scalars s;
    const FieldDesc* f = RecordOf<Scalars>().Find("os");
    EXPECT_FALSE(s.os.has_value());
    // ToText gives the same empty string for a missing value and an empty one, so only has_value
    // can tell them apart.
    EXPECT_EQ(ToText(*f->type, &s.os), "");
    // Empty text creates an empty string in the optional; it doesn't clear it.
    ASSERT_TRUE(SetFromText(*f->type, &s.os, ""));
    ASSERT_TRUE(s.os.has_value());
    EXPECT_EQ(*s.os, "");
}

TEST(ReflectValues, WritesFloatsInTheShortestRoundTripForm) {
    float f = 1.0f / 3.0f;
    const std::string text = ToText(TypeOf<float>(), &f);
    float back = 0.0f;
    ASSERT_TRUE(SetFromText(TypeOf<float>(), &back, text));
    // Exact equality is intended: the text must carry enough digits to restore the same float.
    EXPECT_EQ(back, f);
    double d = 0.1 + 0.2;
    // The sum isn't the double nearest to 0.3, so a shorter text would read back as another value.
    EXPECT_EQ(ToText(TypeOf<double>(), &d), "0.30000000000000004");
}

TEST(ReflectValues, ReadsAndWritesNumbersGenerically) {
    Scalars s;
    const RecordDesc& r = RecordOf<Scalars>();
    EXPECT_TRUE(SetInteger(*r.Find("i16")->type, &s.i16, -300));
    EXPECT_EQ(s.i16, -300);
    // One past the largest uint8_t; the value must be refused, not wrapped to 0.
    EXPECT_FALSE(SetInteger(*r.Find("u8")->type, &s.u8, 256));
    EXPECT_FALSE(SetInteger(*r.Find("u64")->type, &s.u64, -1));
    EXPECT_TRUE(SetInteger(*r.Find("b")->type, &s.b, 1));
    EXPECT_TRUE(s.b);
    // A bool takes 0 and 1 only, as in the text form.
    EXPECT_FALSE(SetInteger(*r.Find("b")->type, &s.b, 2));
    EXPECT_TRUE(SetInteger(*r.Find("tone")->type, &s.tone, 6));
    EXPECT_EQ(s.tone, reflect_values::Tone::Blue);
    EXPECT_EQ(GetInteger(*r.Find("tone")->type, &s.tone), 6);
    EXPECT_EQ(GetInteger(*r.Find("i16")->type, &s.i16), -300);
    EXPECT_EQ(GetInteger(*r.Find("s")->type, &s.s), std::nullopt);
    s.u64 = UINT64_MAX;
    // GetInteger can't express 2^64 - 1 in a signed 64-bit result, so it gives nullopt. GetNumber
    // still answers, rounded to the nearest double.
    EXPECT_EQ(GetInteger(*r.Find("u64")->type, &s.u64), std::nullopt);
    EXPECT_EQ(GetNumber(*r.Find("u64")->type, &s.u64), static_cast<double>(UINT64_MAX));
    EXPECT_TRUE(SetNumber(*r.Find("f")->type, &s.f, 0.25));
    EXPECT_EQ(s.f, 0.25f);
    EXPECT_FALSE(SetNumber(*r.Find("f")->type, &s.f, 1e300));
    // SetNumber refuses integer fields even when the number is whole.
    EXPECT_FALSE(SetNumber(*r.Find("i32")->type, &s.i32, 1.0));
}

TEST(ReflectValues, RefusesTextForKindsThatAreNotScalars) {
    std::vector<int> list;
    EXPECT_FALSE(SetFromText(TypeOf<std::vector<int>>(), &list, "1"));
    EXPECT_EQ(ToText(TypeOf<std::vector<int>>(), &list), "");
}

} // namespace
