/*
 * Shows recent engine log messages in a text field. While the window is enabled, a log listener
 * puts messages from any thread into a mutex-guarded inbox. Update empties the inbox and passes
 * each message to OnLogMessage, which maintains Logs and the text, so logging threads never touch
 * the UI.
 */
#include "devtools/ui/ConsoleWindow.h"

#include <mutex>
#include <utility>

#include "engine/ui/Text.h"

namespace Game {

// Messages of any thread, waiting for the next frame.
struct ConsoleWindow::Inbox {
    std::mutex mutex;
    std::vector<std::pair<eng::log::Level, std::string>> messages;
};

void ConsoleWindow::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

void ConsoleWindow::OnLogMessage(eng::log::Level level, std::string_view message) {
    if (level == eng::log::Level::Warning || message.size() >= MaxMessageLength) return;
    Logs.emplace_back(message);
    if (!ConsoleText) return;
    std::string& shown = ConsoleText->text;
    if (Logs.size() <= MaxLogs) {
        shown += '\n';
        shown += message;
        return;
    }
    // With 71 entries, end minus 70 is the second one, so just the oldest goes; the text is then
    // rebuilt from the rest.
    Logs.erase(Logs.begin(), Logs.end() - static_cast<std::ptrdiff_t>(MaxLogs));
    shown.clear();
    for (const auto& kept : Logs) {
        if (!shown.empty()) shown += '\n';
        shown += kept;
    }
}

void ConsoleWindow::OnEnable() {
    if (!inbox_) inbox_ = std::make_shared<Inbox>();
    // The listener holds the inbox, not the window: a message logged while the window goes away finds it alive.
    listener_ = eng::log::AddListener([inbox = inbox_](eng::log::Level level, std::string_view message) {
        if (level == eng::log::Level::Warning || message.size() >= MaxMessageLength) return;
        std::lock_guard lock(inbox->mutex);
        inbox->messages.emplace_back(level, std::string(message));
    });
}

// The inbox is kept, so messages not yet taken wait for a later Update. The -1 stops a second call
// from removing the listener again.
void ConsoleWindow::OnDisable() {
    if (listener_ >= 0) eng::log::RemoveListener(listener_);
    listener_ = -1;
}

void ConsoleWindow::Update() {
    if (!inbox_) return;
    std::vector<std::pair<eng::log::Level, std::string>> arrived;
    {
        // Swapping keeps the lock short: logging threads need not wait for the text work below.
        std::lock_guard lock(inbox_->mutex);
        arrived.swap(inbox_->messages);
    }
    for (const auto& [level, message] : arrived)
        OnLogMessage(level, message);
}

ENG_RECORD_DEFINE(ConsoleWindow, ENG_LISTED_FIELDS(GC_CONSOLE_WINDOW_FIELDS))

} // namespace Game
