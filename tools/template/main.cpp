// gc-template: writes templates and scenes in the compact form (see docs/templates.md).
//
//   gc-template compact [--check] <file or folder>...   rewrite each template and scene in the compact form
//   gc-template expand <file>                           print a document in the full form
//
// Every conversion is checked: the compact document must load without problems and instantiate to the same tree as
// the original once both are bound, or the file is left as it is and the run fails. Files that are not templates or
// scenes are passed over. The tool knows the engine's and the client's component types (a screen's references that
// its binding by name sets anyway are left out); the fields of other types are kept as they are written.
// With --check nothing is written: the run fails when a file is not already in the form the tool writes. Each file
// is rewritten whole or not at all (written beside it, then renamed). Exit codes: eng::CommandLine's table (1 also
// when a file cannot be read, converted or written, or is not in the compact form with --check).

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "TemplateCompactor.h"
#include "core/client/CoreRegistration.h"
#include "engine/assets/CompactForm.h"
#include "engine/assets/EngineComponents.h"
#include "engine/base/CommandLine.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/reflect/JsonDepth.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> JsonFiles(const std::vector<std::string>& inputs) {
    std::vector<fs::path> files;
    for (const std::string& input : inputs) {
        std::error_code ec;
        if (!fs::is_directory(input, ec)) {
            files.emplace_back(input);
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(input))
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

int Compact(const std::vector<std::string>& inputs, bool check) {
    eng::Engine engine;
    int failed = 0;
    std::size_t before = 0;
    std::size_t after = 0;
    std::set<std::string> unknown;
    for (const fs::path& file : JsonFiles(inputs)) {
        const auto text = eng::FileUtil::ReadAllText(file.string());
        if (!text) {
            std::cerr << file.string() << ": cannot be read\n";
            ++failed;
            continue;
        }
        const gc_template::Conversion c = gc_template::ConvertText(*text, file.string());
        if (!c.isTemplate && c.problems.empty()) continue;
        if (!c.ok) {
            std::cerr << file.string() << ": not converted\n";
            for (const std::string& p : c.problems)
                std::cerr << "  " << p << "\n";
            ++failed;
            continue;
        }
        unknown.insert(c.unknownTypes.begin(), c.unknownTypes.end());
        before += Lines(*text);
        after += Lines(c.text);
        if (c.text == *text) continue;
        if (check) {
            std::cerr << file.string() << ": not in the compact form (" << Lines(*text) << " lines, " << Lines(c.text)
                      << " compact)\n";
            ++failed;
            continue;
        }
        if (!eng::FileUtil::WriteAllText(file.string(), c.text)) {
            std::cerr << file.string() << ": cannot be written\n";
            ++failed;
            continue;
        }
        std::cout << file.string() << ": " << Lines(*text) << " -> " << Lines(c.text) << " lines\n";
    }
    std::cout << "templates and scenes: " << before << " lines" << (check ? "" : " before, ")
              << (check ? "" : std::to_string(after)) << (check ? "" : " after") << "\n";
    if (!unknown.empty()) {
        std::cout << "component types this tool does not know (their fields are kept as written):";
        for (const std::string& u : unknown)
            std::cout << " " << u;
        std::cout << "\n";
    }
    return failed ? 1 : 0;
}

int Expand(const std::string& file) {
    const auto text = eng::FileUtil::ReadAllText(file);
    const nlohmann::ordered_json doc = text ? eng::reflect::JsonDepth::Parse(*text) : nlohmann::ordered_json();
    if (!text || doc.is_discarded()) {
        std::cerr << file << ": not a JSON document\n";
        return 1;
    }
    int problems = 0;
    const auto full = eng::CompactForm::ExpandDocument(doc, [&](std::string_view problem) {
        std::cerr << file << ": " << problem << "\n";
        ++problems;
    });
    std::cout << full.dump(1) << "\n";
    return problems ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes object templates and scenes in the compact form", "gc-template"};
    app.require_subcommand(1);
    std::vector<std::string> inputs;
    bool check = false;
    auto* compact = app.add_subcommand("compact", "Rewrite templates and scenes in the compact form");
    compact->add_option("inputs", inputs, "Files or folders (every .json file below a folder)")->required();
    compact->add_flag("--check", check, "Write nothing; fail when a file is not in the compact form");
    std::string file;
    auto* expand = app.add_subcommand("expand", "Print a document in the full form");
    expand->add_option("file", file, "The document")->required();
    eng::CommandLine::Prepare(app,
                              [] { return eng::CommandLine::VersionText("gc-template", eng::Folders::Resources()); });
    if (auto code = eng::CommandLine::Parse(app, argc, argv)) return *code;

    // Problems are reported per file; the loader's own messages would repeat them.
    eng::log::SetLevel(eng::log::Level::Off);
    eng::RegisterEngineComponents();
    Game::RegisterCoreComponents();
    try {
        if (*compact) return Compact(inputs, check);
        return Expand(file);
    } catch (const std::exception& e) {
        std::cerr << "gc-template: " << e.what() << "\n";
        return eng::CommandLine::Usage;
    }
}
