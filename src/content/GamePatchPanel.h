#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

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

#define GC_GAME_PATCH_PANEL_FIELDS(F)                                                                                  \
    F(std::vector<eng::Ref<eng::GameObject>>, BGList)                                                                  \
    F(std::string, BGM)                                                                                                \
    F(eng::Ref<eng::GameObject>, TapPlay, Progress)                                                                    \
    F(eng::Ref<eng::ui::Text>, FileName, ProgressText)                                                                 \
    F(eng::Ref<eng::ui::Image>, ProgressBar)                                                                           \
    /* The buttons: tap to play, previous and next picture (each optional). */                                         \
    F(eng::Ref<eng::ui::Button>, TapPlayButton, LeftButton, RightButton)
    ENG_DECLARE_FIELDS(GC_GAME_PATCH_PANEL_FIELDS)
    std::function<void()> ClickCallback;
    float NowProgress = 0.01f;
    float _NextUpdateTime = SlideSeconds;
    int _NowSelect = 0;

    bool WantsUpdate() const override {
        return true;
    }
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
