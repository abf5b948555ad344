/*
 * Exercises the runtime type descriptions through which code can read and fill containers without
 * knowing their C++ types. TypeOf gives a TypeDesc holding a Kind, links to key and element types,
 * and a table of operations for lists, dictionaries, sets or pointers. Tests mostly fetch a field
 * of Bag by name, take its address inside a local Bag, change it through untyped pointers from
 * those tables, then compare the real member with the expected value. Casts of these pointers must
 * name the exact element type, since void* carries no check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

using namespace eng::reflect;

namespace reflect_containers {

// A small record used by value, behind shared pointers and as a list element. The defaults matter:
// a freshly made Item must equal one with id 0 and an empty label.
struct Item {
    int id = 0;
    std::string label;
};
// Registers the fields under their own names, which is how the tests find "id" and "label" at run
// time.
ENG_RECORD(Item, ENG_FIELD(id), ENG_FIELD(label))
bool operator==(const Item& a, const Item& b) {
    return a.id == b.id && a.label == b.label;
}

// Declared in this order, which is also the order of the keys in a std::map keyed by Slot.
enum class Slot { Head, Body, Feet };
ENG_ENUM(Slot, Head, Body, Feet)

struct Bag {
    std::vector<int> numbers;
    std::array<float, 3> triple{};
    // Shares its key and value types with lookup and hashed below, so one test can run the same
    // keys through all three.
    std::map<std::string, int> counts;
    std::unordered_map<std::string, std::vector<int>> lists;
    std::map<int, std::string> byId;
    std::map<Slot, int> bySlot;
    std::unordered_set<int> tags;
    std::set<std::string> names;
    std::vector<std::shared_ptr<Item>> items;
    std::shared_ptr<Item> maybe;
    Item inlineItem;
    std::vector<eng::Vector3> points;
    // The transparent comparator makes this a different map type from counts, one that can compare
    // keys with a string view without building a std::string.
    std::map<std::string, int, std::less<>> lookup;
    // Has no defined iteration order, so its contents must be sorted before comparing them with an
    // ordered map.
    std::unordered_map<std::string, int> hashed;
};
ENG_RECORD(Bag, ENG_FIELD(numbers), ENG_FIELD(triple), ENG_FIELD(counts), ENG_FIELD(lists), ENG_FIELD(byId),
           ENG_FIELD(bySlot), ENG_FIELD(tags), ENG_FIELD(names), ENG_FIELD(items), ENG_FIELD(maybe),
           ENG_FIELD(inlineItem), ENG_FIELD(points), ENG_FIELD(lookup), ENG_FIELD(hashed))

} // namespace reflect_containers

namespace {

using namespace reflect_containers;

// Looks up a Bag field by its registered name. The name must exist, as the result is dereferenced.
// EXPECT_NE is used because the fatal ASSERT macros work only in functions returning void.
const FieldDesc& FieldOf(const char* name) {
    const FieldDesc* f = RecordOf<Bag>().Find(name);
    EXPECT_NE(f, nullptr) << name;
    return *f;
}

// Walks the description from the outside in: dictionary, string key, list element, then shared
// record pointer. Addresses are compared, not contents, because a type has a single descriptor
// however it is reached; const on the outside makes no difference.
TEST(ReflectTypes, ResolvesNestedContainerTypesAtCompileTime) {
    const TypeDesc& t = TypeOf<std::map<std::string, std::vector<std::shared_ptr<Item>>>>();
    EXPECT_EQ(t.kind, Kind::Dictionary);
    EXPECT_EQ(t.key->kind, Kind::String);
    EXPECT_EQ(t.element->kind, Kind::List);
    EXPECT_EQ(t.element->element->kind, Kind::RecordPtr);
    EXPECT_EQ(&t.element->element->Record(), &RecordOf<Item>());
    EXPECT_EQ(&TypeOf<std::vector<int>>(), &TypeOf<const std::vector<int>>());
}

TEST(ReflectTypes, MapsEveryStandardIntegerToItsWidth) {
    EXPECT_EQ(TypeOf<signed char>().kind, Kind::Int8);
    EXPECT_EQ(TypeOf<std::uint8_t>().kind, Kind::UInt8);
    EXPECT_EQ(TypeOf<short>().kind, Kind::Int16);
    EXPECT_EQ(TypeOf<std::uint16_t>().kind, Kind::UInt16);
    EXPECT_EQ(TypeOf<int>().kind, Kind::Int32);
    EXPECT_EQ(TypeOf<unsigned>().kind, Kind::UInt32);
    // On platforms where std::int64_t is long, it is a different type from long long despite
    // having the same width, so both spellings are checked.
    EXPECT_EQ(TypeOf<long long>().kind, Kind::Int64);
    EXPECT_EQ(TypeOf<std::int64_t>().kind, Kind::Int64);
    EXPECT_EQ(TypeOf<unsigned long long>().kind, Kind::UInt64);
    EXPECT_EQ(TypeOf<std::optional<std::string>>().kind, Kind::OptionalString);
    EXPECT_EQ(TypeOf<eng::Vector3>().kind, Kind::Vector3);
    EXPECT_EQ(VectorComponents(TypeOf<eng::Vector3>().kind), 3);
    EXPECT_EQ(TypeOf<AnyValue>().kind, Kind::Any);
    EXPECT_EQ(TypeOf<Slot>().kind, Kind::Enum);
    EXPECT_EQ(TypeOf<Item>().kind, Kind::Record);
}

TEST(ReflectContainers, AppendsToAListAndReadsItBack) {
    Bag bag;
    const FieldDesc& f = FieldOf("numbers");
    const ListOps& ops = *f.type->list;
    // Address turns the field description and a Bag into a pointer to that member; the list
    // operations take this pointer as their first argument.
    void* list = f.Address(&bag);
    // Zero marks a list that can grow, in contrast to the std::array field, which reports 3.
    EXPECT_EQ(ops.fixedSize, 0u);
    // The pointer from append is used at once and not kept, since the next append may move a
    // vector's elements.
    for (const char* text : {"1", "2", "3"})
        ASSERT_TRUE(SetFromText(*f.type->element, ops.append(list), text));
    EXPECT_EQ(bag.numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ops.size(list), 3u);
    EXPECT_EQ(*static_cast<const int*>(ops.atConst(list, 2)), 3);
    // One past the end: with three elements the valid indexes are 0 to 2, and anything beyond
    // gives nullptr.
    EXPECT_EQ(ops.at(list, 3), nullptr);
    EXPECT_TRUE(ops.resize(list, 5));
    // Unlike clearResize, resize keeps the existing values and fills the new places with zeros.
    EXPECT_EQ(bag.numbers, (std::vector<int>{1, 2, 3, 0, 0}));
    ops.clear(list);
    EXPECT_TRUE(bag.numbers.empty());
}

// clearResize on a container of type C holding `start`: afterwards the container holds exactly what
// `expected` holds (every element a fresh default, none of the old values left), and the address handed back is
// the first element's, or nullptr when the container was given no elements it could hold.
template <class C> void ExpectClearResized(C start, std::size_t n, const C& expected, bool givesElements) {
    const ListOps& ops = *TypeOf<C>().list;
    // Moving a vector hands over its storage, so spare capacity reserved by the caller is still
    // there when clearResize runs.
    C c = std::move(start);
    void* first = ops.clearResize(&c, n);
    EXPECT_TRUE(c == expected) << "n = " << n;
    EXPECT_EQ(ops.size(&c), expected.size());
    if (givesElements)
        EXPECT_EQ(first, ops.at(&c, 0)) << "n = " << n;
    else
        EXPECT_EQ(first, nullptr) << "n = " << n;
}

// Covers growing, shrinking, equal size and zero, for plain values, records, shared pointers and
// fixed arrays. The start values are non-zero wherever there are any, so a leftover shows up at
// once.
TEST(ReflectContainers, ClearResizeGivesFreshDefaultsOnEveryListKind) {
    using Ints = std::vector<int>;
    struct IntCase {
        Ints start;
        std::size_t n;
        Ints expected;
    };
    for (const IntCase& c : std::vector<IntCase>{{{}, 0, {}},
                                                 {{}, 3, {0, 0, 0}},
                                                 {{7, 8}, 4, {0, 0, 0, 0}},
                                                 {{7, 8, 9, 10}, 2, {0, 0}},
                                                 {{7, 8, 9}, 3, {0, 0, 0}},
                                                 {{7}, 0, {}}})
        ExpectClearResized(c.start, c.n, c.expected, c.n != 0);
    // An empty list that has kept its storage is sized there.
    Ints reserved;
    reserved.reserve(8);
    // Moved in, because a copy of an empty vector need not keep the reserved capacity that this
    // case is about.
    ExpectClearResized(std::move(reserved), 3, Ints{0, 0, 0}, true);

    // Records held by value: an old element's fields do not survive in the element at its place.
    using Items = std::vector<Item>;
    // The list grows from two to three, so elements in old places and in a new place must both
    // come out with id 0 and an empty label.
    ExpectClearResized(Items{{4, "old"}, {5, "older"}}, 3, Items(3), true);
    ExpectClearResized(Items{{4, "old"}}, 1, Items(1), true);
    ExpectClearResized(Items{{4, "old"}}, 0, Items{}, false);

    // Shared records: every element an empty pointer, none still sharing the old record.
    using Shared = std::vector<std::shared_ptr<Item>>;
    auto held = std::make_shared<Item>(Item{6, "kept"});
    ExpectClearResized(Shared{held, held}, 2, Shared(2), true);
    // The list held two more owners during the call. A count of one shows that none of those
    // references outlived it.
    EXPECT_EQ(held.use_count(), 1);

    using Triple = std::array<float, 3>;
    struct ArrayCase {
        std::size_t n;
        bool givesElements;
    };
    // A fixed array accepts only its own size. For 2, 4 and 0 the result is nullptr, yet the
    // expected content is still all zeros: the old values are cleared even when the size is
    // refused.
    for (const ArrayCase& c : {ArrayCase{3, true}, ArrayCase{2, false}, ArrayCase{4, false}, ArrayCase{0, false}})
        ExpectClearResized(Triple{1.0f, 2.0f, 3.0f}, c.n, Triple{}, c.givesElements);
    ExpectClearResized(std::array<Item, 2>{Item{1, "a"}, Item{2, "b"}}, 2, std::array<Item, 2>{}, true);
}

TEST(ReflectContainers, WritesAFixedArrayByIndexOnly) {
    Bag bag;
    const FieldDesc& f = FieldOf("triple");
    const ListOps& ops = *f.type->list;
    EXPECT_EQ(f.type->kind, Kind::Array);
    EXPECT_EQ(ops.fixedSize, 3u);
    // Asking for a different size is refused, while asking for the size it already has succeeds.
    // Code that fills lists can therefore call resize on either kind and check the result.
    EXPECT_FALSE(ops.resize(f.Address(&bag), 2));
    EXPECT_TRUE(ops.resize(f.Address(&bag), 3));
    EXPECT_EQ(ops.append(f.Address(&bag)), nullptr);
    for (std::size_t i = 0; i < 3; ++i)
        *static_cast<float*>(ops.at(f.Address(&bag), i)) = 0.5f * static_cast<float>(i);
    EXPECT_EQ(bag.triple, (std::array<float, 3>{0.0f, 0.5f, 1.0f}));
    // Clearing can't remove elements from a std::array, so it sets them back to zero.
    ops.clear(f.Address(&bag));
    EXPECT_EQ(bag.triple, (std::array<float, 3>{}));
}

TEST(ReflectContainers, FillsATextKeyedDictionary) {
    Bag bag;
    const FieldDesc& f = FieldOf("counts");
    // findOrInsert returns the address of the value for a key and creates a zero value if the key
    // is new. Here "a" is made with 1, then found again and raised by 10, giving 11 and not a
    // second entry.
    const DictOps& ops = *f.type->dict;
    void* dict = f.Address(&bag);
    *static_cast<int*>(ops.findOrInsert(dict, "b")) = 2;
    *static_cast<int*>(ops.findOrInsert(dict, "a")) = 1;
    *static_cast<int*>(ops.findOrInsert(dict, "a")) += 10;
    EXPECT_EQ(bag.counts, (std::map<std::string, int>{{"a", 11}, {"b", 2}}));
    std::vector<std::pair<std::string, int>> seen;
    ops.forEach(dict, [&](std::string_view key, const void* value) {
        // Builds a std::string from the key view, so the collected keys do not depend on the view
        // after the callback returns.
        seen.emplace_back(key, *static_cast<const int*>(value));
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 11}, {"b", 2}}));
    EXPECT_EQ(ops.find(dict, "c"), nullptr);
    EXPECT_TRUE(ops.erase(dict, "b"));
    // Two entries less the erased one. It also shows that the failed find of "c" above added
    // nothing.
    EXPECT_EQ(ops.size(dict), 1u);
}

// Dictionary operations take and give keys as text whatever the real key type is. " 42" with a
// leading space becomes 42, while "x" is no integer, so findOrInsert returns nullptr and leaves
// the map as it was.
TEST(ReflectContainers, WritesIntegerAndEnumKeysAsText) {
    Bag bag;
    const FieldDesc& f = FieldOf("byId");
    const DictOps& ops = *f.type->dict;
    EXPECT_EQ(f.type->key->kind, Kind::Int32);
    *static_cast<std::string*>(ops.findOrInsert(f.Address(&bag), " 42")) = "answer";
    *static_cast<std::string*>(ops.findOrInsert(f.Address(&bag), "-7")) = "minus";
    EXPECT_EQ(ops.findOrInsert(f.Address(&bag), "x"), nullptr);
    EXPECT_EQ(bag.byId, (std::map<int, std::string>{{-7, "minus"}, {42, "answer"}}));
    std::vector<std::string> keys;
    ops.forEach(f.Address(&bag), [&](std::string_view key, const void*) {
        keys.emplace_back(key);
        return true;
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"-7", "42"}));

    // Enum names are matched without regard to case: "feet" selects Slot::Feet, and forEach gives
    // the key back in its declared spelling, "Feet".
    const FieldDesc& e = FieldOf("bySlot");
    *static_cast<int*>(e.type->dict->findOrInsert(e.Address(&bag), "feet")) = 3;
    EXPECT_EQ(bag.bySlot.at(Slot::Feet), 3);
    keys.clear();
    e.type->dict->forEach(e.Address(&bag), [&](std::string_view key, const void*) {
        keys.emplace_back(key);
        return true;
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"Feet"}));
}

// Keys arriving in every order give the map a plain insert of the same keys gives, each value where it was
// written, whether the key is past the last one (made at the end) or not.
TEST(ReflectContainers, InsertsDictionaryKeysInAnyOrderLikeAPlainInsert) {
    using Keys = std::vector<std::string>;
    // The orders vary where a new key lands: past the last one, before the first, in between, or
    // on an existing key. The empty string is included as the smallest key. In the last row, bytes
    // above 0x7f must sort after ASCII letters, because std::string compares characters as
    // unsigned; "z" therefore arrives when larger keys are already present.
    const std::vector<std::pair<const char*, Keys>> orders = {
        {"sorted", {"", "a", "ab", "abc", "b", "ba", "z"}},
        {"reverse", {"z", "ba", "b", "abc", "ab", "a", ""}},
        {"mixed", {"m", "a", "z", "ab", "y", "", "mm", "B", "m0"}},
        {"repeated", {"a", "a", "b", "b", "a", "c", "c", "b", "", ""}},
        {"prefixes", {"abc", "ab", "abcd", "a", "abcde", "abd"}},
        {"high bytes", {"a", "\x7f", "\xe9", "z", "\xff", "\xe9t"}},
    };
    for (const char* name : {"counts", "lookup", "hashed"}) {
        const FieldDesc& f = FieldOf(name);
        const DictOps& ops = *f.type->dict;
        for (const auto& [order, keys] : orders) {
            SCOPED_TRACE(std::string(name) + " " + order);
            // A fresh Bag per order, so no keys carry over from the previous run.
            Bag bag;
            void* dict = f.Address(&bag);
            // The reference result, built with ordinary operator[] from the same keys and steps.
            std::map<std::string, int> plain;
            int step = 0;
            for (const std::string& key : keys) {
                // Adding a running number makes each write distinct, so a value stored under the
                // wrong key shows. In "repeated", "a" arrives at steps 1, 2 and 5 and must end as
                // 8.
                ++step;
                *static_cast<int*>(ops.findOrInsert(dict, key)) += step;
                plain[key] += step;
            }
            std::vector<std::pair<std::string, int>> got;
            ops.forEach(dict, [&](std::string_view key, const void* value) {
                got.emplace_back(key, *static_cast<const int*>(value));
                return true;
            });
            // A sorted map walks its keys in order; the hashed one is sorted here to compare.
            if (std::string_view(name) == "hashed") std::sort(got.begin(), got.end());
            EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>(plain.begin(), plain.end())));
            EXPECT_EQ(ops.size(dict), plain.size());
            // Looks up every key again by text, since a map could list its entries correctly and
            // still fail to find one if its order or hashing were inconsistent.
            for (const auto& [key, value] : plain) {
                const void* found = ops.find(dict, key);
                ASSERT_NE(found, nullptr) << key;
                EXPECT_EQ(*static_cast<const int*>(found), value) << key;
            }
        }
    }
    // Integer keys keep their numeric order whatever order their text sorts in.
    Bag bag;
    const FieldDesc& f = FieldOf("byId");
    for (const char* key : {"9", "10", "-1", "100", "10", "2"})
        static_cast<std::string*>(f.type->dict->findOrInsert(f.Address(&bag), key))->append(key);
    // As text "10" and "100" would come before "2" and "9"; as integers they come after. "10" was
    // given twice and appended to the same string, hence "1010".
    EXPECT_EQ(bag.byId, (std::map<int, std::string>{{-1, "-1"}, {2, "2"}, {9, "9"}, {10, "1010"}, {100, "100"}}));
}

// The address returned for key "k" is that of a new empty vector, and it serves directly as the
// list argument for the element type's own operations. Nesting needs no special call: each level's
// result is the next level's container.
TEST(ReflectContainers, NestsListsInsideDictionaries) {
    Bag bag;
    const FieldDesc& f = FieldOf("lists");
    void* inner = f.type->dict->findOrInsert(f.Address(&bag), "k");
    const TypeDesc& listType = *f.type->element;
    *static_cast<int*>(listType.list->append(inner)) = 5;
    *static_cast<int*>(listType.list->append(inner)) = 6;
    EXPECT_EQ(bag.lists.at("k"), (std::vector<int>{5, 6}));
}

// Elements of a standard set can't be changed in place, so insert lets a callback fill a separate
// value first and stores it only if the callback returns true. The text "bad" fails to parse, and
// the set is left as it was.
TEST(ReflectContainers, InsertsIntoSetsThroughATemporary) {
    Bag bag;
    const FieldDesc& f = FieldOf("tags");
    const SetOps& ops = *f.type->set;
    void* set = f.Address(&bag);
    // The repeated "3" also returns true: insert reports that the value was filled in, not that it
    // was new.
    for (const char* text : {"3", "1", "3"})
        EXPECT_TRUE(ops.insert(set, [&](void* e) { return SetFromText(*f.type->element, e, text); }));
    EXPECT_FALSE(ops.insert(set, [&](void* e) { return SetFromText(*f.type->element, e, "bad"); }));
    EXPECT_EQ(bag.tags, (std::unordered_set<int>{1, 3}));
    int four = 4;
    EXPECT_TRUE(ops.insertCopy(set, &four));
    // insertCopy differs from insert here: it returns false when the value is already present.
    EXPECT_FALSE(ops.insertCopy(set, &four));
    EXPECT_TRUE(ops.contains(set, &four));
    int sum = 0;
    ops.forEach(set, [&](const void* e) {
        sum += *static_cast<const int*>(e);
        return true;
    });
    // The set now holds 1, 3 and 4, so a sum of 8 means each was visited once.
    EXPECT_EQ(sum, 8);

    const FieldDesc& n = FieldOf("names");
    n.type->set->insert(n.Address(&bag), [](void* e) {
        *static_cast<std::string*>(e) = "zed";
        return true;
    });
    EXPECT_EQ(bag.names, (std::set<std::string>{"zed"}));
}

// get shows the difference between an empty pointer and a set one without creating anything.
// makeDefault creates the Item, stores it in the shared pointer and returns the record's own
// address, which is what Ref expects, not the address of the pointer.
TEST(ReflectContainers, TellsANullRecordPointerFromASetOne) {
    Bag bag;
    const FieldDesc& f = FieldOf("maybe");
    const PtrOps& ops = *f.type->ptr;
    EXPECT_EQ(ops.get(f.Address(&bag)), nullptr);
    void* item = ops.makeDefault(f.Address(&bag));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, bag.maybe.get());
    EXPECT_EQ(ops.get(f.Address(&bag)), bag.maybe.get());
    f.type->Record().Find("label")->Ref<std::string>(item) = "made";
    EXPECT_EQ(bag.maybe->label, "made");
    ops.reset(f.Address(&bag));
    EXPECT_EQ(bag.maybe, nullptr);
}

TEST(ReflectContainers, BuildsListsOfSharedRecords) {
    Bag bag;
    const FieldDesc& f = FieldOf("items");
    const TypeDesc& ptrType = *f.type->element;
    for (int id : {7, 8}) {
        // The new element is an empty shared_ptr, so there is no Item to write to until
        // makeDefault has filled the slot. The slot's address is not used again after the next
        // append, which may move it.
        void* slot = f.type->list->append(f.Address(&bag));
        void* item = ptrType.ptr->makeDefault(slot);
        ptrType.Record().Find("id")->Ref<int>(item) = id;
    }
    ASSERT_EQ(bag.items.size(), 2u);
    EXPECT_EQ(bag.items[0]->id, 7);
    EXPECT_EQ(bag.items[1]->id, 8);
}

TEST(ReflectContainers, ReachesRecordsHeldByValue) {
    Bag bag;
    const FieldDesc& f = FieldOf("inlineItem");
    EXPECT_EQ(f.type->kind, Kind::Record);
    // A record held by value has no pointer to follow: the field's address is already the record's
    // address and goes straight to Ref.
    f.type->Record().Find("id")->Ref<int>(f.Address(&bag)) = 99;
    EXPECT_EQ(bag.inlineItem.id, 99);
}

// Treats a newly appended Vector3 as an array of floats, with VectorComponents giving the length.
// Writing 1, 2, 3 by index must land in x, y, z in that order, so z reads 3. This depends on
// Vector3 storing its components next to each other with no padding.
TEST(ReflectContainers, HoldsVectorsAsConsecutiveFloats) {
    Bag bag;
    const FieldDesc& f = FieldOf("points");
    auto* p = static_cast<float*>(f.type->list->append(f.Address(&bag)));
    for (int i = 0; i < VectorComponents(f.type->element->kind); ++i)
        p[i] = static_cast<float>(i + 1);
    EXPECT_EQ(bag.points[0].x, 1.0f);
    EXPECT_EQ(bag.points[0].z, 3.0f);
}

} // namespace
