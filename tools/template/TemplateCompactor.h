#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace gc_template {

// The compact form (docs/templates.md) of a template or scene document written in the full form: keys and fields
// at their defaults left out (the fields of component types the registry does not know stay as they are written),
// a UI object's RectTransform written as "rect", and a widget in place of the components and children it stands
// for wherever it expands to the same objects, and the reference fields of a component whose type binds by name
// (ComponentType::bindsByPath) on the active root (a scene's active roots) left out where binding sets the same
// object or component (found on a copy made with the current engine). Compact parts of the document are expanded
// first, so converting a converted document changes nothing.
nlohmann::ordered_json CompactDocument(const nlohmann::ordered_json& document);

struct Conversion {
    // A template or scene document (anything else is not converted, and not a failure).
    bool isTemplate = false;
    bool ok = false;
    std::string text;                      // the compact document, laid out; set when ok
    std::vector<std::string> problems;     // why it is not ok
    std::vector<std::string> unknownTypes; // component types the registry does not know, in document order
};

// Converts the text of a document and checks that the result instantiates to the same tree as the original once
// both are bound (DocumentDifference, so an engine must be current). Refused: text that is not JSON, a document with
// problems of its own (Template::ErrorCount), and a result that differs or has problems.
Conversion ConvertText(std::string_view text, std::string_view name);

} // namespace gc_template
