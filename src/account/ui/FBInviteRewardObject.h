#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class FBInviteRewardStaticData;
class FBManager;

// One row of the invite reward list that the friends screen builds ("UI/FBShare/FBInviteRewardObject"): the
// step's title and reward, and a button that claims it once the player has invited enough friends. `Hide` greys
// the row while the step is out of reach.
class FBInviteRewardObject final : public Panel<FBInviteRewardObject> {
public:
    static constexpr const char* Name = "UI/FBShare/FBInviteRewardObject";

#define GC_FB_INVITE_REWARD_OBJECT_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, Title, InviteCount, Reward, ButtonText)                                                 \
    F(eng::Ref<eng::GameObject>, Hide)                                                                                 \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_FB_INVITE_REWARD_OBJECT_FIELDS)
    // Called with the step when a reachable row is clicked.
    std::function<void(std::shared_ptr<FBInviteRewardStaticData>)> onClick;

    const std::shared_ptr<FBInviteRewardStaticData>& StaticData() const {
        return staticData_;
    }
    // Binds the step and shows its title, state and reward.
    void SetStaticData(std::shared_ptr<FBInviteRewardStaticData> step);
    // With a step of a count not 0 and at most the record's InviteCount: onClick with the step.
    void OnClick();

    // The account model's invite and share manager (the current one).
    static Game::FBManager* FBManager();

    void OnAwake() override;

private:
    std::shared_ptr<FBInviteRewardStaticData> staticData_;
};

ENG_RECORD_DECLARE(FBInviteRewardObject)
ENG_REGISTER_COMPONENT(FBInviteRewardObject)

} // namespace Game
