/*
 * Runs a real DevServer on a scratch folder and downloads from it over HTTP with
 * Game::HttpDownload. The fixture writes a generated patch and a version chain and builds the
 * server; each test then starts the server itself, asks for a length or downloads into the data
 * folder, and compares the file on disk with the patch in memory. A second, parameterized suite
 * asks for names that must answer 404 even though something exists at those paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "content/HttpDownload.h"
#include "devserver/DevServer.h"
#include "devserver/ServerSettingsHandler.h"

// The client's resumable download against the devserver's patch route, as `scripts/run` uses it: the length
// from a HEAD, the rest of a partial file from a ranged GET.
namespace {

namespace fs = std::filesystem;

// Each test owns its folder tree: "served" holds what the server offers, "data" is where the
// client writes, and the chain file sits beside them in the root.
class PatchRouteDownloadTest : public ::testing::Test {
protected:
    PatchRouteDownloadTest() {
        fs::remove_all(root);
        fs::create_directories(root / "served");
        fs::create_directories(root / "data");
        // The i / 7 term makes the bytes repeat after 896 instead of 256. The resume offset 120000
        // is not a multiple of 896, so an answer starting at the wrong byte, such as 0, shows up
        // as different content.
        for (int i = 0; i < 300000; ++i)
            patch.push_back(static_cast<char>((i * 131 + i / 7) & 0xff));
        std::ofstream(root / "served" / "demo-1.0.2.zip", std::ios::binary) << patch;
        std::ofstream(root / "chain.json")
            << R"({"List": [{"Version": "1.0.1", "NextVersion": "1.0.2", "DiffPatchFileName": ""},
                            {"Version": "1.0.2", "NextVersion": "", "DiffPatchFileName": "demo-1.0.2.zip"}]})";
        devserver::DevServerOptions options;
        options.resourcesFolder = root.string();
        options.patchVersions = {"1.0.1"};
        options.patchFolder = (root / "served").string();
        options.patchChainFile = (root / "chain.json").string();
        // Built but not started, so a test can still add files to the served folder before it
        // calls Start().
        server = std::make_unique<devserver::DevServer>(std::move(options));
    }
    ~PatchRouteDownloadTest() override {
        // The server stops before its files are deleted, and the error_code form of remove_all
        // keeps a failed cleanup from throwing out of the destructor.
        server->Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    std::string Url(const std::string& name) const {
        // The name is appended as given, so an escaped one such as "..%2Fchain.json" goes into the
        // URL still escaped.
        return "http://" + server->Address() + devserver::ServerSettingsHandler::PatchFilesPath + name;
    }
    std::string Downloaded() const {
        std::ifstream in(root / "data" / "demo-1.0.2.zip", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // One folder per test: CTest runs the tests of this file at once.
    static fs::path ScratchFolder() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterized tests have a slash in their names: "IsNotFound/0" becomes "IsNotFound_0",
        // which keeps the root a single folder.
        for (char& c : name)
            if (c == '/') c = '_';
        return fs::temp_directory_path() / ("gc_core_patch_route_" + name);
    }

    fs::path root = ScratchFolder();
    std::string patch;
    std::unique_ptr<devserver::DevServer> server;
};

TEST_F(PatchRouteDownloadTest, HeadGivesThePatchLengthAndAMissingPatchFails) {
    ASSERT_TRUE(server->Start());
    EXPECT_EQ(Game::HttpDownload::GetLength(Url("demo-1.0.2.zip")), static_cast<std::int64_t>(patch.size()));
    const auto missing = Game::HttpDownload::QueryLength(Url("demo-9.9.9.zip"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(PatchRouteDownloadTest, ResumesAPartialPatchFromTheBytesOnDisk) {
    ASSERT_TRUE(server->Start());
    // The bytes already on disk are marked, so only a ranged answer can leave them in place.
    const std::string onDisk(120000, 'x');
    std::ofstream(root / "data" / "demo-1.0.2.zip", std::ios::binary) << onDisk;

    Game::HttpDownload download;
    download.DownloadFile(Url("demo-1.0.2.zip"), (root / "data").string(), "demo-1.0.2.zip", true);
    download.Wait();
    ASSERT_TRUE(download.IsDone);
    EXPECT_FALSE(download.IsFailed);
    // The count covers the whole file, 300000, and not just the 180000 bytes that were still to
    // come.
    EXPECT_EQ(download.FileBytesReceived, static_cast<std::int64_t>(patch.size()));
    EXPECT_EQ(Downloaded(), onDisk + patch.substr(onDisk.size()));
}

TEST_F(PatchRouteDownloadTest, AFreshDownloadFetchesTheWholePatch) {
    ASSERT_TRUE(server->Start());
    // With resuming off these five bytes must be replaced, neither kept as a beginning nor added
    // to.
    std::ofstream(root / "data" / "demo-1.0.2.zip", std::ios::binary) << "stale";
    Game::HttpDownload download;
    download.DownloadFile(Url("demo-1.0.2.zip"), (root / "data").string(), "demo-1.0.2.zip", false);
    download.Wait();
    ASSERT_TRUE(download.IsDone);
    EXPECT_EQ(Downloaded(), patch);
}

// Names that would leave the patch folder (the chain file lies one level up) or reach hidden files are not served.
class PatchRouteOutsideNameTest : public PatchRouteDownloadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PatchRouteOutsideNameTest, IsNotFound) {
    // The file has to exist, otherwise the 404 for ".hidden" would only show that nothing was
    // there.
    std::ofstream(root / "served" / ".hidden") << "secret";
    ASSERT_TRUE(server->Start());
    const auto answer = Game::HttpDownload::QueryLength(Url(GetParam()));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.status, 404);
}

INSTANTIATE_TEST_SUITE_P(Names, PatchRouteOutsideNameTest,
                         ::testing::Values("..%2Fchain.json", "%2E%2E%2Fchain.json", "%2E%2E", ".hidden"));

} // namespace
