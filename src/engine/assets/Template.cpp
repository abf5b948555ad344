/*
 * Parses a template or scene document into a tree of nodes with component slots, and finds nodes
 * in it by path. Parse turns text into JSON, and FromJson checks the kind of document and runs
 * Parser over each root object. A second pass, CheckFields, starts once all roots are in place,
 * because references may point at objects listed later. Most problems are logged and counted while
 * the rest of the tree is kept, so a returned template can still have errors.
 */
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

#include "engine/assets/CompactForm.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldJson.h"
#include "engine/base/Log.h"
#include "engine/core/Layers.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/reflect/TypeTraits.h"

namespace eng {

using nlohmann::ordered_json;

namespace {

// Object trees deeper than this are refused (a broken or hostile document, not a real layout).
constexpr int kMaxTreeDepth = 128;

// A reference to a base type is met by a slot of a derived one. For an unregistered type there is
// no record to climb, so just the exact name matches.
bool SlotMatches(const Template::Slot& slot, std::string_view name) {
    if (slot.typeName == name) return true;
    // The climb starts at the base, since the slot's own type name was compared above.
    const reflect::RecordDesc* r = slot.type && slot.type->record ? slot.type->record->Base() : nullptr;
    for (; r; r = r->Base())
        if (r->Name() == name) return true;
    return false;
}

// Walks one name per step. For "A/B" the first part is "A" with start moving to 2, then "B" with
// start moving to 4, past the end. An empty path gives the node itself, and a trailing slash
// changes nothing.
const Template::Node* FindBelow(const Template::Node& node, std::string_view path) {
    const Template::Node* at = &node;
    std::size_t start = 0;
    while (at && start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        const Template::Node* next = nullptr;
        for (const auto& c : at->children)
            if (c.name == part) {
                next = &c;
                // Among children with the same name the first one wins, and the walk does not
                // return to try the others if the rest of the path fails below it.
                break;
            }
        // Null when no child matched, which ends the loop and becomes the result.
        at = next;
        start = end + 1;
    }
    return at;
}

} // namespace

// Fills one Template in place. Its methods carry two paths: `where` is for messages and may
// contain "?", while `path` is made of object names for compact objects to build references from.
class Template::Parser {
public:
    // The asset name is kept as a view, so its text must outlive the parser.
    Parser(Template& t, std::string_view asset) : t_(t), asset_(asset) {}

    // `path` is the object's path from the root, which compact objects need for the references their widgets set.
    bool ParseNode(const ordered_json& j, Node& node, int depth, const std::string& where, const std::string& path) {
        // Just this check and the depth check refuse an object. Other problems are logged and
        // counted, and the node stays with whatever could be read.
        if (!j.is_object()) return Error(where, "an object must be a JSON object");
        // The root has depth 0, so an object at depth 128 is accepted and one at 129 is refused
        // along with everything below it.
        if (depth > kMaxTreeDepth) return Error(where, fmt::format("objects nest deeper than {}", kMaxTreeDepth));
        ++t_.objectCount_;
        if (!CompactForm::IsCompact(j)) {
            ParseKeys(j, node, depth, where, path);
            return true;
        }
        // The expansion holds the children the widget makes; the listed ones follow them as they are written.
        const ordered_json full =
            CompactForm::ExpandObject(j, path, [&](std::string_view problem) { Error(where, problem); });
        ParseKeys(full, node, depth, where, path);
        // Children are appended rather than replaced, so this second call adds to those that the
        // expansion produced.
        if (auto children = j.find("children"); children != j.end()) ParseChildren(*children, node, depth, where, path);
        return true;
    }

