/*
 * Builds patches from a small source tree with each builder of GamePatchHelper, unpacks them again
 * and compares the folders. The unpackers are engine routines, so the fixture starts them on a
 * host component and steps the engine until a callback reports 1 or a failure. The builders return
 * their result directly and are called without stepping. Zip, many-LZMA and UPK run through one
 * shared round trip; 7z is tested only up to the command line it passes to the tool. Refused
 * input, a missing source folder and the MD5 keys of the file map have tests of their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PatchFolderFixture.h"
#include "content/GamePatchHelper.h"
#include "content/LZMAHelper.h"
#include "content/UpkExtractHelper.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

using Game::GamePatchHelper;
using patch_test::TempFolder;

namespace {

// Exists so that Unpack has a component to start routines on; it has no work of its own each frame
// and therefore declines updates.
class HelperRoutineHost final : public eng::Component {
public:
    bool WantsUpdate() const override { return false; }
};

using Builder = bool (*)(const std::string&, const std::string&, const std::string&,
                         const GamePatchHelper::ProgressCallback&);
using Unpacker = eng::Routine (*)(std::string, std::string, GamePatchHelper::ProgressCallback,
                                  GamePatchHelper::FailureCallback);

class GamePatchHelperTest : public gc_test::EngineTest {
protected:
    // The five files cover what a packer can lose: a nested folder, an empty file, 20000 bytes of
    // noise and a .meta file that only the zip builder keeps.
    GamePatchHelperTest() {
        host = eng::GameObject::Create("Host")->AddComponent<HelperRoutineHost>();
        dir.Write("src/top.txt", "top");
        dir.Write("src/top.txt.meta", "left out");
        dir.Write("src/Scenes/lobby", TempFolder::Noise(20000, 11));
        dir.Write("src/UI/Icons/a.png", "png bytes");
        dir.Write("src/empty.bin", "");
    }
    // Members of this class are destroyed before those of the base, so without this reset the
    // temporary folder would go while the engine and its routines still existed.
    ~GamePatchHelperTest() override { engine.reset(); }

    struct Outcome {
        std::vector<float> reports;
        std::string failure;
        bool ended = false;
    };
    // Runs an unpacking routine until it reports 1 or fails (bounded).
    Outcome Unpack(Unpacker unpacker, const std::string& patch, const std::string& target) {
        // Both callbacks share ownership of the result and its lock. The routine may still hold
        // them after the loop below gives up, when references to locals would dangle.
        auto outcome = std::make_shared<Outcome>();
        auto mutex = std::make_shared<std::mutex>();
        host->StartCoroutine(unpacker(
            patch, target,
            [outcome, mutex](float p) {
                std::lock_guard lock(*mutex);
                outcome->reports.push_back(p);
                if (p >= 1) outcome->ended = true;
            },
            [outcome, mutex](const std::string& why) {
                std::lock_guard lock(*mutex);
                outcome->failure = why;
                outcome->ended = true;
            }));
        // At most 5000 passes of at least 1 ms each. On a timeout ended stays false and failure
        // stays empty, so a caller has to check the reports or ended as well as failure.
        for (int i = 0; i < 5000; ++i) {
            {
                std::lock_guard lock(*mutex);
                if (outcome->ended) break;
            }
            // The step moves the routine on, and the sleep leaves time for work on other threads.
            // The lock is not held here, because a callback run inside the step takes it too.
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::lock_guard lock(*mutex);
        return *outcome;
    }

    // The source tree as the LZMA and UPK builders pack it: five files less the .meta one, which
    // leaves four.
    std::map<std::string, std::string> Expected() {
        auto tree = TempFolder::Tree(dir.Path("src"));
        tree.erase("top.txt.meta");
        return tree;
    }

    TempFolder dir;
    HelperRoutineHost* host = nullptr;
};

struct Kind {
    const char* name;
    Builder build;
    Unpacker unpack;
    bool keepsMetaFiles; // the zip builder packs the folder as it is
};

class GamePatchHelperRoundTrip : public GamePatchHelperTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(GamePatchHelperRoundTrip, UnpackingABuiltPatchGivesTheSourceFilesAndDeletesThePatch) {
    std::vector<float> built;
    ASSERT_TRUE(GetParam().build(dir.Path("src"), dir.Path("out"), "p.zip", [&](float p) { built.push_back(p); }));
    ASSERT_FALSE(built.empty());
    EXPECT_EQ(built.back(), 1.0f);

    const Outcome outcome = Unpack(GetParam().unpack, dir.Path("out/p.zip"), dir.Path("target"));
    ASSERT_TRUE(outcome.failure.empty()) << outcome.failure;
    ASSERT_FALSE(outcome.reports.empty());
    EXPECT_EQ(outcome.reports.back(), 1.0f);
    // Only the last report may be 1, since Unpack takes 1 as the end. Writing i + 1 < size leaves
    // out that last element without subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < outcome.reports.size(); ++i)
        EXPECT_LT(outcome.reports[i], 1.0f);
    auto expected = GetParam().keepsMetaFiles ? TempFolder::Tree(dir.Path("src")) : Expected();
    EXPECT_EQ(TempFolder::Tree(dir.Path("target")), expected);
    // The unpacker removes the patch once it has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out/p.zip")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GamePatchHelperRoundTrip,
    ::testing::Values(Kind{"Zip", &GamePatchHelper::CreatePatchByZip, &GamePatchHelper::CoExtractPatchByZip, true},
                      Kind{"ManyLZMA", &GamePatchHelper::CreatePatchByManyLZMA,
                           &GamePatchHelper::CoExtractPatchByManyLZMA, false},
                      Kind{"UPK", &GamePatchHelper::CreatePatchByUPK, &GamePatchHelper::CoExtractPatchByUPK, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GamePatchHelperTest, AnUPKPatchIsAnLZMAFileHoldingThePack) {
    ASSERT_TRUE(GamePatchHelper::CreatePatchByUPK(dir.Path("src"), dir.Path("out"), "p.zip", {}));
    Game::LZMAHelper::ExtractLZMA(dir.Path("out/p.zip"), dir.Path("check.upk"), {});
    // Join has to come before the reads below, or check.upk could still be incomplete.
    Game::LZMAHelper::Join();
    // The builder leaves its uncompressed pack beside the patch, with the extension changed: p.zip
    // gives p.upk.
    EXPECT_EQ(TempFolder::Read(dir.Path("check.upk")), TempFolder::Read(dir.Path("out/p.upk")));
    const auto index = Game::UpkExtractHelper::ReadIndex(dir.Path("check.upk"));
    ASSERT_TRUE(index);
    EXPECT_EQ(index->size(), 4u);
}

TEST_F(GamePatchHelperTest, AMissingZipPatchReportsAFailureInsteadOfWaitingForever) {
    const Outcome outcome = Unpack(&GamePatchHelper::CoExtractPatchByZip, dir.Path("none.zip"), dir.Path("target"));
    // Tells a reported failure from a loop that merely ran out of passes.
    EXPECT_TRUE(outcome.ended);
    EXPECT_FALSE(outcome.failure.empty());
    EXPECT_TRUE(outcome.reports.empty());
}

TEST_F(GamePatchHelperTest, AnLZMAListNamingAPathOutsideTheTargetIsRefusedBeforeAnythingIsWritten) {
    // The unpacked list and its compressed file, as the many-LZMA patch leaves them in the temporary folder.
    dir.Write("target/temp/LZMAList.txt", "LZMA,FilePath\nAB,/ok.txt\nAB,/../../evil.txt\n");
    ASSERT_TRUE(Game::LZMAHelper::CreateLZMA(dir.Path("src/top.txt"), dir.Path("target/temp/AB.lzma"), {}));
    const Outcome outcome =
        Unpack(&GamePatchHelper::CoExtractPatchByManyLZMA, dir.Path("none.zip"), dir.Path("target"));
    EXPECT_FALSE(outcome.failure.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path("evil.txt")));
    // The valid entry stands first in the list, so an unpacker that checked each path only on
    // reaching it would already have written ok.txt.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("target/ok.txt")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path("target/temp/AB.lzma")));
}

TEST_F(GamePatchHelperTest, AMissingSourceFolderBuildsNothing) {
    for (Builder build : {&GamePatchHelper::CreatePatchByZip, &GamePatchHelper::CreatePatchByManyLZMA,
                          &GamePatchHelper::CreatePatchByUPK, &GamePatchHelper::CreatePatchBy7z}) {
        EXPECT_FALSE(build(dir.Path("nothing"), dir.Path("out"), "p.zip", {}));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out/p.zip")));
}

// The digests are compared as text, so a change to lower case would also change the keys of
// GetAllFileMap.
TEST(GamePatchHelperMD5Test, DigestsTheTextAsUpperCaseHex) {
    EXPECT_EQ(GamePatchHelper::CreateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(GamePatchHelper::CreateMD5("/a.txt"), "9006F38D4E95B6C190DD066845C9487D");
}

TEST(GamePatchHelperMD5Test, MapsTheDigestOfEachRelativePathToThePath) {
    TempFolder dir;
    dir.Write("src/a.txt", "a");
    dir.Write("src/a.txt.meta", "m");
    const auto map = GamePatchHelper::GetAllFileMap(dir.Path("src"));
    // The key is the digest of the path with its leading slash, the same value as in the test
    // above, and not of the file's content.
    EXPECT_EQ(map, (std::map<std::string, std::string>{{"9006F38D4E95B6C190DD066845C9487D", "/a.txt"}}));
}

// PATH pointed at a folder for the test's length.
class PathOverride {
public:
    // The old value is copied because setenv may invalidate the pointer from getenv. An unset PATH
    // is held as an empty string, since a std::string cannot be built from null.
    explicit PathOverride(const std::string& path) : saved_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", path.c_str(), 1);
    }
    ~PathOverride() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST(GamePatchHelper7zTest, SaysSoAndBuildsNothingWhenTheToolIsNotInstalled) {
    TempFolder dir;
    dir.Write("src/a.txt", "a");
    // The folder is not created, so the search for the tool finds nothing in it.
    PathOverride path(dir.Path("no-tools"));
    EXPECT_EQ(GamePatchHelper::Find7zTool(), "");
    EXPECT_FALSE(GamePatchHelper::CreatePatchBy7z(dir.Path("src"), dir.Path("out"), "p.zip", {}));
    EXPECT_FALSE(GamePatchHelper::AndroidCreate7zip({"a", "x.7z"}));
}

TEST(GamePatchHelper7zTest, PassesEveryPathAsOneArgumentAfterTheSwitches) {
    TempFolder dir;
    // A stand-in tool that writes one argument per line.
    dir.Write("tools/7z", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ARGS_OUT\"\n");
    std::filesystem::permissions(dir.Path("tools/7z"), std::filesystem::perms::owner_all);
    // A name with a leading dash, a semicolon and spaces. Read as a switch or split by a shell, it
    // would not come out as the single last line expected below.
    dir.Write("src/-rf; echo owned", "x");
    PathOverride path(dir.Path("tools"));
    // The tool inherits this variable and writes its arguments to the file it names.
    setenv("ARGS_OUT", dir.Path("args.txt").c_str(), 1);
    ASSERT_TRUE(GamePatchHelper::CreatePatchBy7z(dir.Path("src"), dir.Path("out"), "p.zip", {}));
    unsetenv("ARGS_OUT");
    // The -- ends the switches, so both paths after it count as names even with a leading dash.
    // The archive comes first, with p.zip turned into p.7z.
    EXPECT_EQ(TempFolder::Read(dir.Path("args.txt")),
              "a\n-m0=LZMA\n--\n" + dir.Path("out/p.7z") + "\n" + dir.Path("src/-rf; echo owned") + "\n");
}

} // namespace
