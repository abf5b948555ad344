/*
 * Copies small described records through the reflection layer and checks what the copy shares with
 * its source and what it duplicates. The fixture structs are registered beside their definitions,
 * and the tests reach them through TypeOf and RecordOf. Copy tests fill a source, copy into a
 * default-constructed target, then compare pointers to detect sharing and pointed-to values to
 * check content. A base pointer to a derived object covers the case where the static and run-time
 * types differ.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"

using namespace eng::reflect;

namespace reflect_copies {

struct Leaf {
    int value = 0;
};
ENG_RECORD(Leaf, ENG_FIELD(value))

struct Tree {
    std::string name;
    std::shared_ptr<Leaf> leaf;
    std::vector<std::shared_ptr<Leaf>> leaves;
    std::map<std::string, std::shared_ptr<Leaf>> byName;
    std::set<int> numbers;
    Leaf inlineLeaf;
    AnyValue any;
    // Left out of the field list below, so its value can reach a copy only through copy assignment
    // of the whole struct.
    int undescribed = 0;
};
ENG_RECORD(Tree, ENG_FIELD(name), ENG_FIELD(leaf), ENG_FIELD(leaves), ENG_FIELD(byName), ENG_FIELD(numbers),
           ENG_FIELD(inlineLeaf), ENG_FIELD(any))

// Like a component: not copyable, so copies go field by field.
struct NoCopy {
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
    int a = 0;
    std::string b;
    int cached = 0;
    int undescribed = 0;
};
// cached is described but marked not mapped, while undescribed is absent altogether; the copy test
// tells the two cases apart.
ENG_RECORD(NoCopy, ENG_FIELD(a), ENG_FIELD(b), ENG_FIELD_NOT_MAPPED(cached))

struct Animal {
    virtual ~Animal() = default;
    std::string name;
};
ENG_RECORD(Animal, ENG_FIELD(name))

struct Tag {
    double weight = 1.0;
};

// Animal alone is named to the record macro, so Tag's weight is no described field of Dog.
struct Dog : Tag, Animal {
    int barks = 0;
};
ENG_RECORD_DERIVED(Dog, Animal, ENG_FIELD(barks))

struct Kennel {
    std::shared_ptr<Animal> resident;
};
ENG_RECORD(Kennel, ENG_FIELD(resident))

} // namespace reflect_copies

namespace {

using namespace reflect_copies;

// The integer members get distinct values from 1 to 7, so a field copied into the wrong place
// shows up. The null second element of leaves covers empty pointers inside a list.
Tree MakeTree() {
    Tree t;
    t.name = "oak";
    t.leaf = std::make_shared<Leaf>(Leaf{1});
    t.leaves = {std::make_shared<Leaf>(Leaf{2}), nullptr};
    t.byName["x"] = std::make_shared<Leaf>(Leaf{3});
    t.numbers = {4, 5};
    t.inlineLeaf.value = 6;
    t.any.value = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json{{"k", 1}});
    t.undescribed = 7;
    return t;
}

TEST(ReflectCopy, ShallowCopySharesRecords) {
    Tree src = MakeTree();
    Tree dst;
    ASSERT_TRUE(CopyShallow(TypeOf<Tree>(), &dst, &src));
    // Comparing shared_ptrs compares addresses, so equality here means both trees own the same
    // Leaf.
    EXPECT_EQ(dst.leaf, src.leaf);
    EXPECT_EQ(dst.leaves[0], src.leaves[0]);
    EXPECT_EQ(dst.any.value, src.any.value);
    EXPECT_EQ(dst.undescribed, 7);
}

TEST(ReflectCopy, DeepCopyDuplicatesRecordsAndJson) {
    Tree src = MakeTree();
    Tree dst;
    ASSERT_TRUE(CopyDeep(TypeOf<Tree>(), &dst, &src));
    EXPECT_EQ(dst.name, "oak");
    // Stops the test before the dereference below if the copy left the pointer empty.
    ASSERT_NE(dst.leaf, nullptr);
    EXPECT_NE(dst.leaf, src.leaf);
    EXPECT_EQ(dst.leaf->value, 1);
    ASSERT_EQ(dst.leaves.size(), 2u);
    EXPECT_NE(dst.leaves[0], src.leaves[0]);
    EXPECT_EQ(dst.leaves[0]->value, 2);
    EXPECT_EQ(dst.leaves[1], nullptr);
    EXPECT_NE(dst.byName.at("x"), src.byName.at("x"));
    EXPECT_EQ(dst.byName.at("x")->value, 3);
    EXPECT_EQ(dst.numbers, (std::set<int>{4, 5}));
    EXPECT_EQ(dst.inlineLeaf.value, 6);
    ASSERT_NE(dst.any.value, nullptr);
    EXPECT_NE(dst.any.value, src.any.value);
    // The pointers differ but the documents behind them compare equal, so the JSON was duplicated
    // and not dropped.
    EXPECT_EQ(*dst.any.value, *src.any.value);
    EXPECT_EQ(dst.undescribed, 7); // copy assignment ran first
}

TEST(ReflectCopy, CopiesDescribedFieldsOfUncopyableRecords) {
    NoCopy src;
    src.a = 1;
    src.b = "b";
    src.cached = 2;
    src.undescribed = 3;
    NoCopy dst;
    ASSERT_TRUE(CopyShallow(TypeOf<NoCopy>(), &dst, &src));
    EXPECT_EQ(dst.a, 1);
    EXPECT_EQ(dst.b, "b");
    EXPECT_EQ(dst.cached, 2);
    EXPECT_EQ(dst.undescribed, 0);

    NoCopy mappedOnly;
    // With false for both trailing arguments the not-mapped cached stays 0 although the source
    // holds 2, while a is still copied.
    ASSERT_TRUE(CopyFields(RecordOf<NoCopy>(), &mappedOnly, &src, false, false));
    EXPECT_EQ(mappedOnly.a, 1);
    EXPECT_EQ(mappedOnly.cached, 0);
}

TEST(ReflectCopy, FindsTheRunTimeRecordBehindABasePointer) {
    Kennel k;
    auto dog = std::make_shared<Dog>();
    dog->name = "rex";
    dog->barks = 3;
    k.resident = dog;
    // This is the descriptor of the field's declared type, shared_ptr<Animal>, so DynamicRecord is
    // given the address of the pointer, not of the animal.
    const TypeDesc& ptrType = *RecordOf<Kennel>().Find("resident")->type;
    void* object = nullptr;
    const RecordDesc* r = DynamicRecord(ptrType, &k.resident, object);
    ASSERT_EQ(r, &RecordOf<Dog>());
    // The returned address must be that of the whole Dog, because the Dog record's fields are read
    // relative to it.
    EXPECT_EQ(object, dog.get());
    EXPECT_EQ(r->Find("barks")->Ref<int>(object), 3);
    EXPECT_EQ(r->Find("name")->Ref<std::string>(object), "rex");

    k.resident = std::make_shared<Animal>();
    EXPECT_EQ(DynamicRecord(ptrType, &k.resident, object), &RecordOf<Animal>());
    k.resident.reset();
    EXPECT_EQ(DynamicRecord(ptrType, &k.resident, object), nullptr);
    // An earlier call filled object, so this shows that an empty pointer also resets the output.
    EXPECT_EQ(object, nullptr);
}

TEST(ReflectCopy, DeepCopyKeepsTheRunTimeTypeOfARecord) {
    Kennel src;
    auto dog = std::make_shared<Dog>();
    dog->name = "rex";
    dog->barks = 3;
    src.resident = dog;
    Kennel dst;
    ASSERT_TRUE(CopyDeep(TypeOf<Kennel>(), &dst, &src));
    ASSERT_NE(dst.resident, nullptr);
    EXPECT_NE(dst.resident, src.resident);
    // The cast gives null if the copy was made as a plain Animal, which would have lost barks.
    auto* copied = dynamic_cast<Dog*>(dst.resident.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->barks, 3);
    EXPECT_EQ(copied->name, "rex");
}

TEST(ReflectCopy, KnowsWhichTypesNeedDeepCopies) {
    // A vector of strings owns its text, so an ordinary copy shares nothing; a shared_ptr as list
    // element or record field changes the answer.
    EXPECT_FALSE(NeedsDeepCopy(TypeOf<std::vector<std::string>>()));
    EXPECT_TRUE(NeedsDeepCopy(TypeOf<std::vector<std::shared_ptr<Leaf>>>()));
    EXPECT_TRUE(NeedsDeepCopy(TypeOf<Tree>()));
    EXPECT_FALSE(NeedsDeepCopy(TypeOf<int>()));
}

} // namespace
