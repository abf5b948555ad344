#pragma once

#include "core/LocalSettingTargets.h"

namespace Game {

// What the local settings apply to above core (LocalSettingTargets): the battle stage's camera and main character,
// the lobby's top bar and button press effect, the story player, the victory screen and the settings panel.
// Installed by core's install.
class GameSettingTargets final : public LocalSettingTargets {
public:
    bool InBattle() const override;
    void ReapplyBattleCamera() override;
    std::optional<bool> AllyOfMainCharacter(const CharacterControl& target) const override;
    bool HasBattleCamera() const override;
    void SetBattleBloom(bool on, float threshold, float intensity) override;
    bool LobbyBarShown() const override;
    bool HidesBloom() const override;
    bool SettingsPanelShown() const override;
    void SetButtonPressEffect(bool on) override;
};

} // namespace Game
