#pragma once

#include <functional>
#include <memory>

#include "core/ui/PanelKit.h"

namespace Game {

class AbyssPlayerData;
class PVEResult;

// An abyss room fight's result ("UI/Activity/AbyssResultPanel"): the outcome, the account's abyss layer and the
// share of the boss's HP dealt from the updated record, and the drops of the applied reply. Its close button hides
// it and runs the close callback.
class AbyssResultPanel final : public Panel<AbyssResultPanel> {
public:
    static constexpr const char* Name = "UI/Activity/AbyssResultPanel";

#define GC_ABYSS_RESULT_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, ResultText, LayerText, BossDamageText, RewardText)                                      \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ABYSS_RESULT_PANEL_FIELDS)
    std::function<void()> OnClose;

    // Opens the panel on the record (none: its texts stay empty) and the result; when it cannot open, the close
    // callback runs at once.
    static void ShowPanel(std::shared_ptr<AbyssPlayerData> inRecord, std::shared_ptr<PVEResult> inResult,
                          std::function<void()> inOnClose);
    void Close();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(AbyssResultPanel)
ENG_REGISTER_COMPONENT(AbyssResultPanel)

} // namespace Game
