#pragma once

namespace eng {

class Component;
class Object;
namespace reflect {
struct FieldDesc;
}

// Binds each reference field of a component that is still none (its described eng::Ref fields, lists excepted)
// to the object of its own tree named as the field: the first descendant of the component's object with that
// name, depth first in sibling order, inactive ones included. An object reference takes the object; a component
// reference takes that object's first component of the field's type, and stays none (logged) when the object has
// none. A field the template set keeps its value, so a template names only the references whose object is named
// otherwise. Returns how many fields it bound.
//
// A component type whose Awake calls it says so with `static constexpr bool BindsByPath = true;`: the registry
// records it (ComponentType::bindsByPath), so that the template tools bind such a component's fields as its Awake
// would when they compare trees or leave out references.
int BindByPath(Component& component);

// What BindByPath would set the field (a described reference field of the component's record) to when it is none,
// whatever its value now: the object or component, or nullptr when nothing below is named so or the object named
// so has no component of the field's type. Changes and logs nothing.
Object* PathTarget(Component& component, const reflect::FieldDesc& field);

} // namespace eng
