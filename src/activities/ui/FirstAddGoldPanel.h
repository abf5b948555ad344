#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The first top-up reward panel: the rewards of table "128" and the claim button, shown while the reward is not
// claimed (also before the first top-up: the server then refuses and nothing changes). Filling it marks it seen
// under "FirstAddGoldCheck".
class FirstAddGoldPanel final : public Panel<FirstAddGoldPanel> {
public:
    static constexpr const char* Name = "UI/BusinessActivity/FirstAddGold/FirstAddGoldPanel";
    // The reward table's feature-switch id and the stored setting of the filled panel.
    static constexpr const char* RewardTableID = "128";
    static constexpr const char* CheckKey = "FirstAddGoldCheck";

#define GC_FIRST_ADD_GOLD_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Button>, ReceiveButton)                                                                        \
    F(eng::Ref<eng::ui::RecyclingList>, List)                                                                          \
    F(eng::Ref<eng::GameObject>, CellTemplate)
    ENG_DECLARE_FIELDS(GC_FIRST_ADD_GOLD_PANEL_FIELDS)

    // Opens the panel, pushes it on the lobby's history and records its reopening; inCallback (may be empty) gets
    // it, or null when it cannot open; inCloseCallback runs when it closes.
    static void ShowPanel(std::function<void(FirstAddGoldPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Runs when the panel closes.
    std::function<void()> CloseCallback;

    // The seen setting, the claim button by the record (hidden until it answers) and the reward rows.
    void SetData();
    // Claims the reward; a claim that gave items shows them, fills the panel again and refreshes the lobby's point.
    void OnReceive();
    // The list's cell callback: row `inIndex` of the reward table, its icon opening the item's information.
    void DisplayItem(eng::GameObject& inTransform, int inIndex);

    void OnDisable() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(FirstAddGoldPanel)
ENG_REGISTER_COMPONENT(FirstAddGoldPanel)

} // namespace Game
