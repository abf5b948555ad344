/*
 * Checks how the packing settings are read from JSON and which relative paths they leave out. The
 * settings come either from a text or from a file, and IsIgnored then combines the general lists
 * with those of each numbered group that is switched on. Log captures separate the silent fallback
 * to defaults from the one that reports an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/AssetBundleSettings.h"
#include "engine/base/FileUtil.h"
#include "engine/base/Log.h"
#include "support/SourceDir.h"

namespace {

using Game::AssetBundleSettings;

// A field the JSON does not name keeps its default. The text below switches off only group 8, so
// Ignore7 must still be true after reading.
TEST(AssetBundleSettingsTest, ReadsItsListsAndSwitchesWithEverySwitchOnByDefault) {
    const AssetBundleSettings blank;
    for (const bool on : {blank.IgnoreQuillon, blank.Ignore7, blank.Ignore8, blank.Ignore9, blank.Ignore10})
        EXPECT_TRUE(on);
    const auto read = AssetBundleSettings::FromText(
        R"({"IgnoreFiles": ["Thumbs.db"], "IgnorePaths": ["Editor"], "Ignore8": false, "IgnorePaths8": ["Old"]})",
        "test");
    EXPECT_EQ(read.IgnoreFiles, std::vector<std::string>{"Thumbs.db"});
    EXPECT_EQ(read.IgnorePaths, std::vector<std::string>{"Editor"});
    EXPECT_FALSE(read.Ignore8);
    EXPECT_EQ(read.IgnorePaths8, std::vector<std::string>{"Old"});
    EXPECT_TRUE(read.Ignore7);
}

// One relative path and whether the settings must leave it out of packing.
struct IgnoreCase {
    const char* path;
    bool ignored;
};

TEST(AssetBundleSettingsTest, LeavesOutNamedFilesAndEverythingBelowNamedFoldersOfTheGroupsSwitchedOn) {
    // Group 7 has lists but no switch in the text, so it applies by default, while group 9 is
    // switched off and its lists must have no effect. One folder is written with a trailing slash
    // and the others without, and both forms name a folder.
    const auto settings = AssetBundleSettings::FromText(R"({
        "IgnoreFiles": ["Thumbs.db", "UI/Debug/Probe.json"], "IgnorePaths": ["Editor/"],
        "IgnoreFiles7": ["Seven.txt"], "IgnorePaths7": ["Season7"],
        "Ignore9": false, "IgnoreFiles9": ["Nine.txt"], "IgnorePaths9": ["Season9"]})",
                                                        "test");
    const IgnoreCase cases[] = {
        {"Thumbs.db", true},              // a name alone matches anywhere
        {"UI/Icons/thumbs.DB", true},     // letter case does not count
        {"UI/Debug/Probe.json", true},    // a whole relative path
        {"UI/Other/Probe.json", false},   // the same name elsewhere is not that path
        {"Editor/Tools/Grid.json", true}, // everything below a folder
        {"EditorTools/Grid.json", false}, // a folder is a whole path part
        {"Editor", false},                // a file named as the folder is no file below it
        {"Season7/Wave.json", true},      // a group switched on adds its lists
        {"Level/Seven.txt", true},        //
        {"Season9/Wave.json", false},     // a group switched off does not
        {"Nine.txt", false},              //
        {"UI/Login/Login.json", false},   // everything else is packed
    };
    for (const IgnoreCase& c : cases)
        EXPECT_EQ(settings.IsIgnored(c.path), c.ignored) << c.path;
}

// Both reads give usable defaults, and only the log tells them apart. The bad file is well-formed
// JSON whose top level is an array, so it fails on its shape and not on its syntax.
TEST(AssetBundleSettingsTest, AMissingFileGivesTheDefaultsSilentlyAndABadOneWithAnError) {
    const auto folder = std::filesystem::temp_directory_path() / "gc-assetbundlesettings-test";
    std::filesystem::create_directories(folder);
    eng::log::Capture log;
    // The missing file has to be read first: one capture serves both reads, and the error from the
    // bad file would break the check for silence.
    const auto missing = AssetBundleSettings::ReadFile((folder / "none.json").string());
    EXPECT_TRUE(missing.IgnoreFiles.empty());
    EXPECT_FALSE(log.HasError(""));

    const auto bad = (folder / "bad.json").string();
    ASSERT_TRUE(eng::FileUtil::WriteAllText(bad, "[\"not an object\"]"));
    const auto read = AssetBundleSettings::ReadFile(bad);
    EXPECT_TRUE(read.IgnorePaths.empty());
    EXPECT_TRUE(read.Ignore7);
    EXPECT_TRUE(log.HasError("bad.json"));
    std::filesystem::remove_all(folder);
}

// Reads the settings file from the source tree. Any warning or error fails the test, and so does
// an entry added to either general list, which makes a change to the shipped lists a deliberate
// one that has to be made here too.
TEST(AssetBundleSettingsTest, TheShippedAssetReadsCleanlyAndLeavesNothingOut) {
    eng::log::Capture log;
    const auto shipped =
        AssetBundleSettings::ReadFile((gc_test::SourceDir() / "resources/AssetBundleSettings.json").string());
    EXPECT_FALSE(log.HasError()) << "every field of the asset is one of the record";
    EXPECT_FALSE(log.Contains(eng::log::Level::Warning, ""));
    EXPECT_TRUE(shipped.IgnoreFiles.empty());
    EXPECT_TRUE(shipped.IgnorePaths.empty());
    EXPECT_FALSE(shipped.IsIgnored("StaticData/SCENE.txt"));
}

} // namespace
