/*
 * Drives floating HP bars: OnHit, OnTargetSet and OnReset wake a bar, and LateUpdate refreshes it
 * or hides it again. Once MoveNameOut has run, the name label lives outside the bar's own object,
 * so SetName, OnEnable, OnDisable, OnDestroy and LateUpdate carry the bar's visibility, lifetime
 * and position over to it. HitTime links OnHit with the hiding test at the end of LateUpdate.
 * ObjectBloodControl is a simpler bar that reads a breakable's durability directly and has no
 * timed hiding.
 */
#include "presentation/BloodControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/data/StatusData.h"
#include "core/MiscSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"
#include "stage/BreakObjectControl.h"

namespace Game {

namespace {

float GameTime() {
    return static_cast<float>(eng::Time::time());
}

// Current HP over maximum HP; a maximum of 0 counts as 0.0001.
float HPRate(const Game::CharacterControl& fighter) {
    const Game::CharacterData* data = fighter.CharacterData.get();
    // Missing character data gives an empty bar; missing attributes count as a maximum of 0.
    if (!data) return 0;
    const double max = data->Attr ? static_cast<double>(data->Attr->MAX_HP()) : 0.0;
    return static_cast<float>(static_cast<double>(data->NowHP()) / (max == 0 ? 0.0001 : max));
}

} // namespace

void BloodControl::OnHit() {
    if (IsAlwaysShow) return;
    HitTime = GameTime() + MiscSetting::Instance().HitShowHPBarTime;
    gameObject().SetActive(true);
}

// HitTime is left alone, so a bar that is not always shown stays only while LateUpdate finds the
// target tip shown or an earlier hit still counts.
void BloodControl::OnTargetSet() {
    gameObject().SetActive(true);
}

void BloodControl::SetName(const std::string& inName) {
    CharacterName = inName;
    if (!Name) return;
    Name->text = inName;
    // A moved label does not follow the bar's active state by itself. A name set on a hidden bar
    // therefore stays hidden here and appears through OnEnable.
    Name->gameObject().SetActive(!inName.empty() && gameObject().activeInHierarchy());
}

void BloodControl::OnReset() {
    if (IsAlwaysShow) gameObject().SetActive(true);
}

void BloodControl::Awake() {
    MoveNameOut();
}

void BloodControl::MoveNameOut() {
    if (!Name || Name->transform().parent() != &transform()) return;
    eng::Transform* barRoot = transform().parent();
    eng::Transform* nameParent = barRoot ? barRoot->parent() : nullptr;
    if (nameParent) Name->gameObject().SetParent(&nameParent->gameObject(), true);
}

void BloodControl::OnEnable() {
    if (Name) Name->gameObject().SetActive(!Name->text.empty());
}

void BloodControl::OnDisable() {
    if (Name) Name->gameObject().SetActive(false);
}

void BloodControl::OnDestroy() {
    // A moved label would outlive the bar, so it is destroyed here; the test skips a label that
    // sits on the bar's own object.
    if (Name && &Name->gameObject() != &gameObject()) eng::Destroy(&Name->gameObject());
}

void BloodControl::Hide() {
    gameObject().SetActive(false);
}

void BloodControl::SetTargetTip(bool shown) {
    if (TargetTip && TargetTip->gameObject().activeSelf() != shown) TargetTip->gameObject().SetActive(shown);
}

void BloodControl::LateUpdate() {
    // One attempt a frame, three at most, to find a fighter on the followed object or among its children.
    if (NotFoundCount <= 2 && Follow3D && !TargetCharacter) {
        Game::CharacterControl* found = Follow3D->GetComponent<Game::CharacterControl>();
        if (!found) found = Follow3D->GetComponentInChildren<Game::CharacterControl>(true);
        if (found)
            TargetCharacter.Reset(found);
        else
            ++NotFoundCount;
    }
    Game::CharacterControl* fighter = TargetCharacter.Get();
    if (!HPSlider || !fighter) {
        Hide();
        return;
    }
    if (fighter->IsDead() || !fighter->Visible()) {
        if (gameObject().activeSelf()) Hide();
        return;
    }
    // The camera component is kept once found and looked up again only while the reference is
    // empty.
    if (!GameCameraControl)
        if (eng::Camera* main = eng::Camera::main())
            GameCameraControl.Reset(main->gameObject().GetComponent<Game::GameCameraControl>());
    const Game::CharacterControl* focus = GameCameraControl ? GameCameraControl->FocusTarget() : nullptr;
    SetTargetTip(focus == fighter);

    const float hp = HPRate(*fighter);
    HPSlider->SetValue(hp);
    if (FollowSlider) {
        // The trailing fill jumps to the HP when it is below it, as after healing, or less than
        // 0.03 above it. Otherwise it closes part of the gap: from 1.0 towards 0.5 with a frame of
        // 0.02 s the factor is 0.03, giving 0.985.
        if (FollowSlider->value() < hp + 0.03f)
            FollowSlider->SetValue(hp);
        else
            FollowSlider->SetValue(eng::Mathf::Lerp(FollowSlider->value(), hp, eng::Time::deltaTime() * 1.5f));
    }
    // Rounding to whole per cents means a living fighter at 0.004 reads as 0 %.
    if (HPText) HPText->text = std::to_string(static_cast<long long>(std::nearbyint(hp * 100))) + " %";
    if (ColorImage) {
        const BattleStageControl* stage = BattleStageControl::Instance();
        const Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
        // Without a stage or a main player nobody counts as an ally, and the bar is red.
        const bool ally = main && main->Camp == fighter->Camp;
        ColorImage->color = ally ? eng::Color{1, 0.92f, 0.016f, 1} : eng::Color{1, 0, 0, 1};
    }
    if (ShellSlider) {
        const auto& shell = fighter->CharacterData ? fighter->CharacterData->ShellStatus : nullptr;
        ShellSlider->gameObject().SetActive(shell != nullptr);
        if (shell) ShellSlider->SetValue(shell->ShellValueRate());
    }
    // Comes before the label is placed, because the label takes its position from the bar.
    FollowStep();
    if (Name) {
        Name->transform().SetPosition(transform().position() + eng::Vector3{0, 0.2f, 0});
        Name->transform().localScale = {10, 10, 1};
    }
    // Reads the tip that SetTargetTip set earlier in this same call, so a bar losing focus can
    // hide in that frame. HitTime starts at 0, so a bar never hit does not stay up on its account.
    const bool tipShown = TargetTip && TargetTip->gameObject().activeSelf();
    if (!IsAlwaysShow && gameObject().activeSelf() && !tipShown && HitTime < GameTime()) Hide();
}

void ObjectBloodControl::SetBreakObject(Game::BreakObjectControl* inBreakObject) {
    BreakObjectControl.Reset(inBreakObject);
    Follow3D.Reset(inBreakObject ? &inBreakObject->gameObject() : nullptr);
    // The durability at this moment becomes the full mark, so a call after damage would make the
    // damaged state look full.
    MaxHP = inBreakObject ? inBreakObject->Blood : 0;
}

void ObjectBloodControl::LateUpdate() {
    const Game::BreakObjectControl* breakable = BreakObjectControl.Get();
    if (!breakable) return;
    // Blood of 30 with a MaxHP of 120 gives 0.25; the casts keep the division in floating point.
    if (HPSlider) HPSlider->SetValue(static_cast<float>(breakable->Blood) / static_cast<float>(MaxHP == 0 ? 1 : MaxHP));
    FollowStep();
    if (breakable->Blood < 1) eng::Destroy(&gameObject());
}

ENG_RECORD_DEFINE(BloodControl, ENG_FIELD(HPSlider), ENG_FIELD(FollowSlider), ENG_FIELD(ShellSlider),
                  ENG_FIELD(TargetTip), ENG_FIELD(HPText), ENG_FIELD(Name), ENG_FIELD(ColorImage),
                  ENG_FIELD(IsAlwaysShow))
ENG_RECORD_DEFINE(ObjectBloodControl, ENG_FIELD(HPSlider))

} // namespace Game
