/*
 * Turns gamepad, key, joystick and mouse input into fighter movement, camera changes and skill
 * requests. Update runs KeyAndJoystick, which settles on one direction a frame and hands it to
 * ScreenDirectionMove, the path the joystick handlers and TestMove also use. Skill ids given to
 * UseSkill are fired through ProcessFire, kept as the next combo step or passed to UseCharge. Init
 * has to come first, since Update returns at once without a fighter and a display. The listeners
 * Init adds stay until the joystick changes or the component is destroyed.
 */
#include "presentation/UserControl.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/DamageInfo.h"
#include "combat/FlashControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "core/model/GameControl.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "presentation/AnimationEventUtility.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CameraTargetControl.h"
#include "presentation/ChangeModelHelper.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/JoystickControl.h"
#include "presentation/SoundControl.h"
#include "presentation/WarriorsStyleControl.h"
#include "quests/TeachingUIControl.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {

using eng::KeyCode;

// -1, 0 or 1: a stick value counts only beyond the dead zone.
float StickStep(float value) {
    // The size of the push is dropped: 0.31 and 1 both give 1, while 0.2 gives 0.
    if (value < -UserControl::GamepadDeadZone) return -1;
    if (value > UserControl::GamepadDeadZone) return 1;
    return 0;
}

// The camera's next target, as the target button chooses it.
void NextCameraTarget() {
    // Each link from the stage to the camera to its target control is tested, so the button does
    // nothing when one of them is absent.
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    if (camera && camera->CameraTargetControl) camera->CameraTargetControl->OnTargetViewClick();
}

// Direct damage of twice the fighter's maximum HP, with its hit text.
void KillOutright(Game::CharacterControl& fighter) {
    // Both parts are needed: the data gives the maximum HP and the damage control applies the hit.
    // A fighter without either is left as it is.
    if (!fighter.CharacterData || !fighter.CharacterDamageControl) return;
    auto record = std::make_shared<DamageInfo>();
    // With a maximum of 500 HP the record carries 1000 damage, more than a full bar.
    record->Damage = fighter.CharacterData->MaxHP() * 2;
    fighter.CharacterDamageControl->DirectDamage(record, true);
}

} // namespace

void UserControl::Init(Game::CharacterControl* inTarget) {
    CharacterControl.Reset(inTarget);
    BattleStageControl* stage = BattleStageControl::Instance();
    // The display is taken from the stage on each call. Without a stage the reference becomes
    // empty, which makes Update return early and drops the joystick listeners below.
    BattleHUDControl = stage ? stage->BattleHUDControl : eng::Ref<Game::BattleHUDControl>();
    Game::BattleHUDControl* hud = BattleHUDControl.Get();
    ListenToJoystick(hud ? hud->MoveJoystick.Get() : nullptr);
    if (hud) {
        if (hud->WarriorsButtonStyle) hud->WarriorsButtonStyle->SetCharacterControl(inTarget);
        if (hud->KingWarriorsButtonStyle) hud->KingWarriorsButtonStyle->SetCharacterControl(inTarget);
    }
    // The lists are copies, so a change of fighter needs another Init to refresh them. Without a
    // fighter or its data they keep their former values.
    if (inTarget && inTarget->CharacterData) {
        NormalSkillIDs = inTarget->CharacterData->NormalSkillList();
        Skills = inTarget->CharacterData->SkillHotKeyList();
        ChargeSkillID = inTarget->CharacterData->ChargeSkillID;
    }
}

void UserControl::ListenToJoystick(Game::JoystickControl* joystick) {
    // Init runs again for each new fighter, often with the same joystick. Returning here keeps the
    // present listeners, so one event is not handled twice. A null joystick passes this test and
    // goes on to StopListening.
    if (joystick && listened_.Get() == joystick) return;
    StopListening();
    if (!joystick) return;
    listened_.Reset(joystick);
    // Each listener holds this reference and tests it before calling a method of the control.
    const eng::Ref<UserControl> self(this);
    startId_ = joystick->OnStartJoystickMovement.AddListener([self](eng::Vector2 coordinates) {
        if (!self) return;
        self->OnStartJoystickMovement(coordinates);
        // OnStartJoystickMovement clears heldByJoystick_, as scripted callers need, so the flag
        // can only be set after that call. It copies m_IsJoystickMove rather than plain true: a
        // start ignored for a dead fighter, with no move under way, leaves it false.
        self->heldByJoystick_ = self->m_IsJoystickMove;
    });
    moveId_ = joystick->OnJoystickMovement.AddListener([self](eng::Vector2 coordinates) {
        if (self) self->OnJoystickMovement(coordinates);
    });
    endId_ = joystick->OnEndJoystickMovement.AddListener([self](eng::Vector2 coordinates) {
        if (self) self->OnEndJoystickMovement(coordinates);
    });
}

