/*
 * Moves one file from a server to disk on a worker thread. Work claims the path in OpenFiles,
 * opens the file, asks for the length with Head, then lets curl feed the missing bytes to Body,
 * and closes the file before giving up the claim. The owner and the worker share only atomics: the
 * stop flag goes in, while progress and outcome come out. IsEnded is set last on each way out of
 * Work, so a caller that sees it can read the final results. A stopped transfer ends without
 * IsFailed and leaves its bytes for a later resume.
 */
#include "content/HttpDownload.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"

namespace Game {

namespace {

// Several workers can arrive here together; call_once makes the others wait until curl's global
// set-up is complete.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Files some worker has open. A new transfer of the same file waits here until the old worker has let go.
struct OpenFiles {
    // Guards paths. The entries are compared as text, so two spellings of one file count as two
    // files.
    std::mutex mutex;
    std::condition_variable released;
    std::set<std::string> paths;

    // Never destroyed: a worker still ending while the process exits must find it alive.
    static OpenFiles& Get() {
        static OpenFiles* files = new OpenFiles;
        return *files;
    }
    // False when a stop was asked while waiting.
    bool Acquire(const std::string& path, const std::atomic<bool>& stop) {
        // Each successful Acquire needs one Release, or later transfers of that path wait until
        // they are stopped. The stop flag is looked at only while the path is taken; a free path
        // is claimed even after a stop.
        std::unique_lock lock(mutex);
        while (paths.count(path)) {
            if (stop) return false;
            // Setting the stop flag does not signal this condition, so the wait wakes every 50 ms
            // to look at it. The mutex is free during the wait, which lets Release in.
            released.wait_for(lock, std::chrono::milliseconds(50));
        }
        paths.insert(path);
        return true;
    }
    void Release(const std::string& path) {
        {
            std::lock_guard lock(mutex);
            paths.erase(path);
        }
        // Wakes all waiters because they may want different paths; waking a single one could pick
        // a worker whose file is still taken.
        released.notify_all();
    }
};

// curl calls this during a transfer, also while no data arrives, and a nonzero result aborts the
// transfer. That is how a stop gets through on a silent connection.
int AbortOnStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic<bool>*>(user);
    return stop && *stop ? 1 : 0;
}

// The caller owns the handle and must clean it up. errorBuffer needs CURL_ERROR_SIZE bytes and,
// like stop, must outlive the transfer, since curl keeps the pointers.
CURL* NewHandle(const std::string& url, char* errorBuffer, const std::atomic<bool>* stop) {
    GlobalInit();
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for its timeouts, which would affect the whole process and not
    // just this worker.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets have their own list, so a redirect cannot lead to another scheme such as
    // file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    if (stop) {
        // curl leaves the progress callback off by default; without this line AbortOnStop would
        // not be called.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &AbortOnStop);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
    }
    return easy;
}

HttpDownload::LengthResult Head(const std::string& url, const std::atomic<bool>* stop) {
    HttpDownload::LengthResult result;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* easy = NewHandle(url, errorBuffer, stop);
    if (!easy) {
        result.error = "the HTTP client could not be created";
        return result;
    }
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, HttpDownload::HeadTimeoutSeconds);
    const CURLcode code = curl_easy_perform(easy);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    // curl reports -1 when the answer carries no length. That still counts as ok here; the caller
    // decides whether it can go on without one.
    curl_off_t length = -1;
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) result.length = length;
    if (code != CURLE_OK) {
        // curl does not fill the buffer for each error, so the general text for the code stands in
        // when it is empty.
        result.error = errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(code);
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    curl_easy_cleanup(easy);
    return result;
}

// write may take only part of the block, so the loop goes on with the rest. EINTR means that
// nothing was written and the same bytes are tried again.
bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The fraction shown while bytes are missing never reads as 1.
float Fraction(std::int64_t received, std::int64_t total) {
    // Also covers an empty file, which counts as complete and would otherwise divide by zero.
    if (total <= 0 || received >= total) return 1.0f;
    // Near the size limit a float cannot tell neighbours apart: 2147483646 of 2147483647 gives
    // exactly 1, which the next line lowers to the largest float below 1.
    const float value = static_cast<float>(received) / static_cast<float>(total);
    return value >= 1.0f ? std::nextafter(1.0f, 0.0f) : value;
}

