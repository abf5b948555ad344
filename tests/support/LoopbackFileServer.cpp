/*
 * Serves named in-memory files over HTTP on a loopback port from one background thread, with
 * switches that make replies fail, stall, trickle or stop short. Tests fill the tables under a
 * mutex; the thread reads a request, records it and copies what the answer needs under the same
 * mutex, then sends without holding it. Connections are handled one after another, each carrying a
 * single request, so a held reply also delays the clients queued behind it.
 */
#include "support/LoopbackFileServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>

namespace gc_test {

namespace {

// A send may take only part of the data, so the loop goes on from where it stopped. MSG_NOSIGNAL
// turns a client that has hung up into a false result; without it SIGPIPE could end the whole test
// process.
bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is required because tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

LoopbackFileServer::LoopbackFileServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers in parallel tests don't collide. The
    // number is known only after bind, hence getsockname, and the thread starts last so that it
    // finds the listener ready.
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackFileServer::~LoopbackFileServer() {
    // The flag is set before Release so that a held reply wakes and sees it, even if a request
    // resets release_ in between. The listener is closed only after the join, as the thread polls
    // it until then.
    stopping_ = true;
    Release();
    thread_.join();
    ::close(listener_);
}

std::string LoopbackFileServer::Address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string LoopbackFileServer::Url(const std::string& name) const {
    return "http://" + Address() + "/" + name;
}

void LoopbackFileServer::SetFile(const std::string& name, std::string content) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(content);
}

void LoopbackFileServer::SetPostReply(std::string body) {
    std::lock_guard lock(mutex_);
    postReply_ = std::move(body);
}

void LoopbackFileServer::SetRouteReply(std::string fragment, std::string body) {
    std::lock_guard lock(mutex_);
    routeReplies_.emplace_back(std::move(fragment), std::move(body));
}

std::vector<LoopbackFileServer::Request> LoopbackFileServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int LoopbackFileServer::Count(const std::string& method) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::count_if(requests_.begin(), requests_.end(), [&](const Request& r) { return r.method == method; }));
}

void LoopbackFileServer::Release() {
    {
        std::lock_guard lock(mutex_);
        release_ = true;
    }
    released_.notify_all();
}

void LoopbackFileServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 50 ms limit makes the loop look at stopping_ again when no client connects, so an
        // idle server ends soon after the destructor asks.
        if (::poll(&waiting, 1, 50) <= 0) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Handle(client);
        ::close(client);
    }
}

