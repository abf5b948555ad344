#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include "presentation/CharacterSkillButton.h"
#include "presentation/HPBarControl.h"
#include "presentation/JoystickControl.h"
#include "presentation/WarriorsStyleControl.h"

namespace Game {

class BattleHPBarCanvas;
class BloodControl;
class BreakObjectControl;
class ObjectBloodControl;
class CameraAnimatorControl;
class CharacterControl;
class DamageInfo;

// The battle's heads-up display, the component of the template "UI/Battle/BattleHUDControl" that the battle stage
// puts under the main canvas. So far: its pause button (while it is inactive, the back key and the application
// pause leave the battle alone), showing and hiding, the set-up the battle start waits for, the stage clock it
// keeps for the statistics, the floating-bar canvas it makes (bar and hit-number requests go to the canvas and
// are dropped while there is none), the large bars' colours, the camera sequence it gives way to, and the hooks
// the stage calls on fighters; buttons, joystick and star pips land with battle presentation.
class BattleHUDControl : public eng::Component {
public:
    static constexpr const char* Name = "UI/Battle/BattleHUDControl";

    eng::Ref<eng::GameObject> PauseButton;
    eng::Ref<eng::ui::Canvas> MainCanvas;
    eng::Ref<eng::GameObject> CameraTrackSkipButton;
    eng::Ref<eng::GameObject> CameraTrackPanel;
    // The time widgets of a stage with a time limit: background, remaining time, seconds added.
    eng::Ref<eng::GameObject> TimeBG;
    eng::Ref<eng::ui::Text> TimeText;
    eng::Ref<eng::ui::Text> AddTimeText;
    // One pip per star condition of the scene, lit while the condition is met.
    std::vector<eng::Ref<eng::GameObject>> StarObjects;
    // The A/B button style and the main fighter's skill buttons (each given a hot-key skill of the fighter by
    // the display's set-up, in order).
    eng::Ref<Game::WarriorsStyleControl> WarriorsButtonStyle;
    std::vector<eng::Ref<Game::CharacterSkillButton>> CharacterSkillButtons;
    // The stage's boss, shown with its own bar; setting it through SetBoss also sets the level design's.
    eng::Ref<Game::CharacterControl> Boss;
    eng::Ref<Game::HPBarControl> PlayerHPBar;
    eng::Ref<Game::HPBarControl> BossHPBar;
    // The layer colours of a layered boss bar, lowest layer first.
    std::vector<eng::Color> BossHPBarColors;
    // The floating bars and hit numbers; none until the canvas has been loaded.
    eng::Ref<Game::BattleHPBarCanvas> BattleHPBarCanvas;
    // The camera sequence playing now, or none.
    eng::Ref<Game::CameraAnimatorControl> CameraAnimatorControl;

    // The pause button exists and is active in the hierarchy.
    bool IsPauseButtonShown() const;

    // Shows the display and loads the floating-bar canvas, whose pools then fill on the client object.
    void InitHUD();
    // The skip button of a camera sequence: ends the sequence that plays.
    void OnCloseCameraTrack();
    // The display's settings: visible unless the level hides the display, the skill buttons given the main
    // fighter's skills, the camera-track skip panel hidden; ends after one frame.
    eng::Routine InitHUDSetting();
    bool Visiable() const;
    void SetVisiable(bool value);
    // Seconds between two judgements of the star conditions.
    static constexpr float ConditionCheckInterval = 0.8f;

