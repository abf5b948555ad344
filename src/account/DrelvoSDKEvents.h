#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/data/DrelvoSDKUserInfo.h"
#include "engine/core/Component.h"
#include "engine/device/JavaBridge.h"

namespace Game {

class ChannelRoleInfo;

// The channel SDK's side in the client: holds the SDK's Java object, calls its methods by name and receives its
// answers as one-text messages on the persistent object "_DrelvoSDKManager" (InitCallback, RegisterCallback,
// LoginCallback, SendRoleInfoCallback, LogCallback, SDKExitCallback, NoExiterProvideCallback). Every call first
// writes a trace line through PrintAction. Login texts and tokens never reach the trace or the log. Every
// completion is optional; nothing throws out of a message. Main thread.
class DrelvoSDKEvents final : public eng::Component {
public:
    static constexpr const char* ObjectName = "_DrelvoSDKManager";

    bool IsDebug = false;
    std::string AppID; // the channel's application id (EditionKeySetting::ChannelAppID)
    std::string JavaClassName = "com.ovik.quenwick.sdk.DrelvoSDKMainActivity";
    std::string InitMethodName = "StartInit";
    std::string RegisterMethodName = "StartRegister";
    std::string LoginMethodName = "StartLogin";
    std::string LoginSeparators = "[drelvo@login]";
    std::string ChangeMethodName = "StartChange";
    std::string SendRoleMethodName = "SendRoleInfoToChannel";
    std::string StopMethodName = "CallStop";
    std::string DestroyMethodName = "CallDestroy";
    std::string ResumeMethodName = "CallResume";
    std::string PauseMethodName = "CallPause";
    std::string RestartMethodName = "CallRestart";
    std::string BackPressedMethodName = "CallBackPressed";
    std::string ShareToQQMethodName = "shareToQQ";
    std::string ShareToWeChatMethodName = "shareToWeChat";
    std::string ShareToWeiboMethodName = "shareToWeibo";

    eng::device::JavaObject SDKJavaObject;
    bool IsInitFinish = false;

    std::function<void(bool)> InitAction;
    std::function<void(bool)> RegisterAction;
    std::function<void(const DrelvoSDKUserInfo&)> LoginAction;
    std::function<void()> LogoutAction;
    std::function<void(bool)> SendRoleInfoToChannelAction;
    std::function<void(bool)> SDKExitAction;
    std::function<void()> NoExiterProvideAction;
    std::function<void(const std::string& text, bool clear)> PrintAction;

    DrelvoSDKEvents();

    void Init();
    void Register(std::function<void(bool)> completion, std::function<void(const DrelvoSDKUserInfo&)> login);
    void Login(std::function<void(const DrelvoSDKUserInfo&)> login, std::function<void()> logout);
    void Change(std::function<void(const DrelvoSDKUserInfo&)> login, std::function<void()> logout);
    void SendRoleInfo(const ChannelRoleInfo& info, std::function<void(bool)> completion);
    void CallBackPressed(std::function<void(bool)> exit, std::function<void()> noExiter);
    void ShareToQQ(const std::string& imagePath);
    void ShareToWeChat(const std::string& imagePath, bool toTimeline);
    void ShareToWeibo(const std::string& imagePath);

    // The SDK's messages.
    void InitCallback(const std::string& text);
    void RegisterCallback(const std::string& text);
    void LoginCallback(const std::string& text);
    void SendRoleInfoCallback(const std::string& text);
    void LogCallback(const std::string& text);
    void SDKExitCallback(const std::string& text);
    void NoExiterProvideCallback(const std::string& text);

    // The parts of a login text between separators, empty parts dropped.
    static std::vector<std::string> SplitLogin(const std::string& text, const std::string& separator);

    bool OnMessage(std::string_view name, const eng::MessageArg& arg) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "DrelvoSDKEvents"; }

private:
    void Print(const std::string& text, bool clear = false);
    void CallSDK(const std::string& method, const eng::device::JavaArgs& args = {});
};

} // namespace Game
