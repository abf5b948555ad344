/*
 * Compares two object trees, or two documents by building a tree from each, and returns the first
 * mismatch as text. Documents are wrapped if they are scenes, parsed, instantiated under one
 * inactive holder, bound by name if asked, compared, and destroyed with the holder. The tree
 * comparison runs depth first: an object's own values, then its components, then its children.
 * References are turned into positions within their own tree, so pointers from separate copies can
 * be compared. Comparing documents needs a current engine.
 */
#include "TreeDiff.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/BindByPath.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldJson.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace gc_template {

using nlohmann::ordered_json;

namespace {

// Each object of a tree by its position ("0/3/1": the root's first child's fourth child's second child).
std::unordered_map<const eng::GameObject*, std::string> Positions(const eng::GameObject& root) {
    std::unordered_map<const eng::GameObject*, std::string> out;
    std::vector<std::pair<const eng::GameObject*, std::string>> stack{{&root, ""}};
    while (!stack.empty()) {
        auto [object, position] = stack.back();
        stack.pop_back();
        // The children's positions are built from this object's, so the loop has to finish before
        // the string is moved into the map below.
        for (std::size_t i = 0; i < object->ChildCount(); ++i)
            stack.emplace_back(object->Child(i),
                               position.empty() ? std::to_string(i) : fmt::format("{}/{}", position, i));
        out.emplace(object, std::move(position));
    }
    return out;
}

// Holds the position maps of both trees for one comparison. They are keyed by object address and
// built once, so neither tree may gain, lose or move objects while a Comparer is in use.
class Comparer {
public:
    Comparer(const eng::GameObject& a, const eng::GameObject& b)
        : positionsA_(Positions(a)), positionsB_(Positions(b)) {}

