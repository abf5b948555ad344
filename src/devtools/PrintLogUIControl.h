#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// The on-screen log overlay with two text columns. Made on first use from the built-in template "UI/PrintLog"
// (an object of its own when the template is missing) and placed last under the top canvas.
class PrintLogUIControl : public Panel<PrintLogUIControl> {
public:
    static constexpr const char* Name = "UI/PrintLog";

    std::string Log1;
    std::string Log2;

    // The overlay, made on first use; null without a canvas.
    static PrintLogUIControl* Instance();
    // The overlay when it exists; never makes one.
    static PrintLogUIControl* Existing();

    // Appends the text and a line break to the first (second) column.
    void AddLog1(const std::string& inText);
    void AddLog2(const std::string& inText);
    // Empties both columns.
    void Clear();
    void Show();
    void Hide();
    bool IsShown() const;

    void OnAwake() override;
    void OnDestroy() override;
};
ENG_RECORD_DECLARE(PrintLogUIControl)
ENG_REGISTER_COMPONENT(PrintLogUIControl)

} // namespace Game
