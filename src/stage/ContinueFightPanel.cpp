#include "stage/ContinueFightPanel.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/ClientServices.h"
#include "engine/core/Clock.h"
#include "engine/storage/StoredSettings.h"
#include "presentation/BattleHUDControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {
eng::DateTime DeviceNow() {
    return eng::CurrentClock().LocalNow();
}
} // namespace

void ContinueFightPanel::ShowPanel(std::function<void(bool)> inCallback) {
    // The registry enables a panel it hands back, so a second countdown in the scene starts afresh; a panel that
    // cannot open answers "do not continue", so that its caller is not left waiting.
    Open(
        PanelCanvas::Main, [inCallback](ContinueFightPanel& panel) { panel.Callback = inCallback; },
        [inCallback] {
            if (inCallback) inCallback(false);
        });
}

void ContinueFightPanel::OnAwake() {
    Listen(CancelButton, &ContinueFightPanel::OnCancel);
}

void ContinueFightPanel::OnEnable() {
    StartCoroutine(Process());
}

eng::Routine ContinueFightPanel::Process() {
    startTime_ = DeviceNow();
    int shown = CountSeconds;
    if (ContinuousFightTime) ContinuousFightTime->text = std::to_string(shown);
    while (true) {
        co_yield eng::WaitEndOfFrame{};
        const double elapsed = static_cast<double>(DeviceNow().ticks - startTime_.ticks) /
                               static_cast<double>(eng::TimeSpan::TicksPerSecond);
        // A frame longer than a second skips numbers, never the end.
        if (elapsed >= CountSeconds) {
            OnOK();
            co_return;
        }
        const int left = CountSeconds - static_cast<int>(std::floor(std::max(0.0, elapsed)));
        if (left != shown) {
            shown = left;
            if (ContinuousFightTime) ContinuousFightTime->text = std::to_string(shown);
        }
    }
}

void ContinueFightPanel::Answer(bool inContinue) {
    std::function<void(bool)> callback = std::move(Callback);
    Callback = nullptr;
    Hide();
    if (callback) callback(inContinue);
}

void ContinueFightPanel::OnOK() {
    Answer(true);
}

void ContinueFightPanel::OnCancel() {
    eng::StoredSettings::Instance().SetInt(BattleHUDControl::ContinuousFightKey, 0);
    if (const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel()) level->IsContinuousFight = false;
    Answer(false);
}

ENG_RECORD_DEFINE(ContinueFightPanel, ENG_LISTED_FIELDS(GC_CONTINUE_FIGHT_PANEL_FIELDS))

} // namespace Game
