/*
 * Packs small folders made for the test and checks the pack's bytes, the list of files chosen for
 * it and the progress values. The callback appends to a plain vector without a lock, and the
 * results are read as soon as PackFolderAsync returns, so the tests rely on the packing being
 * finished by then.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "PatchFolderFixture.h"
#include "content/UpkPackHelper.h"

using Game::UpkPackHelper;
using patch_test::TempFolder;

namespace {

// Reads four bytes, lowest first. The cast to an unsigned byte keeps a byte of 0x80 or more from
// being sign-extended over the higher bits.
std::int32_t Int32At(const std::string& bytes, std::size_t at) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

TEST(UpkPackHelperTest, PacksOneSmallFileIntoTheDocumentedLayoutAndReportsZeroThenOne) {
    TempFolder dir;
    dir.Write("src/a.txt", "0123456789");
    std::vector<float> reports;
    ASSERT_TRUE(
        UpkPackHelper::PackFolderAsync(dir.Path("src"), dir.Path("out.upk"), [&](float p) { reports.push_back(p); }));

    const std::string pack = TempFolder::Read(dir.Path("out.upk"));
    // 4 for the count, 16 for the entry's integers, 6 for the path and 10 for the body.
    ASSERT_EQ(pack.size(), 36u);
    EXPECT_EQ(Int32At(pack, 0), 1);  // N
    EXPECT_EQ(Int32At(pack, 4), 0);  // id
    EXPECT_EQ(Int32At(pack, 8), 26); // start = 4 + 16 + 6
    EXPECT_EQ(Int32At(pack, 12), 10);
    EXPECT_EQ(Int32At(pack, 16), 6);
    EXPECT_EQ(pack.substr(20, 6), "/a.txt");
    EXPECT_EQ(pack.substr(26), "0123456789");
    EXPECT_EQ(reports, (std::vector<float>{0.0f, 1.0f}));
}

TEST(UpkPackHelperTest, ListsNestedFilesWithLeadingSlashAndLeavesMetaFilesOut) {
    TempFolder dir;
    dir.Write("src/b.txt", "b");
    dir.Write("src/b.txt.meta", "meta");
    dir.Write("src/sub/deep/c.bin", "c");
    const auto files = UpkPackHelper::TraverseFolder(dir.Path("src"));
    std::vector<std::string> relative;
    for (const auto& f : files)
        relative.push_back(f.second);
    // The comparison covers the order too, as the index follows a fixed sequence of files.
    EXPECT_EQ(relative, (std::vector<std::string>{"/b.txt", "/sub/deep/c.bin"}));
}

TEST(UpkPackHelperTest, ReportsEveryBlockBelowOneAndOneOnlyOnceClosed) {
    TempFolder dir;
    dir.Write("src/big.bin", TempFolder::Noise(3 * UpkPackHelper::BlockSize + 7, 1));
    std::vector<float> reports;
    ASSERT_TRUE(
        UpkPackHelper::PackFolderAsync(dir.Path("src"), dir.Path("out.upk"), [&](float p) { reports.push_back(p); }));
    ASSERT_EQ(reports.size(), 5u); // 0, three full blocks, then 1 after the short last block closes the pack
    // Checks reports 1 to 3, the full blocks; the first and last have fixed values of 0 and 1.
    for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
        EXPECT_GT(reports[i], reports[i - 1]);
        EXPECT_LT(reports[i], 1.0f);
    }
    EXPECT_EQ(reports.back(), 1.0f);
}

TEST(UpkPackHelperTest, RefusesAMissingFolderWithoutWritingAPack) {
    TempFolder dir;
    // An empty callback is passed here, so the refusal must not depend on having one.
    EXPECT_FALSE(UpkPackHelper::PackFolderAsync(dir.Path("nothing"), dir.Path("out.upk"), {}));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.upk")));
}

} // namespace
