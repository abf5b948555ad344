/*
 * Runs the patch screen by polling: Update reads the current GamePatchDownload, eases the bar
 * towards its percentage and turns the background pictures. The static entry points get the panel
 * from the top canvas and switch between its progress and tap-to-play parts. Start-up continues
 * through the callbacks they are given: ShowPanel passes its callback to the network check, while
 * ShowTapPlay stores it for the play button.
 */
#include "content/GamePatchPanel.h"

#include <algorithm>

#include "content/GamePatchDownload.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/ui/BackgroundMusic.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/render/Camera.h"

namespace Game {

void GamePatchPanel::OnAwake() {
    Listen(TapPlayButton, &GamePatchPanel::OnTapPaly);
    Listen(LeftButton, &GamePatchPanel::OnChangeBG, false);
    Listen(RightButton, &GamePatchPanel::OnChangeBG, true);
}

void GamePatchPanel::OnEnable() {
    eng::Time::SetTimeScale(1);
    if (eng::Camera* camera = eng::Camera::main()) camera->SetCullingMask({"UI"});
    if (!BGM.empty()) ClientServices::Current().Get<BackgroundMusic>().Play(BGM);
    if (eng::ui::Text* text = ProgressText.Get()) text->text = LocalizationText::Get(CheckingKey);
    if (eng::ui::Image* bar = ProgressBar.Get()) bar->SetFillAmount(0.01f);
}

// Switches on all 32 layers; the mask that was in use before OnEnable is not kept.
void GamePatchPanel::OnDisable() {
    if (eng::Camera* camera = eng::Camera::main()) camera->cullingMask = 0xFFFFFFFFu;
}

void GamePatchPanel::Update() {
    const GamePatchDownload* download = GamePatchDownload::Current();
    if (download && download->Downloading) {
        // The download reports percent and the bar takes a fraction, so 40 becomes 0.4.
        const float target = download->DownloadPatchProgress() / 100.0f;
        // A new file or the unpacking has begun: the bar drops at once instead of sliding back.
        if (NowProgress > target) NowProgress = target;
        if (eng::ui::Text* name = FileName.Get()) name->text = download->DownloadPatchFile();
        // Moves the bar by the share deltaTime of the remaining gap: at 0.1 s per frame, from 0.1
        // towards 0.5, it goes to 0.14. The clamp keeps a frame longer than a second from
        // overshooting the target.
        const float t = std::clamp(eng::Time::deltaTime(), 0.0f, 1.0f);
        NowProgress = NowProgress + (target - NowProgress) * t;
        if (eng::ui::Text* text = ProgressText.Get()) text->text = download->DownloadPatchString();
        if (eng::ui::Image* bar = ProgressBar.Get()) bar->SetFillAmount(NowProgress);
    }
    // Stands outside the download test, so the pictures keep turning when nothing is being
    // fetched.
    if (eng::Time::time() >= _NextUpdateTime) OnChangeBG(true);
}

void GamePatchPanel::OnChangeBG(bool isRight) {
    // Set before the empty-list return, so that without pictures Update comes back here once per
    // wait and not on every frame.
    _NextUpdateTime = static_cast<float>(eng::Time::time()) + SlideSeconds;
    const int count = static_cast<int>(BGList.size());
    if (count == 0) return;
    _NowSelect += isRight ? 1 : -1;
    // Wraps at both ends: with 3 pictures, 2 + 1 = 3 becomes 0, and 0 - 1 = -1 becomes 2.
    if (_NowSelect > count - 1) _NowSelect -= count;
    if (_NowSelect < 0) _NowSelect += count;
    for (int i = 0; i < count; ++i)
        EngineHelper::SetActivity(BGList[i].Get(), i == _NowSelect);
}

void GamePatchPanel::OnTapPaly() {
    if (ClickCallback) ClickCallback();
}

// Static, so that ShowPanel can also run it when there is no panel. The callback runs either
// before this returns or later from the message box.
void GamePatchPanel::RunWiFiCheck(std::function<void()> inCallback) {
    const auto reach = eng::device::Services::Get().device().NetworkReachability();
    // Any other state, a missing connection included, leads to the question.
    if (reach == eng::device::Reachability::LocalAreaNetwork) {
        if (inCallback) inCallback();
        return;
    }
    auto* box = MessageBoxControl::CheckMessage(LocalizationText::Get(TitleKey), LocalizationText::Get(WiFiMsgKey),
                                                [inCallback](MessageBoxControl::eMessageBoxResult result) {
                                                    if (result == MessageBoxControl::eMessageBoxResult::Yes) {
                                                        if (inCallback) inCallback();
                                                    } else {
                                                        eng::device::Services::Get().application().Quit(QuitExitCode);
                                                    }
                                                });
    if (!box) {
        // Without a Yes nothing is downloaded over the mobile network: a question that cannot be asked counts as
        // a No, which quits, instead of leaving the start-up waiting for an answer that never comes.
        eng::log::Error("GamePatchPanel: the mobile-network question cannot be shown; nothing is downloaded");
        eng::device::Services::Get().application().Quit(QuitExitCode);
    }
}

void GamePatchPanel::CheckWiFi(std::function<void()> inCallback) {
    RunWiFiCheck(std::move(inCallback));
}

void GamePatchPanel::ShowPanel(std::function<void()> inCallback) {
    // Without the screen the check still runs: on a local area network patching goes on.
    Open(
        PanelCanvas::Top,
        [inCallback](GamePatchPanel& panel) {
            EngineHelper::SetActivity(panel.Progress.Get(), true);
            EngineHelper::SetActivity(panel.TapPlay.Get(), false);
            panel.CheckWiFi(inCallback);
        },
        [inCallback] { RunWiFiCheck(inCallback); });
}

void GamePatchPanel::ShowTapPlay(std::function<void()> inCallback) {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return;
    canvas->GetPanelAsync<GamePatchPanel>(Name, [inCallback](GamePatchPanel* panel) {
        if (!panel) return;
        EngineHelper::SetActivity(panel->Progress.Get(), false);
        EngineHelper::SetActivity(panel->TapPlay.Get(), true);
        // Replaces the callback of an earlier call. It stays set after a tap, so a second tap runs
        // it again.
        panel->ClickCallback = inCallback;
    });
}

void GamePatchPanel::Hide() {
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return;
    canvas->GetPanelAsync<GamePatchPanel>(Name, false, [](GamePatchPanel* panel) {
        if (panel) panel->gameObject().SetActive(false);
    });
}

ENG_RECORD_DEFINE(GamePatchPanel, ENG_FIELD(NowProgress), ENG_LISTED_FIELDS(GC_GAME_PATCH_PANEL_FIELDS))

} // namespace Game
