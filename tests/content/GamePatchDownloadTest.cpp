/*
 * Runs the patch download chain against a loopback HTTP server and checks what ends up in the
 * patch folder, the version file and the last-download marker. The chain is driven by engine
 * frames while its transfers run on worker threads, so the tests step frames and let real time
 * pass until the callback, a box or a limit. Panel, boxes, quit and package index are hooks that
 * record calls; the choice of version is real. A test sets the stored version and the list,
 * arranges the server and starts the chain, often using the box hook to inspect or mend the state
 * before a retry.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PatchFolderFixture.h"
#include "content/ContentHooks.h"
#include "content/GamePatchCheck.h"
#include "content/GamePatchControl.h"
#include "content/GamePatchDownload.h"
#include "content/GamePatchHelper.h"
#include "content/GamePatchInfo.h"
#include "content/GamePatchList.h"
#include "content/HttpDownload.h"
#include "content/ZipControl.h"
#include "core/ClientServices.h"
#include "core/PatchSteps.h"
#include "engine/base/Folders.h"
#include "engine/core/GameObject.h"
#include "engine/device/FakeApplication.h"
#include "engine/device/FakeDevice.h"
#include "engine/device/ServicesOverride.h"
#include "support/EngineTest.h"
#include "support/LoopbackFileServer.h"
#include "support/client/ClientTest.h"

using Game::GamePatchControl;
using Game::GamePatchDownload;
using patch_test::TempFolder;

namespace {

class RoutineHost final : public eng::Component {
public:
    bool WantsUpdate() const override { return false; }
};

// The fields fill Version, NextVersion, PatchFileName and DiffPatchFileName in that order; an
// empty file name means that the record offers no such archive.
struct Record {
    std::string version, next, full, diff;
};

// A patch control with its folders under a temporary directory, a loopback patch server, the list set as the
// start's list, and the client-object services replaced by recorders. The version choice is the real one.
class GamePatchDownloadTest : public gc_test::EngineTest, public gc_test::FreshClientServices {
protected:
    GamePatchDownloadTest() {
        device = std::make_shared<eng::device::FakeDevice>();
        application = std::make_shared<eng::device::FakeApplication>();
        services.services().SetDevice(device);
        services.services().SetApplication(application);
        eng::Folders::SetPersistentData(dir.Path("persistent"));
        std::filesystem::create_directories(dir.Path("persistent"));
        GamePatchControl::SetGamePatchURL(server.Url(""));
        host = eng::GameObject::Create("Host")->AddComponent<RoutineHost>();
        Game::ContentHooks::Current().RoutineHost = [this] { return host; };

        auto& hooks = GamePatchDownload::hooks();
        hooks.IsAssetBundleMode = [] { return true; };
        hooks.RunningVersion = [this] { return running; };
        hooks.ResetVersion = [this] {
            // Recomputes the running version from the stored patch version. deleteOldFile is
            // false, and only the version of the choice is used, so nothing is removed here.
            // Logging the stored version on each call lets a test prove that an intermediate
            // version was not in the file at that point.
            running = Game::GamePatchCheck::ChooseVersion(builtIn, GamePatchControl::PatchVersion(),
                                                          Game::GamePatchList::Current().get(), false)
                          .version;
            versionsSeen.push_back(GamePatchControl::PatchVersion());
        };
        hooks.CoInitAssetBundles = [this]() -> eng::Routine {
            ++packageIndexLoads;
            co_return;
        };
        hooks.ShowPanel = [this](GamePatchDownload::Done go) {
            ++panelShows;
            go();
        };
        hooks.HidePanel = [this] { ++panelHides; };
        hooks.ShowOKBox = [this](const std::string& key, std::string, GamePatchDownload::Done onOk) {
            boxes.push_back(key);
            // Runs before OK, so a test can look at the state behind the box or repair the server
            // before the retry begins.
            if (onBox) onBox(key);
            if (answerBoxes) onOk();
        };
        hooks.Quit = [this] { ++quits; };
        download = &GamePatchDownload::Create();
    }
    ~GamePatchDownloadTest() override {
        // The engine goes first, so no coroutine can run a frame on the download object once that
        // is destroyed; the server and the folder are members and are still alive at this point.
        engine.reset();
        GamePatchDownload::DestroyCurrent();
        Game::GamePatchList::SetCurrent(nullptr);
        GamePatchControl::SetGamePatchURL("");
        eng::Folders::Reset();
    }

    void SetList(const std::vector<Record>& records) {
        auto list = std::make_shared<Game::GamePatchList>();
        for (const auto& r : records) {
            auto info = std::make_shared<Game::GamePatchInfo>();
            info->Version = r.version;
            info->NextVersion = r.next;
            info->PatchFileName = r.full;
            info->DiffPatchFileName = r.diff;
            list->List.push_back(info);
        }
        Game::GamePatchList::SetCurrent(list);
    }

    // A zip holding one file "<name>.txt" with the given text, as the server's file `zipName`.
    std::string MakeZip(const std::string& zipName, const std::string& fileName, const std::string& text) {
        const std::string source = dir.Path("sources/" + zipName);
        dir.Write("sources/" + zipName + "/" + fileName, text);
        const std::string zip = dir.Path("zips/" + zipName);
        std::filesystem::create_directories(dir.Path("zips"));
        EXPECT_TRUE(Game::ZipControl::CreateFastZip(source, zip, {}, [](float) {}));
        return TempFolder::Read(zip);
    }
    void Serve(const std::string& zipName, const std::string& fileName, const std::string& text) {
        server.SetFile(zipName, MakeZip(zipName, fileName, text));
    }

    // Steps 0.1 s frames, letting the workers run between them, until the chain calls back (bounded).
    bool RunChain(int maxFrames = 3000) {
        bool done = false;
        download->DownloadPatch([&done] { done = true; });
        // At most 3000 frames of 0.1 s, which is 300 s of engine time but far less real time. The
        // sleep gives the transfer threads a chance to work, which stepping frames alone does not.
        for (int i = 0; i < maxFrames && !done; ++i) {
            Step(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done;
    }

    std::string Patched(const std::string& name) const {
        return TempFolder::Read(dir.Path("persistent/assetbundle/" + name));
    }

    TempFolder dir;
    eng::device::ServicesOverride services;
    std::shared_ptr<eng::device::FakeDevice> device;
    std::shared_ptr<eng::device::FakeApplication> application;
    gc_test::LoopbackFileServer server;
    RoutineHost* host = nullptr;
    GamePatchDownload* download = nullptr;
    std::string builtIn = "1.0.0";
    // What the chain is told is running; the ResetVersion hook replaces it when the chain asks for
    // a new choice.
    std::string running = "1.0.0";
    std::vector<std::string> versionsSeen;
    std::vector<std::string> boxes;
    std::function<void(const std::string&)> onBox;
    // False leaves the box open, so the chain stays stopped at the failure.
    bool answerBoxes = true;
    int packageIndexLoads = 0, panelShows = 0, panelHides = 0, quits = 0;
};

TEST_F(GamePatchDownloadTest, AFullPatchAndTwoDiffsOpenThePanelOnceAndEndAtTheLastVersion) {
    // No version file exists, so the running 1.0.0 first needs its own full archive. From there
    // NextVersion leads to 1.0.1 and 1.0.2, which each add a diff.
    SetList({{"1.0.0", "1.0.1", "full.zip", ""}, {"1.0.1", "1.0.2", "", "d1.zip"}, {"1.0.2", "", "", "d2.zip"}});
    Serve("full.zip", "base.txt", "base");
    Serve("d1.zip", "one.txt", "one");
    Serve("d2.zip", "two.txt", "two");

    ASSERT_TRUE(RunChain());
    EXPECT_EQ(panelShows, 1);
    EXPECT_EQ(panelHides, 1);
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
    EXPECT_EQ(GamePatchControl::LastDownloadVersion(), "");
    EXPECT_EQ(running, "1.0.2");
    // The three texts together show that a diff adds to the folder and keeps the files of earlier
    // patches.
    EXPECT_EQ(Patched("base.txt") + Patched("one.txt") + Patched("two.txt"), "baseonetwo");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("persistent/d2.zip"))); // unpacked downloads are deleted
    EXPECT_EQ(packageIndexLoads, 4);                                      // after each patch and at the end
    EXPECT_FALSE(download->Downloading);
}

TEST_F(GamePatchDownloadTest, ARecordWithoutADiffIsPassedOverAndNeverNamedInTheVersionFile) {
    // With 1.0.0 already stored, its full archive is not fetched. 1.0.1 names no archive, so the
    // stored version goes straight from 1.0.0 to 1.0.2, where the single GET is spent.
    GamePatchControl::SetPatchVersion("1.0.0");
    SetList({{"1.0.0", "1.0.1", "full.zip", ""}, {"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    Serve("d2.zip", "two.txt", "two");

    ASSERT_TRUE(RunChain());
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
    EXPECT_EQ(std::count(versionsSeen.begin(), versionsSeen.end(), "1.0.1"), 0);
    EXPECT_EQ(server.Count("GET"), 1);
    EXPECT_EQ(panelShows, 1);
}

TEST_F(GamePatchDownloadTest, NothingToDoStillReloadsThePackageIndexAndCallsBack) {
    // 1.0.2 is the last record, so there is no next version to fetch. The server sees no request
    // at all, not even a length query.
    GamePatchControl::SetPatchVersion("1.0.2");
    SetList({{"1.0.0", "1.0.1", "full.zip", ""}, {"1.0.1", "1.0.2", "", "d1.zip"}, {"1.0.2", "", "", "d2.zip"}});

    ASSERT_TRUE(RunChain());
    EXPECT_EQ(panelShows, 0);
    EXPECT_EQ(packageIndexLoads, 1);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(GamePatchDownloadTest, ARunningVersionMissingFromTheListEndsTheChain) {
    // The version is in no record, so there is no NextVersion to follow; the chain still reloads
    // the package index and calls back instead of waiting.
    builtIn = running = "9.9.9";
    SetList({{"1.0.0", "1.0.1", "full.zip", ""}, {"1.0.1", "", "", "d1.zip"}});

    ASSERT_TRUE(RunChain());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(packageIndexLoads, 1);
}

TEST_F(GamePatchDownloadTest, AChainThatLoopsBackEnds) {
    GamePatchControl::SetPatchVersion("1.0.0");
    // 1.0.0 leads to 1.0.1 and back. One GET shows that d1.zip is not fetched for a second round.
    SetList({{"1.0.0", "1.0.1", "", ""}, {"1.0.1", "1.0.0", "", "d1.zip"}});
    Serve("d1.zip", "one.txt", "one");
    ASSERT_TRUE(RunChain());
    EXPECT_EQ(server.Count("GET"), 1);
}

TEST_F(GamePatchDownloadTest, AnInterruptedUnpackingIsResumedOnTheNextRunWithoutFetchingAgain) {
    // The previous run downloaded d2.zip completely and stopped before unpacking it.
    GamePatchControl::SetPatchVersion("1.0.1");
    // The marker names a version newer than the stored one: its download was begun but its
    // unpacking did not finish. The file on disk has the server's exact bytes, so there is nothing
    // left to fetch.
    GamePatchControl::SetLastDownloadVersion("1.0.2");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    const std::string zip = MakeZip("d2.zip", "two.txt", "two");
    server.SetFile("d2.zip", zip);
    dir.Write("persistent/d2.zip", zip);

    ASSERT_TRUE(RunChain());
    EXPECT_EQ(server.Count("GET"), 0);
    EXPECT_EQ(Patched("two.txt"), "two");
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
    EXPECT_EQ(GamePatchControl::LastDownloadVersion(), "");
}

TEST_F(GamePatchDownloadTest, ADamagedDownloadKeepsTheMarkerIsDeletedAndFetchedAgainAfterTheOKBox) {
    GamePatchControl::SetPatchVersion("1.0.1");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    server.SetFile("d2.zip", "this is not a zip archive");
    const std::string good = MakeZip("good.zip", "two.txt", "two");
    std::string markerAtBox, versionAtBox;
    // Starts as true, so the later check also fails if the box never appears.
    bool fileAtBox = true;
    onBox = [&](const std::string&) {
        markerAtBox = GamePatchControl::LastDownloadVersion();
        versionAtBox = GamePatchControl::PatchVersion();
        fileAtBox = std::filesystem::exists(dir.Path("persistent/d2.zip"));
        server.SetFile("d2.zip", good);
    };

    ASSERT_TRUE(RunChain());
    EXPECT_EQ(boxes, (std::vector<std::string>{GamePatchDownload::FailedKey}));
    // Behind the box the marker still names 1.0.2 while the stored version is still 1.0.1, so the
    // patch counts as begun and not applied. With the bad file gone, the retry has nothing to
    // resume from and takes the archive from its start.
    EXPECT_EQ(markerAtBox, "1.0.2");
    EXPECT_EQ(versionAtBox, "1.0.1");
    EXPECT_FALSE(fileAtBox);
    EXPECT_EQ(Patched("two.txt"), "two");
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
}

TEST_F(GamePatchDownloadTest, AFailedLengthQueryShowsTheRetryBoxAndAsksAgain) {
    GamePatchControl::SetPatchVersion("1.0.1");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    Serve("d2.zip", "two.txt", "two");
    server.status = 503;
    // Puts the server back to normal before OK, so the next length query succeeds and the chain
    // goes on.
    onBox = [&](const std::string&) { server.status = 0; };

    ASSERT_TRUE(RunChain());
    EXPECT_EQ(boxes, (std::vector<std::string>{GamePatchDownload::FailedKey}));
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
}

TEST_F(GamePatchDownloadTest, FramesGoOnWhileTheLengthQueryWaitsForTheServer) {
    GamePatchControl::SetPatchVersion("1.0.1");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    Serve("d2.zip", "two.txt", "two");
    server.holdHead = true;

    bool done = false;
    download->DownloadPatch([&done] { done = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (server.Count("HEAD") == 0 && std::chrono::steady_clock::now() < deadline) {
        Step(1, 0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server.Count("HEAD"), 1);
    // The unanswered query holds neither the frames nor the routine's place.
    const auto before = std::chrono::steady_clock::now();
    Step(20, 0.1f);
    // If the query blocked a frame, these twenty frames would last as long as its timeout; staying
    // under half of it rules that out.
    EXPECT_LT(std::chrono::steady_clock::now() - before,
              std::chrono::seconds(Game::HttpDownload::HeadTimeoutSeconds / 2));
    EXPECT_FALSE(done);
    EXPECT_EQ(server.Count("GET"), 0);

    // Cleared before Release, so a later HEAD is not held again.
    server.holdHead = false;
    server.Release();
    for (int i = 0; i < 3000 && !done; ++i) {
        Step(1, 0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
}

TEST_F(GamePatchDownloadTest, TooLittleFreeSpaceShowsTheBoxWhoseOKQuits) {
    GamePatchControl::SetPatchVersion("1.0.1");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    server.SetFile("d2.zip", std::string(3 * GamePatchDownload::SIZE_MB, 'x')); // 3 MB need 6
    // 3 times 2.3 is 6.9, rounded down to 6, so 5 MB is one short.
    device->disk.availableMB = 5;

    // The quit hook only counts, so the chain stays stopped and the 50 frames run out.
    EXPECT_FALSE(RunChain(50));
    EXPECT_EQ(boxes, (std::vector<std::string>{GamePatchDownload::NoSpaceKey}));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(server.Count("GET"), 0);
}

TEST_F(GamePatchDownloadTest, TheTenthPollWithoutNewBytesRestartsAfterTheOldWorkerHasEnded) {
    GamePatchControl::SetPatchVersion("1.0.1");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    // Noise hardly compresses, so the archive stays large enough for half of it to be a real
    // partial transfer.
    std::string zip = MakeZip("d2.zip", "two.txt", TempFolder::Noise(300000, 9));
    server.SetFile("d2.zip", zip);
    const std::int64_t held = static_cast<std::int64_t>(zip.size() / 2);
    server.holdAfter = held;

    bool done = false;
    download->DownloadPatch([&done] { done = true; });
    std::shared_ptr<Game::HttpDownload> first;
    bool oldEndedAtRestart = false;
    for (int i = 0; i < 3000 && !done; ++i) {
        Step(1, 0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Holding the shared pointer keeps the first transfer readable after the chain has
        // replaced it.
        if (!first && download->HttpDownload) first = download->HttpDownload;
        // A different object means that the restart has happened. The holdAfter test lets this
        // block run once, so the state of the old worker is taken at the first frame that sees the
        // new one. Had it still been running, two workers could write the same file.
        if (first && download->HttpDownload && download->HttpDownload != first && server.holdAfter >= 0) {
            oldEndedAtRestart = first->IsEnded;
            server.holdAfter = -1;
            server.Release();
        }
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(oldEndedAtRestart);
    const auto requests = server.Requests();
    std::vector<std::string> ranges;
    for (const auto& r : requests) {
        if (r.method == "GET") ranges.push_back(r.range);
    }
    // The second request starts at the byte where the first stalled: the half already on disk is
    // kept and only the rest is asked for.
    EXPECT_EQ(ranges, (std::vector<std::string>{"bytes=0-", "bytes=" + std::to_string(held) + "-"}));
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
}

TEST_F(GamePatchDownloadTest, TheInstalledStepCallsBackAtOnceOutsidePackageModeOrWithoutAList) {
    Game::ClientServices fresh;
    Game::GamePatchCheck::Install(fresh);
    Game::PatchSteps& steps = fresh.Get<Game::PatchSteps>();
    SetList({{"1.0.0", "1.0.1", "full.zip", ""}});
    GamePatchDownload::hooks().IsAssetBundleMode = [] { return false; };
    int calls = 0;
    steps.DownloadPatch([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);

    GamePatchDownload::hooks().IsAssetBundleMode = [] { return true; };
    Game::GamePatchList::SetCurrent(nullptr);
    steps.DownloadPatch([&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(server.Requests().empty());
    // Unlike a chain with nothing to fetch, this early return does not reload the package index.
    EXPECT_EQ(packageIndexLoads, 0);
}

// A hostile or broken patch server, or a data folder that cannot take the file: each failure ends in the
// patch-failed box within seconds, where the same transfer used to restart every 10 s without a word.
struct HostileCase {
    const char* name;
    const char* fileName; // the list's file name
    // Runs after d2.zip is served and before the chain starts, so it can spoil the answer or the
    // data folder.
    std::function<void(gc_test::LoopbackFileServer&, patch_test::TempFolder&)> arrange;
    std::function<void(gc_test::LoopbackFileServer&)> mend; // none: the failure stays
};

class GamePatchDownloadHostileTest : public GamePatchDownloadTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(GamePatchDownloadHostileTest, EndsInThePatchFailedBoxWithinSeconds) {
    builtIn = running = "1.0.1"; // no version file needed: the data folder may be unusable
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", GetParam().fileName}});
    Serve("d2.zip", "two.txt", "two");
    GetParam().arrange(server, dir);
    // Without a mend the box is left open; answering it would only run into the same failure
    // again.
    answerBoxes = static_cast<bool>(GetParam().mend);
    onBox = [&](const std::string&) {
        if (GetParam().mend) GetParam().mend(server);
    };
    bool done = false;
    download->DownloadPatch([&done] { done = true; });

    ASSERT_TRUE(StepUntilReal([&] { return !boxes.empty(); }, 5));
    EXPECT_EQ(boxes.front(), GamePatchDownload::FailedKey);
    // At most one GET, since a case may fail before its transfer begins; more would mean a retry
    // without a box.
    EXPECT_LE(server.Count("GET"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("d2.zip"))); // nothing beside the data folder
    if (!GetParam().mend) return;
    // The box's OK starts over, and a server that mended its answer completes the patch.
    ASSERT_TRUE(StepUntilReal([&] { return done; }, 20));
    EXPECT_EQ(Patched("two.txt"), "two");
    EXPECT_EQ(GamePatchControl::PatchVersion(), "1.0.2");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GamePatchDownloadHostileTest,
    ::testing::Values(HostileCase{"ErrorStatusOnTheGet", "d2.zip",
                                  [](gc_test::LoopbackFileServer& s, patch_test::TempFolder&) { s.getStatus = 500; },
                                  [](gc_test::LoopbackFileServer& s) { s.getStatus = 0; }},
                      HostileCase{"LengthOverTwoGiB", "d2.zip",
                                  [](gc_test::LoopbackFileServer& s, patch_test::TempFolder&) {
                                      // Two GiB are 2147483648 bytes, so the claimed length is
                                      // over the limit although the real archive is tiny.
                                      s.claimedLength = 3000000000LL;
                                  },
                                  [](gc_test::LoopbackFileServer& s) { s.claimedLength = -1; }},
                      // The partial file is deleted, so the transfer after the OK starts from byte 0 and completes.
                      HostileCase{"WrongRangeOnResume", "d2.zip",
                                  [](gc_test::LoopbackFileServer& s, patch_test::TempFolder& d) {
                                      // Two bytes on disk make the transfer resume at byte 2,
                                      // while the server answers with a range from byte 0.
                                      // Appending that would corrupt the archive.
                                      d.Write("persistent/d2.zip", "PK");
                                      s.rangeFrom = 0;
                                  },
                                  [](gc_test::LoopbackFileServer& s) { s.rangeFrom = -1; }},
                      HostileCase{"NameLeavingTheFolder", "../d2.zip",
                                  [](gc_test::LoopbackFileServer&, patch_test::TempFolder&) {}, nullptr},
                      HostileCase{"UnwritableDataFolder", "d2.zip",
                                  [](gc_test::LoopbackFileServer&, patch_test::TempFolder& d) {
                                      // A file where the folder should be: no folder can be made there, whoever runs
                                      // the test.
                                      d.Write("blocked", "a file");
                                      eng::Folders::SetPersistentData(d.Path("blocked/persistent"));
                                  },
                                  nullptr}),
    [](const auto& c) { return std::string(c.param.name); });

// An archive written with the archive library itself: each entry stored as it is, or deflated.
std::string WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                     bool store) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    // The library does not copy these buffers and reads them only in zip_close, so they must live
    // until then. Each string has its own allocation because a growing vector would move the
    // strings, and with them the bytes of short ones.
    std::vector<std::unique_ptr<std::string>> keep;
    for (const auto& [name, content] : entries) {
        keep.push_back(std::make_unique<std::string>(content));
        zip_source_t* source = zip_source_buffer(archive, keep.back()->data(), keep.back()->size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // Stored entries keep their bytes unchanged in the archive, which lets a caller find and
        // alter them.
        if (store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    EXPECT_EQ(zip_close(archive), 0);
    return TempFolder::Read(path);
}

TEST_F(GamePatchDownloadTest, AnArchiveWithABadChecksumLeavesThePatchFolderByteForByte) {
    GamePatchControl::SetPatchVersion("1.0.1");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    dir.Write("persistent/assetbundle/one.txt", "from 1.0.1");
    dir.Write("persistent/assetbundle/two.txt", "old two");
    const auto before = TempFolder::Tree(dir.Path("persistent/assetbundle"));
    // The first entry unpacks; one changed byte of the second fails its checksum once that is read whole.
    std::string bad = WriteZip(dir.Path("bad.zip"),
                               {{"one.txt", "new one"}, {"two.txt", TempFolder::Noise(200000, 4) + "the end"}}, true);
    // Flips one bit, turning the t into T. rfind reaches the stored copy of the text; the sizes
    // and the archive's structure stay valid, so the damage shows only in the checksum.
    bad[bad.rfind("the end")] ^= 0x20;
    server.SetFile("d2.zip", bad);
    std::map<std::string, std::string> atBox;
    bool stagingAtBox = true;
    onBox = [&](const std::string&) {
        atBox = TempFolder::Tree(dir.Path("persistent/assetbundle"));
        // Entries are unpacked into this folder beside the real one, so a failure halfway costs
        // only the staging folder. It must be gone before the box appears.
        stagingAtBox = std::filesystem::exists(dir.Path("persistent/assetbundle.unpacking"));
        Serve("d2.zip", "two.txt", "two");
    };
    bool done = false;
    download->DownloadPatch([&done] { done = true; });

    ASSERT_TRUE(StepUntilReal([&] { return done; }, 20));
    EXPECT_EQ(boxes, (std::vector<std::string>{GamePatchDownload::FailedKey}));
    EXPECT_EQ(atBox, before);
    EXPECT_FALSE(stagingAtBox);
    EXPECT_EQ(Patched("two.txt"), "two");
    // The good archive holds only two.txt, so this file must come through both the failed and the
    // finished unpacking.
    EXPECT_EQ(Patched("one.txt"), "from 1.0.1");
}

// A source of zero bytes for the archive library, so that a huge entry needs no buffer of its size.
struct ZeroSource {
    zip_uint64_t size = 0;
    zip_uint64_t given = 0;
    zip_error_t error{};

    // The library drives the entry through this function, one command at a time. Reads hand out
    // zero bytes until `size` is reached and then return 0 as the end of the data, so no buffer
    // larger than the library's own is needed.
    static zip_int64_t Callback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto* self = static_cast<ZeroSource*>(user);
        switch (command) {
        case ZIP_SOURCE_OPEN:
            self->given = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const zip_uint64_t n = std::min(length, self->size - self->given);
            std::memset(data, 0, static_cast<std::size_t>(n));
            self->given += n;
            return static_cast<zip_int64_t>(n);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = self->size;
            // The valid bit tells the library that the size field is filled; without it the size
            // counts as unknown.
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&self->error, data, length);
        case ZIP_SOURCE_FREE:
            // Nothing to free: the object belongs to the test, which has to keep it until
            // zip_close is done.
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // The list of commands ends with -1; leaving that out would make the call read past
            // its arguments.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&self->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }
};

TEST_F(GamePatchDownloadTest, ADeflated300MBEntryInASmallArchiveIsRefusedBeforeWriting) {
    // A few hundred kilobytes that inflate to 300 MB: the download passes the free-space rule, the unpacking
    // must not (its declared sizes count), and nothing may be written first.
    GamePatchControl::SetPatchVersion("1.0.1");
    SetList({{"1.0.1", "1.0.2", "", ""}, {"1.0.2", "", "", "d2.zip"}});
    const std::string path = dir.Path("bomb.zip");
    {
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        ZeroSource zeros;
        // 300 MiB, or 314572800 bytes, while the deflated archive has to stay under 1 MiB.
        zeros.size = 300ull << 20;
        zip_error_init(&zeros.error);
        zip_source_t* source = zip_source_function(archive, &ZeroSource::Callback, &zeros);
        ASSERT_GE(zip_file_add(archive, "big.bin", source, 0), 0);
        ASSERT_EQ(zip_close(archive), 0);
        zip_error_fini(&zeros.error);
    }
    const std::string bomb = TempFolder::Read(path);
    ASSERT_LT(bomb.size(), 1u << 20);
    server.SetFile("d2.zip", bomb);
    // The archive has less than one whole megabyte, so the download rule asks for 0 MB and passes;
    // 300 MB of unpacked data does not fit in 100.
    device->disk.availableMB = 100;
    answerBoxes = false;
    download->DownloadPatch([] {});

    ASSERT_TRUE(StepUntilReal([&] { return !boxes.empty(); }, 10));
    EXPECT_EQ(boxes, (std::vector<std::string>{GamePatchDownload::NoSpaceKey}));
    // More frames after the box, so a write that began late would still be caught.
    Step(20);
    EXPECT_TRUE(TempFolder::Tree(dir.Path("persistent/assetbundle")).empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path("persistent/assetbundle.unpacking")));
}

struct SpaceCase {
    std::int64_t bytes;
    int needed;
};

class GamePatchDownloadSpace : public ::testing::TestWithParam<SpaceCase> {};

// 1048575 bytes are 0 whole megabytes and need 0; 10 MB need 23. The factor 2.3 has no exact
// binary form, and in double precision 100 * 2.3 falls just below 230, so rounding down gives 229.
// The further 1048575 bytes in the last case are dropped before the multiplication.
TEST_P(GamePatchDownloadSpace, NeedsWholeMegabytesTimesTwoPointThreeRoundedDown) {
    EXPECT_EQ(GamePatchDownload::NeededSpaceMB(GetParam().bytes), GetParam().needed);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GamePatchDownloadSpace,
                         ::testing::Values(SpaceCase{1048575, 0}, SpaceCase{3 * 1048576, 6},
                                           SpaceCase{10 * 1048576, 23}, SpaceCase{100 * 1048576, 229},
                                           SpaceCase{100 * 1048576 + 1048575, 229}));

TEST(GamePatchDownloadLineTest, WritesTheNumberWithAtLeastTwoDigits) {
    EXPECT_EQ(GamePatchDownload::TwoDigits(0), "00");
    EXPECT_EQ(GamePatchDownload::TwoDigits(5), "05");
    EXPECT_EQ(GamePatchDownload::TwoDigits(42), "42");
    // Two is a minimum width: a third digit is kept.
    EXPECT_EQ(GamePatchDownload::TwoDigits(100), "100");
    // Without loaded texts the key stands in for the text.
    EXPECT_EQ(GamePatchDownload::DownloadingLine(7), "UI_GamePatch_Downloading07 %   ");
    EXPECT_EQ(GamePatchDownload::DecompressingLine(100), "UI_GamePatch_Decompressing100 %");
}

} // namespace
