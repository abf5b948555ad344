/*
 * Keeps a frame-rate overlay, with optional memory figures, last among the canvas's children. Show
 * reuses the live overlay or builds one, and Hide deactivates a live one. Each Update counts a
 * frame through ProfilerStats; once an interval has passed, that computes a new rate and restarts
 * the count, and InfoText supplies the new text.
 */
#include "devtools/ui/DebugInfoUI.h"

#include <fmt/format.h>

#include "core/ui/CanvasControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/MemoryCensus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Screen.h"
#include "engine/device/Services.h"
#include "engine/storage/StoredSettings.h"

namespace Game {

// Returns null when there is neither a live overlay nor a canvas. The object comes from the
// template, or is created empty when that yields nothing, and gets the component if it lacks one.
DebugInfoUI* DebugInfoUI::LiveOrNew() {
    if (DebugInfoUI* live = Live()) return live;
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return nullptr;
    eng::GameObject* object = nullptr;
    if (auto source = eng::Resources::LoadTemplate(Name)) object = eng::Instantiate(*source);
    if (!object) object = eng::GameObject::Create("DebugInfoUI");
    object->SetParent(&canvas->gameObject(), false);
    object->SetAsLastSibling();
    DebugInfoUI* overlay = object->GetComponent<DebugInfoUI>();
    if (!overlay) overlay = object->AddComponent<DebugInfoUI>();
    return overlay;
}

void DebugInfoUI::OnAwake() {
    // The first interval starts now, not at the start of the run, so the first rate is a real one.
    _InitFPS();
}

void DebugInfoUI::Show() {
    DebugInfoUI* overlay = LiveOrNew();
    if (!overlay) return;
    overlay->gameObject().SetActive(true);
    overlay->gameObject().SetAsLastSibling();
}

void DebugInfoUI::Hide() {
    if (DebugInfoUI* overlay = Live()) overlay->gameObject().SetActive(false);
}

void DebugInfoUI::_InitFPS() {
    m_LastInterval = eng::Time::unscaledTime();
    m_Frames = 0;
}

void DebugInfoUI::ProfilerStats() {
    ++m_Frames;
    const double now = eng::Time::unscaledTime();
    // Dividing by the time that really passed, not the nominal interval, allows for a frame that
    // overshoots: 33 frames in 0.55 s give 60.
    if (now > m_LastInterval + m_UpdateInterval) {
        m_LastFPS = m_FPS;
        m_FPS = static_cast<float>(m_Frames / (now - m_LastInterval));
        m_Frames = 0;
        m_LastInterval = now;
    }
}

std::string DebugInfoUI::InfoText() const {
    std::string text = fmt::format("{:.2f}", m_FPS);
    // A setting never stored reads as 0, which leaves just the frame rate.
    if (eng::StoredSettings::Instance().GetInt(MemorySettingKey, 0) == 1) {
        auto& services = eng::device::Services::Get();
        text +=
            fmt::format("\nTotal Alloc Mem : {:.2f} MB\nSystem Mem : {} MB\nResolution: {} X {}\n\n",
                        static_cast<double>(eng::census::TotalBytes()) / SIZE_MB,
                        services.device().Info().systemMemoryMB, services.screen().width(), services.screen().height());
    }
    return text;
}

void DebugInfoUI::Update() {
    const double now = eng::Time::unscaledTime();
    // Worked out before ProfilerStats, which moves m_LastInterval to the present; tested
    // afterwards, the interval would look unfinished and the text would not change.
    const bool due = now > m_LastInterval + m_UpdateInterval;
    ProfilerStats();
    if (due && Info) Info->text = InfoText();
    // Repeated each frame so siblings added later do not stay after the overlay.
    gameObject().SetAsLastSibling();
}

ENG_RECORD_DEFINE(DebugInfoUI, ENG_LISTED_FIELDS(GC_DEBUG_INFO_UI_FIELDS))

} // namespace Game
