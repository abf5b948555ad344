#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {

// The compact form of template objects (docs/templates.md): a UI object written with "rect" (its RectTransform in
// one array) and at most one widget ("text", "image", "button", "toggle", "input", "scroll", "list") that stands
// for the widget's usual components and children. The template parser expands such objects here into the full form
// and reads that; objects in the full form are left as they are, so both forms load to the same tree and may be
// mixed in one document.
class CompactForm {
public:
    CompactForm() = delete;

    // Receives each problem found while expanding (a value of the wrong shape, an unknown setting); the expansion
    // goes on with the documented fallback.
    using Report = std::function<void(std::string_view problem)>;

    // A child that a widget makes, given by one of the widget's settings.
    struct WidgetChild {
        std::string_view setting; // "label"
        std::string_view name;    // the child's name unless it names another
        // Its rectangle unless it gives one: anchors min and max, position, size ([0, 0, 1, 1, 0, 0, 0, 0] fills).
        std::array<int, 8> rect;
        std::string_view widget; // the child's widget unless it names another ("" for none)
        bool always;             // made even when the setting is left out
        // The field of the widget's last component that points at the child, and the child's component it names.
        std::string_view field;
        std::string_view fieldComponent;
    };
    // A widget: its key, the components it puts after the RectTransform, what a plain text for it gives (a field of
    // its first component or one of its children's settings) and the children it makes, in order. A scrolling
    // widget makes a viewport that masks it, and its children go in there.
    struct Widget {
        std::string_view key;
        std::vector<std::string_view> components;
        std::string_view plainText;
        std::vector<WidgetChild> children;
        bool scrolls = false;
    };
    static std::span<const Widget> Widgets();
    // The viewport of a scrolling widget, without its children, in the compact form.
    static const nlohmann::ordered_json& Viewport();

    // Whether the object uses a key of the compact form ("rect" or a widget), which makes it a UI object.
    static bool IsCompact(const nlohmann::ordered_json& object);

    // One compact object in the full form: its own keys (with "layer": "UI" unless it names a layer), "components"
    // with the RectTransform first, the widget's components next and the listed ones last, and "children" with only
    // the children the widget makes (themselves compact: expand them in turn). The object's listed children are
    // neither copied nor included: they follow the widget's children, in the form they are written in. `path` is
    // the object's path from the root ("" for a template's root), for the references the widget sets to the
    // children it makes.
    static nlohmann::ordered_json ExpandObject(const nlohmann::ordered_json& object, std::string_view path,
                                               const Report& report);
    // An object and everything below it in the full form; problems are reported with the object's path in front.
    static nlohmann::ordered_json ExpandTree(const nlohmann::ordered_json& object, std::string_view path,
                                             const Report& report);
    // A template or scene document wholly in the full form.
    static nlohmann::ordered_json ExpandDocument(const nlohmann::ordered_json& document, const Report& report);
};

} // namespace eng
