/*
 * Runs the pack tool on a scratch resources folder and checks which packages come out when a
 * settings file names things to leave out. The fixture makes the folders, the test fills them, and
 * one Pack run turns source into output. Every Write therefore has to come before Pack.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/base/FileUtil.h"
#include "support/ChildProcess.h"

namespace pack_tool_test {
namespace {

namespace fs = std::filesystem;

// The pack tool run on a folder of its own: what the folder's AssetBundleSettings.json leaves out is not packed.
class PackSettingsTest : public ::testing::Test {
protected:
    PackSettingsTest() {
        fs::remove_all(root);
        fs::create_directories(source / "Editor");
        fs::create_directories(source / "UI");
    }
    ~PackSettingsTest() override { fs::remove_all(root); }

    void Write(const fs::path& relative, const std::string& text) {
        ASSERT_TRUE(eng::FileUtil::WriteAllText((source / relative).string(), text));
    }
    gc_test::ProcessRun Pack() {
        return gc_test::RunProcess(gc_test::BuildExecutable("gc-pack"), {source.string(), output.string()});
    }

    // Members are initialised in the order of declaration, so root must stay above the two paths
    // built from it.
    const fs::path root = fs::temp_directory_path() / ("gc-pack-settings-" + std::to_string(::getpid()));
    const fs::path source = root / "resources";
    const fs::path output = root / "packaged";
};

TEST_F(PackSettingsTest, TheFilesAndFoldersTheSettingsNameAreLeftOutOfThePackages) {
    Write("Kept.txt", "kept");
    Write("Notes.txt", "left out by name");
    Write("Editor/Probe.txt", "left out with its folder");
    Write("UI/Seven.txt", "left out while its group is on");
    Write("UI/Nine.txt", "packed: its group is off");
    // "notes.txt" is expected to match Notes.txt, so case must not matter. Group 7 has no switch
    // and still applies, while "Ignore9": false turns the list of group 9 off.
    Write("AssetBundleSettings.json", R"({"IgnoreFiles": ["notes.txt"], "IgnorePaths": ["Editor"],
        "IgnoreFiles7": ["Seven.txt"], "Ignore9": false, "IgnoreFiles9": ["Nine.txt"]})");
    const gc_test::ProcessRun run = Pack();
    ASSERT_EQ(run.exitCode, 0) << run.Describe();

    EXPECT_TRUE(fs::exists(output / "kept"));
    EXPECT_TRUE(fs::exists(output / "ui/nine"));
    EXPECT_FALSE(fs::exists(output / "notes"));
    EXPECT_FALSE(fs::exists(output / "editor/probe"));
    EXPECT_FALSE(fs::exists(output / "ui/seven"));
    EXPECT_FALSE(fs::exists(output / "assetbundlesettings")) << "the build's settings are not packed";
    EXPECT_TRUE(fs::exists(output / "android"));
}

} // namespace
} // namespace pack_tool_test
