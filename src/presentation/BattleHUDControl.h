#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "core/widgets/TextToggle.h"
#include "presentation/BattleSkillPointUI.h"
#include "presentation/CharacterSkillButton.h"
#include "presentation/HPBarControl.h"
#include "presentation/JoystickControl.h"
#include "presentation/WarriorsStyleControl.h"

namespace Game {

class BattleHPBarCanvas;
class BattlePassBuyRecord;
class BloodControl;
class BreakObjectControl;
class ObjectBloodControl;
class CameraAnimatorControl;
class CharacterControl;
class DamageInfo;
class GameCameraControl;
class HitValueControl;
enum class ECameraRollState;

// The battle's heads-up display, the component of the template "UI/Battle/BattleHUDControl" that the battle stage
// puts under the main canvas: the player's controls (joystick, the normal and the king button groups, skill, pet,
// boost, change, HP-item, pause and view buttons, the auto-fight and continuous-fight toggles) and the read-outs
// (the player's and the boss's bars, the boss's element and the odds against it, the low-HP warning, the time
// limit, the star pips, the auto-play and focus marks). It owns the floating-bar canvas and forwards every bar
// and hit-number request to it, dropping them while there is none. All times are scaled game time.
class BattleHUDControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/Battle/BattleHUDControl";
    // The continuous-fight choice in the stored settings (shared with the team screen).
    static constexpr const char* ContinuousFightKey = "ContinuousFightToggle";
    // The headless answer ("yes") with which a run fights automatically in every battle, whether or not the stage
    // offers the auto-fight button and whatever the account's stored choice (game-client --auto-fight).
    static constexpr const char* AutoFightAnswer = "AutoFight";
    // Seconds between two refreshes of the star pips.
    static constexpr float ConditionCheckInterval = 0.8f;
    // Below this share of its maximum HP the controlled fighter's warning shows.
    static constexpr float WarningHPRate = 0.3f;

