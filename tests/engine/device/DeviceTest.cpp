/*
 * Checks what the desktop device reports about itself, its machine id and its language. The id
 * tests pass DesktopDevice the path of a machine id file and point the persistent data folder at a
 * temporary one, where a generated id is kept. The language tests cover the mapping from a locale
 * name and the environment variables that supply it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/FileUtil.h"
#include "engine/base/Folders.h"
#include "engine/device/DesktopDevice.h"

using namespace eng;
using namespace eng::device;

namespace {

TEST(DesktopDeviceTest, IsADesktopOnALocalNetwork) {
    DesktopDevice device;
    EXPECT_EQ(device.platform(), Platform::Desktop);
    EXPECT_STREQ(PlatformName(device.platform()), "desktop");
    EXPECT_FALSE(device.IsEditor());
    EXPECT_FALSE(device.IsAndroid());
    EXPECT_FALSE(device.IsIPhone());
    EXPECT_FALSE(device.IsPhone());
    EXPECT_EQ(device.NetworkReachability(), Reachability::LocalAreaNetwork);
}

TEST(DesktopDeviceTest, ReportsTheMachine) {
    DesktopDevice device;
    const DeviceInfo info = device.Info();
    EXPECT_FALSE(info.model.empty());
    EXPECT_FALSE(info.operatingSystem.empty());
    EXPECT_FALSE(info.processorType.empty());
    EXPECT_GE(info.processorCount, 1);
    EXPECT_GT(info.systemMemoryMB, 0);
    EXPECT_EQ(info.graphicsMemoryMB, 0);
    EXPECT_EQ(info.uniqueId.size(), 32u);

    const DiskSpace disk = device.ExternalStorageSpace();
    // Free and used space are each held against the total only, so the test does not depend on how
    // the disk's reserved blocks are counted.
    EXPECT_GT(disk.totalMB, 0);
    EXPECT_LE(disk.availableMB, disk.totalMB);
    EXPECT_LE(disk.usedMB, disk.totalMB);
}

// Gives each test an empty persistent data folder, so an id kept by the device cannot leak from
// one test into the next. The process id in the folder's name keeps test processes running at the
// same time apart.
class UniqueIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("device-id-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Folders::SetPersistentData(folder.string());
    }
    void TearDown() override {
        // The setting is cleared before the folder goes, so it does not keep naming a deleted
        // folder.
        Folders::SetPersistentData("");
        std::filesystem::remove_all(folder);
    }
    std::string MachineIdFile(const std::string& name, const std::string& content) {
        const std::string path = (folder / name).string();
        // An ASSERT would not compile here, because it returns without a value and this method
        // returns a string; a failed write is recorded and the test goes on.
        EXPECT_TRUE(FileUtil::WriteAllText(path, content));
        return path;
    }
    std::filesystem::path folder;
};

TEST_F(UniqueIdTest, FollowsTheMachineIdWithoutRevealingIt) {
    const std::string a = MachineIdFile("a", "4c4c4544004e3510804bb4c04f4b3632\n");
    const std::string b = MachineIdFile("b", "0f8e1d2c3b4a59687766554433221100\n");
    const std::string idA = DesktopDevice(a).Info().uniqueId;
    // Every call builds a new device, so the equal ids come from the file's content and not from a
    // value cached in one object.
    EXPECT_EQ(DesktopDevice(a).Info().uniqueId, idA);
    EXPECT_NE(DesktopDevice(b).Info().uniqueId, idA);
    // Looks for the first eight digits of the machine id, which would show up if the id were
    // passed on as it is.
    EXPECT_EQ(idA.find("4c4c4544"), std::string::npos);
}

TEST_F(UniqueIdTest, WithoutAMachineIdAGeneratedIdIsKeptInTheDataFolder) {
    const std::string missing = (folder / "no-machine-id").string();
    const std::string first = DesktopDevice(missing).Info().uniqueId;
    EXPECT_EQ(first.size(), 32u);
    // The path still names no file, so a second device can only give the same id by reading back
    // the one the first stored.
    EXPECT_EQ(DesktopDevice(missing).Info().uniqueId, first);

    // Overwrites the stored id with text of the wrong form: it must be replaced by a new
    // 32-character id, which is then kept in turn.
    ASSERT_TRUE(FileUtil::WriteAllText((folder / "device-id").string(), "damaged!"));
    const std::string replaced = DesktopDevice(missing).Info().uniqueId;
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_NE(replaced, "damaged!");
    EXPECT_EQ(DesktopDevice(missing).Info().uniqueId, replaced);
}

struct LocaleCase {
    const char* locale;
    const char* language;
};

class LanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageTest, MapsTheLocaleToALanguageName) {
    EXPECT_EQ(DesktopDevice::LanguageFromLocale(GetParam().locale), GetParam().language);
}

// The region or script decides between the two kinds of Chinese, with plain "zh" counting as
// simplified. Endings such as ".UTF-8", "@euro" and "@latin" do not change the language. "C" and
// "POSIX" mean English, but an empty locale is Unknown, like an unlisted one.
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageTest,
    ::testing::Values(LocaleCase{"en_US.UTF-8", "English"}, LocaleCase{"en", "English"}, LocaleCase{"C", "English"},
                      LocaleCase{"POSIX", "English"}, LocaleCase{"C.UTF-8", "English"},
                      LocaleCase{"zh_CN.UTF-8", "ChineseSimplified"}, LocaleCase{"zh_SG", "ChineseSimplified"},
                      LocaleCase{"zh", "ChineseSimplified"}, LocaleCase{"zh_TW.UTF-8", "ChineseTraditional"},
                      LocaleCase{"zh_HK", "ChineseTraditional"}, LocaleCase{"zh-Hant-TW", "ChineseTraditional"},
                      LocaleCase{"ja_JP.eucJP", "Japanese"}, LocaleCase{"ko_KR", "Korean"},
                      LocaleCase{"pt_BR.UTF-8", "Portuguese"}, LocaleCase{"de_DE@euro", "German"},
                      LocaleCase{"nb_NO", "Norwegian"}, LocaleCase{"sr_RS@latin", "SerboCroatian"},
                      LocaleCase{"iw_IL", "Hebrew"}, LocaleCase{"xx_YY", "Unknown"}, LocaleCase{"", "Unknown"}));

TEST(DesktopDeviceTest, ReadsTheLanguageFromTheEnvironmentInPosixOrder) {
    const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
    // Copies the texts at once, because setenv and unsetenv may invalidate the pointers getenv
    // returned.
    const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "", saved[2] ? saved[2] : ""};
    DesktopDevice device;

    ::setenv("LANG", "ja_JP.UTF-8", 1);
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LC_ALL");
    EXPECT_EQ(device.SystemLanguage(), "Japanese");
    ::setenv("LC_ALL", "ko_KR.UTF-8", 1);
    // LANG still says Japanese, so LC_ALL takes precedence. The device was built before either was
    // set, so the environment is read on each call.
    EXPECT_EQ(device.SystemLanguage(), "Korean");

    const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i) {
        // The old pointer is only tested for null, which tells a variable that was unset from one
        // that was set but empty; the text comes from the copy.
        if (saved[i])
            ::setenv(names[i], keep[i].c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

} // namespace