void UserControl::StopListening() {
    // The ids belong to the joystick in listened_, so they are removed from it before the
    // reference is cleared. Without a joystick only the reference and the flag are reset.
    if (Game::JoystickControl* joystick = listened_.Get()) {
        joystick->OnStartJoystickMovement.RemoveListener(startId_);
        joystick->OnJoystickMovement.RemoveListener(moveId_);
        joystick->OnEndJoystickMovement.RemoveListener(endId_);
    }
    listened_.Reset(nullptr);
    heldByJoystick_ = false;
}

void UserControl::OnDestroy() {
    StopListening();
}

eng::Vector3 UserControl::GetNowMoveDirection() const {
    // Screen x becomes world x and screen y becomes world z, the ground plane. Without a camera
    // the direction stays along the world axes.
    eng::Vector3 direction{NowMoveVector.x, 0, NowMoveVector.y};
    BattleStageControl* stage = BattleStageControl::Instance();
    if (Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
        direction = camera->transform().rotation() * direction;
    // The length is made 1 before the vertical part is removed, so the result is shorter than 1
    // under a tilted camera. With the camera pitched 60 degrees down, input (0, 1) turns into
    // about (0, -0.87, 0.5) and ends as (0, 0, 0.5).
    direction = direction.Normalized();
    direction.y = 0;
    return direction;
}

void UserControl::OnStartJoystickMovement(eng::Vector2 coordinates) {
    if (CharacterControl && CharacterControl->IsDead()) return;
    m_IsJoystickMove = true;
    // Cleared for scripted callers, whose stored coordinates then steer. The on-screen joystick's
    // listener sets it again right after this call.
    heldByJoystick_ = false;
    joystick_ = coordinates;
    ScreenDirectionMove(coordinates);
}

void UserControl::OnJoystickMovement(eng::Vector2 coordinates) {
    if (CharacterControl && CharacterControl->IsDead()) return;
    joystick_ = coordinates;
    ScreenDirectionMove(coordinates);
}

void UserControl::OnEndJoystickMovement(eng::Vector2 /*coordinates*/) {
    if (CharacterControl && CharacterControl->IsDead()) return;
    m_IsJoystickMove = false;
    heldByJoystick_ = false;
    joystick_ = {};
    // The walk animation is stopped here at once instead of waiting for the next Update to pass a
    // zero direction.
    if (CharacterControl)
        if (CharacterAnimatorControl* animator = CharacterControl->CharacterAnimatorControl()) animator->StopMove();
}

// Stores a screen direction, switches the animator's move flag and moves the fighter. It needs
// both the fighter and the stage and otherwise changes nothing.
void UserControl::ScreenDirectionMove(eng::Vector2 direction) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!fighter || !stage) return;
    const bool still = direction.x == 0 && direction.y == 0;
    // A centred input leaves auto-fight steering.
    if (stage->IsAutoPlaying() && still) return;
    NowMoveVector = direction;
    // The parameter is looked up by name and type first, so a model whose animator has no such
    // Bool still moves, just without the flag.
    if (CharacterAnimatorControl* control = fighter->CharacterAnimatorControl())
        if (eng::Animator* animator = control->Animator();
            animator && animator->HasParameter("EnterToMove", eng::AnimatorParameterType::Bool))
            animator->SetBool("EnterToMove", !still);
    // GetNowMoveDirection reads NowMoveVector, so the assignment above has to come before this
    // call.
    fighter->Move(GetNowMoveDirection());
}

