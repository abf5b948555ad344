#include "core/ui/HeadlessAnswers.h"

#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Services.h"

namespace Game {

namespace {

struct State {
    bool enabled = false;
    std::set<std::pair<std::string, std::string>> given;
    std::optional<std::string> stopReason;
    std::optional<std::string> lastAnswer;
    std::string lastShown;
    std::size_t shownCount = 0;
};

State& S() {
    static State state;
    return state;
}

} // namespace

bool HeadlessAnswers::Enabled() {
    return S().enabled;
}

void HeadlessAnswers::SetEnabled(bool enabled) {
    S().enabled = enabled;
}

bool HeadlessAnswers::Give(std::string_view prompt, std::string_view answer) {
    State& s = S();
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
    State& s = S();
    if (!s.enabled) return;
    s.lastShown = content.empty() ? std::string(title) : std::string(content);
    ++s.shownCount;
}

void HeadlessAnswers::Stop(const std::string& reason) {
    State& s = S();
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

void HeadlessAnswers::Reset() {
    S() = State{};
}

} // namespace Game
