#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// How a run without a player answers the boxes and panels that wait for one, asked by the panel's name (each
// such panel names itself in `PanelName`). The answers:
//   "MessageBoxControl": "yes" or "no" (a box with one button is confirmed either way);
//   "InputBox": the text typed and confirmed;
//   "ServerSelectPanel", "AccountInfoListPanel": "yes" confirms the preselected entry;
//   "PendrixLoginPanel": the login choice, "google", "facebook" or "guest";
//   "ContractUIControl": "yes" accepts the terms, "no" refuses them;
//   "ShowPanel": "next" advances a story show row by row, "skip" skips it where it may be skipped.
// None: the panel waits for a player. A client service; a headless application installs its command line's
// answers (app::InstallHeadlessAnswers). Main thread only.
class HeadlessConfirm {
public:
    static constexpr std::string_view ServiceName = "HeadlessConfirm";
    class Default;

    virtual ~HeadlessConfirm() = default;
    virtual std::optional<std::string> Confirm(std::string_view panelName) const = 0;

    // The current services' answer for the panel. A run with no answers installed is one a player answers, so
    // an unset service is not a wiring fault here and is not logged.
    static std::optional<std::string> For(std::string_view panelName);
    // For(panelName) read as yes ("yes") or no (anything else); none without an answer.
    static std::optional<bool> YesFor(std::string_view panelName);
};

// Nothing is answered automatically.
class HeadlessConfirm::Default final : public HeadlessConfirm {
public:
    std::optional<std::string> Confirm(std::string_view) const override { return std::nullopt; }
};

} // namespace Game
