/*
 * Extracts and creates zip archives through ZipControl inside a temporary folder that each test
 * gets for itself. WriteArchive builds archives directly with libzip, so that entry names, links
 * and compression can be chosen freely, and EditArchive then changes their bytes where a test
 * needs damage. Extract starts the extraction, waits for its end and returns the reported
 * percentages; the outcome is read from ZipControl's static flags. Because those flags and the
 * callback are shared by the whole process, the fixture stops and waits for any extraction before
 * it removes the folder.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/ZipControl.h"
#include "engine/base/Log.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;

// The running test's name as one folder name (parameterised names hold '/').
std::string ZipTestName() {
    // A parameterised name such as "RefusesTheEntryAndExtractsTheRest/ParentPart" would otherwise
    // become two nested folders.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}
using Game::ZipControl;

// One archive entry: a file with content, a folder entry (name ends in '/'), or a link to `content`.
struct Entry {
    std::string name;
    std::string content;
    bool link = false;
};

class ZipControlTest : public ::testing::Test {
protected:
    ZipControlTest() {
        root = fs::temp_directory_path() / ("gc_zip_" + ZipTestName());
        // Files left by an interrupted run would spoil the checks that something does not exist,
        // so the folder starts out empty.
        fs::remove_all(root);
        fs::create_directories(root / "target");
        target = root / "target";
    }
    ~ZipControlTest() override {
        // Close asks a running extraction to stop and Wait lets it end, so nothing writes into the
        // folder while it is removed. The callback is cleared because it may refer to local
        // variables of the test that has just ended.
        ZipControl::Close();
        ZipControl::Wait();
        ZipControl::ProgressCallback = nullptr;
        fs::remove_all(root);
    }

    // Writes the entries in order with the archive library itself, so that names can be anything.
    std::string WriteArchive(const std::vector<Entry>& entries) {
        const std::string path = (root / "patch.zip").string();
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const auto& entry : entries) {
            if (!entry.name.empty() && entry.name.back() == '/') {
                zip_dir_add(archive, entry.name.c_str(), 0);
                continue;
            }
            // libzip reads the buffer only when the archive is closed, and the last argument of 0
            // leaves its ownership here. The string therefore goes into `keep`, on the heap, where
            // its address stays the same as the vector grows.
            auto* data = new std::string(entry.content);
            zip_source_t* source = zip_source_buffer(archive, data->data(), data->size(), 0);
            keep.emplace_back(data);
            // The raw flag stores the name's bytes as they are, without guessing or checking their
            // encoding.
            const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
            if (store) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
            // For Unix entries the upper 16 bits of the attributes hold the file mode, and 0120777
            // marks a symbolic link. The entry's content is then the path it points to.
            if (entry.link)
                zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 (0120777u) << 16);
        }
        if (entries.empty()) {
            // The library writes no file for an archive without entries: write the bare end record.
            zip_discard(archive);
            // The end record is 22 bytes; those after the four-byte signature are zero, which
            // declares no entries and no comment.
            const char end[22] = {'P', 'K', 5, 6};
            std::ofstream(path, std::ios::binary).write(end, sizeof end);
            return path;
        }
        // The archive file is written here, so the sources added above must still be alive.
        zip_close(archive);
        return path;
    }

    // Runs an extraction to its end and returns the percentages the callback received.
    std::vector<float> Extract(const std::string& zipPath, const std::string& password = {}) {
        // The callback owns the list and the lock together with this function, so a copy of it
        // that ZipControl keeps after the return still refers to live objects.
        auto seen = std::make_shared<std::vector<float>>();
        auto mutex = std::make_shared<std::mutex>();
        ZipControl::ExtractZip(zipPath, target.string(), password, [seen, mutex](float p) {
            std::lock_guard lock(*mutex);
            seen->push_back(p);
        });
        ZipControl::Wait();
        return *seen;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    fs::path target;
    std::vector<std::unique_ptr<std::string>> keep;
    bool store = false; // entries are stored uncompressed
};

TEST_F(ZipControlTest, ExtractsThreeFilesReportingAThirdEachAndIsDone) {
    const auto zip =
        WriteArchive({{"a.txt", "alpha"}, {"sub/b.txt", "beta"}, {"sub/deep/c.bin", std::string(200000, 'c')}});
    // Reports are whole percentages, rounded down: one of three entries is 33, two are 66.
    EXPECT_EQ(Extract(zip), (std::vector<float>{33, 66, 100}));
    EXPECT_TRUE(ZipControl::ExtractZipIsDone);
    EXPECT_FALSE(ZipControl::ExtractZipIsFailed);
    EXPECT_EQ(ZipControl::ExtractZipProgress, 100.0f);
    EXPECT_EQ(Read(target / "a.txt"), "alpha");
    EXPECT_EQ(Read(target / "sub" / "b.txt"), "beta");
    EXPECT_EQ(Read(target / "sub" / "deep" / "c.bin"), std::string(200000, 'c'));
}

TEST_F(ZipControlTest, ExtractsOnTheCallingThreadWithTheSameReports) {
    const auto zip = WriteArchive({{"a.txt", "alpha"}, {"sub/b.txt", "beta"}});
    const auto caller = std::this_thread::get_id();
    std::vector<float> seen;
    bool elsewhere = false;
    // Comparing thread ids inside the callback shows that the reports come from the caller's own
    // thread, so this test needs no lock around `seen`.
    EXPECT_TRUE(ZipControl::ExtractZipHere(zip, target.string(), {}, [&](float p) {
        seen.push_back(p);
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
    }));
    EXPECT_EQ(seen, (std::vector<float>{50, 100}));
    EXPECT_FALSE(elsewhere);
    EXPECT_TRUE(ZipControl::ExtractZipIsDone);
    EXPECT_EQ(Read(target / "sub" / "b.txt"), "beta");
    // A failure after a success must replace the earlier outcome, since both calls set the same
    // flags.
    EXPECT_FALSE(ZipControl::ExtractZipHere((root / "missing.zip").string(), target.string()));
    EXPECT_TRUE(ZipControl::ExtractZipIsFailed);
}

TEST_F(ZipControlTest, OverwritesFilesOfAnEarlierPatch) {
    fs::create_directories(target / "sub");
    std::ofstream(target / "sub" / "b.txt") << "old and longer content";
    // The new content is shorter than the old, so a file written over without being cut would keep
    // a tail of the old text.
    Extract(WriteArchive({{"sub/b.txt", "new"}}));
    EXPECT_EQ(Read(target / "sub" / "b.txt"), "new");
}

struct CompletionCase {
    const char* name;
    std::vector<Entry> entries;
    std::vector<float> reports;
};

class ZipCompletionTest : public ZipControlTest, public ::testing::WithParamInterface<CompletionCase> {};

// A folder entry counts towards progress like a file, so the third entry brings 100 although it
// has no content. An archive without entries still gives one report of 100, so a caller waiting
// for it is not left hanging.
TEST_P(ZipCompletionTest, CompletesWithOneHundredWhenTheLoopRunsToTheEnd) {
    EXPECT_EQ(Extract(WriteArchive(GetParam().entries)), GetParam().reports);
    EXPECT_TRUE(ZipControl::ExtractZipIsDone);
    EXPECT_EQ(ZipControl::ExtractZipProgress, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZipCompletionTest,
                         ::testing::Values(CompletionCase{"EndsWithAFolderEntry",
                                                          {{"a.txt", "a"}, {"b.txt", "b"}, {"folder/", ""}},
                                                          {33, 66, 100}},
                                           CompletionCase{"HasNoEntries", {}, {100}}),
                         [](const auto& c) { return std::string(c.param.name); });

struct EscapeCase {
    const char* name;
    Entry entry;
    const char* outside; // where the entry would land: absolute, or relative to the test root
};

class ZipEscapeTest : public ZipControlTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(ZipEscapeTest, RefusesTheEntryAndExtractsTheRest) {
    fs::create_directories(root / "outside");
    // The link is in the target before extraction starts, so "linked/w.txt" looks like a plain
    // relative name but would be written to the outside folder.
    fs::create_directory_symlink(root / "outside", target / "linked");
    // The refused entry comes first, so finding good.txt shows that the loop went on after it.
    Extract(WriteArchive({GetParam().entry, {"good.txt", "kept"}}));
    const fs::path outside = GetParam().outside[0] == '/' ? fs::path(GetParam().outside) : root / GetParam().outside;
    EXPECT_FALSE(fs::exists(outside)) << outside;
    EXPECT_TRUE(fs::is_empty(root / "outside"));
    EXPECT_EQ(Read(target / "good.txt"), "kept");
    EXPECT_TRUE(ZipControl::ExtractZipIsDone);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZipEscapeTest,
    ::testing::Values(EscapeCase{"ParentPart", {"../x.txt", "evil"}, "x.txt"},
                      EscapeCase{"ParentPartInside", {"sub/../../y.txt", "evil"}, "y.txt"},
                      EscapeCase{"AbsoluteName", {"/tmp/gc_zip_absolute.txt", "evil"}, "/tmp/gc_zip_absolute.txt"},
                      EscapeCase{"ThroughAnExistingLink", {"linked/w.txt", "evil"}, "outside/w.txt"},
                      EscapeCase{"LinkEntry", {"link", "/etc/passwd", true}, "target/link"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ZipControlTest, ADamagedArchiveFailsWithoutDone) {
    const std::string path = (root / "broken.zip").string();
    std::ofstream(path, std::ios::binary) << "PK\x03\x04 this is not an archive at all";
    // The file begins with a local header's signature but has no directory, so opening fails
    // before any progress is reported.
    EXPECT_TRUE(Extract(path).empty());
    EXPECT_TRUE(ZipControl::ExtractZipIsFailed);
    EXPECT_FALSE(ZipControl::ExtractZipIsDone);

    Extract((root / "missing.zip").string());
    EXPECT_TRUE(ZipControl::ExtractZipIsFailed);
    EXPECT_FALSE(ZipControl::ExtractZipIsDone);
}

TEST_F(ZipControlTest, AStopBetweenEntriesEndsTheExtractionWithoutDone) {
    const auto zip = WriteArchive({{"a.txt", "a"}, {"b.txt", "b"}, {"c.txt", "c"}});
    // Of three entries the first reports 33, which is below 50 and triggers the stop; a report of
    // 66 would not. Close is called from inside the callback, so it must not wait for the
    // extraction that is calling it.
    ZipControl::ExtractZip(zip, target.string(), {}, [](float p) {
        if (p < 50) ZipControl::Close(); // asked while the first file is written
    });
    ZipControl::Wait();
    EXPECT_FALSE(ZipControl::ExtractZipIsDone);
    // A stop is neither success nor failure, so both flags stay false.
    EXPECT_FALSE(ZipControl::ExtractZipIsFailed);
    // The archive was not read to its end, so nothing of it is moved into place.
    EXPECT_TRUE(fs::is_empty(target));
    EXPECT_FALSE(fs::exists(root / ("target" + std::string(ZipControl::StagingSuffix))));
}

// Every file below the folder, relative path to bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files[fs::relative(entry.path(), folder).generic_string()] = text.str();
    }
    return files;
}

// The archive's bytes, changed by `edit`, written back.
void EditArchive(const std::string& path, const std::function<void(std::string&)>& edit) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    // The reader is closed first, because the same path is opened again for writing and cut to
    // zero length.
    in.close();
    edit(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Overwrites four bytes in place, lowest first, as zip headers store their numbers. The string
// must already reach at least to `at` + 4.
void PutLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Sets the uncompressed size that the local header and the directory record declare, of every entry or only of
// the one at `only` (counted from 0).
void DeclareSize(std::string& bytes, std::uint32_t size, int only = -1) {
    // The size field lies 22 bytes into a local header and 24 bytes into a directory record.
    // Entries are counted afresh for each signature, and both sequences follow the order of
    // adding, so `only` = 1 changes the second entry in both places. The signatures are found by
    // plain search, so an entry's data must not contain them.
    for (const auto& [marker, offset] : {std::pair{std::string("PK\x03\x04"), 22}, {std::string("PK\x01\x02"), 24}}) {
        int index = 0;
        for (std::size_t at = bytes.find(marker); at != std::string::npos; at = bytes.find(marker, at + 4), ++index)
            if (only < 0 || index == only) PutLittleEndian32(bytes, at + static_cast<std::size_t>(offset), size);
    }
}

struct DamageCase {
    const char* name;
    bool store;
    std::function<void(std::string&)> damage;
    // A part of the error text that must be logged, so the case fails if the extraction stops for
    // another reason.
    const char* logged;
};

class ZipDamageTest : public ZipControlTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(ZipDamageTest, LeavesTheTargetByteForByteAsItWas) {
    // An earlier patch's files, one of which the archive would replace.
    fs::create_directories(target / "sub");
    std::ofstream(target / "a.txt") << "old a";
    std::ofstream(target / "sub" / "kept.bin") << std::string(3000, 'k');
    const auto before = Tree(target);
    // Must be set before WriteArchive, which reads it for each file it adds.
    store = GetParam().store;
    const auto zip = WriteArchive(
        {{"a.txt", "new a"}, {"sub/b.txt", std::string(50000, 'b') + "end of the second entry"}, {"c.txt", "third"}});
    EditArchive(zip, GetParam().damage);

    eng::log::Capture capture;
    Extract(zip);
    EXPECT_TRUE(ZipControl::ExtractZipIsFailed);
    EXPECT_FALSE(ZipControl::ExtractZipIsDone);
    EXPECT_TRUE(capture.HasError(GetParam().logged));
    // The first entry is intact and would replace "old a". The comparison therefore shows that
    // entries already read are not moved into place when a later one fails.
    EXPECT_EQ(Tree(target), before);
    EXPECT_FALSE(fs::exists(root / ("target" + std::string(ZipControl::StagingSuffix))));
}

// BadChecksum needs stored entries, because the text it looks for would not be found in compressed
// bytes. Flipping 0x20 turns the 'e' of "end" into 'E', so the length stays right and the checksum
// alone is wrong. The other case declares 10 bytes for an entry that holds 50023.
INSTANTIATE_TEST_SUITE_P(
    Damages, ZipDamageTest,
    ::testing::Values(
        // One byte of the second entry's stored bytes changed: its checksum fails once it has been read whole.
        DamageCase{"BadChecksum", true,
                   [](std::string& bytes) { bytes[bytes.find("end of the second entry")] ^= 0x20; },
                   "entry \"sub/b.txt\""},
        // The second entry says it is 10 bytes and inflates to far more: nothing past 10 bytes is written.
        DamageCase{"MoreThanDeclared", false, [](std::string& bytes) { DeclareSize(bytes, 10, 1); },
                   "more than its declared 10 bytes"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ZipControlTest, DeclaredSizeIsTheSumOfTheEntriesSizes) {
    const auto zip = WriteArchive({{"a.txt", std::string(1000, 'a')}, {"dir/", ""}, {"b.txt", std::string(234, 'b')}});
    std::int64_t bytes = -1;
    ASSERT_TRUE(ZipControl::DeclaredSize(zip, bytes));
    EXPECT_EQ(bytes, 1234);
    // The directory is changed and the contents are not, so the new sum shows that sizes are taken
    // from the headers without inflating anything. The folder entry is changed as well, hence
    // three times 300 MiB, or 943718400 bytes.
    EditArchive(zip, [](std::string& archive) { DeclareSize(archive, 300u << 20); });
    ASSERT_TRUE(ZipControl::DeclaredSize(zip, bytes));
    EXPECT_EQ(bytes, 3 * (std::int64_t{300} << 20));
    std::string error;
    EXPECT_FALSE(ZipControl::DeclaredSize((root / "missing.zip").string(), bytes, &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(ZipControlTest, PacksAFolderReportingEachFileAndStartsAgainFromZero) {
    fs::create_directories(root / "source" / "sub");
    for (const char* name : {"one.txt", "two.txt", "sub/three.txt", "sub/four.txt"})
        std::ofstream(root / "source" / name) << "content of " << name;
    std::vector<float> reports;
    const std::string zip = (root / "packed.zip").string();
    ASSERT_TRUE(ZipControl::CreateFastZip((root / "source").string(), zip, {}, [&](float p) { reports.push_back(p); }));
    // Four files make steps of 25; the folder "sub" takes no share, which agrees with the count of
    // 4 below.
    EXPECT_EQ(reports, (std::vector<float>{25, 50, 75, 100}));
    EXPECT_EQ(ZipControl::FolderContentsCount((root / "source").string()), 4);

    reports.clear();
    // The callback from the first call still refers to `reports`, so the list is cleared and not
    // replaced. Progress left at 100 by the first run would show here as wrong values.
    ASSERT_TRUE(ZipControl::CreateFastZip((root / "source").string(), zip)); // keeps the callback
    EXPECT_EQ(reports, (std::vector<float>{25, 50, 75, 100}));

    Extract(zip);
    EXPECT_TRUE(ZipControl::ExtractZipIsDone);
    EXPECT_EQ(Read(target / "sub" / "three.txt"), "content of sub/three.txt");
}

TEST_F(ZipControlTest, APasswordArchiveNeedsThePassword) {
    fs::create_directories(root / "source");
    std::ofstream(root / "source" / "secret.txt") << "hidden";
    const std::string zip = (root / "locked.zip").string();
    ASSERT_TRUE(ZipControl::CreateFastZip((root / "source").string(), zip, "pw"));

    // The attempt without a password comes first, so the second one also shows that an earlier
    // failure does not block or mark a later run.
    Extract(zip);
    EXPECT_TRUE(ZipControl::ExtractZipIsFailed);
    Extract(zip, "pw");
    EXPECT_TRUE(ZipControl::ExtractZipIsDone);
    EXPECT_EQ(Read(target / "secret.txt"), "hidden");
}

TEST_F(ZipControlTest, DeleteZipRemovesTheFileAndIgnoresAMissingOne) {
    const auto zip = WriteArchive({{"a.txt", "a"}});
    ZipControl::DeleteZip(zip);
    EXPECT_FALSE(fs::exists(zip));
    // The file is already gone here; an exception from this call would fail the test.
    ZipControl::DeleteZip(zip);
}

TEST_F(ZipControlTest, PackingAMissingFolderFails) {
    std::string error;
    EXPECT_FALSE(ZipControl::CreateFastZip((root / "none").string(), (root / "x.zip").string(), {}, {}, &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace content_test
