/*
 * Records each request and answers it from the script through the two Answer helpers, which post
 * to the main thread. Error and result are chosen at the call, so editing the script afterwards
 * does not alter an answer already posted.
 */
#include "engine/device/sdk/FakeSocialNetwork.h"

#include <utility>

#include "engine/device/Services.h"

namespace eng::device {
namespace {

// Takes its arguments by value so the posted task owns them and outlives the caller's variables.
// An empty callback posts nothing.
template <class T> void Answer(SdkCallback<T> done, std::string error, T result) {
    if (!done) return;
    Services::Get().mainThread().Post(
        [done = std::move(done), error = std::move(error), result = std::move(result)] { done(error, result); });
}

void Answer(SdkDone done, std::string error) {
    if (!done) return;
    Services::Get().mainThread().Post([done = std::move(done), error = std::move(error)] { done(error); });
}

} // namespace

void FakeSocialNetwork::Init(SdkDone done, HideEngineHandler onHideEngine) {
    ++initCount_;
    onHideEngine_ = std::move(onHideEngine);
    // Takes effect at once, before done runs, unlike the login state.
    initialized_ = script.initError.empty();
    Answer(std::move(done), script.initError);
}

void FakeSocialNetwork::Login(const std::vector<std::string>& permissions, SdkCallback<SocialLogin> done) {
    ++loginCount_;
    lastPermissions_ = permissions;
    // The state changes when the answer arrives, as with the real SDK.
    const bool ok = script.loginError.empty();
    // The wrapper is never empty, so the login state changes even when the caller passes no
    // callback. A failed login also logs out an earlier one.
    SdkCallback<SocialLogin> wrapped = [this, ok, done = std::move(done)](const std::string& e, const SocialLogin& r) {
        loggedIn_ = ok;
        if (done) done(e, r);
    };
    Answer(std::move(wrapped), script.loginError, ok ? script.login : SocialLogin{});
}

void FakeSocialNetwork::FetchProfile(SdkCallback<SocialUser> done) {
    // Tests the state at the call: a fetch made right after Login, before its answer has run, gets
    // "not logged in".
    Answer(std::move(done), loggedIn_ ? std::string() : std::string("not logged in"),
           loggedIn_ ? script.profile : SocialUser{});
}

void FakeSocialNetwork::FetchFriends(SdkCallback<std::vector<SocialUser>> done) {
    Answer(std::move(done), loggedIn_ ? std::string() : std::string("not logged in"),
           loggedIn_ ? script.friends : std::vector<SocialUser>{});
}

void FakeSocialNetwork::Invite(const std::string& message, SdkCallback<int> done) {
    invites_.push_back(message);
    Answer(std::move(done), script.inviteError, script.inviteError.empty() ? script.invitedCount : 0);
}

void FakeSocialNetwork::Share(const SocialShare& share, SdkDone done) {
    shares_.push_back(share);
    Answer(std::move(done), script.shareError);
}

// The size is ignored; the scripted picture is returned as it is.
void FakeSocialNetwork::DownloadPicture(const std::string& userId, int /*size*/, SdkCallback<Image> done) {
    pictureRequests_.push_back(userId);
    Answer(std::move(done), script.pictureError, script.pictureError.empty() ? script.picture : Image{});
}

} // namespace eng::device
