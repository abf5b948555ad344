#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// The stored-team fight's result ("UI/AIPVP/AIPVPResultPanel"), opened by the replay at its end: both names, the
// outcome, one row per order position (each side's role icon and lose tag), the fight's reward popup, and the exit
// back to the lobby. It reads AIPVPManager::LastAIFightData when it starts.
class AIPVPResultPanel final : public Panel<AIPVPResultPanel> {
public:
    static constexpr const char* Name = "UI/AIPVP/AIPVPResultPanel";
    static constexpr int RowCount = 4;

#define GC_AIPVP_RESULT_PANEL_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, PlayerName, EnemyName, ResultText)                                                      \
    F(eng::Ref<eng::GameObject>, PlayerWinTag, EnemyWinTag)                                                            \
    F(eng::Ref<eng::ui::Button>, ExitButton)
    ENG_DECLARE_FIELDS(GC_AIPVP_RESULT_PANEL_FIELDS)
    std::vector<eng::Ref<eng::ui::Image>> PlayerIcons;
    std::vector<eng::Ref<eng::ui::Image>> PlayerLoseTags;
    std::vector<eng::Ref<eng::ui::Image>> EnemyIcons;
    std::vector<eng::Ref<eng::ui::Image>> EnemyLoseTags;
    std::vector<eng::Ref<eng::GameObject>> RoleInfos;
    // Role icon pictures by role id, and the picture of an empty place.
    std::vector<std::string> CharacterIconSprites;
    std::string NoCharacterSprite;

    // Opens the panel on the main canvas and hands it to the callback (null when it cannot open).
    static void ShowPanel(std::function<void(AIPVPResultPanel*)> inCallback);
    void Start() override;
    void OnExit();

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(AIPVPResultPanel)
ENG_REGISTER_COMPONENT(AIPVPResultPanel)

} // namespace Game
