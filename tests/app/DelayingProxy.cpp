/*
 * Answers PUT and POST on the devserver's endpoint path by sending each request on to the target,
 * then sleeping before the answer goes back. The handler threads share one Impl: its generator
 * sits behind a mutex, and its two totals are atomics that can be read while requests run. Target,
 * limit and seed are set before listening starts, because the handlers read the first two without
 * a lock.
 */
#include "DelayingProxy.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "devserver/DevServer.h"

namespace app_test {

struct DelayingProxy::Impl {
    std::string target;
    int maxDelay = 0;
    std::mutex mutex;
    std::mt19937 random;
    httplib::Server server;
    std::thread thread;
    int port = -1;
    std::atomic<int> replies{0};
    std::atomic<std::int64_t> held{0};

    // Both ends of the range can come up, so a limit of 0 gives 0 each time. Handlers run on
    // several threads and the generator is not thread-safe, hence the lock.
    int NextDelay() {
        std::lock_guard lock(mutex);
        return std::uniform_int_distribution<int>(0, maxDelay)(random);
    }

    void Forward(const httplib::Request& request, httplib::Response& response) {
        httplib::Client client("http://" + target);
        auto reply = request.method == "PUT"
                         ? client.Put(request.path, request.body, request.get_header_value("Content-Type"))
                         : client.Post(request.path, request.body, request.get_header_value("Content-Type"));
        // The target has already answered here, so only the caller waits. A failed forward is held
        // and counted too, then answered with 502.
        const int delay = NextDelay();
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        held += delay;
        ++replies;
        if (!reply) {
            response.status = 502;
            return;
        }
        response.status = reply->status;
        response.set_content(reply->body, reply->get_header_value("Content-Type"));
    }
};

DelayingProxy::DelayingProxy(std::string target, int maxDelayMilliseconds, std::uint32_t seed)
    : impl_(std::make_unique<Impl>()) {
    impl_->target = std::move(target);
    impl_->maxDelay = maxDelayMilliseconds;
    impl_->random.seed(seed);
    auto forward = [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        impl->Forward(request, response);
    };
    impl_->server.Put(devserver::DevServer::EndpointPath, forward);
    impl_->server.Post(devserver::DevServer::EndpointPath, forward);
    impl_->server.set_keep_alive_timeout(1);
    impl_->port = impl_->server.bind_to_any_port(devserver::DevServer::Host);
    if (impl_->port > 0) impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (impl_->port > 0 && !impl_->server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

DelayingProxy::~DelayingProxy() {
    // Stopping first makes listen_after_bind return, or the join would block. The handlers keep a
    // raw Impl pointer, so the thread must end before impl_ is released.
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string DelayingProxy::Address() const {
    return impl_->port > 0 ? std::string(devserver::DevServer::Host) + ":" + std::to_string(impl_->port) : "";
}

int DelayingProxy::Replies() const {
    return impl_->replies;
}

std::int64_t DelayingProxy::HeldMilliseconds() const {
    return impl_->held;
}

} // namespace app_test
