/*
 * Shows a cancellable wait box whose number is worked out anew from the start time at each Update,
 * so slow frames do not make it drift. The cancel button and HidePanel both end in OnCancel, which
 * runs the callback and then hides the box. Reaching 0 cancels nothing.
 */
#include "challenges/ui/WaitingBox.h"

#include <algorithm>
#include <utility>

#include "core/ui/CanvasControl.h"
#include "engine/core/Clock.h"

namespace Game {

ENG_RECORD_DEFINE(WaitingBox, ENG_FIELD(TitleString), ENG_FIELD(StartTime), ENG_LISTED_FIELDS(GC_WAITING_BOX_FIELDS))

void WaitingBox::ShowPanel(const std::string& inTitle, std::function<void()> inCallback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<WaitingBox>(UIName, [inTitle, callback = std::move(inCallback)](WaitingBox* box) {
        if (!box) return;
        box->Callback = callback;
        box->TitleString = inTitle;
        box->StartTime = eng::CurrentClock().LocalNow();
        // Draws the new title at once instead of leaving the last showing's text until the next
        // frame.
        box->Update();
    });
}

void WaitingBox::HidePanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<WaitingBox>(UIName, [](WaitingBox* box) {
        if (box) box->OnCancel();
    });
}

bool WaitingBox::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(UIName);
}

void WaitingBox::OnAwake() {
    Listen(CancelButton, &WaitingBox::OnCancel);
}

void WaitingBox::OnCancel() {
    if (Callback) {
        // Emptied before the call, so a callback that itself hides the box does not run a second
        // time.
        auto callback = std::move(Callback);
        Callback = nullptr;
        callback();
    }
    Hide();
}

int WaitingBox::Remaining() const {
    const auto passed = static_cast<long long>((eng::CurrentClock().LocalNow() - StartTime).TotalSeconds());
    // After 12.7 s, 12 whole seconds have passed and 48 is shown; after 75 s it is 0. The upper
    // bound holds the number at 60 if the device clock is set back.
    return static_cast<int>(std::clamp<long long>(CountFrom - passed, 0, CountFrom));
}

void WaitingBox::Update() {
    if (Title) Title->text = TitleString + std::to_string(Remaining());
}

} // namespace Game