void UserControl::Update() {
    GameControl* control = GameControl::Existing();
    Game::CharacterControl* fighter = CharacterControl.Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    // One failed condition skips the whole frame of input, test keys included. BattleHUDControl is
    // the reference stored by Init, not the stage's present one.
    if (!control || !control->GameReady || !stage || !BattleHUDControl || !fighter || fighter->IsDead()) return;
    KeyAndJoystick(*fighter);
    // The test keys act in every build.
    const eng::Input& input = eng::Input::Get();
    if (input.GetKeyDown(KeyCode::J)) stage->StartShake({0, 0.15f, 0}, 70, 1);
    if (input.GetKeyDown(KeyCode::K) && fighter->CharacterDamageControl)
        if (FlashControl* flash = fighter->CharacterDamageControl->FlashControl()) flash->Flash();
}

// Presses the display's buttons from the pad as a side effect and returns the stick direction for
// KeyAndJoystick to use. A missing display skips its actions but the direction is still returned.
eng::Vector2 UserControl::Gamepad() {
    const eng::Input& input = eng::Input::Get();
    // Each axis is stepped by itself, so a stick at (0.5, 0.2) gives (1, 0) and one at (0.5, 0.5)
    // gives (1, 1).
    const eng::Vector2 stick{StickStep(input.GetAxis("Horizontal")), StickStep(input.GetAxis("Vertical"))};
    Game::BattleHUDControl* hud = BattleHUDControl.Get();
    Game::WarriorsStyleControl* style = hud ? hud->WarriorsButtonStyle.Get() : nullptr;
    if (hud) {
        const float roll = input.GetAxis("RHorizontal");
        // Inside the dead zone both roll directions are released, since the code does not track
        // which one was down. At exactly the dead zone none of the three branches runs and the
        // roll state is left alone.
        if (std::fabs(roll) < GamepadDeadZone) {
            hud->OnLeftViewUp();
            hud->OnRightViewUp();
        } else if (roll > GamepadDeadZone) {
            hud->OnRightViewDown();
        } else if (roll < -GamepadDeadZone) {
            hud->OnLeftViewDown();
        }
    }
    // The first held button acts, in this order.
    int held = -1;
    // The loop ends as soon as held is no longer negative, so with buttons 2 and 5 down only case
    // 2 runs. With none down, held stays -1 and the switch falls to default.
    for (int button = 0; button <= 8 && held < 0; ++button)
        if (input.GetGamepadButton(button)) held = button;
    switch (held) {
    case 0:
        ProcessCharge();
        break;
    case 1:
        if (hud) hud->OnClickHPItem();
        break;
    case 2:
        if (style) style->OnAButtonDown();
        break;
    case 3:
        if (style) style->OnBButtonDown();
        break;
    case 4:
        NextCameraTarget();
        break;
    case 5:
        if (hud) hud->ChangePlayer();
        break;
    case 6:
        if (GameControl* control = GameControl::Existing()) control->ProcessBackspace();
        break;
    case 7:
        if (hud) hud->OnPetSkillMaskClick();
        break;
    case 8:
        if (hud) hud->OnBoostSkill();
        break;
    default:
        break;
    }
    return stick;
}

