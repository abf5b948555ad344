/*
 * Logs each operation and answers with kUnavailable through the main-thread queue. Operations that
 * return data share one template, while those whose callback takes only an error post it
 * themselves. No state is kept, so the outcome does not depend on the order of calls.
 */
#include "engine/device/sdk/DesktopSocialNetwork.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace eng::device {
namespace {

// T is deduced from the callback, and T{} fills its second argument: an invite gets 0 and a
// friends request an empty list, both with the error. The operation name is used only in the log.
template <class T> void Unavailable(const char* operation, SdkCallback<T> done) {
    log::Info("Social network {}: {}", operation, kUnavailable);
    // Checked after logging, so a request without a callback still shows in the log.
    if (!done) return;
    Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable, T{}); });
}

} // namespace

// The hide-engine handler is not kept and so is never called.
void DesktopSocialNetwork::Init(SdkDone done, HideEngineHandler /*onHideEngine*/) {
    log::Info("Social network init: {}", kUnavailable);
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable); });
}

void DesktopSocialNetwork::ActivateApp() {
    log::Info("Social network app activation: {}", kUnavailable);
}

void DesktopSocialNetwork::Login(const std::vector<std::string>& /*permissions*/, SdkCallback<SocialLogin> done) {
    Unavailable("login", std::move(done));
}

void DesktopSocialNetwork::FetchProfile(SdkCallback<SocialUser> done) {
    Unavailable("profile", std::move(done));
}

void DesktopSocialNetwork::FetchFriends(SdkCallback<std::vector<SocialUser>> done) {
    Unavailable("friends", std::move(done));
}

void DesktopSocialNetwork::Invite(const std::string& /*message*/, SdkCallback<int> done) {
    Unavailable("invite", std::move(done));
}

// Has no result to fill in, so it cannot go through Unavailable.
void DesktopSocialNetwork::Share(const SocialShare& share, SdkDone done) {
    log::Info("Social network share {}: {}", share.link, kUnavailable);
    if (done) Services::Get().mainThread().Post([done = std::move(done)] { done(kUnavailable); });
}

void DesktopSocialNetwork::DownloadPicture(const std::string& /*userId*/, int /*size*/, SdkCallback<Image> done) {
    Unavailable("picture", std::move(done));
}

} // namespace eng::device
