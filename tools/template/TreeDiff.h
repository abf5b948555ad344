#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class GameObject;
}

namespace gc_template {

// The first way in which two object trees differ, described with the place ("Window/OK: component 2 (Button):
// interactable: true / false"), or nullopt when they are the same: the same objects in the same order with the
// same names, own active flags, layers, tags and local placements, and on each the same components (registered
// type, enabled flag) with the same described field values. References must point to the counterpart object (or
// component) in the other tree, found by its position in the tree, so that same-named siblings are told apart.
// The roots' names are compared too.
std::optional<std::string> TreeDifference(const eng::GameObject& a, const eng::GameObject& b);

// How references are compared: as the documents set them, or after each component whose type binds its unset
// references by name (ComponentType::bindsByPath) has been bound as its Awake would (eng::BindByPath), so that a
// reference left out that binds to the same object compares equal and one that binds elsewhere, or to nothing,
// does not.
enum class Binding { AsWritten, ByPath };

// Whether two template or scene documents instantiate to the same tree (as TreeDifference tells), or the first
// difference; a document that does not parse as the other does (or a scene's builder that differs) is a difference
// too. A scene's roots are compared as the children of one object, so their references resolve as in the scene.
// Nothing is activated: the copies are made under an inactive object of the current engine and destroyed again.
std::optional<std::string> DocumentDifference(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b,
                                              Binding binding = Binding::ByPath);

// A scene document's roots as the children of one template root named "Scene" (their paths from it are the
// scene's paths); any other document as it is.
nlohmann::ordered_json AsTemplate(const nlohmann::ordered_json& document);

} // namespace gc_template
