#pragma once

#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"

namespace Game {

// The lobby's full-screen view, on an object under the main screen: hides the top bar and the main screen's
// widgets so that the lobby model can be seen over the whole screen, and restores each to its own earlier state.
class LobbyFullScreenControl final : public eng::Component {
public:
    // Objects that full-screen mode leaves as they are.
    std::vector<eng::Ref<eng::GameObject>> ShowObjectList;
    // The buttons that enter and leave the full-screen view.
    eng::Ref<eng::ui::Button> HideButton;
    eng::Ref<eng::ui::Button> ShowButton;
    // Every object hidden by the last hide with its own active state before it; each object at most once (a
    // second hide keeps the first state), emptied by the show.
    std::vector<std::pair<eng::Ref<eng::GameObject>, bool>> ObjectsActiveStateDict;

    // Hides the top bar, then every direct child of the main screen that is not kept; of this component's parent
    // object only the children that are not kept.
    void FullScreenBtn_Hide();
    // Gives every noted object its noted state, empties the notes and re-activates the main screen, so that its
    // enable handling runs again.
    void FullScreenBtn_Show();
    // Notes the object with its own active state, then deactivates it.
    void RecordAndHide(eng::GameObject* inObject);

    std::string_view TypeName() const override { return "LobbyFullScreenControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    bool IsKept(const eng::GameObject* object) const;
};
ENG_RECORD_DECLARE(LobbyFullScreenControl)
ENG_REGISTER_COMPONENT(LobbyFullScreenControl)

} // namespace Game
