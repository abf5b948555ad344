/*
 * Rewrites the compact form of UI objects as plain "components" and "children" JSON. Expand walks
 * the tree: it hands each compact object to CompactForm::ExpandObject, which turns the rectangle
 * into a RectTransform slot and lets a WidgetExpander build the widget's slots and children. Those
 * children come back still compact, so Expand runs them through itself together with the listed
 * ones. The path is carried down because the references a widget sets to its children are written
 * as paths from the root. Problems go to the report callback and the expansion continues with a
 * default.
 */
#include "engine/assets/CompactForm.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"

namespace eng {

using nlohmann::ordered_json;

namespace {

// The parser drops objects nested deeper than this (Template.cpp); the document expansion leaves them as they are.
constexpr int kMaxParsedDepth = 128;

constexpr std::array<int, 8> kFill = {0, 0, 1, 1, 0, 0, 0, 0};
// Anchors (0, 1) to (1, 1): x spans the whole parent while both y anchors sit at 1, so the height
// comes from the size, which starts at 0.
constexpr std::array<int, 8> kTopEdge = {0, 1, 1, 1, 0, 0, 0, 0};

using Widget = CompactForm::Widget;
using WidgetChild = CompactForm::WidgetChild;

// The scrolling widgets' children go into their viewport, whose image is all but transparent: it is there so that a
// drag anywhere on the view reaches the scroll view.
const std::vector<Widget>& WidgetTable() {
    // Pointers and spans into this table are handed out, which holds because it is static and
    // const. Component order matters: a plain text that is not a child's setting goes to the first
    // component, and a setting goes to the first one that has the field.
    static const std::vector<Widget> widgets = {
        {"text", {"Text"}, "text", {}},
        {"image", {"Image"}, "sprite", {}},
        {"button", {"Image", "Button"}, "label", {{"label", "Label", kFill, "text", false, "", ""}}},
        {"toggle",
         {"Image", "Toggle"},
         "label",
         {{"check", "Check", kFill, "image", false, "graphic", "Image"},
          {"label", "Label", kFill, "text", false, "", ""}}},
        {"input",
         {"Image", "InputField"},
         "placeholder",
         {{"text", "Text", kFill, "text", true, "textComponent", "Text"},
          {"placeholder", "Placeholder", kFill, "text", false, "placeholder", "Text"}}},
        {"scroll",
         {"ScrollRect"},
         "axes",
         {{"content", "Content", kTopEdge, "", true, "content", "RectTransform"}},
         true},
        {"list",
         {"ScrollRect", "RecyclingList"},
         "axes",
         {{"content", "Content", kTopEdge, "", true, "content", "RectTransform"}},
         true},
    };
    return widgets;
}

const Widget* WidgetOf(std::string_view key) {
    for (const Widget& w : WidgetTable())
        if (w.key == key) return &w;
    return nullptr;
}

bool NamesWidget(const ordered_json& object) {
    for (auto it = object.begin(); it != object.end(); ++it)
        if (WidgetOf(it.key())) return true;
    return false;
}

// Has static lifetime because WidgetExpander::Expand keeps a pointer to it as the value of a child
// that the document leaves out.
const ordered_json& EmptyObject() {
    static const ordered_json empty = ordered_json::object();
    return empty;
}

// An empty parent adds no slash: "" and "Menu" give "Menu", then "Menu" and "Label" give
// "Menu/Label".
std::string ChildPath(std::string_view parent, std::string_view name) {
    return parent.empty() ? std::string(name) : fmt::format("{}/{}", parent, name);
}

// A missing name, a name that is not a string and a value that is not an object all give the
// fallback, so a path can be built before the parser has judged the object.
std::string NameOf(const ordered_json& object, std::string_view fallback = "GameObject") {
    if (object.is_object())
        if (auto it = object.find("name"); it != object.end() && it->is_string()) return it->get<std::string>();
    return std::string(fallback);
}

ordered_json Ref(std::string path, std::string_view component) {
    ordered_json ref = ordered_json::object();
    ref["ref"] = std::move(path);
    ref["component"] = component;
    return ref;
}

ordered_json Slot(std::string_view type) {
    ordered_json slot = ordered_json::object();
    slot["type"] = type;
    return slot;
}

// The RectTransform of a UI object from its "rect"; nullptr gives the RectTransform's defaults.
ordered_json RectSlot(const ordered_json* rect, const CompactForm::Report& report) {
    ordered_json slot = Slot("RectTransform");
    if (!rect) return slot;
    // A text other than "fill" is kept as it is; it then counts as 0 numbers below and is reported
    // as invalid.
    const ordered_json numbers =
        rect->is_string() && rect->get_ref<const std::string&>() == "fill" ? ordered_json(kFill) : *rect;
    const std::size_t n = numbers.is_array() ? numbers.size() : 0;
    const bool valid = (n == 4 || n == 8 || n == 10) &&
                       std::all_of(numbers.begin(), numbers.end(), [](const ordered_json& v) { return v.is_number(); });
    if (!valid) {
        report("\"rect\" must be \"fill\" or 4, 8 or 10 numbers ([x, y, width, height], the anchors [minX, minY, maxX, "
               "maxY] before them, the pivot [x, y] after them); the RectTransform keeps its defaults");
        return slot;
    }
    auto pair = [&](std::size_t at) { return ordered_json::array({numbers[at], numbers[at + 1]}); };
    ordered_json fields = ordered_json::object();
    // `at` is where the position starts. For [0, 0, 1, 1, 5, 6, 70, 80] the anchors are [0, 0] and
    // [1, 1], `at` becomes 4, the position is [5, 6] and the size [70, 80]. With 4 numbers it
    // stays 0 and the anchors are left out.
    std::size_t at = 0;
    if (n >= 8) {
        fields["anchorMin"] = pair(0);
        fields["anchorMax"] = pair(2);
        at = 4;
    }
    fields["anchoredPosition"] = pair(at);
    fields["sizeDelta"] = pair(at + 2);
    // Ten numbers have the pivot at 8 and 9, after the anchors, position and size.
    if (n == 10) fields["pivot"] = pair(8);
    slot["fields"] = std::move(fields);
    return slot;
}

// The first of a widget's components whose type has a field of that name; nullptr when none has.
ordered_json* SlotWithField(std::vector<ordered_json>& slots, std::string_view field) {
    // Types that are not registered or have no record are passed over, so the result depends on
    // what is registered when the expansion runs.
    auto& registry = ComponentRegistry::Instance();
    for (ordered_json& slot : slots) {
        const ComponentType* type = registry.Find(slot["type"].get_ref<const std::string&>());
        if (type && type->record && type->record->Find(field)) return &slot;
    }
    return nullptr;
}

bool IsChildSetting(const Widget& widget, std::string_view setting) {
    return std::any_of(widget.children.begin(), widget.children.end(),
                       [&](const WidgetChild& c) { return c.setting == setting; });
}

// Builds one widget: Expand fills `slots` and `children`, and ExpandObject then moves them out. It
// keeps references to the widget and the report and a view of the path, so all three must outlive
// it. Expand appends to `children`, so it is meant for one call per instance.
class WidgetExpander {
public:
    WidgetExpander(const Widget& widget, std::string_view path, const CompactForm::Report& report)
        : widget_(widget), path_(path), report_(report) {
        for (std::string_view type : widget.components)
            slots.push_back(Slot(type));
    }