// The state of one GET, shared with curl's callbacks.
struct Body {
    // Body owns none of what it points to; Work closes the file and cleans up the handle after the
    // transfer.
    int fd = -1;
    CURL* easy = nullptr;
    // Stays at the offset sent in the request, while received moves on and may fall back to 0.
    std::int64_t asked = 0; // the range start
    std::int64_t total = 0;
    std::int64_t received = 0;
    bool checked = false;
    bool failed = false;
    // The answer contradicts the partial file (another start, another length, no such range): it is stale.
    bool contradicted = false;
    std::string error;
    std::string contentRange;
    const std::atomic<bool>* stop = nullptr;
    std::atomic<float>* progress = nullptr;
    std::atomic<std::int64_t>* publishedBytes = nullptr;

    // Returns false so that Check can fail in one statement. The reason is kept here because curl
    // itself reports just a general write error once OnData returns 0.
    bool Fail(std::string why) {
        failed = true;
        error = std::move(why);
        return false;
    }
    bool Contradicted(std::string why) {
        contradicted = true;
        return Fail(std::move(why));
    }

    // Decides from the status and headers, before the first byte is written, where the body goes.
    bool Check() {
        // Set before any decision, so a refused answer counts as checked too and Work does not
        // check it again.
        checked = true;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        if (status == 206) {
            // "bytes <first>-<last>/<length>"
            std::int64_t first = -1;
            // For " bytes 500-999/1000" the first number read is 500 and the one after the slash
            // 1000. Without the header, first stays -1 and never equals asked, so the answer is
            // refused. A length given as "*" leaves -1 and is accepted.
            const auto at = contentRange.find_first_of("0123456789");
            if (at != std::string::npos)
                std::from_chars(contentRange.data() + at, contentRange.data() + contentRange.size(), first);
            if (first != asked)
                return Contradicted("the partial answer starts at " + std::to_string(first) + ", not at " +
                                    std::to_string(asked));
            if (const auto slash = contentRange.find('/'); slash != std::string::npos) {
                std::int64_t length = -1;
                std::from_chars(contentRange.data() + slash + 1, contentRange.data() + contentRange.size(), length);
                if (length >= 0 && length != total)
                    return Contradicted("the file changed on the server (" + std::to_string(length) + " bytes, not " +
                                        std::to_string(total) + ")");
            }
            return true;
        }
        if (status == 200) {
            curl_off_t length = -1;
            curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            // An answer without a length passes here; OnData still cuts the body at total.
            if (length >= 0 && length != total)
                return Contradicted("the file changed on the server (" + std::to_string(length) + " bytes, not " +
                                    std::to_string(total) + ")");
            // The whole file: start again from byte 0 instead of appending it to the partial one.
            if (received > 0) {
                eng::log::Warning("HttpDownload: the server ignored the range; the file is fetched from byte 0");
                // Cutting the file does not move the write position. Without the seek the new
                // bytes would land at the old offset, behind a gap of zeros.
                if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
                    return Fail(std::string("cannot restart the file: ") + std::strerror(errno));
                received = 0;
                *publishedBytes = 0;
                *progress = 0.0f;
            }
            return true;
        }
        // The range lies inside the length the server itself gave: refusing it contradicts the partial file.
        if (status == 416) return Contradicted("the server refused the range from byte " + std::to_string(asked));
        // Not marked as contradicted: after a 503, for example, the partial file stays and can be
        // resumed.
        return Fail("HTTP status " + std::to_string(status));
    }

    // curl passes one whole header line per call, without a closing NUL, hence the explicit
    // length. The name is lowered before comparing because header names are case-insensitive.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* body = static_cast<Body*>(user);
        const std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        constexpr std::string_view name = "content-range:";
        if (line.size() > name.size()) {
            std::string lower(line.substr(0, name.size()));
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == name) body->contentRange = std::string(line.substr(name.size()));
        }
        // A new status line (after a redirect) starts a new header block.
        if (line.rfind("HTTP/", 0) == 0) body->contentRange.clear();
        // Any other count would make curl abort the transfer.
        return bytes;
    }

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* body = static_cast<Body*>(user);
        const std::size_t bytes = size * count;
        // Returning 0 for a block that holds data makes curl end the transfer; Work then finds the
        // reason in failed or in the stop flag.
        if (*body->stop) return 0;
        if (!body->checked && !body->Check()) return 0;
        if (bytes == 0) return 0;
        std::size_t take = bytes;
        // Check may have set received back to 0, so the room is taken after it. With total 1000,
        // received 900 and a block of 150, the first 100 bytes are written and the transfer then
        // fails.
        const std::int64_t room = body->total - body->received;
        bool overrun = false;
        if (static_cast<std::int64_t>(take) > room) {
            take = static_cast<std::size_t>(std::max<std::int64_t>(room, 0));
            overrun = true;
        }
        if (take > 0 && !WriteAll(body->fd, data, take)) {
            body->Fail(std::string("cannot write the file: ") + std::strerror(errno));
            return 0;
        }
        // Counted only after the write has succeeded, so a failed block does not add to the
        // published count.
        body->received += static_cast<std::int64_t>(take);
        *body->publishedBytes = body->received;
        *body->progress = Fraction(body->received, body->total);
        if (overrun) {
            body->Fail("the server sent more than its length of " + std::to_string(body->total) + " bytes");
            return 0;
        }
        return bytes;
    }
};

} // namespace