    void ParseKeys(const ordered_json& j, Node& node, int depth, const std::string& where, const std::string& path) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const ordered_json& v = it.value();
            if (key == "name") {
                if (v.is_string())
                    node.name = v.get<std::string>();
                else
                    Error(where, "\"name\" must be a text");
            } else if (key == "active") {
                if (v.is_boolean())
                    node.active = v.get<bool>();
                else
                    Error(where, "\"active\" must be true or false");
            } else if (key == "tag") {
                if (v.is_string())
                    node.tag = v.get<std::string>();
                else
                    Error(where, "\"tag\" must be a text");
            } else if (key == "layer") {
                ParseLayer(v, node, where);
            } else if (key == "position" || key == "rotation" || key == "scale") {
                // Scale starts from the node's current value, so any part the reader leaves
                // untouched keeps that instead of becoming zero.
                Vector3 value = key == "scale" ? node.scale : Vector3{};
                FieldJson::Context ctx;
                ctx.asset = asset_;
                if (FieldJson::ReadValue(reflect::TypeOf<Vector3>(), &value, v, ctx)) {
                    if (key == "position")
                        node.position = value;
                    else if (key == "scale")
                        node.scale = value;
                    else
                        node.rotation = Quaternion::Euler(value);
                } else {
                    Error(where, fmt::format("\"{}\" must be three numbers", key));
                }
                // Added on success and failure alike. A value that fails outright also adds one
                // through Error, so the total counts reported problems, not faulty values.
                t_.errors_ += ctx.errors;
            } else if (key == "components") {
                if (!v.is_array()) {
                    Error(where, "\"components\" must be an array");
                    continue;
                }
                for (const auto& c : v)
                    ParseSlot(c, node, where);
            } else if (key == "children") {
                ParseChildren(v, node, depth, where, path);
            } else {
                Warn(where, fmt::format("unknown key \"{}\" is ignored", key));
            }
        }
    }

    void ParseChildren(const ordered_json& v, Node& node, int depth, const std::string& where,
                       const std::string& path) {
        if (!v.is_array()) {
            Error(where, "\"children\" must be an array");
            return;
        }
        // The present size is included because a compact object arrives here with children already
        // made by its expansion.
        node.children.reserve(node.children.size() + v.size());
        for (const auto& c : v) {
            Node child;
            // Indexing a const JSON object requires the key to exist, so `contains` has to come
            // before `c["name"]`.
            const bool named = c.is_object() && c.contains("name") && c["name"].is_string();
            const std::string name = named ? c["name"].get<std::string>() : std::string("GameObject");
            // Below "Panel" a child "Box" becomes "Panel/Box"; directly below a template's root,
            // whose path is empty, it is just "Box". An unnamed child appears as "GameObject" here
            // but as "?" in messages.
            const std::string childPath = path.empty() ? name : path + "/" + name;
            if (ParseNode(c, child, depth + 1, where + "/" + (named ? name : std::string("?")), childPath))
                node.children.push_back(std::move(child));
        }
    }

    // Reads every component's fields into a scratch instance, so that values that do not fit and references to
    // nothing are reported once, now, with the asset path.
    void CheckFields(const Node& node, const std::string& where) {
        for (const Slot& slot : node.components) {
            // Slots of unregistered types cannot be instantiated, and slots without fields have
            // nothing to check.
            if (!slot.type || !slot.type->record || !slot.fields) continue;
            std::unique_ptr<Component> scratch = slot.type->create();
            FieldJson::Context ctx;
            std::string place = fmt::format("{}: {} {}", asset_, where.empty() ? "(root)" : where, slot.typeName);
            ctx.asset = place;
            // Paths are resolved from the top of the whole template, not from the node being
            // checked, which is why every root must already be stored.
            ctx.checkRef = [this](std::string_view path, std::string_view component) {
                const Node* target = t_.FindNode(path);
                if (!target) return false;
                // An empty component name asks for the object itself. Transform is accepted
                // outright because ParseSlot refuses to store it as a slot, so a search through
                // the components would miss it.
                if (component.empty() || component == "Transform") return true;
                for (const Slot& s : target->components)
                    if (SlotMatches(s, component)) return true;
                return false;
            };
            // The scratch component is dropped at the end of the iteration; what remains of the
            // read is the error count and the log.
            FieldJson::ReadRecord(*slot.type->record, slot.type->RecordAddress(*scratch), *slot.fields, ctx);
            t_.errors_ += ctx.errors;
        }
        for (const Node& c : node.children)
            CheckFields(c, where + "/" + c.name);
    }

    // Returns false so that ParseNode can report and refuse an object in one statement.
    bool Error(const std::string& where, std::string_view what) {
        ++t_.errors_;
        log::Error("{}: {}: {}", asset_, where.empty() ? std::string("(root)") : where, what);
        return false;
    }
    void Warn(const std::string& where, std::string_view what) {
        // Warnings go into the same count as errors, so an unknown key also makes it non-zero.
        ++t_.errors_;
        log::Warning("{}: {}: {}", asset_, where.empty() ? std::string("(root)") : where, what);
    }