void UserControl::KeyAndJoystick(Game::CharacterControl& fighter) {
    const eng::Input& input = eng::Input::Get();
    // The pad is read before the keys, and a zero vector stands in when none is connected, so the
    // key code below needs no special case.
    const eng::Vector2 pad = input.connectedGamepads() > 0 ? Gamepad() : eng::Vector2{};
    // Gamepad() may have changed the controlled fighter (its change button).
    if (CharacterControl.Get() != &fighter) return;
    Game::BattleHUDControl* hud = BattleHUDControl.Get();
    if (hud) {
        // Releases are tested before holds. If Q is let go while the left arrow stays down, this
        // frame releases the roll and the next one presses it again through the hold branch.
        if (input.GetKeyUp(KeyCode::LeftArrow) || input.GetKeyUp(KeyCode::Q))
            hud->OnLeftViewUp();
        else if (input.GetKeyUp(KeyCode::RightArrow) || input.GetKeyUp(KeyCode::E))
            hud->OnRightViewUp();
        else if (input.GetKey(KeyCode::LeftArrow) || input.GetKey(KeyCode::Q))
            hud->OnLeftViewDown();
        else if (input.GetKey(KeyCode::RightArrow) || input.GetKey(KeyCode::E))
            hud->OnRightViewDown();
    }

    eng::Vector2 direction = joystick_;
    // A joystick move takes precedence over keys and pad. Scripted play keeps the stored
    // coordinates, while a held on-screen joystick is asked for its present ones.
    if (m_IsJoystickMove) {
        if (heldByJoystick_ && listened_) direction = listened_->Coordinates();
    } else {
        // Each axis is chosen separately, keys before pad: D with the stick pushed up gives (1,
        // 1). D wins over A, and S over W, when both are held.
        direction.x = input.GetKey(KeyCode::D) ? 1.0f : input.GetKey(KeyCode::A) ? -1.0f : pad.x;
        direction.y = input.GetKey(KeyCode::S) ? -1.0f : input.GetKey(KeyCode::W) ? 1.0f : pad.y;
    }
    // Stored here as well because ScreenDirectionMove returns before its own assignment when
    // auto-fight is on and the input is centred. Without this line the last push would remain in
    // NowMoveVector after release.
    NowMoveVector = direction;
    ScreenDirectionMove(direction);

    if (input.GetKeyDown(KeyCode::Space)) ProcessCharge();
    if (Game::WarriorsStyleControl* style = hud ? hud->WarriorsButtonStyle.Get() : nullptr) {
        // U holds the B button as a finger would: the button's own press and release events reach the style.
        eng::ui::Button* b = style->BButton.Get();
        // Hold() is tried first. Without a button, or when it returns false, the press goes
        // straight to the style.
        if (input.GetKeyDown(KeyCode::U) && !(b && b->Hold())) style->OnBButtonDown();
        if (input.GetKeyUp(KeyCode::U)) {
            // IsHeld() decides the way out in the same manner: a held button is released through
            // its own event, otherwise the style is told directly.
            if (b && b->IsHeld())
                b->Release();
            else
                style->OnBButtonUp();
        }
        // GetKey, not GetKeyDown: the A action is repeated in every frame that Y stays down.
        if (input.GetKey(KeyCode::Y)) style->OnAButtonDown();
    }
    if (input.GetKeyUp(KeyCode::Tab)) NextCameraTarget();
    // The fighter is compared again after the button calls above, so the developer keys act only
    // on the one still under control.
    if (eng::DevelopmentRun::IsOn() && CharacterControl.Get() == &fighter) DeveloperKeys(fighter);
}