    // An empty place stands for the root, whose name is left out of the paths: a child "OK" of the
    // root's child "Window" is reported as "Window/OK". Paths use the names from the first tree,
    // which is enough because a differing name is reported before descending any further.
    std::optional<std::string> Objects(const eng::GameObject& a, const eng::GameObject& b, const std::string& place) {
        const std::string at = place.empty() ? "(root)" : place;
        if (a.name() != b.name()) return fmt::format("{}: named \"{}\" / \"{}\"", at, a.name(), b.name());
        if (a.activeSelf() != b.activeSelf())
            return fmt::format("{}: active {} / {}", at, a.activeSelf(), b.activeSelf());
        if (a.layer() != b.layer()) return fmt::format("{}: layer {} / {}", at, a.layer(), b.layer());
        if (a.tag() != b.tag()) return fmt::format("{}: tag \"{}\" / \"{}\"", at, a.tag(), b.tag());
        const eng::Transform& ta = a.transform();
        const eng::Transform& tb = b.transform();
        if (!(ta.localPosition == tb.localPosition) || !(ta.localScale == tb.localScale) ||
            !(ta.localRotation == tb.localRotation))
            return fmt::format("{}: local placement differs", at);
        // Equal counts let the loop below use one index for both objects; components are paired by
        // order, so the same set in another order is a difference.
        if (a.ComponentCount() != b.ComponentCount())
            return fmt::format("{}: {} / {} components", at, a.ComponentCount(), b.ComponentCount());
        for (std::size_t i = 0; i < a.ComponentCount(); ++i)
            if (auto d = Components(*a.ComponentAt(i), *b.ComponentAt(i), fmt::format("{}: component {}", at, i)))
                return d;
        if (a.ChildCount() != b.ChildCount())
            return fmt::format("{}: {} / {} children", at, a.ChildCount(), b.ChildCount());
        for (std::size_t i = 0; i < a.ChildCount(); ++i) {
            const eng::GameObject& ca = *a.Child(i);
            if (auto d = Objects(ca, *b.Child(i), place.empty() ? ca.name() : place + "/" + ca.name())) return d;
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> Components(const eng::Component& a, const eng::Component& b, const std::string& at) {
        auto& registry = eng::ComponentRegistry::Instance();
        const std::string_view nameA = registry.NameOf(a);
        if (nameA != registry.NameOf(b)) return fmt::format("{}: {} / {}", at, nameA, registry.NameOf(b));
        if (a.enabled() != b.enabled())
            return fmt::format("{} ({}): enabled {} / {}", at, nameA, a.enabled(), b.enabled());
        const eng::ComponentType* type = registry.TypeOf(a);
        // Without a described record there are no fields to read, so such components count as
        // equal once type name and enabled flag match.
        if (!type || !type->record) return std::nullopt;
        const ordered_json fa = Fields(*type, a, positionsA_);
        const ordered_json fb = Fields(*type, b, positionsB_);
        for (auto it = fa.begin(); it != fa.end(); ++it) {
            // fb is const, so this lookup cannot add a missing key and needs it to be present;
            // both sides are written from the same type's record.
            const ordered_json& other = fb[it.key()];
            if (it.value() != other)
                return fmt::format("{} ({}): {}: {} / {}", at, nameA, it.key(), it.value().dump(), other.dump());
        }
        return std::nullopt;
    }

    // The described fields as JSON, references written as the position of their target in its own tree.
    static ordered_json Fields(const eng::ComponentType& type, const eng::Component& c,
                               const std::unordered_map<const eng::GameObject*, std::string>& positions) {
        eng::FieldJson::Context ctx;
        ctx.asset = "tree comparison";
        // Counterparts get the same string in both trees: of two siblings named "Item" under the
        // root, the first is "0" and the second "1". A target outside the tree has no position and
        // yields nullopt.
        ctx.pathOf = [&](const eng::GameObject& object) -> std::optional<std::string> {
            if (auto it = positions.find(&object); it != positions.end()) return it->second;
            return std::nullopt;
        };
        ordered_json out;
        eng::FieldJson::WriteRecord(*type.record, type.RecordAddress(c), out, ctx);
        return out;
    }

    std::unordered_map<const eng::GameObject*, std::string> positionsA_;
    std::unordered_map<const eng::GameObject*, std::string> positionsB_;
};

bool IsScene(const ordered_json& doc) {
    // Either key is enough, so a scene with just a builder counts too.
    return doc.is_object() && (doc.contains("objects") || doc.contains("builder"));
}

void BindAll(eng::GameObject& root) {
    auto& registry = eng::ComponentRegistry::Instance();
    root.Walk([&](eng::GameObject& object) {
        for (eng::Component* c : object.AllComponents())
            if (const eng::ComponentType* type = registry.TypeOf(*c); type && type->bindsByPath) eng::BindByPath(*c);
        return true;
    });
}

} // namespace

ordered_json AsTemplate(const ordered_json& doc) {
    if (!IsScene(doc)) return doc;
    ordered_json wrapped = ordered_json::object();
    wrapped["name"] = "Scene";
    // A scene without "objects" gets an empty child list. The builder is not carried over, which
    // is why DocumentDifference compares it separately.
    wrapped["children"] = doc.contains("objects") ? doc["objects"] : ordered_json::array();
    return wrapped;
}

std::optional<std::string> TreeDifference(const eng::GameObject& a, const eng::GameObject& b) {
    return Comparer(a, b).Objects(a, b, "");
}

std::optional<std::string> DocumentDifference(const ordered_json& a, const ordered_json& b, Binding binding) {
    // Tested on the unwrapped documents, since wrapping would make a scene look like a template
    // named "Scene".
    if (IsScene(a) != IsScene(b)) return "one document is a scene, the other a template";
    // A missing builder reads as null, so it equals one written as null.
    if (IsScene(a) && a.value("builder", ordered_json()) != b.value("builder", ordered_json()))
        return "the scenes' builders differ";
    auto ta = eng::Template::FromJson(AsTemplate(a), "first document", eng::AssetType::Template);
    auto tb = eng::Template::FromJson(AsTemplate(b), "second document", eng::AssetType::Template);
    // At least one is null here, so they are equal only if both failed to parse, which counts as
    // no difference. Returning before the holder is made leaves nothing to destroy.
    if (!ta || !tb) return ta == tb ? std::nullopt : std::optional<std::string>("only one document is a template");
    eng::GameObject* holder = eng::GameObject::Create("Comparison");
    // Has to come before the copies are made, so that they are inactive from the start.
    holder->SetActive(false);
    eng::GameObject* copyA = eng::Instantiate(*ta, holder);
    eng::GameObject* copyB = eng::Instantiate(*tb, holder);
    if (binding == Binding::ByPath) {
        BindAll(*copyA);
        BindAll(*copyB);
    }
    // The result owns its text and refers to nothing in the copies, so it outlives their
    // destruction on the next line.
    std::optional<std::string> difference = TreeDifference(*copyA, *copyB);
    eng::Engine::Current().DestroyImmediate(holder);
    return difference;
}

} // namespace gc_template
