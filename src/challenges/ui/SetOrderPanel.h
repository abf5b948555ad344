#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "challenges/data/AIPVPOrder.h"
#include "core/ui/PanelKit.h"

namespace Game {

class AccountData;
class NetPlayerItem;

// The order panel inside the stored-team fight page: the player picks up to AIPVPManager::PVPFightCount roles in
// fighting order; confirming appends every role not picked, in id order. It edits a copy of the order and hands
// the result (or none, when closed) to its callback; the page decides what to keep. One role entry per role of the
// player's account, entry k standing for role id k (the k-th role of the role map), each with an "Order" text under
// a marker object and "Pick" and "Cancel" buttons.
class SetOrderPanel final : public Panel<SetOrderPanel> {
public:
    static constexpr const char* Name = "UI/AIPVP/SetOrderPanel";
    // The name of the child text of each role entry that shows its place in the order.
    static constexpr const char* OrderKey = "Order";
    using Callback = std::function<void(std::shared_ptr<Game::AIPVPOrder>)>;

#define GC_SET_ORDER_PANEL_FIELDS(F)                                                                                   \
    F(eng::Ref<eng::GameObject>, EntryTemplate)                                                                        \
    F(eng::Ref<eng::ui::Button>, ConfirmButton, CloseButton)
    ENG_DECLARE_FIELDS(GC_SET_ORDER_PANEL_FIELDS)
    std::vector<eng::Ref<Game::NetPlayerItem>> NetPlayerItems;
    Game::AIPVPOrder AIPVPOrder{0};
    Callback OnResult;

    // Shows the panel on a copy of the order.
    void ShowPanel(const Game::AIPVPOrder& inOrder, Callback inCallback);
    // One entry per role of the account (those of a previous showing destroyed), then RefreshOrder.
    void SetDisplay(const AccountData& inAccount);
    void RefreshOrder();
    void OnSetNewOrder(int inRoleId);
    void OnCancelOrder(int inRoleId);
    void Confirm();
    void Close();

protected:
    void OnAwake() override;

private:
    int roleCount_ = 0;
};
ENG_RECORD_DECLARE(SetOrderPanel)
ENG_REGISTER_COMPONENT(SetOrderPanel)

} // namespace Game
