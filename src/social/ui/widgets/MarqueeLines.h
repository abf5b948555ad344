#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The line copies shared by the scrolling marquee bar and the bottom chat line.
namespace Game::marquee_lines {

// A shown copy of the template line under the template's parent, with its text; null without a template.
eng::ui::Text* CopyLine(const eng::Ref<eng::ui::Text>& lineTemplate, const std::string& text);
// Destroys every line and empties the list.
void DestroyLines(std::vector<eng::Ref<eng::ui::Text>>& lines);
// The text with every occurrence of lineBreak removed.
std::string WithoutBreaks(std::string text, std::string_view lineBreak);

} // namespace Game::marquee_lines
