#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace app_test {

// A game server on 127.0.0.1 for runs of the executable up to their patch download: the request route answers
// the patch list (the running version's record points the patch address at this server, the next version names
// one patch file) and an empty object to everything else; "/GamePatch/android/<file>" answers HEAD with the
// length and a ranged GET with 206, trickling the body a block at a time so that a run can be ended mid-way.
class TricklePatchServer {
public:
    TricklePatchServer(std::string runningVersion, std::string fileName, std::string content);
    ~TricklePatchServer();
    TricklePatchServer(const TricklePatchServer&) = delete;
    TricklePatchServer& operator=(const TricklePatchServer&) = delete;

    std::string Address() const; // "127.0.0.1:<port>"
    // The Range header of every GET of the file, in order ("" when none).
    std::vector<std::string> Ranges() const;
    // Body bytes sent by the GETs so far.
    std::int64_t BytesSent() const { return bytesSent_; }

    std::size_t blockBytes = 2048;
    int blockMilliseconds = 50;

private:
    void Serve();
    void Handle(int client);

    std::string runningVersion_, fileName_, content_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::int64_t> bytesSent_{0};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<std::string> ranges_;
};

} // namespace app_test
