/*
 * Asks for a number and gives the caller one answer per question, either the typed text or none,
 * always after closing itself.
 */
#include "runes/ui/PetGemInputNumberPanel.h"

namespace Game {

void PetGemInputNumberPanel::ShowPanel(const std::string& title, AnswerCallback callback) {
    Open(PanelCanvas::Main, [title, callback = std::move(callback)](PetGemInputNumberPanel& panel) {
        panel.Callback = callback;
        if (panel.Title) panel.Title->text = title;
    });
}

void PetGemInputNumberPanel::OnAwake() {
    Listen(OKKey, &PetGemInputNumberPanel::OnConfirm);
    Listen(CancelKey, &PetGemInputNumberPanel::OnCancel);
}

// A missing keypad or output gives an empty string, not none, so callers have to handle empty text
// as well.
void PetGemInputNumberPanel::OnConfirm() {
    const std::string typed =
        CalculatorControl && CalculatorControl->Output ? CalculatorControl->Output->text : std::string();
    // The callback may open this panel again: it is taken first, so a new question keeps its own.
    AnswerCallback answer = std::move(Callback);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly.
    Callback = nullptr;
    Hide();
    if (answer) answer(typed);
}

void PetGemInputNumberPanel::OnCancel() {
    AnswerCallback answer = std::move(Callback);
    Callback = nullptr;
    Hide();
    if (answer) answer(std::nullopt);
}

ENG_RECORD_DEFINE(PetGemInputNumberPanel, ENG_LISTED_FIELDS(GC_PET_GEM_INPUT_NUMBER_PANEL_FIELDS))

} // namespace Game
