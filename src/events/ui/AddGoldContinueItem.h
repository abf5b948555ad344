#pragma once

#include "core/ui/PanelKit.h"
#include "events/AddGoldContinueManager.h"

namespace Game {

class ItemListUIControl;

// A setting of the continuous top-up's screen: its days, its rewards and its claimed and claimable marks; the
// claim button sends the claim (the server decides).
class AddGoldContinueItem : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ADD_GOLD_CONTINUE_ITEM_FIELDS(F)                                                                            \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<eng::ui::Text>, Day)                                                                                    \
    F(eng::Ref<eng::GameObject>, Rewarded, CanRewarded)                                                                \
    F(eng::Ref<eng::ui::Button>, ReceiveButton)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_CONTINUE_ITEM_FIELDS)

    AddGoldContinueData _AddGoldContinueData;

    void SetData(const AddGoldContinueData& inData);
    // Claims the setting; a claim that gave items draws the row again, shows them and refreshes the chosen tab.
    void OnReceive();

    std::string_view TypeName() const override {
        return "AddGoldContinueItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(AddGoldContinueItem)
ENG_REGISTER_COMPONENT(AddGoldContinueItem)

} // namespace Game
