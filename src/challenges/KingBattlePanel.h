#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

class NetBattleMessagePanel;

// The overlay of every real-time room battle. So far it hosts the quick battle messages (its child
// "NetBattleMessagePanel"); the score, HP and damage bars come with the room battles' displays.
class KingBattlePanel final : public Panel<KingBattlePanel> {
public:
    static constexpr const char* Name = "UI/Activity/KingBattlePanel";
    // Score units of a full bar in the HP display.
    static constexpr int HPRateBase = 10000;

    eng::Ref<Game::NetBattleMessagePanel> NetBattleMessagePanel;

    // Gets the overlay (loading it when needed), activates it and calls back with it; null when it cannot open.
    static void ShowKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback);
    // The same without activating it.
    static void GetKingBattlePanel(std::function<void(KingBattlePanel*)> inCallback);
};
ENG_RECORD_DECLARE(KingBattlePanel)
ENG_REGISTER_COMPONENT(KingBattlePanel)

} // namespace Game