    // The value is an object of settings, a plain text, or something else, which is reported and
    // treated as if nothing were given. Settings are written into the slots before the child
    // references, so that SetDefault can see which fields the document has filled.
    void Expand(const ordered_json& value) {
        const ordered_json* settings = value.is_object() ? &value : nullptr;
        const ordered_json* plain = value.is_string() ? &value : nullptr;
        if (settings) {
            Route(*settings);
        } else if (!plain) {
            Problem(fmt::format("must be a text (its {}) or an object of settings; the widget keeps its defaults",
                                widget_.plainText));
        } else if (widget_.plainText == "axes") {
            Axes(plain->get_ref<const std::string&>());
        } else if (!IsChildSetting(widget_, widget_.plainText)) {
            // For example "text": "Hello" puts "Hello" into the field "text" of the Text slot. A
            // button's plain text is its child's setting "label" instead, so it skips this branch
            // and is picked up in the loop below.
            slots.front()["fields"][std::string(widget_.plainText)] = *plain;
        }
        // The children of a scrolling widget sit one level deeper, and their paths must say so:
        // for a list at "Shop" the content is "Shop/Viewport/Content".
        const std::string base = widget_.scrolls ? ChildPath(path_, "Viewport") : std::string(path_);
        ordered_json made = ordered_json::array();
        for (const WidgetChild& c : widget_.children) {
            const ordered_json* given = plain && widget_.plainText == c.setting ? plain : nullptr;
            if (settings)
                if (auto it = settings->find(c.setting); it != settings->end()) given = &*it;
            // An empty object stands for "given, with nothing changed", so MakeChild builds the
            // child purely from the defaults.
            if (!given && c.always) given = &EmptyObject();
            if (!given) continue;
            std::optional<ordered_json> child = MakeChild(*given, c);
            // A value of the wrong shape has been reported by the first attempt. A child that the
            // widget cannot do without is then made from its defaults, since an empty object
            // passes MakeChild's check.
            if (!child && c.always) child = MakeChild(EmptyObject(), c);
            if (!child) continue;
            // The path uses the name the child ended up with, not the table's. A toggle at
            // "Menu/Sound" with "check": {"name": "Tick"} gets "graphic" pointing at
            // "Menu/Sound/Tick".
            if (!c.field.empty()) SetDefault(c.field, Ref(ChildPath(base, NameOf(*child, c.name)), c.fieldComponent));
            made.push_back(std::move(*child));
        }
        if (!widget_.scrolls) {
            for (ordered_json& child : made)
                children.push_back(std::move(child));
            return;
        }
        SetDefault("viewport", Ref(base, "RectTransform"));
        // A copy of the shared viewport, still compact; Expand later turns it and the children put
        // into it here into the full form. Its name must stay the "Viewport" used in `base`, or
        // the references would miss.
        ordered_json viewport = CompactForm::Viewport();
        viewport["children"] = std::move(made);
        children.push_back(std::move(viewport));
    }

