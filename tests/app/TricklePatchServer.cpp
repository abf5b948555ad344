/*
 * Serves HTTP on the loopback interface: one background thread accepts connections and gives each
 * a thread of its own, which handles a single request. The constructor binds and listens before
 * the accept loop starts, so the address is usable once construction ends. A request's header
 * block and body are read first, then its method and path choose the patch list, an empty object,
 * a 404, a length-only reply or the paced file body. The mutex guards the recorded ranges and the
 * connection threads, and an atomic flag stops both the accept loop and a body still being sent.
 */
#include "TricklePatchServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace app_test {

namespace {

// send may take only part of the data, so the loop goes on from what was accepted. MSG_NOSIGNAL
// turns a peer that hung up into a false return instead of a SIGPIPE that could end the process.
bool SendAll(int fd, const std::string& data) {
    std::size_t at = 0;
    while (at < data.size()) {
        const ssize_t sent = ::send(fd, data.data() + at, data.size() - at, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        at += static_cast<std::size_t>(sent);
    }
    return true;
}

// `name` must be lower case, as it is sought in a lowered copy. Lowering keeps the length, so
// positions found there fit `head` too, and the value keeps its own case. A missing header gives
// "".
std::string HeaderValue(const std::string& head, const std::string& name) {
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto at = lower.find("\r\n" + name + ":");
    if (at == std::string::npos) return {};
    const auto start = head.find_first_not_of(' ', at + name.size() + 3);
    return head.substr(start, head.find("\r\n", start) - start);
}

} // namespace

TricklePatchServer::TricklePatchServer(std::string runningVersion, std::string fileName, std::string content)
    : runningVersion_(std::move(runningVersion)), fileName_(std::move(fileName)), content_(std::move(content)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port stays zero, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 32);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

TricklePatchServer::~TricklePatchServer() {
    stopping_ = true;
    // The accept thread ends first, so no connection can be added after the swap below.
    thread_.join();
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(mutex_);
        connections.swap(connections_);
    }
    // Joined without the lock: a handler takes the same mutex to record its range and would
    // otherwise deadlock with this thread.
    for (auto& connection : connections) connection.join();
    ::close(listener_);
}

std::string TricklePatchServer::Address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> TricklePatchServer::Ranges() const {
    std::lock_guard lock(mutex_);
    return ranges_;
}

void TricklePatchServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 50 ms limit lets the loop notice stopping_ even when nobody connects.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        timeval wait{5, 0}; // a connection that sends nothing is not waited on for ever
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::lock_guard lock(mutex_);
        connections_.emplace_back([this, client] {
            Handle(client);
            ::close(client);
        });
    }
}

void TricklePatchServer::Handle(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t headEnd = head.find("\r\n\r\n") + 4;
    // A read can run past the blank line; those bytes already belong to the body and count toward
    // its length.
    std::string body = head.substr(headEnd);
    head.resize(headEnd);
    const std::string method = head.substr(0, head.find(' '));
    const std::string contentLength = HeaderValue(head, "content-length");
    const std::size_t wanted = contentLength.empty() ? 0 : std::stoul(contentLength);
    while (body.size() < wanted) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        body.append(buffer, static_cast<std::size_t>(got));
    }
    auto answer = [client](int status, const std::string& headers, const std::string& text) {
        SendAll(client, "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + headers +
                            "Content-Length: " + std::to_string(text.size()) + "\r\n\r\n" + text);
    };
    if (method == "PUT" || method == "POST") {
        if (body.find("ServerSettingsHandler.GamePatchList") == std::string::npos) return answer(200, "", "{}");
        const std::string record = R"({"Platform":"Android","IPRedirects":"","PatchReset":0,"NeedReInstall":0,)";
        return answer(200, "Content-Type: text/plain\r\n",
                      R"({"List":[)" + record + R"("Version":")" + runningVersion_ +
                          R"(","NextVersion":"9.9.9","PatchFileName":"","DiffPatchFileName":"","PatchRedirects":")" +
                          Address() + R"("},)" + record +
                          R"("Version":"9.9.9","NextVersion":"","PatchFileName":"","DiffPatchFileName":")" + fileName_ +
                          R"(","PatchRedirects":")" + Address() + R"("}]})");
    }
    // The space after the name makes the match exact: the same name with a suffix gets the 404.
    if (head.find(" /GamePatch/android/" + fileName_ + " ") == std::string::npos) return answer(404, "", "");
    if (method == "HEAD") {
        // Not sent through `answer`, which would take the length from the text and report 0.
        SendAll(client, "HTTP/1.1 200 X\r\nConnection: close\r\nContent-Length: " + std::to_string(content_.size()) +
                            "\r\n\r\n");
        return;
    }
    const std::string range = HeaderValue(head, "range");
    {
        std::lock_guard lock(mutex_);
        ranges_.push_back(range);
    }
    std::size_t from = 0;
    // "bytes=2048-" gives 2048, since stoul stops at the dash. The clamp keeps the remaining
    // length from wrapping around when the start lies past the end.
    if (!range.empty()) from = std::min<std::size_t>(std::stoul(range.substr(range.find('=') + 1)), content_.size());
    if (!SendAll(client, "HTTP/1.1 206 X\r\nConnection: close\r\nContent-Length: " +
                             std::to_string(content_.size() - from) + "\r\nContent-Range: bytes " +
                             std::to_string(from) + "-" + std::to_string(content_.size() - 1) + "/" +
                             std::to_string(content_.size()) + "\r\n\r\n"))
        return;
    // 5000 bytes in blocks of 2048 go out as 2048, 2048 and 904. Testing stopping_ before each
    // block spares the destructor the rest of a long body.
    for (std::size_t at = from; at < content_.size() && !stopping_;) {
        const std::size_t n = std::min(blockBytes, content_.size() - at);
        if (!SendAll(client, content_.substr(at, n))) return;
        at += n;
        bytesSent_ += static_cast<std::int64_t>(n);
        std::this_thread::sleep_for(std::chrono::milliseconds(blockMilliseconds));
    }
}

} // namespace app_test
