#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/data/DrelvoSDKUserInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace eng::ui {
class Text;
}

namespace Game {

class ChannelRoleInfo;
class DrelvoSDKEvents;
class GameControl;
class LoginInfo;

// The channel SDK edition's controller: sign-in, account change and logout through the SDK, role reports, the
// quit question and picture shares. The edition switch (MiscSetting::CanDrelvoLogin) is off in this client, so
// the entries that check it do nothing; the sign-in callbacks and the role-information record work as they
// would with it on. One instance, on a persistent scene object. Main thread.
class DrelvoSDKControl final : public eng::Component {
public:
    static constexpr const char* IDKey = "DrelvoID";

    bool CanDrelvoLogin = false;
    bool IsDrelvoLogin = false;
    bool IsSDKBackToLogin = false;
    std::optional<DrelvoSDKUserInfo> DrelvoUserInfo;
    eng::Ref<Game::DrelvoSDKEvents> DrelvoSDKEvents;
    eng::Ref<eng::ui::Text> MsgText;
    std::string MessageStringBuilder;

    // Found in the scene or created on a persistent object.
    static DrelvoSDKControl* Instance();
    // The last channel user id (stored setting "DrelvoID").
    static std::string ID();
    static void SetID(const std::string& id);

    // Sets the SDK up: in the editor, completes with true at once; else makes "_DrelvoSDKManager" with the SDK
    // component and initialises it.
    void OnInit(std::function<void(bool)> completion);
    // The login road's step: with the switch on and outside the editor, the instance's login routine.
    static eng::Routine CoInitLogin(GameControl& control);
    eng::Routine InitLogin(GameControl& control);
    void DrelvoLogin();
    void DrelvoChangeAccount(GameControl& control);
    void DrelvoLoginCallback(const std::optional<DrelvoSDKUserInfo>& user);
    void DrelvoLogoutCallback();
    void OnAfterGameLogin();
    static void DrelvoSendRoleInfo(const std::string& key);
    // The role information of the held account as the channel gets it.
    static ChannelRoleInfo MakeRoleInfo(const std::string& key);
    eng::Routine GetCNVrid();
    static void OnSetLoginInfo(LoginInfo& info);
    static bool DrelvoQuitGame();
    static void ShareToQQ(const std::string& imagePath);
    static void ShareToWeChat(const std::string& imagePath, bool toTimeline);
    static void ShareToWeibo(const std::string& imagePath);
    void PrintMsg(const std::string& text, bool clear);

    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "DrelvoSDKControl"; }

private:
    static bool Active();
    void ReturnToLogin();
};

} // namespace Game
