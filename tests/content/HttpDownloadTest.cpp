/*
 * Downloads one file from a loopback server into a temporary folder and checks the saved bytes,
 * the state flags and the requests the server saw. A transfer first asks for the length with HEAD,
 * compares it with what is on disk, and then requests the rest by range, or nothing if the file is
 * complete. The server's switches cut, hold or falsify its answers, and they must be set before
 * the transfer they are meant for starts. Tests that interrupt a transfer run a second one to
 * prove that the file can still be completed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "content/HttpDownload.h"
#include "support/LoopbackFileServer.h"

namespace content_test {
namespace {

namespace fs = std::filesystem;

// The running test's name as one folder name (parameterised names hold '/').
std::string DownloadTestName() {
    // Names such as Case/NotFound would otherwise create nested folders.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}
using Game::HttpDownload;
using gc_test::LoopbackFileServer;

// A patch-sized body of several blocks whose bytes differ by position.
std::string MakeContent(std::size_t size) {
    // The term i * 131 alone repeats every 256 bytes; i / 977 breaks that pattern. Byte 0 is 0,
    // while byte 1024 is 1, as 1024 * 131 is a multiple of 256 and 1024 / 977 is 1. A block
    // written at the wrong offset therefore shows up in the comparison.
    std::string content(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        content[i] = static_cast<char>((i * 131 + i / 977) & 0xff);
    return content;
}

class HttpDownloadTest : public ::testing::Test {
protected:
    HttpDownloadTest() {
        // Each test has its own folder, emptied first, because a file left by an earlier run would
        // be taken for a partial download.
        folder = fs::temp_directory_path() / ("gc_download_" + DownloadTestName());
        fs::remove_all(folder);
        fs::create_directories(folder / "save");
        // Three full blocks and a remainder, so the last read is shorter than the buffer.
        content = MakeContent(3 * HttpDownload::BufferSize + 1234);
        server.SetFile("patch.zip", content);
    }
    ~HttpDownloadTest() override { fs::remove_all(folder); }

    // Gives an empty string when the file does not exist, so tests that care about the difference
    // call fs::exists.
    std::string Saved() const { return ReadFile(folder / "save" / "patch.zip"); }
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteSaved(const std::string& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before a transfer looks at its length.
        std::ofstream(folder / "save" / "patch.zip", std::ios::binary) << bytes;
    }
    // Runs one transfer to its end.
    void Run(HttpDownload& download, bool resume, const std::string& name = "patch.zip") {
        // DownloadFile only starts the transfer; after Wait its fields are final and can be
        // compared.
        download.DownloadFile(server.Url("patch.zip"), (folder / "save").string(), name, resume);
        download.Wait();
    }
    std::string LastGetRange() const {
        std::string range;
        // The last GET wins and HEAD requests are skipped. The result is empty when no GET was
        // made.
        for (const auto& r : server.Requests())
            if (r.method == "GET") range = r.range;
        return range;
    }

    LoopbackFileServer server;
    fs::path folder;
    std::string content;
};

TEST_F(HttpDownloadTest, FetchesTheWholeFileWithARangeFromZero) {
    HttpDownload download;
    // Resuming with nothing on disk is a normal start: the range begins at 0.
    Run(download, true);
    EXPECT_TRUE(download.IsDone);
    EXPECT_FALSE(download.IsFailed);
    EXPECT_EQ(download.Progress, 1.0f);
    EXPECT_EQ(download.FileTotalBytes, static_cast<std::int64_t>(content.size()));
    EXPECT_EQ(download.FileBytesReceived, static_cast<std::int64_t>(content.size()));
    EXPECT_EQ(LastGetRange(), "bytes=0-");
    EXPECT_EQ(Saved(), content);
}

TEST_F(HttpDownloadTest, MakesNoGetWhenTheFileIsAlreadyComplete) {
    WriteSaved(content);
    HttpDownload download;
    Run(download, true);
    EXPECT_TRUE(download.IsDone);
    EXPECT_EQ(download.Progress, 1.0f);
    // The length from HEAD equals the length on disk, which is enough to finish without a body.
    EXPECT_EQ(server.Count("HEAD"), 1);
    EXPECT_EQ(server.Count("GET"), 0);
}

TEST_F(HttpDownloadTest, ResumesFromTheLengthOnDisk) {
    WriteSaved(content.substr(0, 100000));
    HttpDownload download;
    Run(download, true);
    EXPECT_TRUE(download.IsDone);
    // Offsets count from 0, so with 100000 bytes on disk the first one still needed is number
    // 100000.
    EXPECT_EQ(LastGetRange(), "bytes=100000-");
    EXPECT_EQ(Saved(), content);
}

TEST_F(HttpDownloadTest, StartsFromZeroWhenNotResuming) {
    WriteSaved("stale bytes of another file");
    HttpDownload download;
    Run(download, false);
    EXPECT_TRUE(download.IsDone);
    EXPECT_EQ(LastGetRange(), "bytes=0-");
    EXPECT_EQ(Saved(), content);
}

TEST_F(HttpDownloadTest, RestartsFromByteZeroWhenTheServerIgnoresTheRange) {
    WriteSaved(content.substr(0, 5000));
    // The server now sends the whole body although bytes from 5000 on were asked for, so the 5000
    // saved bytes have to be dropped first.
    server.ignoreRange = true;
    HttpDownload download;
    Run(download, true);
    EXPECT_TRUE(download.IsDone);
    EXPECT_EQ(Saved(), content); // not the whole file appended to the partial one
}

TEST_F(HttpDownloadTest, FetchesAgainAFileLongerThanTheServersLength) {
    WriteSaved(content + "trailing bytes");
    HttpDownload download;
    Run(download, true);
    EXPECT_TRUE(download.IsDone);
    // A file longer than the server's cannot be a beginning of it, so nothing of it is kept.
    EXPECT_EQ(LastGetRange(), "bytes=0-");
    EXPECT_EQ(Saved(), content);
}

TEST_F(HttpDownloadTest, ABodyThatEndsEarlyIsNotDoneAndTheNextTransferResumes) {
    // The body stops 10 bytes into the third block, so a partly filled buffer has to reach the
    // disk as well.
    server.cutAfter = 2 * static_cast<std::int64_t>(HttpDownload::BufferSize) + 10;
    HttpDownload first;
    Run(first, true);
    EXPECT_FALSE(first.IsDone);
    EXPECT_LT(first.Progress, 1.0f);
    // The count must match the file's size, because the next transfer resumes from that size.
    EXPECT_EQ(first.FileBytesReceived, server.cutAfter.load());
    EXPECT_EQ(static_cast<std::int64_t>(Saved().size()), server.cutAfter.load());

    // A value of -1 turns the cut off again.
    server.cutAfter = -1;
    HttpDownload second;
    Run(second, true);
    EXPECT_TRUE(second.IsDone);
    EXPECT_EQ(LastGetRange(), "bytes=" + std::to_string(2 * HttpDownload::BufferSize + 10) + "-");
    EXPECT_EQ(Saved(), content);
}

TEST_F(HttpDownloadTest, AStopDuringTheBodyKeepsTheWrittenBlocksAndANewTransferResumesThere) {
    // The server pauses 500 bytes into the second block, which makes the point of the stop exact
    // instead of a matter of timing.
    const std::int64_t held = static_cast<std::int64_t>(HttpDownload::BufferSize) + 500;
    server.holdAfter = held;
    HttpDownload first;
    first.DownloadFile(server.Url("patch.zip"), (folder / "save").string(), "patch.zip", true);
    // The second condition ends the loop if the transfer finishes early; without it the test would
    // spin forever.
    while (first.FileBytesReceived < held && !first.IsEnded)
        std::this_thread::yield();
    first.Close();
    // Close asks for the stop and Wait lets it take effect; the file and the fields are read only
    // after that.
    first.Wait();
    EXPECT_FALSE(first.IsDone);
    // A requested stop is a third outcome, neither done nor failed.
    EXPECT_FALSE(first.IsFailed);
    EXPECT_EQ(first.FileBytesReceived, held);
    EXPECT_EQ(Saved(), content.substr(0, static_cast<std::size_t>(held)));

    server.holdAfter = -1;
    // Lets go of the answer still held for the first transfer; holdAfter is reset before this so
    // that the second one is not paused.
    server.Release();
    HttpDownload second;
    Run(second, true);
    EXPECT_TRUE(second.IsDone);
    EXPECT_EQ(LastGetRange(), "bytes=" + std::to_string(held) + "-");
    EXPECT_EQ(Saved(), content);
}

// One way for a transfer to fail before any body is requested: through the server's answer, or
// through the file name alone, in which case arrange does nothing.
struct FailureCase {
    const char* name;
    void (*arrange)(LoopbackFileServer&);
    const char* fileName;
};

class HttpDownloadFailureTest : public HttpDownloadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpDownloadFailureTest, FailsWithoutCompletingOrWritingOutsideTheFolder) {
    GetParam().arrange(server);
    HttpDownload download;
    Run(download, true, GetParam().fileName);
    EXPECT_TRUE(download.IsFailed);
    EXPECT_FALSE(download.IsDone);
    EXPECT_TRUE(download.IsEnded);
    EXPECT_LT(download.Progress, 1.0f);
    // The failure has to be found from the name or the HEAD answer, before any GET.
    EXPECT_EQ(server.Count("GET"), 0);
    EXPECT_FALSE(fs::exists(folder / "escaped.zip"));
    EXPECT_FALSE(fs::exists("/tmp/gc_download_escaped.zip"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpDownloadFailureTest,
    ::testing::Values(FailureCase{"NoLength", [](LoopbackFileServer& s) { s.omitLength = true; }, "patch.zip"},
                      FailureCase{"NotFound", [](LoopbackFileServer& s) { s.status = 404; }, "patch.zip"},
                      FailureCase{"LengthAboveTheLimit", [](LoopbackFileServer& s) { s.claimedLength = 3000000000LL; },
                                  "patch.zip"},
                      FailureCase{"NameLeavesTheFolder", [](LoopbackFileServer&) {}, "../escaped.zip"},
                      FailureCase{"AbsoluteName", [](LoopbackFileServer&) {}, "/tmp/gc_download_escaped.zip"}),
    [](const auto& c) { return std::string(c.param.name); });

// One way for the GET answer to fail a resume. The length passed to arrange is the real one, so a
// case can claim a value one above it.
struct ContradictionCase {
    const char* name;
    void (*arrange)(LoopbackFileServer&, std::size_t length);
    bool deleted; // the answer contradicts the partial file
};

class HttpDownloadResumeFailureTest : public HttpDownloadTest,
                                      public ::testing::WithParamInterface<ContradictionCase> {};

TEST_P(HttpDownloadResumeFailureTest, FailsAndDeletesOnlyAPartialFileTheAnswerContradicts) {
    // A partial file kept against such an answer could never be completed: every later start would resume it
    // and fail again.
    const std::string partial = content.substr(0, 100000);
    WriteSaved(partial);
    GetParam().arrange(server, content.size());
    HttpDownload download;
    Run(download, true);
    EXPECT_TRUE(download.IsFailed);
    EXPECT_FALSE(download.IsDone);
    // Shows that the resume was really tried, so the failure comes from the answer to the GET.
    EXPECT_EQ(LastGetRange(), "bytes=100000-");
    if (GetParam().deleted) {
        EXPECT_FALSE(fs::exists(folder / "save" / "patch.zip"));
        // The count goes back to 0 together with the file it described.
        EXPECT_EQ(download.FileBytesReceived, 0);
        // The next transfer therefore starts from byte 0 and completes.
        server.rangeFrom = -1;
        server.getStatus = 0;
        server.claimedLength = -1;
        HttpDownload again;
        Run(again, true);
        EXPECT_TRUE(again.IsDone);
        EXPECT_EQ(LastGetRange(), "bytes=0-");
        EXPECT_EQ(Saved(), content);
    } else {
        // A server error says nothing about the saved bytes, so they stay for a later resume.
        EXPECT_EQ(Saved(), partial);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HttpDownloadResumeFailureTest,
    ::testing::Values(
        ContradictionCase{"PartFromAnotherOffset", [](LoopbackFileServer& s, std::size_t) { s.rangeFrom = 0; }, true},
        ContradictionCase{
            "AnotherLength",
            [](LoopbackFileServer& s, std::size_t length) { s.claimedLength = static_cast<std::int64_t>(length) + 1; },
            true},
        ContradictionCase{"RangeRefused", [](LoopbackFileServer& s, std::size_t) { s.getStatus = 416; }, true},
        ContradictionCase{"ServerError", [](LoopbackFileServer& s, std::size_t) { s.getStatus = 500; }, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(HttpDownloadLengthTest, ReportsTheLengthAndMinusOneWithoutAServer) {
    LoopbackFileServer server;
    server.SetFile("a.zip", std::string(1048575, 'x'));
    EXPECT_EQ(HttpDownload::GetLength(server.Url("a.zip")), 1048575);
    server.omitLength = true;
    EXPECT_EQ(HttpDownload::GetLength(server.Url("a.zip")), -1);
    // Nothing is expected to listen on port 1, so the connection itself fails. QueryLength then
    // gives a reason as text, where GetLength has only -1 to offer.
    const auto missing = HttpDownload::QueryLength("http://127.0.0.1:1/none.zip");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
}

} // namespace
} // namespace content_test
