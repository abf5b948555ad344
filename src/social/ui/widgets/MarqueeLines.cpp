/*
 * Makes, cleans and destroys the text objects that the marquee components hold in their own lists.
 */
#include "social/ui/widgets/MarqueeLines.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Game::marquee_lines {

eng::ui::Text* CopyLine(const eng::Ref<eng::ui::Text>& lineTemplate, const std::string& text) {
    eng::ui::Text* source = lineTemplate.Get();
    if (!source) return nullptr;
    eng::GameObject* copy = eng::Instantiate(source->gameObject(), source->gameObject().parent());
    if (!copy) return nullptr;
    // The components deactivate their template when they wake, so the copy has to be switched on.
    copy->SetActive(true);
    auto* line = copy->GetComponent<eng::ui::Text>();
    if (line) line->text = text;
    return line;
}

void DestroyLines(std::vector<eng::Ref<eng::ui::Text>>& lines) {
    for (auto& line : lines)
        if (line) eng::Destroy(line->gameObject());
    lines.clear();
}

std::string WithoutBreaks(std::string text, std::string_view lineBreak) {
    // An empty pattern matches everywhere and erases nothing, so the loop below would never end.
    if (lineBreak.empty()) return text;
    // The search resumes at the same index because erasing moves the following text there.
    for (auto at = text.find(lineBreak); at != std::string::npos; at = text.find(lineBreak, at))
        text.erase(at, lineBreak.size());
    return text;
}

} // namespace Game::marquee_lines
