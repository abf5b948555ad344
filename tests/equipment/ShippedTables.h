#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "support/SourceDir.h"

namespace gc_test {

// The text of a shipped table under resources/StaticData, ending in a line break, so that a test can add rows.
inline std::string DemoTable(const std::string& name) {
    std::ifstream in(SourceDir() / "resources" / "StaticData" / (name + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    std::string out = text.str();
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

} // namespace gc_test
