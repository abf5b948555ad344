#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game {

// The full-screen screen shown while patches download and unpack: first the mobile-network confirmation, then
// the patch file's name, the progress line and a smoothed bar over a slideshow of background pictures with its
// own music; or, instead of the progress, a tap-to-play part. While it is enabled the main camera draws only the
// "UI" layer and game time runs at scale 1. Opened through the panel registry of the top canvas.
class GamePatchPanel final : public Panel<GamePatchPanel> {
public:
    static constexpr const char* Name = "UI/GamePatch/GamePatchPanel";
    static constexpr const char* TitleKey = "UI_MsgBox_Msg";
    static constexpr const char* WiFiMsgKey = "UI_GamePatch_WiFiMsg";
    static constexpr const char* CheckingKey = "UI_GamePatch_Checking";
    static constexpr float SlideSeconds = 5;
    static constexpr int QuitExitCode = 1;

    std::vector<eng::Ref<eng::GameObject>> BGList;
    std::string BGM;
    eng::Ref<eng::GameObject> TapPlay;
    eng::Ref<eng::GameObject> Progress;
    eng::Ref<eng::ui::Text> FileName;
    eng::Ref<eng::ui::Text> ProgressText;
    eng::Ref<eng::ui::Image> ProgressBar;
    // The buttons: tap to play, previous and next picture (each optional).
    eng::Ref<eng::ui::Button> TapPlayButton;
    eng::Ref<eng::ui::Button> LeftButton;
    eng::Ref<eng::ui::Button> RightButton;
    std::function<void()> ClickCallback;
    float NowProgress = 0.01f;
    float _NextUpdateTime = SlideSeconds;
    int _NowSelect = 0;

    bool WantsUpdate() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Shows the panel with its progress part, then runs the Wi-Fi check with the callback. Without a canvas or a
    // template the check still runs (logged): on a local area network patching goes on without the screen.
    static void ShowPanel(std::function<void()> inCallback);
    // Gets the panel without bringing it forward and shows its tap-to-play part; the button runs the callback.
    static void ShowTapPlay(std::function<void()> inCallback);
    static void Hide();

    // Off a local area network: a Yes/No box; Yes runs the callback, any other answer quits, and so does a box
    // that cannot be shown (nothing is downloaded without a Yes). Otherwise the callback runs at once. A missing
    // callback is skipped.
    void CheckWiFi(std::function<void()> inCallback);
    void OnTapPaly();
    // Moves the slideshow one picture right or left and restarts its 5 s wait.
    void OnChangeBG(bool isRight);

protected:
    void OnAwake() override;

private:
    static void RunWiFiCheck(std::function<void()> inCallback);
};
ENG_RECORD_DECLARE(GamePatchPanel)
ENG_REGISTER_COMPONENT(GamePatchPanel)

} // namespace Game
