#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// What a headless run has answered by itself. Such a run has no inputs but its command line (--answer, --name),
// so an automatic answer that is refused, or a prompt that comes back to get the same automatic answer again,
// would only repeat for ever: the run stops instead (the application quits with StopExitCode) and says which
// prompt and which refusal stopped it. Off unless a headless run turns it on; kept with the client services in use,
// so a fresh set starts again with nothing answered. Main thread only.
class HeadlessAnswers {
public:
    static constexpr int StopExitCode = 3;

    static bool Enabled();
    static void SetEnabled(bool enabled);

    // Records that `prompt` is about to get `answer`. False when it got that answer before: the run has then
    // been stopped and the caller must not answer.
    static bool Give(std::string_view prompt, std::string_view answer);
    // A message box was shown: its text is what a following refusal is reported with.
    static void Shown(std::string_view title, std::string_view content);
    // Stops the run: logs the reason as an error and asks the application to quit. Only the first reason counts.
    static void Stop(const std::string& reason);

    // The reason the run was stopped, if it was.
    static const std::optional<std::string>& StopReason();
    // The last automatic answer ("<prompt>" answered <answer>), for the message of a quit that followed it.
    static const std::optional<std::string>& LastAnswer();
    // The text of the last message box shown (empty when none was), and how many were shown.
    static const std::string& LastShown();
    static std::size_t ShownCount();
};

} // namespace Game
