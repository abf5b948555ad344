// Every template and scene under resources/: it loads without problems and with every component type known, and
// its full form (gc-template expand) makes the same tree as the form it is written in. Every document that was
// first written in the full form (kept in data/FullForm, one line each, as it was when it was converted) makes the
// same tree as the shipped one once a screen's references left unset are bound by name, as its Awake binds them;
// a document changed since is no longer that original, and its copy there goes.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "TreeDiff.h"
#include "core/client/CoreRegistration.h"
#include "engine/assets/CompactForm.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/base/Log.h"
#include "engine/reflect/JsonDepth.h"
#include "support/EngineTest.h"
#include "support/SourceDir.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

fs::path ResourcesFolder() {
    return gc_test::SourceDir() / "resources";
}

ordered_json ReadDocument(const fs::path& file) {
    const auto text = eng::FileUtil::ReadAllText(file.string());
    return text ? eng::reflect::JsonDepth::Parse(*text) : ordered_json();
}

bool IsScene(const ordered_json& doc) {
    return doc.contains("objects") || doc.contains("builder");
}

// The keys of a JSON object's top level, read from its text without building the document: every process of this
// suite lists the documents before its tests run, and parsing them all took more than a CPU-second each time. Text
// that is not an object gives none (the test itself reports a document it cannot read). The file reader has already
// dropped a byte-order mark.
std::vector<std::string> TopLevelKeys(std::string_view text) {
    std::vector<std::string> keys;
    const std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos || text[at] != '{') return keys;
    int depth = 0;
    bool expectKey = false;
    for (std::size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t start = i + 1;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (depth == 1 && expectKey) keys.emplace_back(text.substr(start, i - start));
            expectKey = false;
        } else if (c == '{' || c == '[') {
            ++depth;
            expectKey = c == '{' && depth == 1;
        } else if (c == '}' || c == ']') {
            if (--depth == 0) break;
        } else if (c == ',') {
            expectKey = depth == 1;
        }
    }
    return keys;
}

// The asset paths of the templates and scenes (settings assets and tables are passed over).
std::vector<std::string> ShippedDocuments() {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(ResourcesFolder())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const auto text = eng::FileUtil::ReadAllText(entry.path().string());
        const auto keys = text ? TopLevelKeys(*text) : std::vector<std::string>();
        const auto has = [&keys](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
        if (!(has("objects") || has("builder") || has("name") || has("components"))) continue;
        out.push_back(fs::relative(entry.path(), ResourcesFolder()).replace_extension().generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& p) {
    std::string name = p.param;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
}

class ShippedTemplatesTest : public gc_test::EngineTest {
protected:
    ShippedTemplatesTest() {
        eng::Folders::SetResources(ResourcesFolder().string());
        eng::Resources::ClearCache();
        eng::RegisterEngineComponents();
        Game::RegisterCoreComponents();
    }
    ~ShippedTemplatesTest() override {
        eng::Resources::ClearCache();
        eng::Folders::SetResources("");
    }
    eng::log::Capture log;
};

class ShippedDocumentTest : public ShippedTemplatesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedDocumentTest, LoadsCleanlyAndItsFullFormMakesTheSameTree) {
    const ordered_json doc = ReadDocument(ResourcesFolder() / (GetParam() + ".json"));
    const bool scene = IsScene(doc);
    const auto loaded = scene ? eng::Resources::LoadScene(GetParam()) : eng::Resources::LoadTemplate(GetParam());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ErrorCount(), 0);
    EXPECT_EQ(loaded->MissingCount(), 0u);

    std::vector<std::string> problems;
    const ordered_json full =
        eng::CompactForm::ExpandDocument(doc, [&](std::string_view p) { problems.emplace_back(p); });
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(gc_template::DocumentDifference(full, doc), std::nullopt);
    EXPECT_FALSE(log.HasError());
}

INSTANTIATE_TEST_SUITE_P(Resources, ShippedDocumentTest, ::testing::ValuesIn(ShippedDocuments()), TestName);

fs::path FullFormFolder() {
    return gc_test::SourceDir() / "tests/core/data/FullForm";
}

std::vector<std::string> FullFormDocuments() {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(FullFormFolder()))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(fs::relative(entry.path(), FullFormFolder()).replace_extension().generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

class FullFormDocumentTest : public ShippedTemplatesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FullFormDocumentTest, MakesTheSameTreeAsTheShippedDocument) {
    const ordered_json original = ReadDocument(FullFormFolder() / (GetParam() + ".json"));
    const ordered_json shipped = ReadDocument(ResourcesFolder() / (GetParam() + ".json"));
    ASSERT_TRUE(original.is_object());
    ASSERT_TRUE(shipped.is_object()) << "no shipped document " << GetParam();
    EXPECT_EQ(gc_template::DocumentDifference(original, shipped), std::nullopt);
    EXPECT_FALSE(log.HasError());
}

INSTANTIATE_TEST_SUITE_P(FullForm, FullFormDocumentTest, ::testing::ValuesIn(FullFormDocuments()), TestName);

// A change to the shipped server list's references, and whether its tree stays the same once bound.
struct ReferenceChange {
    const char* name;
    const char* field;
    const char* value; // the reference written, or null to leave the field out
    bool same;
};

class BoundReferenceTest : public ShippedTemplatesTest, public ::testing::WithParamInterface<ReferenceChange> {};

TEST_P(BoundReferenceTest, AReferenceLeftOutComparesEqualOnlyWhereBindingByNameSetsTheSameTarget) {
    const ordered_json shipped = ReadDocument(ResourcesFolder() / "UI/Login/ServerSelectPanel.json");
    ASSERT_EQ(shipped["components"][0]["type"], "ServerSelectPanel");
    ordered_json changed = shipped;
    ordered_json& fields = changed["components"][0]["fields"];
    if (GetParam().value)
        fields[GetParam().field] = ordered_json::parse(GetParam().value);
    else
        fields.erase(GetParam().field);
    EXPECT_EQ(!gc_template::DocumentDifference(shipped, changed).has_value(), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(ServerList, BoundReferenceTest,
                         ::testing::Values(ReferenceChange{"WrittenAsTheObjectNamedAsTheField", "NowServerName",
                                                           R"({"ref": "Window/NowServerName"})", true},
                                           ReferenceChange{"WrittenAsAnotherText", "NowServerName",
                                                           R"({"ref": "Window/Confirm/Label"})", false},
                                           ReferenceChange{"LeftOutWhereNothingIsNamedAsTheField", "ConfirmButton",
                                                           nullptr, false}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
