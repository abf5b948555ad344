/*
 * Declares struct members from a macro list and feeds the same list to the record description, so
 * the two cannot drift apart. The tests check the order and kinds of the described fields, then
 * write through the descriptors and read the members directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

using eng::reflect::FieldDesc;
using eng::reflect::Kind;
using eng::reflect::RecordOf;

namespace listed_fields {

// Three lines declare five fields; the record lists them without naming them again, after one of its own.
struct Listed {
// Each entry is a type followed by one or more member names. A type containing a comma outside
// parentheses would be split into separate macro arguments. The macro is not scoped to the struct,
// so its name must stay distinct in this source.
#define LISTED_FIELDS_SAMPLE(F)                                                                                        \
    F(int, Count, Limit)                                                                                               \
    F(std::string, Title)                                                                                              \
    F(std::vector<int>, Ids, Marks)
    ENG_DECLARE_FIELDS(LISTED_FIELDS_SAMPLE)
    double Scale = 1.5;
};
ENG_RECORD_DECLARE(Listed)
ENG_RECORD_DEFINE(Listed, ENG_FIELD(Scale), ENG_LISTED_FIELDS(LISTED_FIELDS_SAMPLE))

// A list with one entry, described alone in the one-place form.
struct ListedAlone {
#define LISTED_FIELDS_ALONE(F) F(bool, On)
    ENG_DECLARE_FIELDS(LISTED_FIELDS_ALONE)
};
ENG_RECORD(ListedAlone, ENG_LISTED_FIELDS(LISTED_FIELDS_ALONE))

} // namespace listed_fields

namespace {

// The views borrow the names held by the record, so no text is copied.
std::vector<std::string_view> ListedFieldNames(const eng::reflect::RecordDesc& record) {
    std::vector<std::string_view> names;
    for (const FieldDesc& f : record.Fields())
        names.push_back(f.name);
    return names;
}

} // namespace

TEST(ListedFieldsTest, DescribesEveryListedNameInTheListsOrderAfterTheOtherEntries) {
    const auto& record = RecordOf<listed_fields::Listed>();
    // Scale comes first because its entry precedes the list in the record definition, although the
    // struct declares it last.
    EXPECT_EQ(ListedFieldNames(record),
              (std::vector<std::string_view>{"Scale", "Count", "Limit", "Title", "Ids", "Marks"}));
    ASSERT_NE(record.Find("Limit"), nullptr);
    EXPECT_EQ(record.Find("Limit")->type->kind, Kind::Int32);
    ASSERT_NE(record.Find("Marks"), nullptr);
    EXPECT_EQ(record.Find("Marks")->type->kind, Kind::List);
    EXPECT_EQ(ListedFieldNames(RecordOf<listed_fields::ListedAlone>()), (std::vector<std::string_view>{"On"}));
}

TEST(ListedFieldsTest, DeclaresValueInitialisedMembersThatTheDescriptionAddresses) {
    // No braces here, so the zeros below come from initialisers that the declaring macro supplies.
    listed_fields::Listed value;
    EXPECT_EQ(value.Count, 0);
    EXPECT_EQ(value.Limit, 0);
    EXPECT_TRUE(value.Title.empty());
    EXPECT_FALSE(listed_fields::ListedAlone{}.On);

    const auto& record = RecordOf<listed_fields::Listed>();
    // Limit shares its list entry with Count. Writing one and finding the other still 0 below
    // shows that each name has its own address; Marks and Ids repeat this for vectors.
    record.Find("Limit")->Ref<int>(&value) = 9;
    record.Find("Title")->Ref<std::string>(&value) = "named";
    record.Find("Marks")->Ref<std::vector<int>>(&value).push_back(4);
    EXPECT_EQ(value.Limit, 9);
    EXPECT_EQ(value.Count, 0);
    EXPECT_EQ(value.Title, "named");
    EXPECT_EQ(value.Marks, std::vector<int>{4});
    EXPECT_TRUE(value.Ids.empty());
}
