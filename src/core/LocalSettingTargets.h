#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

class CharacterControl;

// What the local settings (CustomSetting) apply their choices to and read of the screens above core: the battle
// stage's camera and main character, the lobby's top bar and button press effect, and the screens during which
// bloom stays off. A client service (ClientServices); core's client object installs the battle, lobby and result
// screens'. Main thread only.
class LocalSettingTargets {
public:
    static constexpr std::string_view ServiceName = "LocalSettingTargets";
    class Default;

    virtual ~LocalSettingTargets() = default;

    // A battle stage exists.
    virtual bool InBattle() const = 0;
    // Applies the battle camera's initial setting again while a battle stage exists.
    virtual void ReapplyBattleCamera() = 0;
    // Whether the fighter is an ally of the battle's main character (same camp, not the main character itself);
    // none without a battle stage or a main character.
    virtual std::optional<bool> AllyOfMainCharacter(const CharacterControl& target) const = 0;
    // The star string ("000" form) the battle's statistics give the scene so far; "000" without a battle.
    virtual std::string BattleStars(const std::string& sceneId) const = 0;
    // The progress text of the scene's star condition `star` in the battle's statistics; empty without a battle.
    virtual std::string BattleStarProgress(const std::string& sceneId, int star) const = 0;
    // The battle's level design applies the real-shadow choice again; the battle's "Fx" scene objects follow the
    // scene-effect choice. Nothing without a battle stage.
    virtual void ReapplyBattleShadows() = 0;
    virtual void ReapplyBattleSceneEffects() = 0;
    // The battle stage has a camera, whose bloom SetBattleBloom sets.
    virtual bool HasBattleCamera() const = 0;
    virtual void SetBattleBloom(bool on, float threshold, float intensity) = 0;
    // The lobby's top bar exists.
    virtual bool LobbyBarShown() const = 0;
    // The lobby's top bar exists, or the story player or the victory screen shows: bloom stays off.
    virtual bool HidesBloom() const = 0;
    // The settings panel shows.
    virtual bool SettingsPanelShown() const = 0;
    // The buttons' press effect.
    virtual void SetButtonPressEffect(bool on) = 0;
};

// No battle, lobby or result screens: nothing to apply the choices to, and nothing shows.
class LocalSettingTargets::Default final : public LocalSettingTargets {
public:
    bool InBattle() const override { return false; }
    void ReapplyBattleCamera() override {}
    std::optional<bool> AllyOfMainCharacter(const CharacterControl&) const override { return std::nullopt; }
    std::string BattleStars(const std::string&) const override { return "000"; }
    std::string BattleStarProgress(const std::string&, int) const override { return {}; }
    void ReapplyBattleShadows() override {}
    void ReapplyBattleSceneEffects() override {}
    bool HasBattleCamera() const override { return false; }
    void SetBattleBloom(bool, float, float) override {}
    bool LobbyBarShown() const override { return false; }
    bool HidesBloom() const override { return false; }
    bool SettingsPanelShown() const override { return false; }
    void SetButtonPressEffect(bool) override {}
};

} // namespace Game
