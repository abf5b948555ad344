/*
 * Unpacks packs into a temporary folder and compares the resulting tree, path by path and byte by
 * byte, with what went in. Well-formed packs come from UpkPackHelper, while malformed or unusually
 * ordered ones are built by MakePack, which can write header values that contradict the bytes.
 * Both kinds run through Unpack, which starts the worker, joins it and then reads the outcome. The
 * helper's calls are static, so the tests share its state and one unpacking has to finish before
 * the next begins.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "PatchFolderFixture.h"
#include "content/UpkExtractHelper.h"
#include "content/UpkPackHelper.h"

using Game::UpkExtractHelper;
using Game::UpkPackHelper;
using patch_test::TempFolder;

namespace {

// Reports from the worker thread, collected under a lock.
struct UnpackReports {
    std::mutex mutex;
    std::vector<float> values;
    // The returned function holds a pointer to this object, so the reports must outlive the
    // worker; Unpack joins before its caller can let them go.
    UpkExtractHelper::Callback Callback() {
        return [this](float p) {
            std::lock_guard lock(mutex);
            values.push_back(p);
        };
    }
};

// Join comes before Failed so that the result belongs to a finished run. After it the tests read
// `values` without the lock, as the worker no longer adds to it.
bool Unpack(const std::string& pack, const std::string& out, UnpackReports& reports) {
    UpkExtractHelper::ExtractUPKAsync(pack, out, reports.Callback());
    UpkExtractHelper::Join();
    return !UpkExtractHelper::Failed();
}

TEST(UpkExtractHelperTest, UnpackingAPackGivesByteIdenticalFilesUnderTheSamePaths) {
    TempFolder dir;
    dir.Write("src/a.txt", "alpha");
    dir.Write("src/empty.dat", "");
    dir.Write("src/sub/noise.bin", TempFolder::Noise(5000, 7));
    dir.Write("src/sub/deeper/\xE5\x9C\x96.png", "utf8 name");
    ASSERT_TRUE(UpkPackHelper::PackFolderAsync(dir.Path("src"), dir.Path("p.upk"), {}));

    UnpackReports reports;
    ASSERT_TRUE(Unpack(dir.Path("p.upk"), dir.Path("out"), reports));
    EXPECT_EQ(TempFolder::Tree(dir.Path("out")), TempFolder::Tree(dir.Path("src")));
    ASSERT_FALSE(reports.values.empty());
    EXPECT_EQ(reports.values.front(), 0.0f);
    EXPECT_EQ(reports.values.back(), 1.0f);
    // The final 1 must come exactly once, so a caller can take it as the signal of completion.
    EXPECT_EQ(std::count(reports.values.begin(), reports.values.end(), 1.0f), 1);
}

TEST(UpkExtractHelperTest, ASecondUnpackingStartsWithAnEmptyIndex) {
    TempFolder dir;
    dir.Write("one/a.txt", "a");
    dir.Write("one/b.txt", "b");
    dir.Write("two/c.txt", "c");
    ASSERT_TRUE(UpkPackHelper::PackFolderAsync(dir.Path("one"), dir.Path("one.upk"), {}));
    ASSERT_TRUE(UpkPackHelper::PackFolderAsync(dir.Path("two"), dir.Path("two.upk"), {}));
    UnpackReports first, second;
    ASSERT_TRUE(Unpack(dir.Path("one.upk"), dir.Path("out1"), first));
    // An index entry left over from the first pack would show up here as a.txt or b.txt beside
    // c.txt.
    ASSERT_TRUE(Unpack(dir.Path("two.upk"), dir.Path("out2"), second));
    EXPECT_EQ(TempFolder::Tree(dir.Path("out2")), (std::map<std::string, std::string>{{"c.txt", "c"}}));
}

// A hand-made pack: entries as given, bodies appended after the index.
struct Entry {
    std::int32_t id;
    std::int32_t start; // -1: computed from the layout
    std::int32_t size;
    std::string path;
    std::int32_t pathLength = -2; // -2: the path's length
};

// Builds the count, then per entry four integers (id, start, size, path length) and the path, then
// the bodies. Integers are four bytes, lowest byte first. `count` is written as given and need not
// match the number of entries, which lets a case lie about it.
std::string MakePack(std::int32_t count, const std::vector<Entry>& entries, const std::string& bodies) {
    std::string out;
    auto put = [&out](std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    // The first body follows the whole index: 4 bytes of count plus 16 and the path for each
    // entry. One entry "/a" gives 4 + 16 + 2 = 22.
    std::int32_t start = 4;
    for (const auto& e : entries)
        start += 16 + static_cast<std::int32_t>(e.path.size());
    put(count);
    for (const auto& e : entries) {
        put(e.id);
        put(e.start == -1 ? start : e.start);
        put(e.size);
        put(e.pathLength == -2 ? static_cast<std::int32_t>(e.path.size()) : e.pathLength);
        out += e.path;
        // A negative size is written as given but must not pull the next computed start backwards.
        if (e.size > 0) start += e.size;
    }
    return out + bodies;
}

struct BadPack {
    const char* name;
    std::string bytes;
};

class UpkExtractHelperRefusal : public ::testing::TestWithParam<BadPack> {};

TEST_P(UpkExtractHelperRefusal, RefusesThePackAndWritesNothing) {
    TempFolder dir;
    dir.Write("bad.upk", GetParam().bytes);
    UnpackReports reports;
    // The target lies one level below the folder that is checked, so "/../x" would land in out/x
    // and be seen by the next line.
    EXPECT_FALSE(Unpack(dir.Path("bad.upk"), dir.Path("out/target"), reports));
    EXPECT_TRUE(TempFolder::Tree(dir.Path("out")).empty());
    EXPECT_TRUE(std::find(reports.values.begin(), reports.values.end(), 1.0f) == reports.values.end());
}

// Bad values avoid MakePack's own markers: a start of -1 or a path length of -2 would be replaced
// by the right number, hence -100 and -3. The last case gives its length explicitly because the
// text holds a zero byte.
INSTANTIATE_TEST_SUITE_P(
    Packs, UpkExtractHelperRefusal,
    ::testing::Values(BadPack{"ParentStep", MakePack(1, {{0, -1, 1, "/../x"}}, "x")},
                      BadPack{"ParentStepInsideAPath", MakePack(1, {{0, -1, 1, "/a/../../x"}}, "x")},
                      BadPack{"BackslashParentStep", MakePack(1, {{0, -1, 1, "\\..\\x"}}, "x")},
                      BadPack{"EmptyPath", MakePack(1, {{0, -1, 1, "/"}}, "x")},
                      BadPack{"NegativeSize", MakePack(1, {{0, -1, -5, "/a"}}, "x")},
                      BadPack{"NegativeStart", MakePack(1, {{0, -100, 1, "/a"}}, "x")},
                      BadPack{"BodyPastTheEnd", MakePack(1, {{0, -1, 1000, "/a"}}, "x")},
                      BadPack{"CountBeyondTheFile", MakePack(1000000, {{0, -1, 1, "/a"}}, "x")},
                      BadPack{"NegativeCount", MakePack(-1, {}, "")},
                      BadPack{"CountOfTwoWithOneEntry", MakePack(2, {{0, -1, 1, "/a"}}, "x")},
                      BadPack{"PathLengthPastTheEnd", MakePack(1, {{0, -1, 1, "/a", 100000}}, "x")},
                      BadPack{"NegativePathLength", MakePack(1, {{0, -1, 1, "/a", -3}}, "x")},
                      BadPack{"RepeatedId", MakePack(2, {{0, -1, 1, "/a"}, {0, -1, 1, "/b"}}, "xy")},
                      BadPack{"ShorterThanItsCount", std::string("\x01\x00", 2)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(UpkExtractHelperTest, ReadsBodiesByTheirStartWhateverTheirOrder) {
    // Bodies stored in the reverse order of their entries.
    TempFolder dir;
    // The index ends at 40, so "/b" takes bytes 40 to 42 and "/a" starts at 43. Reading bodies in
    // index order would give "/a" the bytes "BB".
    const std::int32_t h = 4 + 16 + 2 + 16 + 2;
    dir.Write("rev.upk", MakePack(2, {{0, h + 3, 2, "/a"}, {1, h, 3, "/b"}}, "BBBAA"));
    UnpackReports reports;
    ASSERT_TRUE(Unpack(dir.Path("rev.upk"), dir.Path("out"), reports));
    EXPECT_EQ(TempFolder::Tree(dir.Path("out")), (std::map<std::string, std::string>{{"a", "AA"}, {"b", "BBB"}}));
}

} // namespace