private:
    void ParseLayer(const ordered_json& v, Node& node, const std::string& where) {
        if (v.is_number_integer()) {
            // Read as 64 bits before the range check, so that 4294967296 is refused instead of
            // being narrowed to layer 0.
            auto layer = v.get<std::int64_t>();
            if (layer >= 0 && layer < Layers::kCount) {
                node.layer = static_cast<int>(layer);
                return;
            }
        } else if (v.is_string()) {
            int layer = Layers::FromName(v.get<std::string>());
            // A negative result means that no layer has this name; the code then falls through to
            // the error and the node keeps the layer it had.
            if (layer >= 0) {
                node.layer = layer;
                return;
            }
        }
        // A nested value is not dumped: dumping recurses once per level of a document from outside.
        const std::string shown =
            v.is_structured() ? std::string(v.is_array() ? "(an array)" : "(an object)") : v.dump();
        Error(where, fmt::format("\"layer\" {} is not a layer number (0 to 31) or name", shown));
    }

    void ParseSlot(const ordered_json& c, Node& node, const std::string& where) {
        // For a value that is not an object the iterator is set to the end, so one test covers
        // both a wrong kind of value and a missing "type".
        auto typeIt = c.is_object() ? c.find("type") : c.end();
        if (typeIt == c.end() || !typeIt->is_string()) {
            Error(where, "a component needs a \"type\" text; it is skipped");
            return;
        }
        Slot slot;
        slot.typeName = typeIt->get<std::string>();
        if (slot.typeName == "Transform") {
            Warn(where, "the Transform comes from \"position\", \"rotation\" and \"scale\"; this entry is ignored");
            return;
        }
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type") continue;
            if (it.key() == "enabled") {
                if (it->is_boolean())
                    slot.enabled = it->get<bool>();
                else
                    Error(where, fmt::format("{}: \"enabled\" must be true or false", slot.typeName));
            } else if (it.key() == "fields") {
                if (!it->is_object())
                    Error(where, fmt::format("{}: \"fields\" must be an object", slot.typeName));
                else if (reflect::JsonDepth::Exceeds(*it))
                    // Copying such a value would recurse once per level; the component keeps its defaults.
                    Error(where, fmt::format("{}: \"fields\" nest deeper than {} levels; they are ignored",
                                             slot.typeName, reflect::JsonDepth::MaxDepth));
                else
                    slot.fields = std::make_shared<const ordered_json>(*it);
            } else {
                Warn(where, fmt::format("{}: unknown key \"{}\" is ignored", slot.typeName, it.key()));
            }
        }
        // An unregistered type keeps its slot, with a null type and its fields intact. It is
        // recorded in missingTypes_ rather than the error count, once per slot, so a name can
        // appear there repeatedly.
        slot.type = ComponentRegistry::Instance().Find(slot.typeName);
        if (!slot.type) {
            log::Error("{}: {}: component type {} is not registered; kept as a missing slot", asset_,
                       where.empty() ? std::string("(root)") : where, slot.typeName);
            t_.missingTypes_.push_back(slot.typeName);
        }
        node.components.push_back(std::move(slot));
    }

    Template& t_;
    std::string_view asset_;
};

Template::Template(std::string path, AssetType type) : Asset(std::move(path)), type_(type) {}
Template::~Template() = default;

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string path, AssetType type,
                                          bool quietWrongType) {
    bool tooDeep = false;
    ordered_json doc = reflect::JsonDepth::Parse(text, &tooDeep);
    // Covers both broken syntax and too deep nesting; `tooDeep` merely selects the message.
    if (doc.is_discarded()) {
        log::Error("{}: {}; the {} cannot be loaded", path,
                   tooDeep ? fmt::format("nested deeper than {} levels", reflect::JsonDepth::MaxDepth)
                           : std::string("not valid JSON"),
                   AssetTypeName(type));
        return nullptr;
    }
    return FromJson(doc, std::move(path), type, quietWrongType);
}

