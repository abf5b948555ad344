/*
 * Fills a component's empty reference fields by looking for objects named like the fields.
 * BindByPath walks the fields of the registered record and passes over those that already point at
 * something; PathTarget finds what a field would take, whatever it holds now. For a component
 * reference, FirstFitting leaves the type check to the field type's own set hook.
 */
#include "engine/assets/BindByPath.h"

#include <new>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"

namespace eng {

namespace {

bool IsSingleReference(const reflect::FieldDesc& field) {
    const reflect::Kind kind = field.type->kind;
    return kind == reflect::Kind::ObjectRef || kind == reflect::Kind::ComponentRef;
}

// The first component of the object that a reference of the field's type accepts; tried on a scratch reference so
// that the component's own field is left as it is.
Component* FirstFitting(const reflect::FieldDesc& field, GameObject& object) {
    const reflect::TypeDesc& type = *field.type;
    // Memory from the aligned operator new must go back through the aligned delete with the same
    // alignment; the reference is constructed before set touches it and destroyed before the
    // memory is released.
    void* scratch = ::operator new(type.size, std::align_val_t(type.align));
    type.construct(scratch);
    Component* found = nullptr;
    for (Component* candidate : object.AllComponents()) {
        if (type.ref->set(scratch, static_cast<Object*>(candidate))) {
            found = candidate;
            break;
        }
    }
    type.destroy(scratch);
    ::operator delete(scratch, std::align_val_t(type.align));
    return found;
}

} // namespace

Object* PathTarget(Component& component, const reflect::FieldDesc& field) {
    if (!IsSingleReference(field)) return nullptr;
    GameObject* target = component.gameObject().FindDescendant(field.name, true);
    if (target == nullptr) return nullptr;
    // An object reference needs no type search, so the object found is the answer.
    if (field.type->kind == reflect::Kind::ObjectRef) return target;
    return FirstFitting(field, *target);
}

int BindByPath(Component& component) {
    const ComponentType* type = ComponentRegistry::Instance().TypeOf(component);
    if (type == nullptr || type->record == nullptr) return 0;
    void* record = type->RecordAddress(component);
    int bound = 0;
    for (const reflect::FieldDesc& field : type->record->Fields()) {
        if (!IsSingleReference(field)) continue;
        const reflect::RefHooks& hooks = *field.type->ref;
        void* ref = field.Address(record);
        // This test keeps a value that the template set, since PathTarget does not look at the
        // current one.
        if (hooks.get(ref) != nullptr) continue;
        if (Object* target = PathTarget(component, field)) {
            bound += hooks.set(ref, target) ? 1 : 0;
            continue;
        }
        // PathTarget gives nullptr for two reasons, so the name is looked up again: no such object
        // stays silent, an object without a fitting component is logged.
        if (field.type->kind == reflect::Kind::ComponentRef)
            if (GameObject* named = component.gameObject().FindDescendant(field.name, true))
                log::Warning("{}: \"{}\" has no {} for the field {}", type->name, named->Path(), hooks.targetTypeName,
                             field.name);
    }
    return bound;
}

} // namespace eng
