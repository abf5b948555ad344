/*
 * Shows damage numbers and short texts over fighters and hides them again. Both OnShow forms go
 * through Place, which projects the fighter's position to the screen, scatters it and applies the
 * normal look; the damage form then overrides scale, text and colour. HitValueFloatUp moves its
 * object upward and deactivates it when its time is up.
 */
#include "presentation/HitValueControl.h"

#include <cstdio>
#include <cstdlib>

#include "combat/CharacterControl.h"
#include "combat/DamageInfo.h"
#include "content/LocalizationText.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "core/widgets/Gradient.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "presentation/GameCameraControl.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

// The camera control's MainCamera comes first, then a Camera on the same object.
eng::Camera* HitValueCamera() {
    BattleStageControl* stage = BattleStageControl::Instance();
    Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr;
    if (!camera) return nullptr;
    if (eng::Camera* main = camera->MainCamera.Get()) return main;
    return camera->gameObject().GetComponent<eng::Camera>();
}

// Without a main player nobody counts as an ally, so the opponents' colours apply.
bool IsMainPlayerCamp(const Game::CharacterControl& fighter) {
    BattleStageControl* stage = BattleStageControl::Instance();
    const Game::CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    return main && main->Camp == fighter.Camp;
}

} // namespace

std::string HitValueControl::FormatValue(std::int64_t inValue) {
    // Negated as a double, because negating the smallest 64-bit integer would overflow. 1234567
    // prints unchanged, 12345678 becomes 1.234568E+07.
    const float value = static_cast<float>(inValue < 0 ? -static_cast<double>(inValue) : static_cast<double>(inValue));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

// Scales the text alone when there is one, otherwise the whole object.
void HitValueControl::SetScale(eng::Vector3 inScale) {
    eng::Transform& target = ValueText ? ValueText->transform() : transform();
    target.localScale = inScale;
}

bool HitValueControl::Place(const std::string& inText, Game::CharacterControl* inCharacter) {
    eng::Camera* camera = HitValueCamera();
    if (!camera || !inCharacter) return false;
    eng::Vector3 p = camera->WorldToScreenPoint(inCharacter->transform().position());
    p.y += 1;
    // The scatter is up to 5% of the camera's pixel height to either side: 54 pixels at a height
    // of 1080.
    const float spread = 0.05f * static_cast<float>(camera->pixelHeight());
    const float r = MathHelper::RandomFloat(-spread, spread);
    transform().SetPosition(camera->ScreenToWorldPoint({p.x + r, p.y, 1}));
    const MiscSetting& misc = MiscSetting::Instance();
    const float s = MathHelper::RandomFloat(0, 0.1f);
    SetScale(misc.HitTextScale + eng::Vector3{s, s, 0});
    if (Gradient) Gradient->SetEnabled(false);
    if (ValueText) {
        ValueText->color = misc.HitColor;
        ValueText->text = inText;
    }
    // Activated last, so the object appears with its new position, scale and text.
    gameObject().SetActive(true);
    return true;
}

void HitValueControl::OnShow(const std::string& inText, Game::CharacterControl* inCharacter) {
    Place(inText, inCharacter);
}

void HitValueControl::OnShow(const Game::DamageInfo& inDamageInfo, Game::CharacterControl* inCharacter) {
    // Checked before the zero test, so without a camera even a damage of 0 leaves the object
    // untouched.
    if (!HitValueCamera() || !inCharacter) return;
    if (inDamageInfo.Damage == 0) {
        gameObject().SetActive(false);
        return;
    }
    const std::string number = FormatValue(inDamageInfo.DisplayDamage());
    if (!Place(number, inCharacter)) return;
    const MiscSetting& misc = MiscSetting::Instance();
    const bool critical = inDamageInfo.IsCriticalHit;
    const float s = MathHelper::RandomFloat(0, 0.1f);
    // Must follow Place, which has just set the normal scale and colour.
    SetScale((critical ? misc.CriticalHitTextScale : misc.HitTextScale) + eng::Vector3{s, s, 0});
    if (!ValueText) return;
    if (critical) ValueText->text = LocalizationText::Get("UI_Battle_Critical") + "\n" + number;
    const bool ally = IsMainPlayerCamp(*inCharacter);
    // The order of the tests matters: a critical hit on an ally keeps the critical scale and
    // caption but takes HurtHitColor. Negative damage on an ally counts as healing.
    if (inDamageInfo.IsBUFF || (ally && inDamageInfo.Damage < 0))
        ValueText->color = misc.BuffHitColor;
    else if (ally)
        ValueText->color = misc.HurtHitColor;
    else if (critical)
        ValueText->color = misc.CriticalHitColor;
    else
        ValueText->color = misc.HitColor;
}

// At the default values it rises about 0.4 units in 0.8 seconds.
void HitValueFloatUp::Update() {
    const float dt = eng::Time::deltaTime();
    shownFor_ += dt;
    transform().SetPosition(transform().position() + eng::Vector3{0, RiseSpeed * dt, 0});
    if (shownFor_ >= Seconds) gameObject().SetActive(false);
}

void HitValueControl::OnDisable() {
    // If the object's own flag is still set here, a parent was switched off. Clearing it keeps an
    // old number from reappearing when the parent comes back.
    if (gameObject().activeSelf()) gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(HitValueControl, ENG_FIELD(ValueText), ENG_FIELD(Gradient))
ENG_RECORD_DEFINE(HitValueFloatUp, ENG_FIELD(RiseSpeed), ENG_FIELD(Seconds))

} // namespace Game
