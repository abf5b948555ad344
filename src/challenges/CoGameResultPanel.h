#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class PVEBattlePolicy;

// The won co-operative fight's result ("UI/Activity/CoGameResultPanel", on the top canvas): the room's scene, the
// members' damage ranking as the fight ended and the drops of the applied reply. Its close button hides it and
// runs the close callback (the room ends).
class CoGameResultPanel final : public Panel<CoGameResultPanel> {
public:
    static constexpr const char* Name = "UI/Activity/CoGameResultPanel";

#define GC_CO_GAME_RESULT_PANEL_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Text>, SceneNameText, RankText, RewardText)                                                    \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_CO_GAME_RESULT_PANEL_FIELDS)
    std::function<void()> OnClose;

    // Opens the panel for the policy's fight; when it cannot open, the close callback runs at once.
    static void ShowPanel(const PVEBattlePolicy& inPolicy, std::function<void()> inOnClose);
    // One line per member, highest damage first: "rank. name damage".
    static std::string RankLines(const PVEBattlePolicy& inPolicy);
    void Close();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(CoGameResultPanel)
ENG_REGISTER_COMPONENT(CoGameResultPanel)

} // namespace Game