void LoopbackFileServer::Handle(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t headEnd = head.find("\r\n\r\n") + 4;
    Request request;
    const std::size_t firstSpace = head.find(' ');
    const std::size_t secondSpace = head.find(' ', firstSpace + 1);
    request.method = head.substr(0, firstSpace);
    // The leading slash is dropped so that the path matches the names given to SetFile: for "GET
    // /a.bin HTTP/1.1" the spaces are at 3 and 10, and five characters from position 5 give
    // "a.bin".
    request.path = head.substr(firstSpace + 2, secondSpace - firstSpace - 2);
    std::size_t contentLength = 0;
    // The loop stops at the blank line, which begins two characters before headEnd, so a request
    // without header lines skips it entirely.
    for (std::size_t at = head.find("\r\n") + 2; at < headEnd - 2;) {
        const std::size_t end = head.find("\r\n", at);
        const std::string line = head.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            const std::string name = Lower(line.substr(0, colon));
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            if (name == "range") request.range = value;
            if (name == "content-length") contentLength = std::stoul(value);
        }
        at = end + 2;
    }
    // The reads above may already have taken in part of the body, so it starts with what follows
    // the head and only the rest is received.
    request.body = head.substr(headEnd);
    while (request.body.size() < contentLength) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.body.append(buffer, static_cast<std::size_t>(got));
    }

    std::string content;
    bool found = false;
    std::string postReply;
    {
        std::lock_guard lock(mutex_);
        // The request is recorded before any reply is sent, so a test that has its answer also
        // finds the request in Requests().
        requests_.push_back(request);
        // Each request clears the release, so Release must be called after the request to be let
        // go was recorded; an earlier call does not carry over.
        release_ = false;
        postReply = postReply_;
        // Fragments are searched for in the request body, not in the path, and the first match in
        // the order of SetRouteReply calls wins over the general reply.
        for (const auto& [fragment, body] : routeReplies_) {
            if (request.body.find(fragment) != std::string::npos) {
                postReply = body;
                break;
            }
        }
        if (auto it = files_.find(request.path); it != files_.end()) {
            content = it->second;
            found = true;
        }
    }
    auto reply = [&](int code, const std::string& headers, const std::string& body) {
        const std::string text = "HTTP/1.1 " + std::to_string(code) + " X\r\nConnection: close\r\n" + headers + "\r\n";
        SendAll(client, text.data(), text.size());
        SendAll(client, body.data(), body.size());
    };
    // Uploads are answered before the status switches are looked at, so neither status nor
    // getStatus affects them.
    if (request.method == "POST" || request.method == "PUT") {
        reply(200, "Content-Type: application/json\r\nContent-Length: " + std::to_string(postReply.size()) + "\r\n",
              postReply);
        return;
    }
    if (status != 0 || (getStatus != 0 && request.method == "GET")) {
        reply(status != 0 ? status.load() : getStatus.load(), "Content-Length: 0\r\n", "");
        return;
    }
    if (!found) {
        reply(404, "Content-Length: 0\r\n", "");
        return;
    }
    if (request.method == "HEAD") {
        if (holdHead) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return release_ || stopping_.load(); });
        }
        std::string headers;
        // A claimed length takes precedence over omitLength, and both change HEAD replies only;
        // GET reports the length of the body it selected.
        if (claimedLength >= 0)
            headers = "Content-Length: " + std::to_string(claimedLength.load()) + "\r\n";
        else if (!omitLength)
            headers = "Content-Length: " + std::to_string(content.size()) + "\r\n";
        reply(200, headers, "");
        return;
    }
    std::size_t from = 0;
    // Only the start of the range is used: "bytes=100-" yields 100, because stoul stops at the
    // dash. For a file of 250 bytes the reply is 206 with "bytes 100-249/250".
    if (!request.range.empty() && !ignoreRange) from = std::stoul(request.range.substr(request.range.find('=') + 1));
    if (!request.range.empty() && rangeFrom >= 0) from = static_cast<std::size_t>(rangeFrom.load());
    from = std::min(from, content.size());
    const std::string body = content.substr(from);
    std::string headers = "Content-Length: " + std::to_string(body.size()) + "\r\n";
    int code = 200;
    if (!request.range.empty() && !ignoreRange) {
        code = 206;
        headers += "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(content.size() - 1) + "/" +
                   std::to_string(content.size()) + "\r\n";
    }
    // Content-Length already states the full body, so a lower limit makes the reply fall short:
    // with 10 bytes and cutAfter 4, the client is promised 10 and gets 4 before the connection
    // closes. If both limits are set, the smaller one counts.
    std::size_t send = body.size();
    if (cutAfter >= 0) send = std::min<std::size_t>(send, static_cast<std::size_t>(cutAfter.load()));
    if (holdAfter >= 0) send = std::min<std::size_t>(send, static_cast<std::size_t>(holdAfter.load()));
    const std::string text = "HTTP/1.1 " + std::to_string(code) + " X\r\nConnection: close\r\n" + headers + "\r\n";
    SendAll(client, text.data(), text.size());
    for (std::size_t at = 0; at < send && !stopping_;) {
        // Trickling sends blocks with a pause after each, so 10 bytes with trickleBytes 4 go out
        // as 4, 4 and 2; otherwise everything goes in one block.
        const std::size_t block = trickleBytes > 0 ? static_cast<std::size_t>(trickleBytes.load()) : send;
        const std::size_t n = std::min(block, send - at);
        if (!SendAll(client, body.data() + at, n)) return;
        at += n;
        bytesSent_ += static_cast<std::int64_t>(n);
        if (trickleBytes > 0) std::this_thread::sleep_for(std::chrono::milliseconds(trickleMilliseconds.load()));
    }
    // The connection stays open with part of the body unsent until the release, and then closes
    // without sending the rest.
    if (holdAfter >= 0 && send < body.size()) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return release_ || stopping_.load(); });
    }
}

} // namespace gc_test
