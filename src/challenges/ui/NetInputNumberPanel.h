#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class CalculatorControl;

// A keypad that hands back a typed number: confirm gives the keypad's text, cancel gives none; either hides it.
class NetInputNumberPanel final : public Panel<NetInputNumberPanel> {
public:
    static constexpr const char* Name = "UI/Activity/NetInputNumberPanel";

#define GC_NET_INPUT_NUMBER_PANEL_FIELDS(F)                                                                            \
    F(eng::Ref<Game::CalculatorControl>, CalculatorControl)                                                            \
    F(eng::Ref<eng::ui::Text>, Title)                                                                                  \
    F(eng::Ref<eng::ui::Button>, ConfirmButton, CancelButton)
    ENG_DECLARE_FIELDS(GC_NET_INPUT_NUMBER_PANEL_FIELDS)

    std::function<void(std::optional<std::string>)> Callback;

    // Opens the keypad on the top canvas with the title; the callback hears the answer.
    static void ShowPanel(const std::string& inTitle, std::function<void(std::optional<std::string>)> inCallback);

    void OnConfirm();
    void OnCancel();

protected:
    void OnAwake() override;

private:
    void Answer(std::optional<std::string> inText);
};
ENG_RECORD_DECLARE(NetInputNumberPanel)
ENG_REGISTER_COMPONENT(NetInputNumberPanel)

} // namespace Game
