/*
 * Exercises record descriptors over a set of small class hierarchies: field order, inheritance,
 * address adjustment, privacy, registration and creation. Each struct is registered right after
 * its definition or in split form, and a derived record names one described base through which
 * inherited fields are found. Tests often compare descriptor addresses, since a type is expected
 * to have a single descriptor. Field access starts from the address of the object whose record is
 * used, even for inherited fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

using eng::reflect::FieldDesc;
using eng::reflect::FieldFlags;
using eng::reflect::FindRecord;
using eng::reflect::Kind;
using eng::reflect::RecordDesc;
using eng::reflect::RecordOf;

namespace reflect_records {

struct Root {
    int rootId = 0;
};
ENG_RECORD(Root, ENG_FIELD(rootId))

struct Foo : Root {
    int id = 0;
    std::string name;
    std::vector<int> cache;
};
// cache is marked not mapped but stays in the field list; the mark is for callers to test.
ENG_RECORD_DERIVED(Foo, Root, ENG_FIELD(id), ENG_FIELD(name), ENG_FIELD_NOT_MAPPED(cache))

struct Bar : Foo {
    double extra = 0.0;
};
ENG_RECORD_DERIVED(Bar, Foo, ENG_FIELD(extra))

// An unregistered, polymorphic first base pushes the registered base away from offset 0.
struct Padding {
    virtual ~Padding() = default;
    std::int64_t pad[3] = {1, 2, 3};
};

struct Mixin {
    int mixValue = 7;
};
ENG_RECORD(Mixin, ENG_FIELD(mixValue))

struct Multi : Padding, Mixin {
    int own = 1;
};
// Mixin alone is named as the base, so Padding stays unknown to the record while still shifting
// Mixin's address.
ENG_RECORD_DERIVED(Multi, Mixin, ENG_FIELD(own))

struct MorePadding {
    char bytes[40] = {};
};

// Adds a further level, so reaching mixValue takes two base conversions, first to Multi and then
// to Mixin.
struct Multi2 : MorePadding, Multi {
    int more = 2;
};
ENG_RECORD_DERIVED(Multi2, Multi, ENG_FIELD(more))

class Secret {
public:
    int Value() const { return value_; }

private:
    int value_ = 3;
    // Lets the description outside the class name the private member value_.
    ENG_REFLECT_FRIEND(Secret)
};
// The field is published as "value", so lookups use that text and not the member's own name.
ENG_RECORD(Secret, ENG_FIELD_EX(value_, "value", FieldFlags::None))

struct WithPrivate {
    int hidden = 0;
    int shown = 0;
};
// hidden is public in C++; the macro's mark is what makes it private to the reflection layer.
ENG_RECORD(WithPrivate, ENG_FIELD_PRIVATE(hidden), ENG_FIELD(shown))

struct FromPrivate : WithPrivate {
    int d = 0;
};
ENG_RECORD_DERIVED(FromPrivate, WithPrivate, ENG_FIELD(d))

struct Shadow : Root {
    // Hides Root's member of the same name, so a Shadow object holds two separate rootId values.
    int rootId = 5;
};
ENG_RECORD_DERIVED(Shadow, Root, ENG_FIELD(rootId))

struct OnlyByName {
    int x = 0;
};
ENG_RECORD(OnlyByName, ENG_FIELD(x))

struct Empty {};
ENG_RECORD(Empty)

struct Abstract {
    virtual ~Abstract() = default;
    virtual void F() = 0;
    int a = 0;
};
// A class with a pure virtual function can be described, though no instance of it can be made.
ENG_RECORD(Abstract, ENG_FIELD(a))

// Split form: declaration where a header would have it, field list where the .cpp would.
struct Split {
    int later = 0;
};
// Must come before Holder's description, which refers to Split's record while the field list is
// still to follow.
ENG_RECORD_DECLARE(Split)

struct Holder {
    Split split;
};
ENG_RECORD(Holder, ENG_FIELD(split))

ENG_RECORD_DEFINE(Split, ENG_FIELD(later))

struct Node {
    int value = 0;
    std::shared_ptr<Node> next;
    std::vector<Node> children;
};
// Two of these fields lead back to Node, so the description has to cope with referring to its own
// record.
ENG_RECORD(Node, ENG_FIELD(value), ENG_FIELD(next), ENG_FIELD(children))

} // namespace reflect_records

namespace {

using namespace reflect_records;

std::vector<std::string> Names(const RecordDesc& r) {
    std::vector<std::string> out;
    for (const FieldDesc& f : r.Fields())
        out.emplace_back(f.name);
    return out;
}

using Strings = std::vector<std::string>;

// The order runs from the most derived class to the root. Bar lists extra, then Foo's three
// fields, then rootId, while OwnFields holds just extra.
TEST(RecordDesc, ListsOwnFieldsBeforeInheritedOnes) {
    EXPECT_EQ(Names(RecordOf<Root>()), (Strings{"rootId"}));
    EXPECT_EQ(Names(RecordOf<Foo>()), (Strings{"id", "name", "cache", "rootId"}));
    EXPECT_EQ(Names(RecordOf<Bar>()), (Strings{"extra", "id", "name", "cache", "rootId"}));
    EXPECT_EQ(RecordOf<Bar>().OwnFields().size(), 1u);
    EXPECT_EQ(RecordOf<Bar>().Base(), &RecordOf<Foo>());
    EXPECT_EQ(RecordOf<Foo>().Base(), &RecordOf<Root>());
    EXPECT_EQ(RecordOf<Root>().Base(), nullptr);
}

TEST(RecordDesc, RecordsWhereEachFieldWasDeclared) {
    const RecordDesc& bar = RecordOf<Bar>();
    EXPECT_EQ(bar.Find("extra")->declaredIn, &bar);
    EXPECT_EQ(bar.Find("id")->declaredIn, &RecordOf<Foo>());
    EXPECT_EQ(bar.Find("rootId")->declaredIn, &RecordOf<Root>());
}

TEST(RecordDesc, ShowsTheNotMappedMark) {
    const RecordDesc& bar = RecordOf<Bar>();
    EXPECT_TRUE(bar.Find("cache")->NotMapped());
    EXPECT_FALSE(bar.Find("name")->NotMapped());
}

TEST(RecordDesc, GivesFieldKinds) {
    const RecordDesc& bar = RecordOf<Bar>();
    EXPECT_EQ(bar.Find("extra")->type->kind, Kind::Double);
    EXPECT_EQ(bar.Find("id")->type->kind, Kind::Int32);
    EXPECT_EQ(bar.Find("name")->type->kind, Kind::String);
    EXPECT_EQ(bar.Find("cache")->type->kind, Kind::List);
    // A list type carries the descriptor of its elements, so the kind can be followed one level
    // down.
    EXPECT_EQ(bar.Find("cache")->type->element->kind, Kind::Int32);
}

TEST(RecordDesc, ReachesInheritedFieldsThroughTheObjectAddress) {
    Bar bar;
    bar.rootId = 11;
    bar.id = 22;
    const RecordDesc& r = RecordOf<Bar>();
    // The address passed is that of the Bar, although rootId is declared two levels up.
    EXPECT_EQ(r.Find("rootId")->Ref<int>(&bar), 11);
    // Ref yields a reference, so the assignment changes bar itself.
    r.Find("id")->Ref<int>(&bar) = 23;
    EXPECT_EQ(bar.id, 23);
}

TEST(RecordDesc, AdjustsBaseAddressesUnderMultipleInheritance) {
    Multi m;
    m.mixValue = 41;
    const RecordDesc& r = RecordOf<Multi>();
    // Checks the premise first: with the base at offset 0, the address checks below would pass
    // without any adjustment.
    ASSERT_NE(static_cast<void*>(static_cast<Mixin*>(&m)), static_cast<void*>(&m)); // the base is not at offset 0
    EXPECT_EQ(r.Find("mixValue")->Address(&m), &m.mixValue);
    EXPECT_EQ(r.Find("own")->Address(&m), &m.own);
    EXPECT_EQ(r.ToBase(&m), static_cast<Mixin*>(&m));

    Multi2 m2;
    const RecordDesc& r2 = RecordOf<Multi2>();
    EXPECT_EQ(Names(r2), (Strings{"more", "own", "mixValue"}));
    EXPECT_EQ(r2.Find("mixValue")->Address(&m2), &m2.mixValue);
    EXPECT_EQ(r2.Find("own")->Address(&m2), &m2.own);
    EXPECT_EQ(r2.Find("more")->Address(&m2), &m2.more);
    EXPECT_EQ(r2.CastTo(&m2, RecordOf<Mixin>()), static_cast<Mixin*>(&m2));
    // Root is not among Multi2's described bases, so the cast gives null and not an unadjusted
    // address.
    EXPECT_EQ(r2.CastTo(&m2, RecordOf<Root>()), nullptr);
}

TEST(RecordDesc, DescribesPrivateFieldsOfAFriend) {
    Secret s;
    const FieldDesc* f = RecordOf<Secret>().Find("value");
    ASSERT_NE(f, nullptr);
    f->Ref<int>(&s) = 9;
    EXPECT_EQ(s.Value(), 9);
}

TEST(RecordDesc, KeepsPrivateFieldsOutOfDerivedLists) {
    EXPECT_EQ(Names(RecordOf<WithPrivate>()), (Strings{"hidden", "shown"}));
    // hidden is dropped from the derived list but remains in WithPrivate's own, as the line above
    // shows.
    EXPECT_EQ(Names(RecordOf<FromPrivate>()), (Strings{"d", "shown"}));
    EXPECT_TRUE(RecordOf<WithPrivate>().Find("hidden")->IsPrivate());
}

TEST(RecordDesc, FindsOwnFieldBeforeAnInheritedOneOfTheSameName) {
    const RecordDesc& r = RecordOf<Shadow>();
    // Both fields are kept, own one first, and that order decides which one Find returns.
    EXPECT_EQ(Names(r), (Strings{"rootId", "rootId"}));
    Shadow s;
    s.Root::rootId = 1;
    EXPECT_EQ(r.Find("rootId")->declaredIn, &r);
    EXPECT_EQ(r.Find("rootId")->Ref<int>(&s), 5);
    // The inherited field is reached by position, since a lookup by name stops at Shadow's own. It
    // reads 1, while the own field still holds 5.
    EXPECT_EQ(r.Fields()[1].Ref<int>(&s), 1);
    EXPECT_EQ(r.Find("missing"), nullptr);
}

TEST(RecordDesc, FindsRecordsByNameAndType) {
    // The lookup name is the bare class name, without the enclosing namespace.
    EXPECT_EQ(FindRecord("Bar"), &RecordOf<Bar>());
    EXPECT_EQ(FindRecord(typeid(Bar)), &RecordOf<Bar>());
    EXPECT_EQ(FindRecord("NoSuchRecord"), nullptr);
}

TEST(RecordDesc, RegistersRecordsAtStartUpBeforeAnyUse) {
    // Nothing in this program asks for OnlyByName's descriptor by type; the registrar entered it.
    const RecordDesc* r = FindRecord("OnlyByName");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Fields().size(), 1u);
    EXPECT_EQ(r->Fields()[0].name, "x");
}

TEST(RecordDesc, CreatesAndCopyAssignsInstances) {
    const RecordDesc& r = RecordOf<Foo>();
    ASSERT_TRUE(r.CanCreate());
    std::shared_ptr<void> a = r.Create();
    std::shared_ptr<void> b = r.Create();
    // Create returns an untyped pointer; the cast is valid because r is Foo's record and so the
    // object is a Foo.
    static_cast<Foo*>(a.get())->name = "copied";
    static_cast<Foo*>(a.get())->rootId = 4;
    // The target comes first and the source second. The inherited rootId arrives too, because the
    // whole object is assigned.
    EXPECT_TRUE(r.CopyAssign(b.get(), a.get()));
    EXPECT_EQ(static_cast<Foo*>(b.get())->name, "copied");
    EXPECT_EQ(static_cast<Foo*>(b.get())->rootId, 4);
    EXPECT_EQ(r.Size(), sizeof(Foo));
    EXPECT_FALSE(RecordOf<Abstract>().CanCreate());
    // Asking for an instance of an abstract class yields an empty pointer, so callers can test
    // CanCreate or the result.
    EXPECT_EQ(RecordOf<Abstract>().Create(), nullptr);
}

TEST(RecordDesc, DescribesEmptyRecords) {
    EXPECT_TRUE(RecordOf<Empty>().Fields().empty());
    EXPECT_EQ(RecordOf<Empty>().Name(), "Empty");
}

TEST(RecordDesc, WorksInTheSplitDeclareAndDefineForm) {
    const FieldDesc* f = RecordOf<Holder>().Find("split");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type->kind, Kind::Record);
    // Holder was described before Split's field list was given, yet it must lead to the same
    // descriptor and not a second one.
    EXPECT_EQ(&f->type->Record(), &RecordOf<Split>());
    EXPECT_EQ(Names(RecordOf<Split>()), (Strings{"later"}));
}

TEST(RecordDesc, DescribesRecordsThatContainThemselves) {
    const RecordDesc& r = RecordOf<Node>();
    EXPECT_EQ(r.Find("next")->type->kind, Kind::RecordPtr);
    // Compares addresses, so the pointer field must lead back to this very descriptor; walking the
    // contents instead would never end.
    EXPECT_EQ(&r.Find("next")->type->Record(), &r);
    EXPECT_EQ(&r.Find("children")->type->element->Record(), &r);
}

} // namespace
