#include "engine/assets/BindByPath.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/RecordDesc.h"
#include "engine/reflect/TypeDesc.h"

namespace eng {

int BindByPath(Component& component) {
    const ComponentType* type = ComponentRegistry::Instance().TypeOf(component);
    if (type == nullptr || type->record == nullptr) return 0;
    void* record = type->RecordAddress(component);
    GameObject& owner = component.gameObject();
    int bound = 0;
    for (const reflect::FieldDesc& field : type->record->Fields()) {
        const reflect::Kind kind = field.type->kind;
        if (kind != reflect::Kind::ObjectRef && kind != reflect::Kind::ComponentRef) continue;
        const reflect::RefHooks& hooks = *field.type->ref;
        void* ref = field.Address(record);
        if (hooks.get(ref) != nullptr) continue;
        GameObject* target = owner.FindDescendant(field.name, true);
        if (target == nullptr) continue;
        if (kind == reflect::Kind::ObjectRef) {
            bound += hooks.set(ref, static_cast<Object*>(target)) ? 1 : 0;
            continue;
        }
        bool found = false;
        for (Component* candidate : target->AllComponents()) {
            if (hooks.set(ref, static_cast<Object*>(candidate))) {
                found = true;
                break;
            }
        }
        if (found) {
            ++bound;
        } else {
            log::Warning("{}: \"{}\" has no {} for the field {}", type->name, target->Path(), hooks.targetTypeName,
                         field.name);
        }
    }
    return bound;
}

} // namespace eng