    std::vector<ordered_json> slots;
    std::vector<ordered_json> children;

private:
    // Each setting goes into the fields of the first component that has a field of that name.
    void Route(const ordered_json& settings) {
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            // Expand handles these itself. Without the skip, an input's "text" would also be
            // looked for among the component fields.
            if (IsChildSetting(widget_, it.key())) continue;
            if (ordered_json* slot = SlotWithField(slots, it.key())) {
                (*slot)["fields"][it.key()] = it.value();
                continue;
            }
            std::string types;
            for (std::string_view type : widget_.components)
                types += fmt::format("{}{}", types.empty() ? "" : " or ", type);
            Problem(fmt::format("has no setting \"{}\" (a field of {}); it is ignored", it.key(), types));
        }
    }

    void Axes(const std::string& axes) {
        if (axes == "vertical")
            slots.front()["fields"]["horizontal"] = false;
        else if (axes == "horizontal") {
            slots.front()["fields"]["vertical"] = false;
            // A recycling list lays its cells out along the axis it scrolls.
            for (ordered_json& slot : slots)
                if (slot["type"] == "RecyclingList") slot["fields"]["direction"] = "Horizontal";
        } else if (axes != "both")
            Problem(fmt::format("\"{}\" is not \"vertical\", \"horizontal\" or \"both\"; it scrolls both ways", axes));
    }

