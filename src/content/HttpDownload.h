#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

namespace Game {

// Fetches one file over HTTP(S) into a folder on its own worker thread, resuming from the bytes already on
// disk: a HEAD asks for the length, then a GET with "Range: bytes=<on disk>-" (sent also from 0) appends the
// rest, block by block. The caller polls the atomics below and may ask it to stop; nothing is retried inside.
// One object per transfer: a restart is a new object, which resumes from the file length on disk.
//
// Sound behaviour beyond the plain protocol:
//  - done means every byte is on disk (received == total), never a single-precision ratio that rounds to 1;
//  - a 206 answer must start at the asked offset and a 200 answer restarts the file from byte 0 (it is the whole
//    file); any other status, a missing length, or a length above MaxFileBytes fails the transfer;
//  - an answer that contradicts the partial file (a 206 from another offset or of another length, a 200 of
//    another length, a 416 for a range inside the length) fails the transfer and deletes the partial file, so
//    the next transfer starts from byte 0 instead of resuming a file that can never be completed;
//  - a file on disk longer than the server's length is stale and is fetched again from byte 0;
//  - a body longer than the length is cut at the length and fails the transfer;
//  - the file name must stay inside the folder (no absolute path, no ".." part);
//  - two transfers of the same file never write at once: a new one waits until the stopped one has let go;
//  - destroying the object stops its worker and waits for it (the worker notices a stop while waiting for data);
//    the registry of open files is never destroyed, so even a worker ending during process exit is safe.
class HttpDownload {
public:
    static constexpr std::size_t BufferSize = 81920;
    // The range start goes out as a signed 32-bit number: larger files are refused.
    static constexpr std::int64_t MaxFileBytes = 2147483647;

    HttpDownload();
    ~HttpDownload();
    HttpDownload(const HttpDownload&) = delete;
    HttpDownload& operator=(const HttpDownload&) = delete;

    struct LengthResult {
        bool ok = false;          // an answer with a success status arrived
        std::int64_t length = -1; // its Content-Length; -1 when it sent none
        long status = 0;          // HTTP status; 0 when none arrived
        std::string error;        // what went wrong; empty when ok
    };
    // HEAD on the calling thread (blocks, at most HeadTimeoutSeconds; `stop`, when given, ends it early).
    // Never throws.
    static LengthResult QueryLength(const std::string& inURL, const std::atomic<bool>* stop = nullptr);
    // The length in bytes; -1 when the server sends none or the query fails (logged).
    static std::int64_t GetLength(const std::string& inURL, const std::atomic<bool>* stop = nullptr);
    // True for a file name that stays inside the folder: relative, without a ".." part or a NUL, not empty.
    static bool IsInsideName(const std::string& name);
    static constexpr long HeadTimeoutSeconds = 60;

    // Clears the stop request and starts the worker; returns at once. A transfer still running on this object
    // is stopped and waited for first.
    void DownloadFile(const std::string& inURL, const std::string& inSavePath, const std::string& inSaveFileName,
                      bool IsResume);
    // Asks the worker to stop; it ends after the block it is writing.
    void Close();
    // Blocks until the worker has ended (tests, shutdown). Main thread only.
    void Wait();

    // Published by the worker, read by the caller.
    std::atomic<float> Progress{0.0f};              // received / total; exactly 1 only when done
    std::atomic<std::int64_t> FileBytesReceived{0}; // bytes of the file on disk
    std::atomic<std::int64_t> FileTotalBytes{0};    // the server's length; 0 until asked
    std::atomic<bool> IsDone{false};                // every byte is on disk
    std::atomic<bool> IsFailed{false};              // a failure ended the worker (logged)
    std::atomic<bool> IsEnded{false};               // the worker has ended, whatever the outcome

private:
    void Work(std::string url, std::string folder, std::string fileName, bool resume);

    std::thread _Thread;
    std::atomic<bool> _isStop{false};
};

} // namespace Game