HttpDownload::HttpDownload() = default;

// The stop request comes first, or the join would last for the whole transfer. The join is needed
// because the worker uses this object's members, and destroying a joinable std::thread ends the
// process.
HttpDownload::~HttpDownload() {
    Close();
    Wait();
}

HttpDownload::LengthResult HttpDownload::QueryLength(const std::string& inURL, const std::atomic<bool>* stop) {
    return Head(inURL, stop);
}

// "a/b.zip" passes; "/b.zip", "a/../b.zip" and "a/" do not. A NUL is refused because the system
// calls would cut the name there.
bool HttpDownload::IsInsideName(const std::string& name) {
    const std::filesystem::path path(name);
    if (name.empty() || name.find('\0') != std::string::npos || path.is_absolute() || path.has_root_name() ||
        path.has_root_directory())
        return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return path.has_filename();
}

// A successful answer without a length also gives -1, but only a failed query is logged.
std::int64_t HttpDownload::GetLength(const std::string& inURL, const std::atomic<bool>* stop) {
    LengthResult result = QueryLength(inURL, stop);
    if (!result.ok) {
        eng::log::Error("HttpDownload: length of {} unknown: {}", eng::log::Outside(inURL), result.error);
        return -1;
    }
    return result.length;
}

void HttpDownload::DownloadFile(const std::string& inURL, const std::string& inSavePath,
                                const std::string& inSaveFileName, bool IsResume) {
    // True also for a worker that has ended but was not joined; assigning a new thread over it
    // would end the process.
    if (_Thread.joinable()) {
        Close();
        Wait();
    }
    // Cleared only after the old worker is joined, which could otherwise miss its stop. All
    // results are reset before the new thread starts, so they cannot overwrite what it publishes.
    _isStop = false;
    Progress = 0.0f;
    FileBytesReceived = 0;
    FileTotalBytes = 0;
    IsDone = false;
    IsFailed = false;
    IsEnded = false;
    // Pending work until the transfer has ended (see eng::BackgroundWork).
    _Thread = std::thread(
        [this, inURL, inSavePath, inSaveFileName, IsResume, ticket = eng::BackgroundWork::Begin()]() mutable {
            Work(inURL, inSavePath, inSaveFileName, IsResume);
            ticket.Release();
        });
}

// Only sets the flag and does not wait. The worker sees it in Acquire, in AbortOnStop and at the
// next block in OnData.
void HttpDownload::Close() {
    _isStop = true;
}

void HttpDownload::Wait() {
    if (_Thread.joinable()) _Thread.join();
}

