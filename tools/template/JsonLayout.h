#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace gc_template {

// A JSON document laid out for reading and for short diffs: a value that fits in `width` columns where it starts
// stays on that line ({"name": "OK", "rect": [0, -250, 200, 60], "button": "OK"}). An array that does not fit puts
// each element on a line of its own, indented two more than the line it opens on, and closes on a line of its own;
// an object that does not fit keeps as many of its members on each line as fit, opening each member that does not
// fit on a line of its own where it stands. Keys keep their order; the text ends with a line break.
std::string Layout(const nlohmann::ordered_json& document, int width = 120);

} // namespace gc_template