    // Until the final wave is over, the stage statistics' clock follows the whole seconds since the battle's
    // start; every 0.8 s the scene's star conditions are judged: the pips are hidden for a scene without any,
    // else pip n is lit while condition n is met. Each frame, and on demand.
    void UpdateConditionUI();
    // Shows the time widgets of a stage with a time limit.
    void InitTimeUI();
    // Shows "+" and the seconds a defeated fighter added to the limit.
    void OnAddTime(int inTime);
    void SetBoss(Game::CharacterControl* inBoss);
    // Monster-king mode: the controlled fighter wears another character's model (set by the model change).
    // So far the flag; the king button style it switches to lands with the display.
    bool IsMonsterKingMode() const { return monsterKingMode_; }
    void SetIsMonsterKingMode(bool value) { monsterKingMode_ = value; }
    // A floating HP bar for the fighter at the height, on the bar canvas; none without the canvas.
    BloodControl* CreateBloodUI(Game::CharacterControl* inCharacter, float inHeight);
    // A breakable's HP bar at the height, on the bar canvas; none without the canvas.
    Game::ObjectBloodControl* CreateBreakBloodUI(Game::BreakObjectControl* inBreakObject, float inHeight);
    // Drops the fighter's bar from the canvas's order.
    void OnCharacterDestory(Game::CharacterControl* inCharacter);
    // A text, or a record's hit number, over the fighter from the canvas's pools; dropped without the canvas.
    void OnShowHitText(const std::string& inText, Game::CharacterControl* inCharacter);
    void OnShowHitValue(const DamageInfo& inInfo, Game::CharacterControl* inCharacter);
    // Swaps control to the living partner (the stage's ChangeControlPlayer) and gives the skill buttons the
    // controlled fighter's skills; the HP bar and pet button land with the display.
    void ProcessChangeControlPlayer();
    // Gives the skill buttons the main fighter's hot-key skills in order; buttons left over are hidden.
    void InitSkillButtons();
    // A skill the main fighter used: the buttons holding it show its cooldown.
    void OnUseSkill(const std::string& skillId);
    // Auto-play for the controlled fighter (the stage's main character): its AI runner (added when it has none) takes
    // the machine named by MiscSetting.AutoPlayAI and runs exactly while on; a new machine, or a runner not yet
    // started, starts anew.
    static void AutoPlay(bool bTurnOn);

    // ---- what the player's input reaches (keys and gamepad buttons call these too) ----
    // The move joystick.
    eng::Ref<Game::JoystickControl> MoveJoystick;
    // The attack buttons of the transformed form (king mode).
    eng::Ref<Game::WarriorsStyleControl> KingWarriorsButtonStyle;
    // The camera-roll buttons: held, the camera drops its focus target and rolls (the left button sets the
    // state Right, the right one Left); released, the roll stops.
    void OnLeftViewDown();
    void OnRightViewDown();
    void OnLeftViewUp();
    void OnRightViewUp();
    // The HP item, while the controlled fighter lives and is not at full HP.
    void OnClickHPItem();
    // The change-character button: to the living partner; in king mode the change skill.
    void ChangePlayer();
    // The mask over the pet-skill button: a floating "no pet skill" message.
    void OnPetSkillMaskClick();
    // The boost button: the power-up skill once the power gauge reaches the tuning value "MaxPowerValue".
    void OnBoostSkill();

    std::string_view TypeName() const override { return "BattleHUDControl"; }
    void Update() override;

private:
    void UpdateStarPips();

    // Scaled time of the next judgement of the star conditions; the first comes at once.
    float nextConditionCheck_ = -1;
    bool monsterKingMode_ = false;
};
ENG_RECORD(BattleHUDControl, ENG_FIELD(PauseButton), ENG_FIELD(MainCanvas), ENG_FIELD(CameraTrackSkipButton),
           ENG_FIELD(CameraTrackPanel), ENG_FIELD(TimeBG), ENG_FIELD(TimeText), ENG_FIELD(AddTimeText),
           ENG_FIELD(StarObjects), ENG_FIELD(WarriorsButtonStyle), ENG_FIELD(CharacterSkillButtons),
           ENG_FIELD(PlayerHPBar), ENG_FIELD(BossHPBar), ENG_FIELD(BossHPBarColors), ENG_FIELD(MoveJoystick),
           ENG_FIELD(KingWarriorsButtonStyle))
ENG_REGISTER_COMPONENT(BattleHUDControl)

} // namespace Game
