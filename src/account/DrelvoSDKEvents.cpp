/*
 * Passes account, sharing and app lifecycle events to a Java SDK object and turns its text answers
 * into C++ callbacks. A request method stores its callbacks, writes a trace line and goes through
 * CallSDK; the answer arrives later in OnMessage, which picks the handler by message name. Init
 * has to come first, since it creates the object that CallSDK needs. The stored callbacks are the
 * only link between a request and its answer, so a newer request that uses the same ones replaces
 * them.
 */
#include "account/DrelvoSDKEvents.h"

#include "account/EditionKeySetting.h"
#include "account/data/ChannelRoleInfo.h"
#include "engine/base/Log.h"
#include "engine/device/Services.h"

namespace Game {

// AppID is copied here, so a later change of the settings does not reach it. Init reads AppID and
// IsDebug, so set either before that call.
DrelvoSDKEvents::DrelvoSDKEvents() : AppID(EditionKeySetting::Instance().ChannelAppID) {}

void DrelvoSDKEvents::Print(const std::string& text, bool clear) {
    if (PrintAction) PrintAction(text, clear);
}

// A request made before Init ends here with a warning: its callbacks stay stored, but nothing is
// sent. The test is for the Java object, not for IsInitFinish, so calls also go out while the SDK
// has yet to answer the init call.
void DrelvoSDKEvents::CallSDK(const std::string& method, const eng::device::JavaArgs& args) {
    if (!SDKJavaObject) {
        eng::log::Warning("DrelvoSDK: {} not called: the SDK is not initialised", method);
        return;
    }
    eng::device::Services::Get().java().Call(SDKJavaObject, method, args);
}

void DrelvoSDKEvents::Init() {
    auto& java = eng::device::Services::Get().java();
    SDKJavaObject = java.Construct(JavaClassName, {});
    // CallSDK refuses to run without the object, so this has to follow the assignment. The outcome
    // is not known on return; it comes in through InitCallback.
    CallSDK(InitMethodName, {IsDebug, AppID});
}

void DrelvoSDKEvents::Register(std::function<void(bool)> completion,
                               std::function<void(const DrelvoSDKUserInfo&)> login) {
    // Stored before the SDK is called, so that even an immediate answer finds the new callbacks.
    // LogoutAction stays as an earlier Login or Change left it.
    RegisterAction = std::move(completion);
    LoginAction = std::move(login);
    Print("DrelvoSDK Start Register", true);
    CallSDK(RegisterMethodName);
}

void DrelvoSDKEvents::Login(std::function<void(const DrelvoSDKUserInfo&)> login, std::function<void()> logout) {
    LoginAction = std::move(login);
    LogoutAction = std::move(logout);
    Print("DrelvoSDK Start Login", true);
    CallSDK(LoginMethodName);
}

void DrelvoSDKEvents::Change(std::function<void(const DrelvoSDKUserInfo&)> login, std::function<void()> logout) {
    // These are the same two callbacks that Login sets, so whichever of the two methods ran last
    // receives the login and logout messages.
    LoginAction = std::move(login);
    LogoutAction = std::move(logout);
    Print("DrelvoSDK Start Change", true);
    CallSDK(ChangeMethodName);
}

void DrelvoSDKEvents::SendRoleInfo(const ChannelRoleInfo& info, std::function<void(bool)> completion) {
    SendRoleInfoToChannelAction = std::move(completion);
    Print("DrelvoSDK Start SendRoleInfo", true);
    // The arguments go by position: their order and types have to match the parameters of the Java
    // method.
    CallSDK(SendRoleMethodName, {info.RoleID, info.RoleName, info.RoleLevel, info.ServerID, info.ServerName, info.Money,
                                 info.VIP, info.GuildName, info.CreateTime, info.LevelTime, info.Key});
}

void DrelvoSDKEvents::CallBackPressed(std::function<void(bool)> exit, std::function<void()> noExiter) {
    SDKExitAction = std::move(exit);
    NoExiterProvideAction = std::move(noExiter);
    Print("DrelvoSDK OnBackPressed", true);
    CallSDK(BackPressedMethodName);
}

void DrelvoSDKEvents::ShareToQQ(const std::string& imagePath) {
    Print("DrelvoSDK ShareToQQ", true);
    CallSDK(ShareToQQMethodName, {imagePath});
}

void DrelvoSDKEvents::ShareToWeChat(const std::string& imagePath, bool toTimeline) {
    Print("DrelvoSDK ShareToWeChat", true);
    CallSDK(ShareToWeChatMethodName, {imagePath, toTimeline});
}

void DrelvoSDKEvents::ShareToWeibo(const std::string& imagePath) {
    Print("DrelvoSDK ShareToWeibo", true);
    CallSDK(ShareToWeiboMethodName, {imagePath});
}

void DrelvoSDKEvents::InitCallback(const std::string& text) {
    Print("DrelvoSDK.InitCallback: " + text);
    // The comparison is exact: "true" or an empty text counts as a failure. IsInitFinish is only
    // ever raised here, so a later failure message leaves it true.
    const bool ok = text == "TRUE";
    if (ok) IsInitFinish = true;
    Print(ok ? "DrelvoSDKManager Init OK" : "DrelvoSDKManager Init Fail");
    if (InitAction) InitAction(ok);
}

void DrelvoSDKEvents::RegisterCallback(const std::string& text) {
    Print("DrelvoSDK RegisterCallback: " + text);
    if (!RegisterAction) return;
    // Only these two exact words answer the callback; another text is traced and dropped, whereas
    // SendRoleInfoCallback takes it as false.
    if (text == "TRUE")
        RegisterAction(true);
    else if (text == "FALSE")
        RegisterAction(false);
}

std::vector<std::string> DrelvoSDKEvents::SplitLogin(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    // An empty separator is found at every position without moving forward, so the loop below
    // would never end; the whole text becomes the single part instead.
    if (separator.empty()) {
        if (!text.empty()) parts.push_back(text);
        return parts;
    }
    std::size_t from = 0;
    // The bound includes text.size() because a trailing separator leaves from exactly there. With
    // ";" the text "a;;b;" gives "a", an empty part, "b" and, at from = 5, a last empty part; the
    // result is "a" and "b".
    while (from <= text.size()) {
        const auto at = text.find(separator, from);
        const std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string::npos) break;
        from = at + separator.size();
    }
    return parts;
}

