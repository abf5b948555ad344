/*
 * Checks the file helpers against real files in a scratch folder: reading and writing text and
 * bytes, appending, deleting, listing, pattern matching, and copying whole folders. The usual path
 * is to place files through the fixture's folder, call one helper, then look at the disk again
 * with another helper or with the scratch folder's own reader. Failure is read from return values:
 * an empty optional, false or an empty list. The pattern cases need no disk and run from a table.
 */
#include "engine/base/FileUtil.h"

#include "engine/base/Log.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace eng {
namespace {

namespace fs = std::filesystem;

class FileUtilTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees files placed by
    // another.
    fixtures::TempFolder dir;
};

TEST_F(FileUtilTest, ReadAllTextDropsAUtf8ByteOrderMark) {
    const std::string file = dir.Put("bom.txt", "\xEF\xBB\xBFh\xC3\xA9llo");
    // The three mark bytes EF BB BF go, while C3 A9, the UTF-8 form of é, must come through
    // unchanged.
    EXPECT_EQ(FileUtil::ReadAllText(file), "h\xC3\xA9llo");
}

TEST_F(FileUtilTest, ReadAllTextConvertsUtf16WithAByteOrderMark) {
    // "é😀" in UTF-16: U+00E9, then the surrogate pair D83D DE00.
    const std::string little = dir.Put("le.txt", std::string("\xFF\xFE\xE9\x00\x3D\xD8\x00\xDE", 8));
    // The length is passed because the content holds zero bytes: without it the string would end
    // at the first one, here right after FE FF. Eight bytes are the mark (2), é (2) and the
    // surrogate pair (4).
    const std::string big = dir.Put("be.txt", std::string("\xFE\xFF\x00\xE9\xD8\x3D\xDE\x00", 8));
    // The pair has to be joined before encoding: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which
    // is F0 9F 98 80 in UTF-8. Encoding each half by itself would give six bytes instead of four.
    EXPECT_EQ(FileUtil::ReadAllText(little), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(FileUtil::ReadAllText(big), "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST_F(FileUtilTest, ReadingAMissingFileGivesNothing) {
    EXPECT_FALSE(FileUtil::ReadAllText(dir / "missing.txt").has_value());
    EXPECT_FALSE(FileUtil::ReadAllBytes(dir / "missing.bin").has_value());
    // A folder cannot be read as text, and the result is no value rather than an empty string.
    EXPECT_FALSE(FileUtil::ReadAllText(dir.Path()).has_value());
}

TEST_F(FileUtilTest, WriteAllTextReplacesTheFileWithoutAByteOrderMarkOrLeftovers) {
    const std::string file = dir / "out.txt";
    ASSERT_TRUE(FileUtil::WriteAllText(file, "a much longer first version"));
    // The second text is shorter on purpose: if the file were not cut, the tail of the first
    // version would still follow it.
    ASSERT_TRUE(FileUtil::WriteAllText(file, "h\xC3\xA9"));
    EXPECT_EQ(fixtures::TempFolder::Read(file), "h\xC3\xA9");
    // The listing must hold the target alone, so a temporary file left beside it by either write
    // would fail here.
    EXPECT_EQ(FileUtil::ListFilesRecursive(dir.Path()), std::vector<std::string>{file});
}

TEST_F(FileUtilTest, WritingIntoAMissingFolderFailsWithALoggedError) {
    // The capture has to exist before the write, since it records only what is logged during its
    // lifetime.
    log::Capture capture;
    EXPECT_FALSE(FileUtil::WriteAllText(dir / "no/such/folder/out.txt", "x"));
    EXPECT_TRUE(capture.HasError("no/such/folder"));
}

TEST_F(FileUtilTest, BytesAndAppendsRoundTrip) {
    const std::string file = dir / "data.bin";
    // Zero and bytes above 0x7F would show up any treatment of the data as text.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, 0x80};
    ASSERT_TRUE(FileUtil::WriteAllBytes(file, bytes));
    EXPECT_EQ(FileUtil::ReadAllBytes(file), bytes);
    EXPECT_EQ(FileUtil::FileSize(file), 4u);
    const std::string log = dir / "log.txt";
    // The file does not exist yet, so the first append must create it and the second must keep
    // what is there.
    ASSERT_TRUE(FileUtil::AppendAllText(log, "one\n"));
    ASSERT_TRUE(FileUtil::AppendAllText(log, "two\n"));
    EXPECT_EQ(FileUtil::ReadAllText(log), "one\ntwo\n");
}

TEST_F(FileUtilTest, DeleteFileRemovesReadOnlyFilesAndToleratesMissingOnes) {
    const std::string file = dir.Put("locked.txt", "x");
    // Replaces all permissions, which leaves nobody the right to write to the file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_TRUE(FileUtil::DeleteFile(file));
    EXPECT_FALSE(FileUtil::Exists(file));
    // Deleting a file that is already gone counts as success, whereas a folder is refused.
    EXPECT_TRUE(FileUtil::DeleteFile(file));
    EXPECT_FALSE(FileUtil::DeleteFile(dir.Path()));
}

TEST_F(FileUtilTest, CreateDirectoriesMakesEveryParent) {
    EXPECT_TRUE(FileUtil::CreateDirectories(dir / "a/b/c"));
    EXPECT_TRUE(FileUtil::DirectoryExists(dir / "a/b/c"));
    // Folders that already exist count as success, so callers may repeat the call.
    EXPECT_TRUE(FileUtil::CreateDirectories(dir / "a/b/c"));
    const std::string file = dir.Put("plain", "x");
    // A regular file stands where a parent folder is needed, so nothing can be made below it.
    EXPECT_FALSE(FileUtil::CreateDirectories(file + "/sub"));
}

TEST_F(FileUtilTest, ListingMatchesNamesAndSpellsPathsFromTheGivenFolder) {
    dir.Put("top.txt", "");
    dir.Put("sub/inner.txt", "");
    dir.Put("sub/deeper/note.md", "");
    dir.Put("sub/deeper/t1.txt", "");
    // The results must begin with the folder as the caller spelled it, with no second slash after
    // the one given here.
    const std::string root = dir.Path() + "/";
    // The vectors are compared in order, so the listing has to come back sorted by path:
    // sub/deeper, sub/inner, top. The pattern leaves out note.md.
    EXPECT_EQ(FileUtil::ListFilesRecursive(root, "*.txt"),
              (std::vector<std::string>{root + "sub/deeper/t1.txt", root + "sub/inner.txt", root + "top.txt"}));
    // The question mark stands for exactly one character, so t1.txt fits and top.txt does not. The
    // pattern is held against the file name alone, not the path.
    EXPECT_EQ(FileUtil::ListFilesRecursive(dir.Path(), "t?.txt"),
              (std::vector<std::string>{dir.Path() + "/sub/deeper/t1.txt"}));
    EXPECT_TRUE(FileUtil::ListFilesRecursive(dir / "missing").empty());
}

struct PatternCase {
    std::string name;
    std::string pattern;
    bool matches;
};

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, MatchesWholeNamesWithWildcards) {
    EXPECT_EQ(FileUtil::MatchesPattern(GetParam().name, GetParam().pattern), GetParam().matches);
}

// For "abcabd" with "*abd", a matcher that settles on the first "ab" fails at 'c' and must go
// back, letting the star take "abc". "a.txt.bak" fails since the pattern has to cover the whole
// name, and "A.TXT" since case counts.
INSTANTIATE_TEST_SUITE_P(Table, PatternTest,
                         ::testing::Values(PatternCase{"a.txt", "*", true}, PatternCase{"a.txt", "*.txt", true},
                                           PatternCase{"a.txt.bak", "*.txt", false},
                                           PatternCase{"a.txt", "?.txt", true}, PatternCase{"ab.txt", "?.txt", false},
                                           PatternCase{"abcabd", "*abd", true}, PatternCase{"", "*", true},
                                           PatternCase{"A.TXT", "*.txt", false},
                                           PatternCase{"data_01.ab", "data_*.a?", true}));

TEST_F(FileUtilTest, DeleteDirectoryKeepsTheIgnoredFilesAndTheirFolders) {
    const std::string root = dir / "cache";
    dir.Put("cache/keep.txt", "k");
    dir.Put("cache/drop.txt", "d");
    dir.Put("cache/sub/keep2.txt", "k");
    dir.Put("cache/gone/a.txt", "d");
    // Files to keep are named by full path, spelled from the same root that is passed to the call.
    const std::set<std::string> keep = {root + "/keep.txt", root + "/sub/keep2.txt"};
    // Success is reported even though the root stays behind to hold the kept files.
    EXPECT_TRUE(FileUtil::DeleteDirectory(root, keep));
    EXPECT_EQ(FileUtil::ListFilesRecursive(root),
              (std::vector<std::string>{root + "/keep.txt", root + "/sub/keep2.txt"}));
    EXPECT_FALSE(FileUtil::DirectoryExists(root + "/gone"));
    EXPECT_TRUE(FileUtil::DeleteDirectory(root));
    EXPECT_FALSE(FileUtil::DirectoryExists(root));
}

TEST_F(FileUtilTest, CopyDirectoryLeavesExistingFilesAlone) {
    dir.Put("from/a.txt", "new a");
    dir.Put("from/sub/b.txt", "new b");
    dir.Put("to/a.txt", "old a");
    EXPECT_TRUE(FileUtil::CopyDirectoryNoOverwrite(dir / "from", dir / "to"));
    // The file already in the target wins, while the missing sub folder is created and filled.
    EXPECT_EQ(FileUtil::ReadAllText(dir / "to/a.txt"), "old a");
    EXPECT_EQ(FileUtil::ReadAllText(dir / "to/sub/b.txt"), "new b");
    EXPECT_FALSE(FileUtil::CopyDirectoryNoOverwrite(dir / "missing", dir / "to"));
}

} // namespace
} // namespace eng
