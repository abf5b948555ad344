#include "shops/BuyEnergyPopupUIControl.h"

#include "core/RunState.h"
#include "engine/base/Log.h"

namespace Game {

void BuyEnergyPopupUIControl::Shown(Kind kind) {
    // What was opened belongs to the run: a new run starts with nothing opened.
    [[maybe_unused]] static const bool registered = RunState::AtNewRun(&count_, [] {
        last_ = Kind::None;
        count_ = 0;
    });
    last_ = kind;
    ++count_;
}

void BuyEnergyPopupUIControl::ShowPanel() {
    eng::log::Info("BuyEnergyPopupUIControl: the energy purchase popup");
    Shown(Kind::Energy);
}

void BuyEnergyPopupUIControl::ShowBPPanel() {
    eng::log::Info("BuyEnergyPopupUIControl: the battle-point purchase popup");
    Shown(Kind::BattlePoint);
}

} // namespace Game