    eng::Ref<eng::ui::Canvas> MainCanvas;
    eng::Ref<Game::JoystickControl> MoveJoystick;
    // The camera sequence playing now, or none.
    eng::Ref<Game::CameraAnimatorControl> CameraAnimatorControl;
    eng::Ref<eng::GameObject> CameraTrackPanel;
    eng::Ref<eng::GameObject> CameraTrackSkipButton;
    eng::Ref<eng::GameObject> WarningHP;
    // Skill buttons beside the groups (each given a hot-key skill of the fighter by the set-up, in order).
    std::vector<eng::Ref<Game::CharacterSkillButton>> CharacterSkillButtons;
    // The change button's cooldown (both groups) and the pet button's.
    eng::Ref<Game::CDTimeControl> KingChangeCDTimeControl;
    eng::Ref<Game::CDTimeControl> PetCDTimeControl;
    eng::Ref<eng::GameObject> PetSkillMaskObject;
    eng::Ref<eng::GameObject> BoostSkillMaskObject;
    // "+n" when the time limit grows.
    eng::Ref<eng::ui::Text> AddTime;
    eng::Ref<Game::HPBarControl> BossHPBar;
    eng::Ref<Game::HPBarControl> PlayerHPBar;
    // The layer colours of a layered boss bar, lowest layer first.
    std::vector<eng::Color> BossHPBarColors;
    // When each pet's skill (by the pet item's id) is ready again; kept across character changes.
    std::map<std::string, float> _PetSkillCDTime;
    eng::Ref<eng::GameObject> PetCDObject;
    // The controlled fighter's element odds against the boss: sprites for weaker, even, stronger.
    eng::Ref<eng::ui::Image> OddsImage;
    std::vector<std::string> OddsSpriteList;
    // The boss's element icon: the sprite at the element's value minus 9 (Light first), the last one otherwise.
    std::vector<std::string> ElementSpriteList;
    eng::Ref<Game::TextToggle> AIButton;
    // Shown while auto-fight runs, respectively while the camera has a focus target.
    eng::Ref<eng::ui::Image> Targeting;
    eng::Ref<eng::ui::Image> EyeTargeting;
    eng::Ref<eng::ui::Image> BossAttributeIcon;
    // Hidden in tutorial stages.
    std::vector<eng::Ref<eng::GameObject>> TeachStageDefaultHideUIs;
    // The floating bars and hit numbers; none until the canvas has been loaded.
    eng::Ref<Game::BattleHPBarCanvas> BattleHPBarCanvas;
    // The normal A/B group and the group of the transformed form.
    eng::Ref<Game::WarriorsStyleControl> WarriorsButtonStyle;
    eng::Ref<Game::WarriorsStyleControl> KingWarriorsButtonStyle;
    // The star pips under their root, one per star condition of the scene.
    eng::Ref<eng::GameObject> ConditionStarRoot;
    std::vector<eng::Ref<eng::GameObject>> ConditionStarList;
    // While it is inactive, the back key and the application pause leave the battle alone.
    eng::Ref<eng::GameObject> PauseButton;
    eng::Ref<eng::GameObject> ChargeButton;
    eng::Ref<eng::GameObject> PetSkillButton;
    eng::Ref<Game::TextToggle> ContinuousFightToggle;
    // The combo and skill pips of the attack buttons.
    eng::Ref<Game::BattleSkillPointUI> BattleSkillPointUI;
    // Hidden in fights against stored teams.
    std::vector<eng::Ref<eng::GameObject>> AIHideParts;
    // The next game time at which the star pips are refreshed.
    float UpdateConditionTime = 0;
    // The time-limit widgets: background and remaining time.
    eng::Ref<eng::GameObject> TimeBg;
    eng::Ref<eng::ui::Text> TimeText;
    // Buttons the display binds to its handlers (template only).
    eng::Ref<eng::GameObject> BoostButton;
    eng::Ref<eng::GameObject> HPItemButton;
    eng::Ref<eng::GameObject> ForwardButton;
    eng::Ref<eng::GameObject> LeftViewButton;
    eng::Ref<eng::GameObject> RightViewButton;
    // The stage's boss, kept in step with the level design's; set through SetBoss.
    eng::Ref<Game::CharacterControl> Boss;

    // Marks the king group, shows the display and starts the start-up routine.
    void InitHUD();
    // The display's settings at battle start: visible unless the level hides the display, the groups and skill
    // buttons bound, the player bar on the controlled fighter, the camera-track skip panel opened and hidden.
    eng::Routine InitHUDSetting();
    bool Visiable() const;
    void SetVisiable(bool value);
    // The pause button exists and is active in the hierarchy.
    bool IsPauseButtonShown() const;

    // Until the final wave is over, the statistics' clock follows the whole seconds since the battle's start;
    // at most every 0.8 s the pips show the scene's star conditions met (all hidden for a scene without any).
    // Each frame, and after a revive.
    void UpdateConditionUI();
    void InitTimeUI();
    // Shows "+" and the seconds added to the limit, replaying the label's appearance.
    void OnAddTime(int inTime);
    // Sets the level design's boss too and, for a boss, its element icon.
    void SetBoss(Game::CharacterControl* inBoss);
    // Whether the king group shows; setting it switches groups and fits the king group to the fighter.
    bool IsMonsterKingMode() const;
    void SetIsMonsterKingMode(bool value);
    // The account's battle-pass purchases, from the quest manager's record.
    static Game::BattlePassBuyRecord _BattlePassBuyRecord();
    // The battle camera's controller, looked up on first use.
    Game::GameCameraControl* GameCameraControl();

