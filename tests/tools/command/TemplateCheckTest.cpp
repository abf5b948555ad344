// The template check of scripts/check-format, as gc-template runs it: `compact --check` refuses a document that is
// not what `compact` writes for it (the full form, a reference that a screen's binding by name sets anyway, another
// layout) and accepts what `compact` wrote, which keeps a reference whose removal would bind another object.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The server list screen of the client (a screen the tool knows), holding its current-server text.
constexpr const char* kScreenFullForm = R"({"name": "ServerSelectPanel", "layer": "UI", "components": [
    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "ServerSelectPanel", "fields": {"NowServerName": {"ref": "Window/NowServerName", "component": "Text"}}}],
  "children": [{"name": "Window", "layer": "UI", "components": [{"type": "RectTransform"}], "children": [
    {"name": "NowServerName", "layer": "UI", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";
constexpr const char* kScreenCompactWithItsReference = R"({"name": "ServerSelectPanel", "rect": "fill",
  "components": [{"type": "ServerSelectPanel", "fields": {"NowServerName": {"ref": "Window/NowServerName"}}}],
  "children": [{"name": "Window", "rect": [0, 0, 100, 100], "children": [{"name": "NowServerName", "text": {}}]}]})";
// An earlier object of the field's name: leaving the reference out would bind the header's text.
constexpr const char* kScreenWithAnEarlierName = R"({"name": "ServerSelectPanel", "rect": "fill",
  "components": [{"type": "ServerSelectPanel", "fields": {"NowServerName": {"ref": "Window/NowServerName"}}}],
  "children": [{"name": "Header", "rect": "fill", "children": [{"name": "NowServerName", "text": "Old"}]},
               {"name": "Window", "rect": "fill", "children": [{"name": "NowServerName", "text": {}}]}]})";

struct CheckCase {
    const char* name;
    const char* document;
    int checkAsWritten; // exit code of `compact --check` on the document as written
    bool keepsReference;
};

class TemplateCheckTest : public ::testing::TestWithParam<CheckCase> {
protected:
    TemplateCheckTest() {
        folder = fs::temp_directory_path() / ("gc-template-check-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "UI");
        file = folder / "UI" / "Screen.json";
    }
    ~TemplateCheckTest() override {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    gc_test::ProcessRun Tool(std::initializer_list<std::string> args) {
        return gc_test::RunProcess(gc_test::BuildExecutable("gc-template"), std::vector<std::string>(args), 120);
    }
    std::string Text() const {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder;
    fs::path file;
};

TEST_P(TemplateCheckTest, RefusesWhatCompactWouldRewriteAndAcceptsWhatItWrote) {
    std::ofstream(file) << GetParam().document;
    const auto asWritten = Tool({"compact", "--check", folder.string()});
    EXPECT_EQ(asWritten.exitCode, GetParam().checkAsWritten) << asWritten.Describe();
    if (GetParam().checkAsWritten != 0) {
        EXPECT_NE(asWritten.err.find("Screen.json: not in the compact form"), std::string::npos)
            << asWritten.Describe();
        EXPECT_EQ(Text(), GetParam().document) << "a check writes nothing";
    }

    const auto compacted = Tool({"compact", folder.string()});
    ASSERT_EQ(compacted.exitCode, 0) << compacted.Describe();
    const auto again = Tool({"compact", "--check", folder.string()});
    EXPECT_EQ(again.exitCode, 0) << again.Describe();
    const ordered_json written = ordered_json::parse(Text());
    const ordered_json& slot = written["components"][0];
    ASSERT_EQ(slot["type"], "ServerSelectPanel") << written.dump();
    EXPECT_EQ(slot.contains("fields") && slot["fields"].contains("NowServerName"), GetParam().keepsReference)
        << written.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Documents, TemplateCheckTest,
    ::testing::Values(CheckCase{"FullForm", kScreenFullForm, 1, false},
                      CheckCase{"AReferenceBindingSetsAnyway", kScreenCompactWithItsReference, 1, false},
                      CheckCase{"AReferenceWhoseRemovalWouldRebind", kScreenWithAnEarlierName, 1, true}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace
