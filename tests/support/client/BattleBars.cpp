/*
 * Builds a battle's floating-bar canvas in code and reads back the numbers showing on it. The
 * builder leaves the bar templates and every pooled number inactive, so a number the reader finds
 * active was switched on afterwards. Both work on the children of the canvas's hit-number root,
 * which the builder fills pool by pool.
 */
#include "support/client/BattleBars.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "presentation/BattleHPBarCanvas.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/HitValueControl.h"
#include "stage/BattleStageControl.h"

namespace gc_test {

Game::BattleHPBarCanvas* AddBarCanvas(Game::BattleStageControl& stage, Game::BattleHUDControl& hud, int normal,
                                      int critical, int player) {
    // A camera the stage already has is kept, so a second call on the same stage adds no other.
    if (!stage.GameCameraControl) {
        eng::GameObject* camera = eng::GameObject::Create("BattleCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>();
        stage.GameCameraControl.Reset(camera->AddComponent<Game::GameCameraControl>());
    }
    eng::GameObject* root = eng::ui::CreateUIObject("BattleHPBarCanvas");
    auto* canvas = root->AddComponent<Game::BattleHPBarCanvas>();
    canvas->HitValueRoot.Reset(eng::ui::CreateUIObject("HitValueRoot", root));
    canvas->HPBarRoot.Reset(eng::ui::CreateUIObject("HPBarRoot", root));
    eng::GameObject* bar = eng::ui::CreateUIObject("BloodUI", root);
    auto* blood = bar->AddComponent<Game::BloodControl>();
    blood->HPSlider.Reset(eng::ui::AddControl<eng::ui::Slider>("HPSlider", bar));
    blood->TargetTip.Reset(eng::ui::AddControl<eng::ui::Image>("TargetTip", bar));
    blood->TargetTip->gameObject().SetActive(false);
    bar->SetActive(false);
    canvas->BloodUIPrefab.Reset(bar);
    eng::GameObject* objectBar = eng::ui::CreateUIObject("ObjectBloodUI", root);
    objectBar->AddComponent<Game::ObjectBloodControl>()->HPSlider.Reset(
        eng::ui::AddControl<eng::ui::Slider>("HPSlider", objectBar));
    objectBar->SetActive(false);
    canvas->ObjectBloodUIPrefab.Reset(objectBar);
    // The row order fixes the order of the number objects: with counts 3, 3 and 3, children 0 to 2
    // are normal, 3 to 5 critical and 6 to 8 main-player numbers. A count of zero leaves its pool
    // empty.
    const std::pair<std::vector<eng::Ref<Game::HitValueControl>>*, int> pools[] = {
        {&canvas->HitValueList, normal}, {&canvas->CrtHitValueList, critical}, {&canvas->PlayerHitValueList, player}};
    for (const auto& [pool, count] : pools) {
        for (int i = 0; i < count; ++i) {
            eng::GameObject* item = eng::ui::CreateUIObject("HitValue", canvas->HitValueRoot.Get());
            auto* number = item->AddComponent<Game::HitValueControl>();
            number->ValueText.Reset(item->AddComponent<eng::ui::Text>());
            item->SetActive(false);
            pool->emplace_back(number);
        }
    }
    // The display gets the canvas last, once its roots, templates and pools are set.
    hud.BattleHPBarCanvas.Reset(canvas);
    return canvas;
}

std::vector<std::string> ShownHitTexts(const Game::BattleHPBarCanvas& canvas) {
    std::vector<std::string> texts;
    if (!canvas.HitValueRoot) return texts;
    // Inactive children and those without a number or its text are skipped, so positions in the
    // result are not child indexes.
    for (eng::GameObject* item : canvas.HitValueRoot->Children())
        if (item->activeSelf())
            if (auto* number = item->GetComponent<Game::HitValueControl>(); number && number->ValueText)
                texts.push_back(number->ValueText->text);
    return texts;
}

} // namespace gc_test
