#pragma once

#include <functional>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The new-account and the activity carnival. The least form the lobby opens and fills; its days and quests land with
// the carnival.
class CarnivalPanel final : public Panel<CarnivalPanel> {
public:
    static constexpr const char* Name = "UI/Activity/Carnival/CarnivalPanel";

    // Opens the panel in the new-account or the activity form, pushes it on the lobby's history and records its
    // reopening; inCallback (may be empty) gets it, or null; inCloseCallback runs when it closes.
    static void ShowPanel(bool inIsNewAccount, std::function<void(CarnivalPanel*)> inCallback,
                          std::function<void()> inCloseCallback = nullptr);
    // Fills the panel for the form.
    void SetData(bool inIsNewAccount) {
        FilledNewAccount = inIsNewAccount;
        ++SetDataCount;
    }

    bool IsNewAccount = false;
    bool FilledNewAccount = false;
    int SetDataCount = 0;
    std::function<void()> CloseCallback;
};
ENG_RECORD_DECLARE(CarnivalPanel)
ENG_REGISTER_COMPONENT(CarnivalPanel)

} // namespace Game
