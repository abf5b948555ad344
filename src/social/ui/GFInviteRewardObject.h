#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class GFInviteRewardStaticData;

// One row of the friend-code invitation rewards: the step's title and reward, and a claim button covered while
// the step is out of reach. The row of count 0 is the reward for entering somebody else's code.
class GFInviteRewardObject final : public Panel<GFInviteRewardObject> {
public:
#define GC_GF_INVITE_REWARD_OBJECT_FIELDS(F)                                                                           \
    F(eng::Ref<eng::ui::Text>, Title, Reward, ButtonText)                                                              \
    F(eng::Ref<eng::GameObject>, Hide)                                                                                 \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_GF_INVITE_REWARD_OBJECT_FIELDS)

    std::function<void(std::shared_ptr<GFInviteRewardStaticData>)> onClick;

    const std::shared_ptr<GFInviteRewardStaticData>& StaticData() const {
        return _StaticData;
    }
    void SetStaticData(std::shared_ptr<GFInviteRewardStaticData> inRow);
    // Passes the row on only for a count other than 0 that the invite count has reached.
    void OnClick();

protected:
    void OnAwake() override;

private:
    std::shared_ptr<GFInviteRewardStaticData> _StaticData;
};
ENG_RECORD_DECLARE(GFInviteRewardObject)
ENG_REGISTER_COMPONENT(GFInviteRewardObject)

} // namespace Game
