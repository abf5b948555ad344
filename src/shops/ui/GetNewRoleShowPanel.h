#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class GetNewRoleShow;
class ItemData;

// Plays new-role presentations one after another: each role's turn ends with a tap, the end of its voice phase,
// or after NewRoleShowImageTime; the voices stop at each turn's end. The lobby's top bar is hidden meanwhile. The
// panel is reused: each ShowPanel replaces the list, and it hides itself after the last role.
class GetNewRoleShowPanel final : public Panel<GetNewRoleShowPanel> {
public:
    static constexpr const char* Name = "UI/Store/ShowNewRolePanel";
    using ItemList = std::vector<std::shared_ptr<ItemData>>;
    using Completion = std::function<void(GetNewRoleShowPanel*, bool)>;

#define GC_GET_NEW_ROLE_SHOW_PANEL_FIELDS(F)                                                                           \
    F(eng::Ref<eng::GameObject>, theGetNewRoleShow)                                                                    \
    F(eng::Ref<eng::ui::Button>, Tap)
    ENG_DECLARE_FIELDS(GC_GET_NEW_ROLE_SHOW_PANEL_FIELDS)

    ItemList inShowRoleList;
    float NewRoleShowImageTime = 60;
    bool ClickNext = false;

    // Opens the panel and plays the roles; the completion gets the panel and true once the last turn ended.
    static void ShowPanel(ItemList inRoles, Completion inCompletion);
    void Play(ItemList inRoles, Completion inCompletion);
    void OnPanelClick() {
        ClickNext = true;
    }
    // The presentation on show now; null between turns.
    GetNewRoleShow* Current() const {
        return current_.Get();
    }

protected:
    void OnAwake() override {
        Listen(Tap, &GetNewRoleShowPanel::OnPanelClick);
    }

private:
    eng::Routine CoPlay(Completion inCompletion);

    eng::Ref<GetNewRoleShow> current_;
    eng::RoutineHandle routine_;
};
ENG_RECORD_DECLARE(GetNewRoleShowPanel)
ENG_REGISTER_COMPONENT(GetNewRoleShowPanel)

} // namespace Game
