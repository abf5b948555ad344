#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "items/ItemIconControl.h"

namespace Game {

class ItemData;
class ShakeObject;

// The upgrade show overlay: after a level-up the material icons flash and their effects fly into the upgraded
// item's icon, which shakes on each hit and once more before the finishing effect; after a class-up the class-up
// effect plays on the icon. Then the caller's callback runs and the overlay hides. A skip calls back at once and
// hides the overlay, which ends the show, so the callback runs once. Main thread only.
class EquipAddLevelShowUI final : public Panel<EquipAddLevelShowUI> {
public:
    static constexpr const char* Name = "UI/TeamSet/EquipSetUI_LevelUp";

    std::function<void()> onSkip;
    eng::Ref<ItemIconControl> ItemIcon;
    // Without an icon in the template, one is made from ItemIconPrefab under this anchor on awake.
    eng::Ref<eng::GameObject> ItemIconAnchor;
    std::string ItemIconPrefab = "UI/Item/ItemIconControl";
    eng::Ref<eng::Animator> Animator;
    eng::Ref<eng::ui::Button> SkipButton;
    // Material effects flying to the icon.
    std::vector<eng::Ref<eng::GameObject>> _EffectObject;
    // The template names these four settings in the designers' language (see the field record).
    // Share of the remaining way a flying effect covers each frame.
    float FlySpeed = 0.1f;
    // Lifetime of a flying effect and the delay before the icon is hit, s.
    float FlyTime = 0.2f;
    // Interval between two materials' flashes, s.
    float FlashInterval = 0.2f;
    // From the finishing effect to the end of the show, s.
    float FinishTime = 0.4f;
    // The class-up effect, removed when the overlay is shown again or hidden.
    eng::Ref<eng::GameObject> theDelEffect;

    bool WantsUpdate() const override { return true; }
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SetData_AddExp(const std::shared_ptr<ItemData>& item, const std::vector<eng::GameObject*>& materials,
                        std::function<void()> callback);
    void SetData_AddClass(const std::shared_ptr<ItemData>& item, std::function<void()> callback);
    void OnSkip();
    // The icon's shake component, added on first use; null without an icon.
    Game::ShakeObject* ShakeObject();

private:
    void Begin(const std::shared_ptr<ItemData>& item, std::function<void()> callback);
    eng::Routine LevelUpShow(std::vector<eng::Ref<eng::GameObject>> materials);
    eng::Routine ClassUpShow();
    eng::Routine IconHit();
    void Finish();
    void DropClassEffect();
};
ENG_RECORD_DECLARE(EquipAddLevelShowUI)
ENG_REGISTER_COMPONENT(EquipAddLevelShowUI)

} // namespace Game