    // A field that points at a child the widget made, unless the document set it.
    void SetDefault(std::string_view field, ordered_json value) {
        // When no registered component has the field, the last slot takes it, which is the
        // component the widget table means: for "list" that is RecyclingList.
        ordered_json* slot = SlotWithField(slots, field);
        if (!slot) slot = &slots.back();
        ordered_json& fields = (*slot)["fields"];
        // A value from the document stays, even a null one, because only the presence of the key
        // counts.
        if (!fields.contains(field)) fields[std::string(field)] = std::move(value);
    }

    // A child from what the document gives for it: a text is the value of the child's default widget, an object is
    // the child itself in the compact form. The child has the default name, rectangle and widget unless it names
    // its own.
    std::optional<ordered_json> MakeChild(const ordered_json& given, const WidgetChild& c) {
        // A text is accepted only when the child has a default widget to give it to. The "content"
        // of a scroll has none, so it must be an object.
        if (!given.is_object() && !(given.is_string() && !c.widget.empty())) {
            Problem(fmt::format("\"{}\" must be {}; that child is not made", c.setting,
                                c.widget.empty() ? "an object" : "a text or an object"));
            return std::nullopt;
        }
        ordered_json child = ordered_json::object();
        child["name"] = c.name;
        child["rect"] = c.rect;
        if (given.is_string()) {
            child[std::string(c.widget)] = given;
            return child;
        }
        // The defaults are already in place, so a key given by the document replaces the default
        // of the same name and the others remain.
        for (auto it = given.begin(); it != given.end(); ++it)
            child[it.key()] = it.value();
        // A "label" of {"name": "Caption"} still becomes a text, while {"image": "star"} stays an
        // image: adding the default widget there would give the object two.
        if (!c.widget.empty() && !NamesWidget(given)) child[std::string(c.widget)] = ordered_json::object();
        return child;
    }

    void Problem(std::string_view what) { report_(fmt::format("\"{}\" {}", widget_.key, what)); }

    const Widget& widget_;
    std::string_view path_;
    const CompactForm::Report& report_;
};

// Expands one object and then its children, depth first. `path` is the object's own path, and
// `report` is passed down unwrapped so that each problem gets the prefix of the one object it
// belongs to.
ordered_json Expand(const ordered_json& object, std::string_view path, int depth, const CompactForm::Report& report) {
    if (!object.is_object() || depth > kMaxParsedDepth) return object;
    // Captures by reference and is used only during this call, so `path` and `report` outlive it.
    const CompactForm::Report at = [&](std::string_view problem) {
        report(fmt::format("{}: {}", path.empty() ? "(root)" : path, problem));
    };
    ordered_json out = ordered_json::object();
    ordered_json made = ordered_json::array();
    if (CompactForm::IsCompact(object)) {
        out = CompactForm::ExpandObject(object, path, at);
        if (auto it = out.find("children"); it != out.end()) {
            // The widget's children are taken out of the result because they are still compact;
            // they return to it below once they are expanded.
            made = std::move(*it);
            out.erase(it);
        }
    } else {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (it.key() != "children") out[it.key()] = it.value();
    }
    const auto listed = object.find("children");
    if (listed != object.end() && !listed->is_array()) {
        out["children"] = *listed; // left for the parser to report
        return out;
    }
    ordered_json children = ordered_json::array();
    // The child's path is built with NameOf, the same function that names children in widget
    // references, so both agree on a given name.
    auto add = [&](const ordered_json& child) {
        children.push_back(Expand(child, ChildPath(path, NameOf(child)), depth + 1, report));
    };
    // The widget's own children come first, so the listed ones follow them in sibling order.
    for (const ordered_json& child : made)
        add(child);
    if (listed != object.end())
        for (const ordered_json& child : *listed)
            add(child);
    // An empty "children" array in the document stays in the result; an object with neither listed
    // nor made children gets no such key.
    if (!children.empty() || listed != object.end()) out["children"] = std::move(children);
    return out;
}

} // namespace

