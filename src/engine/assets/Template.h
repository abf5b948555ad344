#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

struct ComponentType;

// An object template or a scene, parsed from its JSON document (the format is in docs/templates.md). A template
// has one root object; a scene has a list of root objects and optionally a builder component. Parsing resolves
// component types by registered name and checks every field value and reference once, logging what does not
// fit with the asset path; instantiating (Instantiate.h) then builds live objects from it.
class Template final : public Asset {
public:
    // One component of an object.
    struct Slot {
        std::string typeName;
        const ComponentType* type = nullptr; // nullptr: not registered, instantiated as a MissingComponent
        bool enabled = true;
        std::shared_ptr<const nlohmann::ordered_json> fields; // the "fields" object; nullptr when none
    };
    // One object of the tree.
    struct Node {
        std::string name = "GameObject";
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale{1.0f, 1.0f, 1.0f};
        std::vector<Slot> components;
        std::vector<Node> children;
    };

    Template(std::string path, AssetType type);
    ~Template() override;

    // Parses a document of the given type (Template or Scene). nullptr when the text is not JSON or the
    // document is of another type; the reason is logged unless quietWrongType and the document is simply of
    // another type (valid JSON).
    static std::shared_ptr<Template> Parse(std::string_view text, std::string path, AssetType type,
                                           bool quietWrongType = false);
    static std::shared_ptr<Template> FromJson(const nlohmann::ordered_json& document, std::string path, AssetType type,
                                              bool quietWrongType = false);

    AssetType type() const override { return type_; }
    // A template's root object; a scene's first root (an empty node when it has none).
    const Node& root() const;
    // Every root object: one for a template, any number for a scene.
    const std::vector<Node>& roots() const { return roots_; }
    // A scene's builder component type name (empty when none).
    const std::string& builder() const { return builder_; }

    // Component slots whose type is not registered, and their type names (in document order).
    std::size_t MissingCount() const { return missingTypes_.size(); }
    const std::vector<std::string>& MissingTypes() const { return missingTypes_; }
    // Problems found while parsing: values that do not fit, unknown keys, references to nothing.
    int ErrorCount() const { return errors_; }
    std::size_t ObjectCount() const { return objectCount_; }

    // The node at a path of names from the template root ("" is the root, "Panel/BG" a grandchild). For a
    // scene the first name picks the root object. The first match wins when siblings share a name.
    const Node* FindNode(std::string_view path) const;

private:
    class Parser;
    AssetType type_;
    std::vector<Node> roots_;
    std::string builder_;
    std::vector<std::string> missingTypes_;
    int errors_ = 0;
    std::size_t objectCount_ = 0;
};

} // namespace eng
