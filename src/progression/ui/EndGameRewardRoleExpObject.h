#pragma once

#include <memory>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "roles/ui/widgets/RoleSettingItem.h"

namespace Game {

class RoleData;
class SceneStaticData;

// One role slot of the victory reward screen: the role's card, the experience the stage gave it counting up, and
// an experience bar that eases from where the role stood to where it stands now, passing a level with the level-up
// effect. A slot without a role shows its placeholder.
class EndGameRewardRoleExpObject final : public Panel<EndGameRewardRoleExpObject> {
public:
    // Seconds before the bar starts to move.
    static constexpr float BarDelay = 0.5f;
    // Share of the remaining distance the bar closes each frame, whatever the frame time.
    static constexpr float LerpFactor = 0.01f;
    // The fill at which a bar that passes a level starts on the new level.
    static constexpr float LevelUpFill = 0.99f;
    // The target of a bar that passes a level, beyond full so that the fill keeps moving up to LevelUpFill.
    static constexpr float LevelUpTarget = 1.2f;

#define GC_END_GAME_REWARD_ROLE_EXP_OBJECT_FIELDS(F)                                                                   \
    F(eng::Ref<eng::GameObject>, MainObj, NoRoleObj)                                                                   \
    F(eng::Ref<Game::RoleSettingItem>, RoleItem)                                                                       \
    F(eng::Ref<eng::ui::Image>, ExpBar)                                                                                \
    F(eng::Ref<eng::ui::Text>, ExpText)                                                                                \
    F(eng::Ref<eng::GameObject>, LevelUPAnimator)
    ENG_DECLARE_FIELDS(GC_END_GAME_REWARD_ROLE_EXP_OBJECT_FIELDS)
    // What the slot shows, kept to show it again when the slot is shown again.
    std::shared_ptr<SceneStaticData> _TempSceneStaticData;
    std::shared_ptr<Game::RoleData> _RoleData;
    float m_fLerpSource = 0;
    float m_fLerpTarget = 0;

    // Shows the role (or the placeholder without one): the experience gained counting up, the card and the bar.
    void SetData(std::shared_ptr<SceneStaticData> inScene, std::shared_ptr<Game::RoleData> inRole);
    // The placeholder: the role block hidden.
    void NoRoleAndPet();
    // The bar routine over a copy of the role that takes the stage's experience.
    eng::Routine ShowExpBar(std::shared_ptr<SceneStaticData> inScene, std::shared_ptr<Game::RoleData> inRole);

    bool WantsUpdate() const override {
        return true;
    }
    void OnEnable() override;
    // The bar closes LerpFactor of its distance to the target.
    void Update() override;

private:
    void SetFill(float fill);
    float Fill() const;
    void ShowCard(const std::shared_ptr<Game::RoleData>& role);
};
ENG_RECORD_DECLARE(EndGameRewardRoleExpObject)
ENG_REGISTER_COMPONENT(EndGameRewardRoleExpObject)

} // namespace Game
