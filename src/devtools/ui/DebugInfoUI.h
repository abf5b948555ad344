#pragma once

#include <cstdint>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The frame-rate and memory overlay on the panel registry's canvas, drawn above every panel. While active it
// measures the frame rate over intervals of m_UpdateInterval seconds of unscaled time and rewrites its text once
// per interval: the rate, and, while the stored setting "Memory" is 1, the engine's bytes, the device memory and
// the screen size.
class DebugInfoUI : public Panel<DebugInfoUI> {
public:
    static constexpr const char* Name = "UI/DebugInfoUI";
    static constexpr const char* MemorySettingKey = "Memory";
    static constexpr std::int64_t SIZE_KB = 1024;
    static constexpr std::int64_t SIZE_MB = 1048576;

#define GC_DEBUG_INFO_UI_FIELDS(F) F(eng::Ref<eng::ui::Text>, Info)
    ENG_DECLARE_FIELDS(GC_DEBUG_INFO_UI_FIELDS)

    std::int64_t m_UsedMemSize = 0;
    std::int64_t m_MaxUsedMemSize = 0;
    float m_UpdateInterval = 1;
    double m_LastInterval = 0; // unscaled time at which the interval began
    int m_Frames = 0;
    float m_FPS = 0;
    float m_LastFPS = 0;

    // The live overlay (Live(), shown or hidden), else one made from its template under the panel registry's
    // canvas; null without a registry.
    static DebugInfoUI* LiveOrNew();
    // Shows the overlay (made when needed) and brings it to the front.
    static void Show();
    // Hides the live overlay; never makes one.
    static void Hide();

    // Counts a frame; at the end of an interval takes the rate and starts the next interval.
    void ProfilerStats();
    // Starts a new interval with no frames counted.
    void _InitFPS();
    // The overlay's text for the current rate.
    std::string InfoText() const;

    bool WantsUpdate() const override {
        return true;
    }
    void OnAwake() override;
    void Update() override;
};
ENG_RECORD_DECLARE(DebugInfoUI)
ENG_REGISTER_COMPONENT(DebugInfoUI)

} // namespace Game
