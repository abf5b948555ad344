// The level design's victory animation, player light and shadows.
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "content/FileSystem.h"
#include "core/CustomSetting.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "lobby/data/CameraShowSettings.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

// Hides the HUD, waits for the camera settings, attaches the character's winning show if it has
// one, then drives the animator into its victory state. A missing stage, player or animator ends
// the routine early, and nothing done up to then is undone.
eng::Routine LevelDesignControl::PlayVictorAnimation() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) co_return;
    if (stage->BattleHUDControl) stage->BattleHUDControl->SetVisiable(false);
    // The settings may arrive frames later, so callback and routine share this slot; the loop
    // below waits until it is no longer null.
    auto settings = std::make_shared<std::shared_ptr<CameraShowSettings>>();
    CameraShowSettings::LoadSettings([settings](const std::shared_ptr<CameraShowSettings>& s) { *settings = s; });
    while (!*settings)
        co_yield nullptr;

    // Fetched again because frames may have passed and the earlier pointer could be out of date. A
    // player found here also proves that the stage exists, which the code below relies on.
    stage = BattleStageControl::Instance();
    const eng::Ref<CharacterControl> player(stage ? stage->NowPlayerControl() : nullptr);
    if (!player) co_return;
    const auto row = player->CharacterData ? player->CharacterData->CharacterStaticData() : nullptr;
    if (const auto show = row ? CameraShowSettings::GetBattleWinPrefab(row->ID) : nullptr) {
        if (eng::GameObject* copy = FileSystem::InstantiateObject(show.get()))
            copy->SetParent(&player->gameObject(), false);
        if (stage->BattleHUDControl && stage->BattleHUDControl->CameraTrackSkipButton)
            stage->BattleHUDControl->CameraTrackSkipButton->SetActive(false);
    }
    // A dead player still gets the camera show above, but no victory animation.
    if (player->IsDead()) co_return;
    CharacterAnimatorControl* animator = player->CharacterAnimatorControl();
    if (!animator || !animator->Animator() || !animator->Animator()->hasController()) co_return;
    animator->Victor();
    co_yield eng::WaitEndOfFrame{};
    // The player is checked again after each frame, and the victory is requested again until the
    // animator has really entered the state.
    while (player && player->CharacterAnimatorControl()) {
        CharacterAnimatorControl* control = player->CharacterAnimatorControl();
        eng::Animator* engineAnimator = control->Animator();
        if (!engineAnimator) co_return;
        if (engineAnimator->GetCurrentAnimatorStateInfo(0).IsName("Victor.Victor")) {
            control->ResetVictor();
            // Waits for 70% of the state's length, so a 2 second animation holds the routine for
            // 1.4 seconds.
            co_yield eng::WaitSeconds{0.7f * engineAnimator->GetCurrentAnimatorStateInfo(0).length};
            co_return;
        }
        control->Victor();
        co_yield eng::WaitEndOfFrame{};
    }
}

eng::Routine LevelDesignControl::ProcessFinishShadow() {
    if (!GetPlayerLight()) co_return;
    // From a strength of 1.0 this drops to 0.5, holds for a second, then loses 0.015 every 0.03
    // seconds: about 30 steps, or 0.9 seconds, down to roughly 0.05. The fade stops there rather
    // than at zero.
    PlayerLight->shadowStrength *= 0.5f;
    co_yield eng::WaitSeconds{1.0f};
    // The light is tested on each turn because it can disappear during the wait.
    while (PlayerLight && PlayerLight->shadowStrength > 0.05f) {
        PlayerLight->shadowStrength -= 0.015f;
        co_yield eng::WaitSeconds{0.03f};
    }
}

// The tag search runs only while no light is held. False means no tagged object or no light on it,
// and callers then leave shadows alone.
bool LevelDesignControl::GetPlayerLight() {
    if (!PlayerLight) {
        eng::GameObject* tagged = eng::Engine::Current().FindWithTag("PlayerLight");
        if (!tagged) return false;
        PlayerLight.Reset(tagged->GetComponent<eng::Light>());
    }
    eng::Light* light = PlayerLight.Get();
    if (!light) return false;
    if (!light->gameObject().activeSelf()) light->gameObject().SetActive(true);
    // Each successful call switches hard shadows on, whatever the player's setting.
    light->shadows = eng::LightShadows::Hard;
    light->shadowBias = 0.2f;
    light->shadowNormalBias = 0.2f;
    light->IncludeLayer("Deadbody");
    return true;
}

void LevelDesignControl::ProcessRealShadows() {
    if (!GetPlayerLight()) return;
    const bool on = Game::CustomSetting().IsRealShadow();
    // Has to follow GetPlayerLight, which has just forced hard shadows; this line puts the
    // player's setting back in charge.
    PlayerLight->shadows = on ? eng::LightShadows::Hard : eng::LightShadows::None;
    if (BattleStageControl* stage = BattleStageControl::Instance())
        for (CharacterControl* fighter : stage->CharacterMap.Items())
            fighter->RealShadow(on);
}

// Only deactivates the object; its registries and policy stay, and Init would activate it again.
void LevelDesignControl::Close() {
    gameObject().SetActive(false);
}

} // namespace Game
