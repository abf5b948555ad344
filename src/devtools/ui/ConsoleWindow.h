#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/Log.h"

namespace Game {

// A window mirroring the engine's log while it is enabled: the last MaxLogs messages shorter than
// MaxMessageLength characters, warnings left out, oldest first. Messages logged on any thread are shown from the
// next frame on; disabling the window stops the mirroring and keeps what it holds.
class ConsoleWindow final : public Panel<ConsoleWindow> {
public:
    static constexpr const char* Name = "UI/ConsoleWindow";
    static constexpr std::size_t MaxLogs = 70;
    static constexpr std::size_t MaxMessageLength = 101;

#define GC_CONSOLE_WINDOW_FIELDS(F) F(eng::Ref<eng::ui::Text>, ConsoleText)
    ENG_DECLARE_FIELDS(GC_CONSOLE_WINDOW_FIELDS)

    // The kept messages, oldest first.
    std::vector<std::string> Logs;

    // Opens the window on the main canvas.
    static void ShowPanel();

    // Takes one log message in (main thread): appended, or, past MaxLogs, the oldest dropped and the text rebuilt.
    void OnLogMessage(eng::log::Level level, std::string_view message);

    // Takes the messages that arrived since the last frame.
    bool WantsUpdate() const override {
        return true;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Inbox;
    std::shared_ptr<Inbox> inbox_;
    int listener_ = -1;
};
ENG_RECORD_DECLARE(ConsoleWindow)
ENG_REGISTER_COMPONENT(ConsoleWindow)

} // namespace Game