    // Requests to the floating-bar canvas; without it: none, nothing, an empty list.
    BloodControl* CreateBloodUI(Game::CharacterControl* inCharacter, float inHeight);
    Game::ObjectBloodControl* CreateBreakBloodUI(Game::BreakObjectControl* inBreakObject, float inHeight);
    void OnCharacterDestory(Game::CharacterControl* inCharacter);
    void OnShowHitText(const std::string& inText, Game::CharacterControl* inCharacter);
    void OnShowHitValue(const DamageInfo& inInfo, Game::CharacterControl* inCharacter);
    std::vector<eng::Ref<Game::HitValueControl>> GetHitValueList(Game::CharacterControl* inCharacter, bool inIsCri);

    // Swaps control to the living partner, with auto-play as it runs, the player bar, the skill buttons and,
    // unless in king mode, the pet button following.
    void ProcessChangeControlPlayer();
    // The change button: with a living controlled fighter, swaps to a living partner (normal mode) or starts the
    // change skill (king mode); when that happened, the change cooldown starts and the pet button is reloaded.
    // The cooldown itself is the button's mask, not tested here.
    void ChangePlayer();
    // The pet button for the controlled fighter's pet: its cooldown, or the mask without a pet skill.
    void LoadPetCDUI();
    // The pet button: the pet's skill when it has one and is ready (its ready time kept per pet), else the
    // "no skill" message.
    void OnPetSkill();
    void OnPetSkillMaskClick();
    // The boost button: the power-up skill once the gauge is full.
    void OnBoostSkill();
    // The HP-item button: for a living fighter that is not at full HP.
    void OnClickHPItem();
    void OnAutoFight();
    // Continuous fight needs the battle pass: without it the toggle goes back off with a message.
    void OnContinuousFightToggle();
    void OnPauseButtonClick();
    void OnExitButtonClick();
    void OnHelpButtonClick(bool IsShow);
    void OnResetHPButtonClick();
    void OnResetMPButtonClick();
    // The skip button of a camera sequence: ends the sequence that plays.
    void OnCloseCameraTrack();
    // The view buttons roll the camera while held, dropping its focus.
    void OnLeftViewDown();
    void OnRightViewDown();
    void OnLeftViewUp();
    void OnRightViewUp();
    void UIAutoPlay() {}
    void DiableAIHidePart();
    void OnForwardClick();
    void OnChargeButtonClick();

    // Each skill button takes the controlled fighter's skill at its index (at battle start and after a change of
    // fighter, so that no button fires the partner's skill).
    void InitSkillButtons();
    // A skill the main fighter used: the buttons holding it show its cooldown.
    void OnUseSkill(const std::string& skillId);
    // Auto-play for the controlled fighter (the stage's main character): its AI runner (added when it has none)
    // takes the machine named by MiscSetting.AutoPlayAI and runs exactly while on; a new machine, or a runner not
    // yet started, starts anew.
    static void AutoPlay(bool bTurnOn);

    std::string_view TypeName() const override { return "BattleHUDControl"; }
    void Awake() override;
    void Start() override;
    // While the stage, the controlled fighter and the client are ready: the marks, the pause button, the warning,
    // the boss bar and odds, the bar order, the star pips and the boost mask.
    void Update() override;

private:
    // Scaled game time now, and the stage's controlled fighter (none without a stage).
    static float GameNow();
    static Game::CharacterControl* ControlledFighter();
    eng::Routine CoInitHUD();
    void OnHPBarCanvas(Game::BattleHPBarCanvas* canvas);
    void ApplyLevelToggles();
    void UpdateReadOuts(Game::CharacterControl& fighter);
    void UpdateStarPips();
    void RefreshPetCDTime(Game::CharacterControl& fighter, const std::string& skillStatus);
    void SetRollState(Game::ECameraRollState state);

    bool monsterKingMode_ = false;
    eng::Ref<Game::GameCameraControl> gameCameraControl_;
};
ENG_RECORD_DECLARE(BattleHUDControl)
ENG_REGISTER_COMPONENT(BattleHUDControl)

} // namespace Game
