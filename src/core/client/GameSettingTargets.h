#pragma once

#include <memory>

#include "core/LocalSettingTargets.h"

namespace Game {

class BattleHold;

// What the local settings apply to above core (LocalSettingTargets): the battle stage's camera and main character,
// the lobby's top bar and button press effect, the story player, the victory screen and the settings panel.
// Installed by core's install; it keeps the battle in play as the battle's start and end tell it.
class GameSettingTargets final : public LocalSettingTargets {
public:
    GameSettingTargets();
    ~GameSettingTargets() override;

    bool InBattle() const override;
    void ReapplyBattleCamera() override;
    std::optional<bool> AllyOfMainCharacter(const CharacterControl& target) const override;
    std::string BattleStars(const std::string& sceneId) const override;
    std::string BattleStarProgress(const std::string& sceneId, int star) const override;
    void ReapplyBattleShadows() override;
    void ReapplyBattleSceneEffects() override;
    bool HasBattleCamera() const override;
    void SetBattleBloom(bool on, float threshold, float intensity) override;
    bool LobbyBarShown() const override;
    bool HidesBloom() const override;
    bool SettingsPanelShown() const override;
    void SetButtonPressEffect(bool on) override;

private:
    std::shared_ptr<BattleHold> battle_;
};

} // namespace Game
