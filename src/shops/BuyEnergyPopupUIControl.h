#pragma once

namespace Game {

// The purchase popups for energy and battle points. The least form: opening one is logged and counted; the popup
// screens land with the shops.
class BuyEnergyPopupUIControl {
public:
    enum class Kind { None, Energy, BattlePoint };

    // Opens the energy purchase popup.
    static void ShowPanel();
    // Opens the battle-point purchase popup.
    static void ShowBPPanel();

    // The popup opened last and how many were opened, in this run.
    static Kind LastShown() { return last_; }
    static int ShownCount() { return count_; }

private:
    static void Shown(Kind kind);

    static inline Kind last_ = Kind::None;
    static inline int count_ = 0;
};

} // namespace Game
