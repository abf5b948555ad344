#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "engine/anim/Animator.h"

namespace Game {

class AccountManager;
class ItemData;

// The picture card of a summoned role or pet: a pet's big image, its name and a voice of its level-up behaviour;
// a role's portrait and title with its name; then the owned-count bar of ChangeItemIcon.
class ChangePetPic final : public Panel<ChangePetPic> {
public:
    static constexpr const char* RoleImagePath = "UI/MonsterImage/";

#define GC_CHANGE_PET_PIC_FIELDS(F)                                                                                    \
    F(eng::Ref<eng::ui::Image>, PetPic, Bar)                                                                           \
    F(eng::Ref<eng::ui::Text>, PetName, BarText)                                                                       \
    F(eng::Ref<eng::GameObject>, PetNameItem)                                                                          \
    F(eng::Ref<eng::Animator>, BarFlash)
    ENG_DECLARE_FIELDS(GC_CHANGE_PET_PIC_FIELDS)

    // The inventory the bar reads; none: the client object's.
    AccountManager* AccountModel = nullptr;

    const std::shared_ptr<Game::ItemData>& ItemData() const {
        return item_;
    }
    void SetItemData(std::shared_ptr<Game::ItemData> inItem);

    bool WantsUpdate() const override {
        return true;
    }
    void Update() override;

private:
    std::shared_ptr<Game::ItemData> item_;
    float fill_ = 0;
};
ENG_RECORD_DECLARE(ChangePetPic)
ENG_REGISTER_COMPONENT(ChangePetPic)

} // namespace Game
