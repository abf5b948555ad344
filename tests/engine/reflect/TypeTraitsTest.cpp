// The extension point: a module outside reflect describes its own type (here a stand-in for the core's
// eng::Ref<T>) as an ObjectRef with hooks, and records then hold it like any other field.
#include <gtest/gtest.h>

#include <string>

#include "engine/reflect/Reflect.h"

namespace reflect_refs {

struct DummyObject {
    std::string name;
};

template <class T> struct Handle { T* target = nullptr; };

} // namespace reflect_refs

namespace eng::reflect {

template <class T> struct TypeTraits<reflect_refs::Handle<T>> {
    using H = reflect_refs::Handle<T>;
    static void* Get(const void* ref) { return static_cast<const H*>(ref)->target; }
    static bool Set(void* ref, void* target) {
        static_cast<H*>(ref)->target = static_cast<T*>(target);
        return true;
    }
    static const TypeDesc& Desc() {
        static const RefHooks hooks{"DummyObject", &Get, &Set, nullptr};
        static const TypeDesc desc = [] {
            TypeDesc d = MakeTypeDesc<H>(Kind::ObjectRef, "Handle");
            d.ref = &hooks;
            return d;
        }();
        return desc;
    }
};

} // namespace eng::reflect

namespace reflect_refs {

struct Linker {
    Handle<DummyObject> target;
    std::vector<Handle<DummyObject>> more;
};
ENG_RECORD(Linker, ENG_FIELD(target), ENG_FIELD(more))

} // namespace reflect_refs

namespace {

using namespace eng::reflect;
using namespace reflect_refs;

TEST(ReflectTypeTraits, DescribesForeignReferenceTypesThroughHooks) {
    const FieldDesc* f = RecordOf<Linker>().Find("target");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->type->kind, Kind::ObjectRef);
    ASSERT_NE(f->type->ref, nullptr);
    EXPECT_EQ(f->type->ref->targetTypeName, "DummyObject");

    DummyObject a{"a"};
    Linker l;
    EXPECT_EQ(f->type->ref->get(f->Address(&l)), nullptr);
    EXPECT_TRUE(f->type->ref->set(f->Address(&l), &a));
    EXPECT_EQ(l.target.target, &a);
    EXPECT_EQ(f->type->ref->get(f->Address(&l)), &a);

    Linker copy;
    ASSERT_TRUE(CopyDeep(TypeOf<Linker>(), &copy, &l));
    EXPECT_EQ(copy.target.target, &a); // references are copied as they are; templates remap them
}

TEST(ReflectTypeTraits, PutsForeignTypesInsideContainers) {
    const FieldDesc* f = RecordOf<Linker>().Find("more");
    EXPECT_EQ(f->type->kind, Kind::List);
    EXPECT_EQ(f->type->element->kind, Kind::ObjectRef);
}

} // namespace