std::shared_ptr<Template> Template::FromJson(const ordered_json& doc, std::string path, AssetType type,
                                             bool quietWrongType) {
    if (type != AssetType::Template && type != AssetType::Scene) {
        log::Error("{}: templates are parsed as a template or a scene, not a {}", path, AssetTypeName(type));
        return nullptr;
    }
    const bool isObject = doc.is_object();
    // Scene keys are tested first and exclude the template kind: a document with both "name" and
    // "objects" is a scene, and asking for it as a template gives null.
    const bool looksLikeScene = isObject && (doc.contains("objects") || doc.contains("builder"));
    const bool looksLikeTemplate =
        isObject && !looksLikeScene && (doc.contains("name") || doc.contains("components") || doc.contains("children"));
    if ((type == AssetType::Scene && !looksLikeScene) || (type == AssetType::Template && !looksLikeTemplate)) {
        // The quiet flag affects this one message. Problems inside a document of the right kind
        // are still logged.
        if (!quietWrongType) log::Error("{}: the document is not a {}", path, AssetTypeName(type));
        return nullptr;
    }
    auto t = std::make_shared<Template>(std::move(path), type);
    // The parser views the path stored in the template, because the `path` parameter has been
    // moved from by now.
    Parser parser(*t, t->path());
    if (type == AssetType::Template) {
        Node root;
        // The result can be ignored: the document was found to be an object above and its depth is
        // 0, so neither ground for refusal applies.
        parser.ParseNode(doc, root, 0, "", "");
        t->roots_.push_back(std::move(root));
    } else {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (it.key() == "builder") {
                if (it->is_string())
                    t->builder_ = it->get<std::string>();
                else
                    parser.Error("", "\"builder\" must be a component type name");
            } else if (it.key() == "objects") {
                if (!it->is_array()) {
                    parser.Error("", "\"objects\" must be an array");
                    // Skips just this key, so a "builder" given after it is still read.
                    continue;
                }
                for (const auto& o : *it) {
                    Node root;
                    const bool named = o.is_object() && o.contains("name") && o["name"].is_string();
                    const std::string name = named ? o["name"].get<std::string>() : std::string();
                    if (parser.ParseNode(o, root, 0, named ? name : std::string("?"), named ? name : "GameObject"))
                        t->roots_.push_back(std::move(root));
                }
            } else {
                parser.Warn("", fmt::format("unknown key \"{}\" is ignored", it.key()));
            }
        }
        // An unregistered builder is reported, but its name stays in the template, which is still
        // returned.
        if (!t->builder_.empty() && !ComponentRegistry::Instance().Find(t->builder_))
            parser.Error("", fmt::format("builder component type {} is not registered", t->builder_));
    }
    for (const Node& r : t->roots_)
        parser.CheckFields(r, type == AssetType::Scene ? r.name : "");
    return t;
}

// A scene may have no objects, so a shared empty node stands in and callers get a valid reference
// in that case too. For a scene with several roots this is the first.
const Template::Node& Template::root() const {
    static const Node empty;
    return roots_.empty() ? empty : roots_.front();
}

const Template::Node* Template::FindNode(std::string_view path) const {
    // In a template the path starts below the root, so the root's own name is not part of it and
    // an empty path finds the root.
    if (type_ == AssetType::Template) return roots_.empty() ? nullptr : FindBelow(roots_.front(), path);
    // In a scene the first part names a root object: "Menu/Title" picks the first root called
    // "Menu" and looks for "Title" below it. Without a slash `first` is the whole path and the
    // root itself is the result.
    const std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const Node& r : roots_)
        if (r.name == first) return slash == std::string_view::npos ? &r : FindBelow(r, path.substr(slash + 1));
    return nullptr;
}

} // namespace eng
