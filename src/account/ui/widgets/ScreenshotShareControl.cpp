/*
 * Switches a screen into a share layout, captures it and passes the picture to a platform SDK.
 * OnShare and OnCloseShare are mirror images working on the same object lists and tool bar flag,
 * so a change to one needs its counterpart in the other. The platform buttons go through
 * StartShare into one coroutine, which selects the SDK by the platform's name. That coroutine
 * spans several frames and therefore checks that the control still exists before touching it
 * again.
 */
#include "account/ui/widgets/ScreenshotShareControl.h"

#include <filesystem>
#include <memory>

#include "account/DrelvoSDKControl.h"
#include "account/FBManager.h"
#include "account/FennockControl.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/ui/Listen.h"
#include "engine/web/WebRequest.h"

namespace Game {

namespace {

void SetShareWidgetActive(const eng::Ref<eng::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

void SetAll(const std::vector<eng::Ref<eng::GameObject>>& list, bool on) {
    for (const auto& object : list)
        SetShareWidgetActive(object, on);
}

void ShowLobbyToolBar(bool on) {
    ClientServices::Current().Get<LobbyLinks>().ShowBar(on);
}

// The FBManager's model comes first, then the client object's. The result is null when neither
// exists, and callers must handle that.
AccountManager* Account() {
    if (Game::FBManager* manager = Game::FBManager::Current()) return &manager->Account;
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

void RecordShare() {
    if (Game::FBManager* manager = Game::FBManager::Current())
        manager->UpdateFBShareData({});
    else
        eng::log::Warning("share: no account model; the share is not recorded");
}

} // namespace

void ScreenshotShareControl::OnAwake() {
    using eng::ui::Listen;
    Listen(QQButton, *this, &ScreenshotShareControl::OnShareToQQ);
    Listen(WeChatButton, *this, &ScreenshotShareControl::OnShareToWeChat);
    Listen(WeiboButton, *this, &ScreenshotShareControl::OnShareToWeibo);
    Listen(CloseButton, *this, &ScreenshotShareControl::OnCloseShare);
}

void ScreenshotShareControl::OnShare() {
    gameObject().SetActive(true);
    SetAll(ShareHideList, false);
    SetAll(ShareShowList, true);
    SetShareWidgetActive(ShareSelectList, true);
    if (HideLobbyToolBar) ShowLobbyToolBar(false);
    AccountManager* account = Account();
    // Null when there is no account model or its data has not been set. The screen still opens
    // then, with a blank name and level 0.
    const AccountInfo* info = account && account->AccountData ? account->AccountData->Info.get() : nullptr;
    if (auto* text = AccountNameText.Get()) text->text = info ? info->Name : std::string();
    if (auto* text = AccountLevelText.Get())
        text->text = LocalizationText::Get("UI_Share_Level") + " " + std::to_string(info ? info->Level : 0);
    if (auto* text = FriendInviteCode.Get())
        text->text = LocalizationText::Get("UI_Share_InviteCode") + " " + (account ? account->CUID : std::string());
}

void ScreenshotShareControl::OnCloseShare() {
    gameObject().SetActive(false);
    SetAll(ShareHideList, true);
    SetAll(ShareShowList, false);
    SetShareWidgetActive(ShareSelectList, false);
    if (HideLobbyToolBar) ShowLobbyToolBar(true);
    // Runs last, so the action finds the screen already restored.
    if (OnCloseAction) OnCloseAction();
}

void ScreenshotShareControl::OnShareToQQ() {
    StartShare("QQ");
}

void ScreenshotShareControl::OnShareToWeChat() {
    StartShare("WeChat");
}

void ScreenshotShareControl::OnShareToWeibo() {
    StartShare("Weibo");
}

void ScreenshotShareControl::OnShareToFB() {
    RecordShare();
}

void ScreenshotShareControl::StartShare(const char* platform) {
    // The client object hosts the routine when there is one, so the routine is not started on a
    // control that may be closed meanwhile.
    eng::Component* host = GameControl::Existing();
    if (!host) host = this;
    host->StartCoroutine(CoShareToPlatform(eng::Ref<ScreenshotShareControl>(this), platform));
}

// Both parameters are taken by value: the coroutine keeps its own copies, which must outlast the
// caller's arguments across the yields.
eng::Routine ScreenshotShareControl::CoShareToPlatform(eng::Ref<ScreenshotShareControl> self, std::string platform) {
    if (!self) co_return;
    // The buttons go before the capture so that they are not in the picture.
    SetShareWidgetActive(self->ShareSelectList, false);
    // Shared between this routine and the capture callback. It starts empty and is still empty
    // after the capture if no file was saved, which is how failure is recognized.
    auto path = std::make_shared<std::string>();
    eng::Routine capture =
        EngineHelper::CoCaptureScreenshot(self->SaveFileName, [path](const std::string& saved) { *path = saved; });
    co_yield capture;
    if (path->empty()) {
        eng::log::Error("share: the screenshot could not be taken");
    } else if (!eng::device::Services::Get().device().IsEditor()) {
        if (platform == "FB") {
            // This SDK gets a file address, while the others below get the plain path.
            const std::string uri = FileUri(*path);
            if (FennockControl* sdk = FennockControl::Instance()) {
                sdk->FacebookShare(uri, [](const std::string& error) {
                    // The share is recorded only once the SDK reports an empty error, not when the
                    // request is sent.
                    if (error.empty())
                        RecordShare();
                    else
                        eng::log::Warning("share: the social-network share failed: {}", error);
                });
            }
        } else if (platform == "QQ") {
            DrelvoSDKControl::ShareToQQ(*path);
        } else if (platform == "WeChat") {
            DrelvoSDKControl::ShareToWeChat(*path, true);
        } else if (platform == "Weibo") {
            DrelvoSDKControl::ShareToWeibo(*path);
        } else {
            eng::log::Warning("share: no share for the platform {}", platform);
        }
    }
    // Reached after a failed capture and in the editor too, so the buttons come back on those
    // paths as well.
    co_yield eng::WaitEndOfFrame{};
    // Checked again because the control may have been destroyed during the yields.
    if (self) SetShareWidgetActive(self->ShareSelectList, true);
}

std::string ScreenshotShareControl::FileUri(const std::string& path) {
    std::error_code ec;
    // The error-code overload does not throw; on failure the path is used as it was given.
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), ec);
    const std::string absolute = ec ? path : full.lexically_normal().generic_string();
    // Each path segment percent-encoded, the separators kept.
    std::string uri = "file://";
    // A path without a leading slash, such as one starting with a drive letter, gets one here, so
    // the address always begins with three slashes.
    if (absolute.empty() || absolute.front() != '/') uri += '/';
    for (std::size_t start = 0;;) {
        const std::size_t slash = absolute.find('/', start);
        uri += eng::WebRequest::EscapeURL(std::string_view(absolute).substr(start, slash - start));
        if (slash == std::string::npos) break;
        uri += '/';
        start = slash + 1;
    }
    return uri;
}

// Members declared outside the field-list macro are named here one by one; a new one of that kind
// has to be added by hand to be part of the record.
ENG_RECORD_DEFINE(ScreenshotShareControl, ENG_FIELD(ShareSelectList), ENG_FIELD(ShareShowList),
                  ENG_FIELD(ShareHideList), ENG_FIELD(HideLobbyToolBar), ENG_FIELD(AccountNameText),
                  ENG_FIELD(AccountLevelText), ENG_FIELD(FriendInviteCode), ENG_FIELD(SaveFileName),
                  ENG_LISTED_FIELDS(GC_SCREENSHOT_SHARE_CONTROL_FIELDS))

} // namespace Game
