/*
 * Fills two text lines with the repeated warning and keeps them moving. Start builds both lines
 * and launches two independent routines, HideLater for the closing and Scroll for the movement.
 * Scroll cuts the same unit of text into characters, so its steps continue the pattern that Start
 * laid down.
 */
#include "presentation/BossWarningUIControl.h"

#include <vector>

#include "content/LocalizationText.h"
#include "engine/ui/Utf8.h"

namespace Game {

namespace {

// The text's code points, each as its own bytes, so that scrolling never splits a character.
std::vector<std::string> Characters(const std::string& inText) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < inText.size();) {
        const std::size_t begin = at;
        eng::ui::utf8::Next(inText, at);
        out.push_back(inText.substr(begin, at - begin));
    }
    return out;
}

void DropFirstCharacter(std::string& inText) {
    std::size_t end = 0;
    // On an empty text the end stays 0 and nothing is erased.
    if (!inText.empty()) eng::ui::utf8::Next(inText, end);
    inText.erase(0, end);
}

} // namespace

void BossWarningUIControl::ShowPanel() {
    Open(PanelCanvas::Main, nullptr);
}

void BossWarningUIControl::Start() {
    const std::string unit = LocalizationText::Get(WarningKey) + " ";
    std::string lines;
    for (int i = 0; i < Repeats; ++i)
        lines += unit;
    if (TopText) TopText->text = lines;
    if (BottomText) BottomText->text = lines;
    StartCoroutine(HideLater());
    StartCoroutine(Scroll());
}

eng::Routine BossWarningUIControl::HideLater() {
    co_yield eng::WaitSeconds{WaitHideTime};
    Hide();
}

eng::Routine BossWarningUIControl::Scroll() {
    const std::vector<std::string> unit = Characters(LocalizationText::Get(WarningKey) + " ");
    // The added blank keeps the length at 1 or more, so the modulo below never divides by zero.
    const std::size_t length = unit.size();
    for (std::size_t i = 0;; i = (i + 1) % length) {
        co_yield eng::WaitSeconds{ScrollStep};
        if (eng::ui::Text* top = TopText.Get()) {
            DropFirstCharacter(top->text);
            top->text += unit[i];
        }
        // The bottom line takes the unit from its end: for "AB " it puts in front the blank, then
        // B, then A, which completes one more unit after three steps.
        if (eng::ui::Text* bottom = BottomText.Get()) bottom->text.insert(0, unit[length - 1 - i]);
    }
}

ENG_RECORD_DEFINE(BossWarningUIControl, ENG_FIELD(WaitHideTime), ENG_FIELD(TopText), ENG_FIELD(BottomText))

} // namespace Game