void UserControl::DeveloperKeys(Game::CharacterControl& fighter) {
    const eng::Input& input = eng::Input::Get();
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::BattleHUDControl* hud = BattleHUDControl.Get();
    Game::WarriorsStyleControl* style = hud ? hud->WarriorsButtonStyle.Get() : nullptr;
    CharacterSkillControl* skills = fighter.CharacterSkillControl.Get();
    // Run after each skill key below, so that the cooldown just started does not hold up the next
    // use while the key stays down.
    const auto clearCooldowns = [skills] {
        if (skills) skills->SkillCoolDownList.clear();
    };
    if (input.GetKey(KeyCode::Alpha6)) {
        if (style) style->OnBButtonDown();
        clearCooldowns();
    }
    if (input.GetKey(KeyCode::Alpha7)) {
        if (style) style->OnAButtonDown();
        clearCooldowns();
    }
    if (input.GetKey(KeyCode::UpArrow))
        fighter.SetNowSpeed(fighter.CharacterSpeed + 1);
    else if (input.GetKey(KeyCode::DownArrow))
        fighter.SetNowSpeed(fighter.CharacterSpeed - 1);
    if (input.GetKey(KeyCode::RightBracket) && fighter.CharacterData) {
        UseSkill(fighter.CharacterData->ChangeSkillID);
        clearCooldowns();
    }
    // The numbers are places in Skills; place 0 has no key in this table. With three skills,
    // places 0 to 2, the keys for 4 and 3 are skipped by the size test.
    const std::pair<KeyCode, std::size_t> hotKeys[] = {
        {KeyCode::LeftBracket, 4}, {KeyCode::P, 3}, {KeyCode::O, 2}, {KeyCode::I, 1}};
    for (const auto& [key, index] : hotKeys) {
        if (!input.GetKey(key) || index >= Skills.size()) continue;
        UseSkill(Skills[index]);
        clearCooldowns();
    }
    if (input.GetKeyUp(KeyCode::H) && hud) hud->SetVisiable(!hud->Visiable());
    if (input.GetKeyUp(KeyCode::X)) {
        if (SoundControl* sound = SoundControl::Existing(); sound && sound->BGM) sound->BGM->mute = !sound->BGM->mute;
        if (auto* events = fighter.gameObject().GetComponentInChildren<AnimationEventUtility>(true))
            events->MotionBlur(1);
    }
    if (input.GetKeyUp(KeyCode::C) && hud) hud->ProcessChangeControlPlayer();
    if (input.GetKeyUp(KeyCode::G)) KillOutright(fighter);
    if (input.GetKeyUp(KeyCode::V) && stage) stage->GameStartTime -= 30;
    if (input.GetKeyUp(KeyCode::M) && stage) {
        for (const auto& entry : stage->WaveMap().Entries()) {
            WaveControl* wave = entry.item.Get();
            // Waves that are disabled or inactive in the scene are passed over, so their monsters
            // keep their HP.
            if (!wave || !wave->enabled() || !wave->gameObject().activeInHierarchy()) continue;
            for (const auto& monster : wave->MonsterList)
                if (monster && monster->Visible() && monster->Camp != fighter.Camp) KillOutright(*monster);
        }
    }
    if (stage && fighter.CharacterData) {
        // B picks the fighter's own row and N a fixed one. N is tested last, so it wins if both
        // are released in one frame, and a row that is not found leaves the model unchanged.
        std::shared_ptr<CharacterStaticData> model;
        if (input.GetKeyUp(KeyCode::B)) model = fighter.CharacterData->CharacterStaticData();
        if (input.GetKeyUp(KeyCode::N)) model = CharacterStaticData::GetStaticData("12011");
        if (model)
            stage->StartCoroutine(ChangeModelHelper::ChangeModel(eng::Ref<Game::CharacterControl>(&fighter), model));
    }
    if (input.GetKeyUp(KeyCode::Z) && skills) skills->StartPowerUpSkill();
    if (input.GetKeyUp(KeyCode::Alpha1))
        if (CharacterAnimatorControl* animator = fighter.CharacterAnimatorControl()) animator->SetTrigger("1");
}

void UserControl::UseSkill(const std::string& inSkillIndex) {
    const auto row = SkillStaticData::GetStaticData(inSkillIndex);
    if (!row) return;
    // Charge skills branch off before the checks on the running skill, so they are neither queued
    // nor held back by the combo rules below.
    if (row->IsChargeSkill()) {
        BattleStageControl* stage = BattleStageControl::Instance();
        // The direction comes from the stage's UserControl when it has one, so another instance
        // still charges where the player steers.
        const UserControl* input = stage && stage->UserControl ? stage->UserControl.Get() : this;
        UseCharge(inSkillIndex, input->GetNowMoveDirection());
        return;
    }
    Game::CharacterControl* fighter = CharacterControl.Get();
    CharacterSkillControl* skills = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (!skills) return;
    if (!skills->NowSkillStaticData) {
        ProcessFire(inSkillIndex);
        return;
    }
    // A press is dropped when the stored row is no longer in use or when it comes too early for a
    // next step.
    if (!skills->IsSkillUsing() || !skills->CheckCacheSkill()) return;
    const auto running = skills->NowSkillStaticData;
    auto queued = row;
    // The first normal step pressed during the combo means the step after the running one.
    if (!NormalSkillIDs.empty() && inSkillIndex == NormalSkillIDs.front()) {
        // With steps a, b, c, pressing a while b runs queues c. While c runs there is no later
        // step, so a itself is queued and the combo starts over. A running skill outside the list
        // also leaves a.
        const auto at = std::find(NormalSkillIDs.begin(), NormalSkillIDs.end(), running->ID);
        if (at != NormalSkillIDs.end() && at + 1 != NormalSkillIDs.end())
            if (auto next = SkillStaticData::GetStaticData(*(at + 1))) queued = std::move(next);
    }
    // A running skill with combo group 0 takes no next step, so the press is lost. Otherwise a
    // later press replaces the one queued before.
    if (running->COMBO_GROUP != 0) skills->NextSkillStaticData = queued;
}