std::span<const CompactForm::Widget> CompactForm::Widgets() {
    return WidgetTable();
}

const ordered_json& CompactForm::Viewport() {
    static const ordered_json viewport = [] {
        ordered_json v = ordered_json::object();
        v["name"] = "Viewport";
        v["rect"] = "fill";
        // The outer braces make an object with the one key "color"; the inner list stays an array
        // because it does not consist of key and value pairs.
        v["image"] = {{"color", {1, 1, 1, 0.01}}};
        v["components"] = ordered_json::array({Slot("RectMask")});
        return v;
    }();
    return viewport;
}

bool CompactForm::IsCompact(const ordered_json& object) {
    if (!object.is_object()) return false;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() == "rect" || WidgetOf(it.key())) return true;
    return false;
}

// Works in two steps: the loop sorts the keys into rectangle, widget, components and the rest,
// then the component list is put together. The order of the keys in the document therefore does
// not affect the order of the components.
ordered_json CompactForm::ExpandObject(const ordered_json& object, std::string_view path, const Report& report) {
    ordered_json out = ordered_json::object();
    const ordered_json* rect = nullptr;
    const ordered_json* listed = nullptr;
    const Widget* widget = nullptr;
    const ordered_json* widgetValue = nullptr;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key == "rect") {
            rect = &*it;
        } else if (const Widget* w = WidgetOf(key)) {
            // The first widget key in document order wins: with "image" before "text" the object
            // is an image and "text" is reported.
            if (!widget) {
                widget = w;
                widgetValue = &*it;
            } else {
                report(fmt::format("an object has one widget; \"{}\" is ignored beside \"{}\"", key, widget->key));
            }
        } else if (key == "components") {
            listed = &*it;
        } else if (key != "children") {
            out[key] = it.value();
        }
    }
    if (!out.contains("layer")) out["layer"] = "UI";

    ordered_json components = ordered_json::array();
    // `rect` is still nullptr for an object that has just a widget key; it gets a RectTransform
    // slot without fields.
    components.push_back(RectSlot(rect, report));
    if (widget) {
        WidgetExpander expander(*widget, path, report);
        expander.Expand(*widgetValue);
        // The expander is a local that ends with this block, so its slots and children can be
        // moved rather than copied.
        for (ordered_json& slot : expander.slots)
            components.push_back(std::move(slot));
        if (!expander.children.empty()) out["children"] = std::move(expander.children);
    }
    if (listed && listed->is_array())
        for (const ordered_json& slot : *listed)
            components.push_back(slot);
    else if (listed)
        report("\"components\" must be an array; they are left out");
    out["components"] = std::move(components);
    return out;
}

ordered_json CompactForm::ExpandTree(const ordered_json& object, std::string_view path, const Report& report) {
    return Expand(object, path, 0, report);
}

ordered_json CompactForm::ExpandDocument(const ordered_json& document, const Report& report) {
    if (!document.is_object()) return document;
    const auto objects = document.find("objects");
    // A document with neither "objects" nor "builder" is itself one object, whose path is "".
    if (objects == document.end() && !document.contains("builder")) return Expand(document, "", 0, report);
    ordered_json out = ordered_json::object();
    for (auto it = document.begin(); it != document.end(); ++it) {
        // Keys other than "objects" are copied unchanged, and so is an "objects" that is not an
        // array. With just a "builder", `objects` is the end iterator and matches no key.
        if (it != objects || !it->is_array()) {
            out[it.key()] = it.value();
            continue;
        }
        // The reference into `out` stays valid through the loop, as no key is added to `out`
        // before the roots are done.
        ordered_json& roots = out["objects"] = ordered_json::array();
        // Here a path starts with the root's own name, so a label in the root "Canvas" is
        // "Canvas/Label"; in a single-object document it would be "Label".
        for (const ordered_json& root : *it)
            roots.push_back(Expand(root, NameOf(root), 0, report));
    }
    return out;
}

} // namespace eng
