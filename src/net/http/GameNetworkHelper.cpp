/*
 * Turns transport and server failures into a resend, a message box or the end of the application.
 * Install hands plain static functions to the transport, while the session error arrives through a
 * service object registered in ClientServices. A failed request travels from OnWWWError, directly
 * or by way of the player's answer, to Resend, which starts a timed coroutine that begins the same
 * request again. The fatal cases share one box helper that ends in Quit, and where no box can be
 * made the code acts at once.
 */
#include "net/http/GameNetworkHelper.h"

#include <nlohmann/json.hpp>

#include "core/ClientServices.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/UiText.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/routine/Routine.h"
#include "net/http/HttpLogText.h"
#include "net/http/NetworkAccountLinks.h"
#include "net/http/WWWError.h"
#include "net/socket/LogMask.h"

namespace Game {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kLoggedBodyLength = 1024;

// The members the log mask would mask are left out altogether (the one predicate of every logged body).
void DropHidden(ordered_json& value) {
    if (value.is_object()) {
        // Erasing moves the later members forward, so the loop continues from the iterator erase
        // returns and asks for end() again on each pass. With members a, b, c and b masked, erase
        // returns the place where c now stands.
        for (auto it = value.begin(); it != value.end();) {
            if (Net::LogMask::IsMaskedKey(it.key())) {
                it = value.erase(it);
            } else {
                DropHidden(it.value());
                ++it;
            }
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            DropHidden(element);
    }
}

// True while the retry box cannot be asked: no named account yet, or the texts are not loaded.
bool IsBeforeLogin() {
    if (!ClientServices::Current().Get<NetworkAccountLinks>().HasNamedAccount()) return true;
    // A lookup that gives back the key itself counts as texts not loaded; asking then would show
    // the player a raw key.
    return UiText::Get("UI_MsgBox_NetErrorReTry") == "UI_MsgBox_NetErrorReTry";
}

// The parameters after the manager are taken by value, so the coroutine frame owns them;
// references would dangle once Resend has returned, before the wait is over.
eng::Routine DelayedResend(WWWManager* manager, float delay, std::string url, std::string data,
                           WWWManager::Headers header, WWWCallback callback) {
    co_yield eng::WaitRealSeconds{delay};
    manager->BeginRequest(std::move(url), std::move(data), std::move(header), std::move(callback));
}

} // namespace

std::string GameNetworkHelper::LogBody(std::string_view body) {
    auto parsed = eng::reflect::JsonDepth::Parse(body);
    if (parsed.is_discarded()) return "(" + std::to_string(body.size()) + " bytes, not JSON)";
    // The short keys must be in the mask table before DropHidden asks it, or a secret under its
    // short spelling would stay in the line.
    HttpLogText::RegisterShortKeys();
    DropHidden(parsed);
    return HttpLogText::Data(parsed, kLoggedBodyLength);
}

void GameNetworkHelper::Resend(float delay, std::string url, std::string data, WWWManager::Headers header,
                               WWWCallback callback) {
    WWWManager* manager = WWWManager::Instance();
    if (!manager) {
        eng::log::Error("OnWWWError: no transport to resend {} with; the request is dropped", url);
        return;
    }
    manager->StartCoroutine(
        DelayedResend(manager, delay, std::move(url), std::move(data), std::move(header), std::move(callback)));
}

void GameNetworkHelper::Quit() {
    eng::device::Services::Get().application().Quit(QuitExitCode);
}

void GameNetworkHelper::OnWWWError(const std::string& inURL, const std::string& inData,
                                   const WWWManager::Headers& inHeader, const WWWCallback& inCallback) {
    eng::log::Warning("OnWWWError: {}", LogBody(inData));
    if (IsBeforeLogin()) {
        Resend(SilentResendDelay, inURL, inData, inHeader, inCallback);
        return;
    }
    // The request is captured by copy: the answer may come after the caller's references are gone,
    // and the originals stay whole for the fallback below.
    auto box = MessageBoxControl::CheckMessage(
        UiText::Get("UI_MsgBox_Confirm"), UiText::Get("UI_MsgBox_NetErrorReTry"),
        [inURL, inData, inHeader, inCallback](MessageBoxControl::eMessageBoxResult result) {
            if (result == MessageBoxControl::eMessageBoxResult::Yes)
                Resend(RetryResendDelay, inURL, inData, inHeader, inCallback);
            else
                Quit();
        },
        true);
    // Without a box nobody could answer and the request would wait for ever: resend as before login instead.
    if (!box) {
        eng::log::Warning("OnWWWError: the retry box cannot be shown; the request is resent without asking");
        Resend(SilentResendDelay, inURL, inData, inHeader, inCallback);
    }
}

namespace {
// An OK box whose every answer quits; without a box the quit happens at once (nothing could answer it).
void FatalBox(const std::string& content, void (*quit)()) {
    // The quit action comes in as a pointer because Quit is private and this free function could
    // not name it.
    auto box = MessageBoxControl::ShowMessage(
        UiText::Get("UI_MsgBox_Msg"), content, [quit](MessageBoxControl::eMessageBoxResult) { quit(); }, true, false);
    if (!box) {
        eng::log::Error("fatal box \"{}\" cannot be shown; quitting", content);
        quit();
    }
}
} // namespace

void GameNetworkHelper::OnSessionError() {
    FatalBox(UiText::Get("UI_MsgBox_SessionError"), &GameNetworkHelper::Quit);
}

void GameNetworkHelper::OnServerShutdown(const std::string& /*inMessage*/) {
    FatalBox(UiText::Get("UI_MsgBox_ServerShutdown"), &GameNetworkHelper::Quit);
}

void GameNetworkHelper::OnLockAccount(std::shared_ptr<WWWError> inError) {
    // A null error is given the ordinary lock id and an empty message, so the steps below need no
    // further null check.
    const std::string id = inError ? inError->ID : std::string(WWWManager::LockAccountError);
    const std::string message = inError ? inError->Message : std::string();
    if (id == WWWManager::RemoveAccountError) {
        ClientServices::Current().Get<NetworkAccountLinks>().ShowRemoveAccountPanel(message);
        return;
    }
    FatalBox(UiText::GetFormat("UI_Account_LockAccount", message), &GameNetworkHelper::Quit);
}

void GameNetworkHelper::Install(WWWManager& manager) {
    manager.ErrorCallback = &GameNetworkHelper::OnWWWError;
    manager.ServerShutdownCallback = &GameNetworkHelper::OnServerShutdown;
    manager.LockAccountCallback = &GameNetworkHelper::OnLockAccount;
}

namespace {
// Adapts the service interface to the static function, since ClientServices is given an object,
// not a function pointer.
class SessionErrorBox final : public SessionErrorHandler {
public:
    void OnSessionError() override { GameNetworkHelper::OnSessionError(); }
};
} // namespace

void GameNetworkHelper::InstallSessionErrorBox(ClientServices& services) {
    services.Set<SessionErrorHandler>(std::make_shared<SessionErrorBox>());
}

void NetworkAccountLinks::Default::ShowRemoveAccountPanel(const std::string& accountId) {
    eng::log::Warning("account {} is marked for removal and no removal panel is installed", accountId);
}

void SessionErrorHandler::Default::OnSessionError() {
    eng::log::Error("the server reports an invalid session and no session-error handler is installed");
}

} // namespace Game