bool UserControl::ProcessFire(const std::string& inSkillIndex) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    CharacterSkillControl* skills = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    // This method never queues; that choice is made in UseSkill, and a direct caller gets false
    // while a skill is in use.
    if (!skills || skills->IsSkillUsing()) return false;
    const auto row = SkillStaticData::GetStaticData(inSkillIndex);
    if (!row) return false;
    auto info = std::make_shared<UseSkillInfo>(inSkillIndex, fighter->AttackDirection(row.get()),
                                               GameCameraControl::GetNowSelect());
    return skills->UseSkill(info, false, false);
}

void UserControl::UseCharge(const std::string& inSkillIndex, eng::Vector3 inDirection) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    CharacterSkillControl* skills = fighter ? fighter->CharacterSkillControl.Get() : nullptr;
    if (!skills) return;
    // A charge does not restart itself.
    if (fighter->CharacterData && !fighter->CharacterData->ChargeSkillID.empty() &&
        skills->IsUseSkill(fighter->CharacterData->ChargeSkillID))
        return;
    // The fighter is turned before the skill starts, and the same direction goes into the skill's
    // record, so facing and charge agree.
    fighter->FaceToImmediately(inDirection);
    skills->UseSkill(std::make_shared<UseSkillInfo>(inSkillIndex, inDirection), false, false);
    if (TeachingUIControl* teaching = TeachingUIControl::Live()) teaching->OnSkillUse(inSkillIndex);
}

void UserControl::ProcessCharge() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    // The id is read from the fighter's data, not from the ChargeSkillID copy, so it is the
    // present one.
    if (fighter && fighter->CharacterData && !fighter->CharacterData->ChargeSkillID.empty())
        UseSkill(fighter->CharacterData->ChargeSkillID);
}

void UserControl::OnNormalAtkButtonClick(bool inIsPress) {
    // The first step is sent even in mid-combo; UseSkill turns it into the step after the running
    // one.
    if (inIsPress && !NormalSkillIDs.empty()) UseSkill(NormalSkillIDs.front());
}

void UserControl::OnSkillButtonPress(const std::string& inSkillIndex, bool inIsPress) {
    if (inIsPress) UseSkill(inSkillIndex);
}

void UserControl::OnUseSkill(const UseSkillInfo& info) {
    ++UsedSkillCount;
    if (TeachingUIControl* teaching = TeachingUIControl::Live()) teaching->OnSkillUse(info.SkillID);
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->StageMissionControl) stage->StageMissionControl->OnUseSkill(info.SkillID);
}

void UserControl::TestMove() {
    const eng::Input& input = eng::Input::Get();
    if (input.GetMouseButton(0)) {
        const eng::Vector2 delta = input.mouseDelta();
        // A small movement keeps the last direction: (3, 4) has length 5 and gives (0.6, 0.8), and
        // a following (1, 1) of length 1.41 still steers by (0.6, 0.8).
        if (delta.Magnitude() > 2) testMove_ = delta.Normalized();
        ScreenDirectionMove(testMove_);
    } else if (input.GetMouseButtonUp(0)) {
        testMove_ = {};
        // The zero direction is passed once on release to end the move; during auto-fight
        // ScreenDirectionMove ignores it.
        ScreenDirectionMove(testMove_);
    }
}

void UserControl::RotationCameraFromDeltaPosition(eng::Vector2 inDelta) {
    eng::Vector3 angles = transform().eulerAngles();
    // A drag of (10, -20) adds -6 degrees to the pitch and 3 to the yaw. The angles are not
    // limited here.
    angles.x += inDelta.y * 0.3f;
    angles.y += inDelta.x * 0.3f;
    transform().SetEulerAngles(angles);
}

} // namespace Game
