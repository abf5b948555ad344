#pragma once

namespace eng {

class Component;

// Binds each reference field of a component that is still none (its described eng::Ref fields, lists excepted)
// to the object of its own tree named as the field: the first descendant of the component's object with that
// name, depth first in sibling order, inactive ones included. An object reference takes the object; a component
// reference takes that object's first component of the field's type, and stays none (logged) when the object has
// none. A field the template set keeps its value, so a template names only the references whose object is named
// otherwise. Returns how many fields it bound.
int BindByPath(Component& component);

} // namespace eng
