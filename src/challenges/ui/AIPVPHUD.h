#pragma once

#include <string>
#include <vector>

#include "challenges/data/Screens.h"
#include "core/ui/PanelKit.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {
class Slider;
}

namespace Game {

class AIPVPControl;

// The heads-up panel of the stored-team fight replay ("UI/AIPVP/AIPVPHUD"): the round, both names, the round's two
// fighters' icons and HP shares, one win mark per finished round and side, the speed switch and a drag that turns
// the replay camera. The replay opens it and refreshes it at each round start and after each hit.
class AIPVPHUD final : public Panel<AIPVPHUD>, public eng::ui::IDragHandler, public AIPVPHUDView {
public:
    static constexpr const char* Name = "UI/AIPVP/AIPVPHUD";
    // The camera pitch the drag may reach, in degrees.
    static constexpr float MinPitch = -15;
    static constexpr float MaxPitch = 40;

#define GC_AIPVP_HUD_FIELDS(F)                                                                                         \
    F(eng::Ref<eng::ui::Text>, Round, PlayerName, EnemyName)                                                           \
    F(eng::Ref<eng::ui::Image>, PlayerIcon, EnemyIcon)                                                                 \
    F(eng::Ref<eng::ui::Slider>, PlayerHP, EnemyHP)                                                                    \
    F(eng::Ref<eng::ui::Toggle>, Speed)
    ENG_DECLARE_FIELDS(GC_AIPVP_HUD_FIELDS)
    // Role icon pictures, in the order of the player's role ids; the win marks, one per round and side.
    std::vector<std::string> CharacterSprite;
    std::vector<eng::Ref<eng::GameObject>> PlayerWinItems;
    std::vector<eng::Ref<eng::GameObject>> EnemyWinItems;
    eng::Ref<Game::AIPVPControl> AIPVPControl;

    void RefreshData() override;
    void OnSpeedToggle(bool on);
    void OnDrag(eng::ui::PointerEventData& data) override;
    void Start() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(AIPVPHUD)
ENG_REGISTER_COMPONENT(AIPVPHUD)

} // namespace Game
