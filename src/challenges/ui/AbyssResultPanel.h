#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class AbyssPlayerData;
class BattleStageControl;
class CharacterControl;
class ExpeditionRoleUI;
class ItemListUIControl;
class PVEResult;
class SceneResultData;

// An abyss room fight's result ("UI/Abyss/AbyssResultPanel"): the outcome (text and banners), the account's abyss
// layer and the share of the boss's HP dealt from the updated record, the boss's HP left (0 after a win), the drops
// of the applied reply, and the player's fighters with the HP the record carries, which it also puts on them. Its
// close button hides it and runs the close callback.
class AbyssResultPanel final : public Panel<AbyssResultPanel> {
public:
    static constexpr const char* Name = "UI/Abyss/AbyssResultPanel";

#define GC_ABYSS_RESULT_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, ResultText, LayerText, BossDamageText, RewardText, Damage)                              \
    F(eng::Ref<eng::ui::Image>, ValueBar)                                                                              \
    F(eng::Ref<Game::ItemListUIControl>, RewardItemListUIControl)                                                      \
    F(eng::Ref<eng::GameObject>, WinObject, LostObject)                                                                \
    F(eng::Ref<eng::ui::Button>, CloseButton)
    ENG_DECLARE_FIELDS(GC_ABYSS_RESULT_PANEL_FIELDS)
    std::vector<eng::Ref<ExpeditionRoleUI>> PlayerRoleUIs;
    std::shared_ptr<Game::AbyssPlayerData> AbyssPlayerData;
    std::shared_ptr<SceneResultData> ResultData;
    std::vector<eng::Ref<CharacterControl>> Roles;
    bool IsWin = false;
    std::function<void()> OnClose;

    // Opens the panel on the record (none: its texts stay empty), the result and the fighters of the battle it
    // ended (none: no fighters); when it cannot open, the close callback runs at once.
    static void ShowPanel(std::shared_ptr<Game::AbyssPlayerData> inRecord, std::shared_ptr<PVEResult> inResult,
                          BattleStageControl* inBattle, std::function<void()> inOnClose);
    void Close();

protected:
    void OnAwake() override;

private:
    // The battle's player fighters with the record's HP, the rewards and the role widgets.
    void ShowRoles(BattleStageControl* battle);
};
ENG_RECORD_DECLARE(AbyssResultPanel)
ENG_REGISTER_COMPONENT(AbyssResultPanel)

} // namespace Game
