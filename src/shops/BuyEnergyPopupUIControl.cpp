#include "shops/BuyEnergyPopupUIControl.h"

#include "engine/base/Log.h"

namespace Game {

void BuyEnergyPopupUIControl::ShowPanel() {
    eng::log::Info("BuyEnergyPopupUIControl: the energy purchase popup");
    last_ = Kind::Energy;
    ++count_;
}

void BuyEnergyPopupUIControl::ShowBPPanel() {
    eng::log::Info("BuyEnergyPopupUIControl: the battle-point purchase popup");
    last_ = Kind::BattlePoint;
    ++count_;
}

} // namespace Game