void DrelvoSDKEvents::LoginCallback(const std::string& text) {
    // The raw text carries the token: it is neither traced nor logged.
    const auto parts = SplitLogin(text, LoginSeparators);
    if (parts.empty()) {
        Print("DrelvoSDKManager Login Msg NULL");
        return;
    }
    const std::string& kind = parts.front();
    if (kind == "TRUE") {
        // Four values have to follow the kind. Empty parts are already gone, so with ";" as the
        // separator "TRUE;a;;b;c" arrives as four parts and is refused here rather than filling
        // the wrong fields.
        if (parts.size() < 5) {
            Print("DrelvoSDKManager Login Msg Count < 5 !");
            return;
        }
        DrelvoSDKUserInfo user{parts[1], parts[2], parts[3], parts[4]};
        Print("DrelvoSDKManager Login OK!! " + user.Channel + " " + user.ChannelID + " " + user.DrelvoID);
        if (LoginAction) LoginAction(user);
    } else if (kind == "FALSE") {
        Print("DrelvoSDKManager Login Fail");
    } else if (kind == "CANCEL") {
        Print("DrelvoSDKManager Login CANCEL");
    } else if (kind == "LOGOUT") {
        Print("DrelvoSDKManager Login LOGOUT");
        // A logout comes in as a login message. The callback is kept after the call, so a later
        // logout reaches it again.
        if (LogoutAction) LogoutAction();
    }
}

void DrelvoSDKEvents::SendRoleInfoCallback(const std::string& text) {
    Print("DrelvoSDK.SendRoleInfoCallback: " + text);
    // Success only when the SDK says so.
    if (SendRoleInfoToChannelAction) SendRoleInfoToChannelAction(text == "TRUE");
}

void DrelvoSDKEvents::LogCallback(const std::string& text) {
    Print("DrelvoSDK LogCallback: " + text);
    Print(text);
}

void DrelvoSDKEvents::SDKExitCallback(const std::string& text) {
    Print("DrelvoSDK.SDKExitCallback: " + text);
    if (!SDKExitAction) return;
    if (text == "TRUE")
        SDKExitAction(true);
    else if (text == "FALSE")
        SDKExitAction(false);
}

void DrelvoSDKEvents::NoExiterProvideCallback(const std::string&) {
    Print("DrelvoSDK.NoExiterProvideCallback");
    if (NoExiterProvideAction) NoExiterProvideAction();
}

bool DrelvoSDKEvents::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    // An argument that is not text is handled as an empty text: InitCallback then reports failure,
    // while RegisterCallback answers nobody.
    const std::string* textArg = std::get_if<std::string>(&arg);
    const std::string text = textArg ? *textArg : std::string();
    if (name == "InitCallback")
        InitCallback(text);
    else if (name == "RegisterCallback")
        RegisterCallback(text);
    else if (name == "LoginCallback")
        LoginCallback(text);
    else if (name == "SendRoleInfoCallback")
        SendRoleInfoCallback(text);
    else if (name == "LogCallback")
        LogCallback(text);
    else if (name == "SDKExitCallback")
        SDKExitCallback(text);
    else if (name == "NoExiterProvideCallback")
        NoExiterProvideCallback(text);
    else
        return false;
    // True means that the name was recognised, not that the SDK reported success.
    return true;
}

void DrelvoSDKEvents::OnApplicationFocus(bool focused) {
    Print(focused ? "DrelvoSDK OnRestart" : "DrelvoSDK OnStop");
    CallSDK(focused ? RestartMethodName : StopMethodName);
}

void DrelvoSDKEvents::OnApplicationPause(bool paused) {
    Print(paused ? "DrelvoSDK OnPause" : "DrelvoSDK OnResume");
    CallSDK(paused ? PauseMethodName : ResumeMethodName);
}

void DrelvoSDKEvents::OnApplicationQuit() {
    Print("DrelvoSDK OnDestroy");
    CallSDK(DestroyMethodName);
}

} // namespace Game
