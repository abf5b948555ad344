#include "core/ui/HeadlessConfirm.h"

#include "core/ClientServices.h"

namespace Game {

std::optional<std::string> HeadlessConfirm::For(std::string_view panelName) {
    const HeadlessConfirm* answers = ClientServices::Current().Find<HeadlessConfirm>();
    return answers ? answers->Confirm(panelName) : std::nullopt;
}

std::optional<bool> HeadlessConfirm::YesFor(std::string_view panelName) {
    const auto answer = For(panelName);
    if (!answer) return std::nullopt;
    return *answer == "yes";
}

} // namespace Game
