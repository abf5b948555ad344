#pragma once

#include <functional>
#include <utility>

#include "core/ui/CanvasControl.h"
#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The dispatch screen ("UI/Pet/PetQuestPanel") as far as the pet hub hosts it: fetched from the registry and
// told to fill itself. The screen itself lands with the dispatch quests.
class PetQuestUIControl final : public Panel<PetQuestUIControl> {
public:
    static constexpr const char* Name = "UI/Pet/PetQuestPanel";

    // The screen from the registry (not shown), or null.
    static void GetPanel(std::function<void(PetQuestUIControl*)> callback) {
        CanvasControl* canvas = CanvasControl::Instance();
        if (!canvas) {
            if (callback) callback(nullptr);
            return;
        }
        canvas->GetPanelAsync<PetQuestUIControl>(Name, std::move(callback));
    }
    // Asks for the dispatch state and shows it.
    void SetData() {}
};
ENG_RECORD(PetQuestUIControl)
ENG_REGISTER_COMPONENT(PetQuestUIControl)

} // namespace Game
