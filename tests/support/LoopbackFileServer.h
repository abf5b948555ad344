#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gc_test {

// A small HTTP/1.1 server on 127.0.0.1 for transfer tests: serves in-memory files to HEAD and GET (with
// "Range: bytes=N-"), answers POSTs and PUTs with a fixed body or the body set for a fragment of the request
// (a route), one request per connection, and misbehaves on request (ignore the range, send no length, claim a
// length, hold the HEAD, cut, hold or trickle the body). Records each request.
class LoopbackFileServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string range; // the Range header's value, empty when none
        std::string body;
    };

    LoopbackFileServer();
    ~LoopbackFileServer();

    // "http://127.0.0.1:<port>/<name>".
    std::string Url(const std::string& name) const;
    std::string Address() const; // "127.0.0.1:<port>"

    void SetFile(const std::string& name, std::string content);
    void SetPostReply(std::string body);
    // A POST or PUT whose body contains the fragment is answered with this body instead.
    void SetRouteReply(std::string fragment, std::string body);

    std::vector<Request> Requests() const;
    int Count(const std::string& method) const;

    // Misbehaviour switches.
    std::atomic<bool> ignoreRange{false};        // answer 200 with the whole file to a ranged GET
    std::atomic<bool> omitLength{false};         // HEAD without Content-Length
    std::atomic<bool> holdHead{false};           // answer a HEAD only after Release()
    std::atomic<std::int64_t> claimedLength{-1}; // HEAD claims this length when >= 0
    std::atomic<std::int64_t> cutAfter{-1};      // close the connection after this many body bytes
    std::atomic<std::int64_t> holdAfter{-1};     // stop sending after this many body bytes until Release()
    std::atomic<int> status{0};                  // answer every HEAD/GET with this status when not 0
    std::atomic<int> getStatus{0};               // answer every GET (not HEAD) with this status when not 0
    std::atomic<std::int64_t> rangeFrom{-1};     // answer a ranged GET with 206 from this offset, not the asked one
    std::atomic<std::int64_t> trickleBytes{0};   // send GET bodies this many bytes at a time when not 0 ...
    std::atomic<int> trickleMilliseconds{50};    // ... with this pause after each block

    // Body bytes sent by GETs so far.
    std::int64_t BytesSent() const { return bytesSent_; }

    // Lets a held body go on (it is then closed without the rest).
    void Release();

private:
    void Serve();
    void Handle(int client);

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    std::map<std::string, std::string> files_;
    std::string postReply_ = "{}";
    std::vector<std::pair<std::string, std::string>> routeReplies_;
    std::atomic<std::int64_t> bytesSent_{0};
    std::vector<Request> requests_;
};

} // namespace gc_test
