/*
 * Logs a player in to a web portal by user name and password and copies the resulting user id and
 * token into the game's login body. ProcessSDKLoginInfo opens the panel and polls isFinish; the
 * panel's callback starts GetRequestToken, which stores nalvexLogin and starts GetRequestUser,
 * which stores nalvexUser, sets isFinish and runs the completion. A failure in either request
 * shows an error and leaves isFinish unchanged, so the wait goes on. Registration is a separate
 * path that touches none of this state.
 */
#include "account/NalvexControl.h"

#include <nlohmann/json.hpp>

#include "account/EditionKeySetting.h"
#include "account/NalvexError.h"
#include "account/NalvexLogin.h"
#include "account/NalvexUser.h"
#include "account/NalvexWebSend_Register.h"
#include "account/data/LoginInfo.h"
#include "account/data/Screens.h"
#include "content/LocalizationText.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/web/WebRequest.h"
#include "net/json/JsonSerializer.h"

namespace Game {

namespace {

// The registration form carries its booleans as these capitalised words.
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// Logs the portal's error body: its error and description when it reads as one, else its length only (a body
// that is not the error record is not echoed).
void LogErrorBody(std::string_view prefix, const std::string& body) {
    // The last argument turns parse exceptions off, so a body that is not JSON, such as an HTML
    // error page, falls through to the length line.
    auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
    if (parsed.is_object() && (parsed.contains("error") || parsed.contains("error_description"))) {
        auto error = JsonSerializer::Deserialize<NalvexError>(parsed);
        if (error) {
            eng::log::Error("{}{} {}", prefix, error->error, error->error_description);
            return;
        }
    }
    eng::log::Error("{}a reply body of {} bytes", prefix, body.size());
}

} // namespace

NalvexControl* NalvexControl::Current() {
    GameControl* control = GameControl::Existing();
    return control ? control->NalvexControl() : nullptr;
}

NalvexControl::NalvexChannel NalvexControl::Channel() {
    // The setting is matched against known values instead of being cast back, so an unknown number
    // cannot reach the switches in Host(), CLIENT_ID() and CLIENT_SECRET().
    const int value = static_cast<int>(MiscSetting::Instance().NalvexChannel);
    if (value == static_cast<int>(NalvexChannel::Stage)) return NalvexChannel::Stage;
    if (value == static_cast<int>(NalvexChannel::Official)) return NalvexChannel::Official;
    return NalvexChannel::Dev;
}

std::string NalvexControl::Host() {
    const auto& keys = EditionKeySetting::Instance();
    switch (Channel()) {
    case NalvexChannel::Stage:
        return keys.PortalStageHost;
    case NalvexChannel::Official:
        return keys.PortalOfficialHost;
    default:
        return keys.PortalDevHost;
    }
}

std::string NalvexControl::OfficialHost() {
    return EditionKeySetting::Instance().PortalOfficialHost;
}

std::string NalvexControl::Token_Url() {
    return Host() + TokenPath;
}

std::string NalvexControl::GET_User_Url(std::string_view accessToken) {
    std::string url = Host() + UserPath;
    // UserPath must keep its three-character marker: without it find() returns npos and replace()
    // throws std::out_of_range. Escaping keeps a token from breaking the query, as "a+b" becomes
    // "a%2Bb".
    const auto at = url.find("{0}");
    url.replace(at, 3, eng::WebRequest::EscapeURL(accessToken));
    return url;
}

std::string NalvexControl::New_Account_Url() {
    if (Channel() == NalvexChannel::Official) return Host() + "/en/sign_up?disclaimer=none";
    return Host() + "/en/?disclaimer=none#login-register";
}

// Chosen by the same Channel() as Host() and CLIENT_SECRET(), so that id, secret and host belong
// to one deployment. A new deployment needs a case in all three.
std::string NalvexControl::CLIENT_ID() {
    const auto& keys = EditionKeySetting::Instance();
    switch (Channel()) {
    case NalvexChannel::Stage:
        return keys.PortalStageClientID;
    case NalvexChannel::Official:
        return keys.PortalOfficialClientID;
    default:
        return keys.PortalDevClientID;
    }
}

std::string NalvexControl::CLIENT_SECRET() {
    const auto& keys = EditionKeySetting::Instance();
    switch (Channel()) {
    case NalvexChannel::Stage:
        return keys.PortalStageClientSecret;
    case NalvexChannel::Official:
        return keys.PortalOfficialClientSecret;
    default:
        return keys.PortalDevClientSecret;
    }
}

std::string NalvexControl::RegisterUrl() {
    return OfficialHost() + RegisterPath;
}
std::string NalvexControl::TermsOfUseUrl() {
    return OfficialHost() + TermsOfUsePath;
}
std::string NalvexControl::PasswordResetUrl() {
    return OfficialHost() + PasswordResetPath;
}

eng::Routine NalvexControl::ProcessSDKLoginInfo(std::shared_ptr<LoginInfo> info) {
    if (!MiscSetting::Instance().CanNalvexLogin) co_return;
    // The panel's callbacks can run after this controller has gone, so they hold a Ref and test it
    // at each use instead of capturing this.
    eng::Ref<NalvexControl> self(this);
    OpenScreen(NalvexLoginPanelScreen,
               {.login =
                    [self](const std::string& user, const std::string& password, Completion done) {
                        if (NalvexControl* control = self.Get())
                            control->CoGetLoginRequestToken(user, password, std::move(done));
                    },
                .create =
                    [self](const NalvexWebSend_Register& registration, Completion done) {
                        if (NalvexControl* control = self.Get())
                            control->CoGetRegisterRequestToken(registration, std::move(done));
                    }});
    // Polls once per resume. isFinish is the only way out, so a failed attempt or a registration
    // keeps the routine waiting.
    while (!isFinish)
        co_yield nullptr;
    // The numeric id travels as decimal text: 42 becomes "42". Without a user it is an empty
    // string.
    const std::string id = nalvexUser && nalvexUser->user ? std::to_string(nalvexUser->user->id) : std::string();
    if (info) {
        info->DrelvoID = id;
        info->Token = nalvexLogin ? nalvexLogin->access_token : std::string();
    }
    eng::log::Info("取得Nalvex ID:{}", id);
    co_yield nullptr;
}

void NalvexControl::OnSetLoginInfo(LoginInfo& info) {
    if (!MiscSetting::Instance().CanNalvexLogin) return;
    NalvexControl* control = Current();
    // A body filled before the portal login finished gets no portal fields (the game server then refuses it).
    if (!control || !control->isFinish || !control->nalvexUser || !control->nalvexUser->user || !control->nalvexLogin) {
        eng::log::Warning("Nalvex: no finished portal login; the login body carries no portal user");
        return;
    }
    // Fills the same two fields as ProcessSDKLoginInfo, but from the held replies and without
    // waiting, so a further login body needs no new sign-in.
    info.DrelvoID = std::to_string(control->nalvexUser->user->id);
    info.Token = control->nalvexLogin->access_token;
}

void NalvexControl::CoGetLoginRequestToken(const std::string& userName, const std::string& password,
                                           Completion completion) {
    StartCoroutine(GetRequestToken(userName, password, std::move(completion)));
}

void NalvexControl::CoGetRegisterRequestToken(const NalvexWebSend_Register& registration, Completion completion) {
    // The form is copied into shared ownership, because the routine goes on after this call
    // returns and the panel's own object may be gone by then.
    StartCoroutine(
        GetRegisterRequestToken(std::make_shared<NalvexWebSend_Register>(registration), std::move(completion)));
}

// Shared by the failure paths of both login requests. Those paths do not run the completion, so
// the connection display is closed here.
void NalvexControl::ShowLoginError() {
    ConnectionUI::Hide("");
    MessageBoxControl::ShowMessage("", LocalizationText::Get("UI_Login_error"));
}

// The strings are taken by value because the routine outlives its caller: references could dangle
// once it suspends at the request.
eng::Routine NalvexControl::GetRequestToken(std::string userName, std::string password, Completion completion) {
    auto request = eng::WebRequest::PostForm(Token_Url(), {{"client_id", CLIENT_ID()},
                                                           {"client_secret", CLIENT_SECRET()},
                                                           {"grant_type", "password"},
                                                           {"username", userName},
                                                           {"password", password}});
    co_yield request->Send();
    if (request->Failed()) {
        ShowLoginError();
        eng::log::Error("DoRequest_Token Error : {}", request->Error());
        LogErrorBody("DoRequest_Token Error : ", request->Text());
        co_return;
    }
    // A request can succeed and still carry a body of another shape. The record is tested before
    // it replaces nalvexLogin, so a bad reply leaves the earlier token in place.
    auto login = JsonSerializer::DeserializeFromString<NalvexLogin>(request->Text());
    if (!login) {
        ShowLoginError();
        eng::log::Error("DoRequest_Token Error : the reply is not a token record ({} bytes)", request->Text().size());
        co_return;
    }
    nalvexLogin = std::move(login);
    // The completion is handed on, not run: a token alone is not a finished login, as the user id
    // is still to come.
    StartCoroutine(GetRequestUser(std::move(completion)));
}

eng::Routine NalvexControl::GetRequestUser(Completion completion) {
    auto request = eng::WebRequest::Get(GET_User_Url(nalvexLogin ? nalvexLogin->access_token : std::string()));
    co_yield request->Send();
    if (request->Failed()) {
        ShowLoginError();
        eng::log::Error("DoRequest_GET_User Error : {}", request->Error());
        LogErrorBody("DoRequest_GET_User Error : ", request->Text());
        co_return;
    }
    auto user = JsonSerializer::DeserializeFromString<NalvexUser>(request->Text());
    // The inner pointer is tested too, because isFinish has to mean that there is a user id to
    // read.
    if (!user || !user->user) {
        ShowLoginError();
        eng::log::Error("DoRequest_GET_User Error : the reply holds no user ({} bytes)", request->Text().size());
        co_return;
    }
    nalvexUser = std::move(user);
    // Set after both replies are stored, since ProcessSDKLoginInfo reads them as soon as it sees
    // the flag, and before the completion, so that the callback already finds the login finished.
    isFinish = true;
    if (completion) completion();
}

eng::Routine NalvexControl::GetRegisterRequestToken(std::shared_ptr<NalvexWebSend_Register> registration,
                                                    Completion completion) {
    // Without a form the routine ends with neither a message nor a completion.
    if (!registration) co_return;
    // The confirmation field is filled from password itself. The record's passwordConfirmation is
    // not read here, so a mismatch between the two would not show in the request.
    auto request =
        eng::WebRequest::PostForm(RegisterUrl(), {{"username", registration->username},
                                                  {"password", registration->password},
                                                  {"passwordConfirmation", registration->password},
                                                  {"email", registration->email},
                                                  {"checkTermsOfUse", BoolText(registration->checkTermsOfUse)},
                                                  {"newsletters", BoolText(registration->newsletters)}});
    co_yield request->Send();
    if (request->Failed()) {
        ConnectionUI::Hide("");
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                       LocalizationText::Get("UI_New_AccountFailed"));
        eng::log::Error("Nalvex Create Error : {}", request->Error());
        LogErrorBody("Nalvex Create Error : ", request->Text());
        co_return;
    }
    eng::log::Info("Nalvex Create OK!!!");
    MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Msg"),
                                   LocalizationText::Get("UI_New_AccountSuccess"));
    // Success creates the account but does not sign in: the token, the user and isFinish stay as
    // they were, and a login request must still follow.
    if (completion) completion();
}

} // namespace Game
