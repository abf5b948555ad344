#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"

namespace Game {

// A screen's share mode ("UI/FBShare/ShareScreen" shows one): OnShare dresses the screen for a screenshot (the
// account's name, level and friend code, some objects shown and others hidden), the platform buttons capture it
// and hand the picture to a channel or edition SDK, OnCloseShare undoes the dressing.
class ScreenshotShareControl final : public Panel<ScreenshotShareControl> {
public:
    static constexpr const char* ShareScreenName = "UI/FBShare/ShareScreen";

    // The object holding the platform buttons.
    eng::Ref<eng::GameObject> ShareSelectList;
    std::vector<eng::Ref<eng::GameObject>> ShareShowList;
    std::vector<eng::Ref<eng::GameObject>> ShareHideList;
    bool HideLobbyToolBar = true;
    eng::Ref<eng::ui::Text> AccountNameText;
    eng::Ref<eng::ui::Text> AccountLevelText;
    eng::Ref<eng::ui::Text> FriendInviteCode;
    std::string SaveFileName = "Screenshot_Share.png";
    std::function<void()> OnCloseAction;
    // The platform buttons and the close button (any may be none).
#define GC_SCREENSHOT_SHARE_CONTROL_FIELDS(F)                                                                          \
    F(eng::Ref<eng::ui::Button>, QQButton, WeChatButton, WeiboButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_SCREENSHOT_SHARE_CONTROL_FIELDS)

    void OnShare();
    void OnCloseShare();
    void OnShareToQQ();
    void OnShareToWeChat();
    void OnShareToWeibo();
    // Records a social-network share on the game server at once; shares no picture itself.
    void OnShareToFB();

    // The share routine, run on the client object (on this component when there is none): hides the buttons,
    // captures the screen, hands the picture to the platform's SDK (not in the editor), shows the buttons again.
    static eng::Routine CoShareToPlatform(eng::Ref<ScreenshotShareControl> self, std::string platform);
    // The file address of a local path: "file://" and the absolute path with every byte outside the unreserved
    // characters and "/" percent-encoded, so that blanks and other characters name the same file.
    static std::string FileUri(const std::string& path);

    void OnAwake() override;

private:
    void StartShare(const char* platform);
};

ENG_RECORD_DECLARE(ScreenshotShareControl)
ENG_REGISTER_COMPONENT(ScreenshotShareControl)

} // namespace Game
