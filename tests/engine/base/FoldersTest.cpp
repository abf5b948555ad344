/*
 * Checks where the engine looks for its folders and in which order it picks between a value set in
 * code, an environment variable and a default. Both sources are shared by the whole process, so
 * the fixture empties them before each test and puts the environment back afterwards. Tests then
 * set one source at a time and ask for the folder again, which shows that a change takes effect on
 * the next call. A separate table covers the spelling of the Android folder.
 */
#include "engine/base/Folders.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace eng {
namespace {

// Clears the folder settings and the variables they read, restoring both afterwards.
class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"GC_RESOURCES", "GC_STREAMING", "GC_DATA", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to empty text, so that
            // TearDown can restore either state. The value is copied before unsetenv, after which
            // the pointer from getenv may no longer be valid.
            saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
        // Drops values set by an earlier test, which would otherwise win over the environment.
        Folders::Reset();
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                // The final 1 lets the saved value replace whatever the test put there.
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        Folders::Reset();
    }

    fixtures::TempFolder dir;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(FoldersTest, ASetValueWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    const std::string exeDir = Folders::ExecutableDir();
    EXPECT_EQ(Folders::Streaming(), exeDir + "/streaming");
    setenv("GC_STREAMING", (dir / "env").c_str(), 1);
    EXPECT_EQ(Folders::Streaming(), dir / "env");
    // The trailing slash is dropped, so callers can append "/name" to the result.
    Folders::SetStreaming(dir / "set/");
    EXPECT_EQ(Folders::Streaming(), dir / "set");
    // Empty text withdraws the set value instead of becoming the folder, and the variable counts
    // again.
    Folders::SetStreaming("");
    EXPECT_EQ(Folders::Streaming(), dir / "env");
}

TEST_F(FoldersTest, ResourcesComeFromTheEnvironmentOrAFolderBesideTheBuild) {
    setenv("GC_RESOURCES", "/opt/res", 1);
    EXPECT_EQ(Folders::Resources(), "/opt/res");
    unsetenv("GC_RESOURCES");
    // Without a setting, the source tree's resources/ above the build folder the test runs from.
    const std::filesystem::path found = Folders::Resources();
    EXPECT_EQ(found.filename(), "resources");
    EXPECT_TRUE(std::filesystem::is_directory(found));
    // The build file next to it tells the source tree's folder from some other one called
    // resources.
    EXPECT_TRUE(std::filesystem::exists(found.parent_path() / "CMakeLists.txt"));
}

TEST_F(FoldersTest, ThePersistentFolderDefaultsUnderTheUserDataFolderAndIsCreated) {
    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    // Asking for the folder is what creates it, so this call must come before the check on disk.
    EXPECT_EQ(Folders::PersistentData(), dir / "xdg/game-client");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "xdg/game-client"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", dir.Path().c_str(), 1);
    // HOME serves when XDG_DATA_HOME is unset, with .local/share added in between.
    EXPECT_EQ(Folders::PersistentData(), dir / ".local/share/game-client");
    EXPECT_TRUE(std::filesystem::is_directory(dir / ".local/share/game-client"));
}

TEST_F(FoldersTest, PackagedAndPersistentPathsSpellTheAndroidFolderCapitalised) {
    // This path lies in the scratch folder because the persistent folder may be created when asked
    // for.
    Folders::SetPersistentData(dir / "android/data");
    EXPECT_EQ(Folders::PersistentData(), dir / "Android/data");
    Folders::SetStreaming("/sdcard/android/obb");
    EXPECT_EQ(Folders::Streaming(), "/sdcard/Android/obb");
}

struct FixCase {
    std::string path;
    std::string fixed;
};

class FixPlatformFolderNameTest : public ::testing::TestWithParam<FixCase> {};

TEST_P(FixPlatformFolderNameTest, RewritesOnlyWholeLowerCaseComponents) {
    EXPECT_EQ(Folders::FixPlatformFolderName(GetParam().path), GetParam().fixed);
}

// A component must be exactly "android" between slashes or the ends of the text, and each such
// component changes: "/android/x/android" becomes "/Android/x/Android". Longer names such as
// "androids" and "my_android" stay, as does "ANDROID".
INSTANTIATE_TEST_SUITE_P(Table, FixPlatformFolderNameTest,
                         ::testing::Values(FixCase{"/storage/android/data/x", "/storage/Android/data/x"},
                                           FixCase{"android", "Android"}, FixCase{"a/android/", "a/Android/"},
                                           FixCase{"/android/x/android", "/Android/x/Android"},
                                           FixCase{"/androids/x", "/androids/x"},
                                           FixCase{"/my_android/x", "/my_android/x"},
                                           FixCase{"/ANDROID/x", "/ANDROID/x"}, FixCase{"", ""}));

} // namespace
} // namespace eng
