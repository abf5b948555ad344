/*
 * Opens a titled keypad, keeps the caller's callback on the panel and passes it the answer when
 * either button is pressed.
 */
#include "challenges/ui/NetInputNumberPanel.h"

#include <utility>

#include "core/widgets/CalculatorControl.h"

namespace Game {

ENG_RECORD_DEFINE(NetInputNumberPanel, ENG_LISTED_FIELDS(GC_NET_INPUT_NUMBER_PANEL_FIELDS))

void NetInputNumberPanel::ShowPanel(const std::string& inTitle,
                                    std::function<void(std::optional<std::string>)> inCallback) {
    Open(PanelCanvas::Top, [inTitle, inCallback = std::move(inCallback)](NetInputNumberPanel& panel) {
        if (panel.Title) panel.Title->text = inTitle;
        panel.Callback = inCallback;
    });
}

void NetInputNumberPanel::OnAwake() {
    Listen(ConfirmButton, &NetInputNumberPanel::OnConfirm);
    Listen(CancelButton, &NetInputNumberPanel::OnCancel);
}

void NetInputNumberPanel::OnConfirm() {
    Game::CalculatorControl* keypad = CalculatorControl.Get();
    // A missing keypad or output still counts as a confirm and answers with empty text, which the
    // callback can tell from the nullopt of a cancel.
    Answer(keypad && keypad->Output ? keypad->Output->text : std::string());
}

void NetInputNumberPanel::OnCancel() {
    Answer(std::nullopt);
}

void NetInputNumberPanel::Answer(std::optional<std::string> inText) {
    // Hidden before the call, so that a callback opening the keypad again gets it shown.
    auto callback = std::exchange(Callback, nullptr);
    Hide();
    // The exchange has emptied Callback, so a second press on either button calls nothing.
    if (callback) callback(std::move(inText));
}

} // namespace Game
