#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The on-screen log overlay with two text columns. Made when first asked for by LiveOrNew() from the built-in
// template "UI/PrintLog" (an object of its own when the template is missing) and placed last under the top canvas;
// the canvas registry answers it afterwards (Live(), shown or hidden).
class PrintLogUIControl : public Panel<PrintLogUIControl> {
public:
    static constexpr const char* Name = "UI/PrintLog";

    std::string Log1;
    std::string Log2;

    // The live overlay, else one made; null without a canvas.
    static PrintLogUIControl* LiveOrNew();

    // Appends the text and a line break to the first (second) column.
    void AddLog1(const std::string& inText);
    void AddLog2(const std::string& inText);
    // Empties both columns.
    void Clear();
    void Show();
    void Hide();
    bool IsShown() const;
};
ENG_RECORD_DECLARE(PrintLogUIControl)
ENG_REGISTER_COMPONENT(PrintLogUIControl)

} // namespace Game