void HttpDownload::Work(std::string url, std::string folder, std::string fileName, bool resume) {
    // Records the failure but does not leave Work: each caller returns, clears ok or relies on the
    // IsFailed test at the end.
    auto fail = [this, &url](const std::string& why) {
        eng::log::Error("HttpDownload: {} failed: {}", eng::log::Outside(url), why);
        IsFailed = true;
    };
    auto finish = [this] { IsEnded = true; };

    if (!IsInsideName(fileName)) {
        fail("the file name \"" + eng::log::Outside(fileName) + "\" leaves the folder");
        return finish();
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        fail("cannot create the folder " + folder + ": " + ec.message());
        return finish();
    }
    const std::string path = (std::filesystem::path(folder) / fileName).string();
    // From here on each way out must release the path. A stop during the wait ends the worker with
    // neither IsDone nor IsFailed set.
    if (!OpenFiles::Get().Acquire(path, _isStop)) {
        eng::log::Info("HttpDownload: {} stopped before it began", url);
        return finish();
    }

    // Done after the claim, so no other transfer in this process is still writing the file. The
    // error is ignored because a missing file is the normal case.
    if (!resume) std::filesystem::remove(path, ec);
    // Opened without O_TRUNC: the bytes already there are what a resume builds on.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        fail("cannot open " + path + ": " + std::strerror(errno));
        OpenFiles::Get().Release(path);
        return finish();
    }
    struct stat info {};
    // The size on disk is the only record of how far an earlier transfer came.
    std::int64_t received = ::fstat(fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
    FileBytesReceived = received;

    LengthResult length = Head(url, &_isStop);
    bool ok = true;
    // Tested before length.ok, because a stopped HEAD also comes back as an error and would be
    // logged as a failure.
    if (_isStop) {
        ok = false;
    } else if (!length.ok) {
        fail(length.error);
        ok = false;
    } else if (length.length < 0) {
        fail("the server sent no length");
        ok = false;
    } else if (length.length > MaxFileBytes) {
        fail("the length " + std::to_string(length.length) + " is above the limit of " + std::to_string(MaxFileBytes) +
             " bytes");
        ok = false;
    }

    std::int64_t total = ok ? length.length : 0;
    if (ok) {
        FileTotalBytes = total;
        // With 1200 bytes on disk and 1000 on the server, the file is emptied and fetched whole.
        if (received > total) {
            eng::log::Warning("HttpDownload: {} holds {} bytes, more than the server's {}; fetched again", path,
                              received, total);
            if (::ftruncate(fd, 0) != 0) {
                fail(std::string("cannot clear the stale file: ") + std::strerror(errno));
                ok = false;
            }
            received = 0;
            FileBytesReceived = 0;
        }
    }
    // When all bytes are already there, or the file is empty on the server, no GET is sent: a
    // range starting at the end could not be satisfied. The transfer then goes straight to done.
    if (ok && received < total) {
        Progress = Fraction(received, total);
        // A newly opened file is positioned at 0; without the seek the rest would overwrite its
        // beginning.
        if (::lseek(fd, static_cast<off_t>(received), SEEK_SET) != static_cast<off_t>(received)) {
            fail(std::string("cannot position the file: ") + std::strerror(errno));
            ok = false;
        }
    }
    bool stale = false;
    if (ok && received < total) {
        char errorBuffer[CURL_ERROR_SIZE] = {};
        CURL* easy = NewHandle(url, errorBuffer, &_isStop);
        if (!easy) {
            fail("the HTTP client could not be created");
        } else {
            Body body;
            body.fd = fd;
            body.easy = easy;
            body.asked = received;
            body.total = total;
            body.received = received;
            body.stop = &_isStop;
            body.progress = &Progress;
            body.publishedBytes = &FileBytesReceived;
            // Open-ended: with 500 bytes on disk it is "500-", and curl adds the unit in front.
            const std::string range = std::to_string(received) + "-";
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            curl_easy_setopt(easy, CURLOPT_RANGE, range.c_str());
            curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, static_cast<long>(BufferSize));
            curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Body::OnHeader);
            curl_easy_setopt(easy, CURLOPT_HEADERDATA, &body);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Body::OnData);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
            // Blocks until the transfer ends. The callbacks run inside this call on the same
            // thread, so body can live on the stack and needs no lock.
            const CURLcode code = curl_easy_perform(easy);
            // The order matters: a failure in Body and a stop both make curl return an error code
            // as well, and its general text would hide the real cause.
            if (body.failed) {
                fail(body.error);
            } else if (_isStop) {
                eng::log::Info("HttpDownload: {} stopped at {} of {} bytes", url, body.received, total);
            } else if (code != CURLE_OK) {
                fail(errorBuffer[0] ? std::string(errorBuffer) : curl_easy_strerror(code));
            } else if (!body.checked) {
                // An empty body: nothing was decided, so the status is checked here.
                if (!body.Check()) fail(body.error);
            }
            received = body.received;
            stale = body.contradicted;
            curl_easy_cleanup(easy);
        }
    }
    // Closing can still report a write error, so it comes before the file is declared done.
    if (::close(fd) != 0) {
        fail(std::string("cannot close the file: ") + std::strerror(errno));
        ok = false;
    }
    // Resuming a file the server contradicts could never succeed: it goes, and the next transfer starts at 0.
    if (stale) {
        eng::log::Warning("HttpDownload: {} does not match the server's answer; deleted, to be fetched from byte 0",
                          path);
        // Removed while the path is still claimed; a waiting transfer could otherwise open the
        // stale file and then lose it.
        std::filesystem::remove(path, ec);
        received = 0;
    }
    OpenFiles::Get().Release(path);

    FileBytesReceived = received;
    // ok stays true after a failed GET, so IsFailed is tested too: a body that is too long leaves
    // received equal to total and must not count as done.
    if (ok && received == total && !IsFailed) {
        Progress = 1.0f;
        IsDone = true;
    } else if (received < total && !IsFailed && !_isStop) {
        // The body ended early (connection closed): the next transfer resumes from here.
        eng::log::Warning("HttpDownload: {} ended at {} of {} bytes", url, received, total);
    }
    finish();
}

} // namespace Game
