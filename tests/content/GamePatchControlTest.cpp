/*
 * Checks the stored version texts, the patch paths and the record lookups that patching is built
 * on. The control tests point the persistent data folder at a temporary directory of their own and
 * compare what the setters write with the raw file bytes. The list tests need no folder: they
 * build records in memory, or map a JSON reply, and follow them by Version and NextVersion.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/GamePatchControl.h"
#include "content/GamePatchInfo.h"
#include "content/GamePatchList.h"
#include "engine/base/Folders.h"
#include "net/json/JsonSerializer.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;

// The running test's name as one folder name (parameterised names hold '/').
std::string TestName() {
    // A slash, as in a name ending in /0, would otherwise turn into a nested folder in the path
    // built from it.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}
using Game::GamePatchControl;
using Game::GamePatchInfo;
using Game::GamePatchList;

class GamePatchControlTest : public ::testing::Test {
protected:
    GamePatchControlTest() {
        root = fs::temp_directory_path() / ("gc_patchctl_" + TestName());
        fs::remove_all(root);
        // `data` is only named, not created, so the first write of a test also has to make the
        // folder.
        data = root / "data";
        eng::Folders::SetPersistentData(data.string());
    }
    ~GamePatchControlTest() override {
        eng::Folders::SetPersistentData("");
        fs::remove_all(root);
    }
    static std::string Read(const fs::path& path) {
        // Binary mode, so an added line end would show in the comparison on every platform.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    fs::path data;
};

TEST_F(GamePatchControlTest, VersionFilesReadEmptyWhenMissingAndHoldOnlyTheBareText) {
    EXPECT_EQ(GamePatchControl::PatchVersion(), "");
    EXPECT_EQ(GamePatchControl::LastDownloadVersion(), "");

    GamePatchControl::SetPatchVersion("1.0.9"); // the data folder does not exist yet
    GamePatchControl::SetLastDownloadVersion("1.0.10");
    EXPECT_EQ(Read(data / "Version.txt"), "1.0.9");
    EXPECT_EQ(Read(data / "LastDownload.txt"), "1.0.10");
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.9");

    // Clearing writes an empty file instead of deleting it, so an empty result does not tell a
    // cleared version from a missing one.
    GamePatchControl::SetLastDownloadVersion("");
    EXPECT_EQ(GamePatchControl::LastDownloadVersion(), "");
    EXPECT_TRUE(fs::exists(data / "LastDownload.txt"));
}

TEST_F(GamePatchControlTest, SavePatchVersionReportsAFailedWriteThatThePlainWriteIgnores) {
    fs::create_directories(data / "Version.txt"); // a folder where the file should be
    std::string error;
    EXPECT_FALSE(GamePatchControl::SavePatchVersion("1.0.1", &error));
    EXPECT_FALSE(error.empty());
    // This write fails as well but has no result to report it; the empty read is the only trace.
    GamePatchControl::SetPatchVersion("1.0.1");
    EXPECT_EQ(GamePatchControl::PatchVersion(), "");
}

TEST_F(GamePatchControlTest, AnOversizedVersionFileReadsAsEmpty) {
    fs::create_directories(data);
    // One byte over the limit is enough, and the file is refused as a whole, not cut to the limit.
    std::ofstream(data / "Version.txt") << std::string(GamePatchControl::MaxVersionFileBytes + 1, '9');
    EXPECT_EQ(GamePatchControl::PatchVersion(), "");
}

TEST_F(GamePatchControlTest, PathsUseThePlatformFolderSpelling) {
    // The folder is given as android and comes back as Android, with the rest of the path
    // unchanged.
    eng::Folders::SetPersistentData((root / "android" / "files").string());
    EXPECT_EQ(GamePatchControl::VersionFilePath(), (root / "Android" / "files").string() + "/Version.txt");
    EXPECT_EQ(GamePatchControl::OPVideoPath(), (root / "Android" / "files").string() + "/op.mp4");
    EXPECT_EQ(GamePatchControl::GetPatchPath("a.pkg"), (root / "Android" / "files").string() + "/assetbundle/a.pkg");
}

std::shared_ptr<GamePatchInfo> Record(std::string version, std::string next, bool reset) {
    auto info = std::make_shared<GamePatchInfo>();
    info->Version = std::move(version);
    info->NextVersion = std::move(next);
    info->PatchReset = reset;
    return info;
}

TEST(GamePatchListTest, LooksUpByExactTextAndReturnsTheFirstMatch) {
    GamePatchList list;
    list.List = {Record("1.0.01", "1.0.2", false), Record("1.0.2", "1.0.3", false), Record("1.0.2", "", true)};
    EXPECT_EQ(list.GetVersionData("1.0.1"), nullptr);
    EXPECT_EQ(list.GetVersionData("1.0.01"), list.List[0]);
    EXPECT_EQ(list.GetVersionData("1.0.2"), list.List[1]);
    // The reverse lookup goes by NextVersion: the record that leads to 1.0.2 is 1.0.01.
    EXPECT_EQ(list.GetLastVersionData("1.0.2"), list.List[0]);
    EXPECT_EQ(list.GetLastVersionData("9.9.9"), nullptr);
}

TEST(GamePatchListTest, MapsTheServersReplyWithFlagsAsNumbers) {
    auto reply = nlohmann::ordered_json::parse(R"({"List": [
        {"Platform": "Android", "Version": "1.0.0", "NextVersion": "1.0.1", "PatchReset": 1, "NeedReInstall": 0},
        {"Version": "1.0.1", "DiffPatchFileName": "p101.zip", "IPRedirects": "10.0.0.1:80", "NeedReInstall": true}]})");
    auto list = Game::JsonSerializer::Deserialize<GamePatchList>(reply);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->List.size(), 2u);
    EXPECT_TRUE(list->List[0]->PatchReset);
    EXPECT_FALSE(list->List[0]->NeedReInstall);
    EXPECT_EQ(list->List[1]->DiffPatchFileName, "p101.zip");
    // The second record leaves this field out, and it maps to an empty text instead of failing the
    // whole list.
    EXPECT_EQ(list->List[1]->PatchFileName, "");
    EXPECT_TRUE(list->List[1]->NeedReInstall);
}

struct FirstPatchCase {
    const char* name;
    std::vector<bool> resets; // PatchReset of 1.0.0 .. 1.0.3, chained by NextVersion
    bool loop;                // 1.0.3 leads back to 1.0.0
    const char* asked;
    const char* expected;
};

class GetFirstPatchInfoTest : public ::testing::TestWithParam<FirstPatchCase> {};

// The walk follows NextVersion backwards. With resets on 1.0.0 and 1.0.1 and 1.0.3 asked, it
// passes 1.0.3 and 1.0.2 and stops at 1.0.1, without going on to the older reset.
TEST_P(GetFirstPatchInfoTest, WalksBackToTheNearestReset) {
    const auto& c = GetParam();
    GamePatchList list;
    for (int i = 0; i < 4; ++i) {
        const std::string next = i < 3 ? "1.0." + std::to_string(i + 1) : (c.loop ? "1.0.0" : "");
        list.List.push_back(Record("1.0." + std::to_string(i), next, c.resets[static_cast<std::size_t>(i)]));
    }
    auto found = GamePatchControl::GetFirstPatchInfo(list, list.GetVersionData(c.asked));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Version, c.expected);
}

// In the loop case the walk from 1.0.2 goes over 1.0.1, 1.0.0 and 1.0.3 back to its start; it has
// to notice this and hand back the record it was given, as it does when no reset is found.
INSTANTIATE_TEST_SUITE_P(
    Cases, GetFirstPatchInfoTest,
    ::testing::Values(FirstPatchCase{"TheRecordItself", {false, false, false, true}, false, "1.0.3", "1.0.3"},
                      FirstPatchCase{"TheNearestEarlierReset", {true, true, false, false}, false, "1.0.3", "1.0.1"},
                      FirstPatchCase{"NoResetGivesTheRecord", {false, false, false, false}, false, "1.0.2", "1.0.2"},
                      FirstPatchCase{"ALoopGivesTheRecord", {false, false, false, false}, true, "1.0.2", "1.0.2"}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
} // namespace content_test
