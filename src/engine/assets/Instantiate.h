#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class Component;
class GameObject;
class Template;

// Making live objects from templates and from other live objects.
//
// Every form builds the whole copy inactive, sets every object's placement, layer, tag and active flag, creates
// the components by registered type, sets their described field values and remaps references, and only then
// activates the copy's root (when the template's or original's root is active): Awake and OnEnable of the new
// components see all fields and references already set. The copy's root is named after the original with the
// suffix "(Clone)"; inner objects keep their names.
//
// References: a reference to an object or component inside the copied tree points to its counterpart in the
// copy; a reference to anything outside the tree stays on the original target (live clones) or reads as none
// (templates, which hold references by path from their root).

// A template's root object under `parent` (the active scene's root list when nullptr), at the template's local
// placement. nullptr (logged) when `source` is a scene.
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
// The same, placed at a world position and rotation.
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);

// A clone of a live object and its subtree. Described field values are copied (not-mapped fields are not:
// they start at their defaults, like everything else that is not described); a component whose type is not
// registered is left out, with an error logged. Without a parent the clone keeps the original's world placement
// and goes to the active scene's root list; under a parent it takes the original's local placement.
GameObject* Instantiate(GameObject& original, GameObject* parent = nullptr);
GameObject* Instantiate(GameObject& original, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);

// Adds a component of the same registered type as `source` to `destination` and copies the described field
// values (references are copied as they are, not remapped). As with any added component, Awake and OnEnable
// run at once when `destination` is active, before the values are copied. nullptr (logged) when the type is
// not registered.
Component* CopyComponent(const Component& source, GameObject& destination);

// A scene's root objects, built into the active scene under their own names (no "(Clone)" suffix), then its
// builder object (named after the builder type) when the scene has one. References between the roots are by
// path whose first name is a root object's.
std::vector<GameObject*> InstantiateScene(const Template& scene);

} // namespace eng
