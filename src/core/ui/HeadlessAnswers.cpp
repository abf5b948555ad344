#include "core/ui/HeadlessAnswers.h"

#include <set>
#include <utility>

#include "core/ClientServices.h"
#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"

namespace Game {

namespace {

struct HeadlessState {
    bool enabled = false;
    std::set<std::pair<std::string, std::string>> given;
    std::optional<std::string> stopReason;
    std::optional<std::string> lastAnswer;
    std::string lastShown;
    std::size_t shownCount = 0;
};

// Kept with the client services in use: a fresh set (a new run, a test) starts with nothing answered and the
// guard off.
HeadlessState& S() {
    return ClientServices::Current().Own<HeadlessState>([] { return HeadlessState{}; });
}

} // namespace

bool HeadlessAnswers::Enabled() {
    return S().enabled;
}

void HeadlessAnswers::SetEnabled(bool enabled) {
    S().enabled = enabled;
}

bool HeadlessAnswers::Give(std::string_view prompt, std::string_view answer) {
    HeadlessState& s = S();
    if (!s.enabled) return true;
    if (s.stopReason) return false;
    const bool first = s.given.emplace(std::string(prompt), std::string(answer)).second;
    if (!first) {
        const std::string why = s.lastShown.empty() ? std::string() : " (last message: \"" + s.lastShown + "\")";
        Stop(fmt::format("{} asks again after the answer {}{}; the same answer would only repeat, and a headless "
                         "run has no other",
                         prompt, answer, why));
        return false;
    }
    s.lastAnswer = fmt::format("{} answered {}", prompt, answer);
    return true;
}

void HeadlessAnswers::Shown(std::string_view title, std::string_view content) {
    HeadlessState& s = S();
    if (!s.enabled) return;
    s.lastShown = content.empty() ? std::string(title) : std::string(content);
    ++s.shownCount;
}

void HeadlessAnswers::Stop(const std::string& reason) {
    HeadlessState& s = S();
    if (s.stopReason) return;
    s.stopReason = reason;
    eng::log::Error("headless run stopped: {}", reason);
    eng::device::Services::Get().application().Quit(StopExitCode);
}

const std::optional<std::string>& HeadlessAnswers::StopReason() {
    return S().stopReason;
}

const std::optional<std::string>& HeadlessAnswers::LastAnswer() {
    return S().lastAnswer;
}

const std::string& HeadlessAnswers::LastShown() {
    return S().lastShown;
}

std::size_t HeadlessAnswers::ShownCount() {
    return S().shownCount;
}

} // namespace Game
