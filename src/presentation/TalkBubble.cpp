/*
 * Shows a spoken line in a bubble and closes it again. Talk drives the sequence: it asks for the
 * voice if there is one, waits for the answer, puts the line up through ShowLine, waits out the
 * display time and then hands over to CoHide. CoHide fires the out animation and polls it each
 * frame, with TimeOut as the limit that ends the wait if the hidden state is never reached.
 */
#include "presentation/TalkBubble.h"

#include <algorithm>
#include <memory>

#include "engine/core/Time.h"
#include "presentation/SoundControl.h"

namespace Game {

namespace {

// Text made only of blanks comes back empty, which Talk treats as having no voice.
std::string TrimBubbleText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// What the sound service answered: whether it has, and the clip's length (0 when nothing plays).
struct VoiceAnswer {
    bool answered = false;
    float length = 0;
};

} // namespace

eng::GameObject* TalkBubble::BubbleObject() const {
    if (Bubble) return Bubble.Get();
    if (DialogAnimator) return DialogAnimator->gameObject().parent();
    return Dialog ? Dialog->gameObject().parent() : nullptr;
}

bool TalkBubble::IsShown() const {
    const eng::GameObject* bubble = BubbleObject();
    return bubble && bubble->activeSelf();
}

std::vector<std::string> TalkBubble::CopyPieces(const std::string& line) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t end = at + 1;
        if (line[at] == '<') {
            const auto first = line.find('>', at);
            // A missing first '>' is passed on as npos, so the search never starts from npos + 1.
            // For "a<b>hi</b>c" the second '>' is at 9 and the pieces are "a", "<b>hi</b>" and
            // "c".
            const auto second = first == std::string::npos ? first : line.find('>', first + 1);
            end = second == std::string::npos ? line.size() : second + 1;
        }
        pieces.push_back(line.substr(at, end - at));
        at = end;
    }
    return pieces;
}

void TalkBubble::ShowLine(const std::string& line, const std::string& roleName) {
    if (!HasWidgets() || line.empty()) return;
    if (eng::GameObject* bubble = BubbleObject()) {
        bubble->SetActive(false);
        bubble->SetActive(true);
    }
    // Copied piece by piece in the same frame, so the text never holds half a tag.
    std::string shown;
    for (const auto& piece : CopyPieces(line))
        shown += piece;
    Dialog->text = shown;
    if (DialogRoleName) DialogRoleName->text = roleName;
}

void TalkBubble::HideNow() {
    if (eng::GameObject* bubble = BubbleObject()) bubble->SetActive(false);
}

// The strings are taken by value because the routine reads them after it has been suspended, when
// the caller's own may be gone.
eng::Routine TalkBubble::Talk(std::string line, std::string roleName, std::string voice, float seconds) {
    float wait = seconds;
    const std::string clip = TrimBubbleText(voice);
    if (clip.empty()) {
        ShowLine(line, roleName);
    } else {
        // Shared with the callback, so an answer that arrives after the talk was stopped still
        // writes to live memory.
        auto answer = std::make_shared<VoiceAnswer>();
        SoundControl::PlayDialogSound(clip, VoiceChannel, [answer](float length, eng::AudioSource*) {
            answer->answered = true;
            answer->length = length;
        });
        eng::WaitUntil answered{[answer] { return answer->answered; }};
        co_yield answered;
        // With seconds 3, a clip of 4.5 gives 4.5, while a length of 0 leaves 3.
        wait = std::max(wait, answer->length);
        ShowLine(line, roleName);
    }
    co_yield eng::WaitSeconds{wait};
    co_yield CoHide();
}

eng::Routine TalkBubble::CoHide() {
    if (!HasWidgets()) co_return;
    TimeOut = 0;
    // A bubble that is not up has nothing to close.
    if (!IsShown()) co_return;
    if (!DialogAnimator) {
        HideNow();
        co_return;
    }
    DialogAnimator->SetTrigger(OutTrigger);
    while (true) {
        eng::Animator* animator = DialogAnimator.Get();
        // A destroyed animator counts as finished, so the bubble is still hidden when its
        // animation has gone.
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).IsName(HiddenState) ||
            TimeOut >= HideTimeoutSeconds) {
            HideNow();
            co_return;
        }
        co_yield eng::WaitEndOfFrame{};
        TimeOut += eng::Time::deltaTime();
    }
}

} // namespace Game
