#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/base/DateTime.h"

namespace Game {

class ItemData;

// One new role's presentation: its name and its introduction line spoken with the role's voice. The voice phase
// lasts the longer of inSec (10 s) and the voice clip; PlaySound stays true until it ends, so a role without a
// voice stays in it until its player moves on (a tap, or the panel's longest time).
class GetNewRoleShow final : public eng::Component {
public:
#define GC_GET_NEW_ROLE_SHOW_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::GameObject>, FX_Fairy_Show, ShowCharacterParent)                                                   \
    F(eng::Ref<eng::ui::Text>, Name, Dialog)
    ENG_DECLARE_FIELDS(GC_GET_NEW_ROLE_SHOW_FIELDS)

    bool PlaySound = true;
    float inSec = 10;
    eng::DateTime theWaitTime = eng::DateTime::MinValue;

    const std::shared_ptr<Game::ItemData>& ItemData() const {
        return item_;
    }
    // Stores the role (an item of type 17 whose value is the role id) and starts the presentation.
    void SetItemData(std::shared_ptr<Game::ItemData> inItem);

    // The texts the dialogue shows step by step: each step adds one character, or a whole markup run ('<' up to
    // and including the second '>' after it, or to the end), so no step cuts a markup span; the last is the line.
    static std::vector<std::string> DialogSteps(const std::string& inLine);
    // Writes the line's steps into Dialog at once; an empty line writes nothing.
    void ShowDialog(const std::string& inLine);

    std::string_view TypeName() const override {
        return "GetNewRoleShow";
    }
    bool WantsUpdate() const override {
        return false;
    }

private:
    void Show();
    // The picture card made from FX_Fairy_Show under ShowCharacterParent, its name part hidden.
    void ShowPicture();
    eng::Routine CoVoicePhase();

    std::shared_ptr<Game::ItemData> item_;
};
ENG_RECORD_DECLARE(GetNewRoleShow)
ENG_REGISTER_COMPONENT(GetNewRoleShow)

} // namespace Game
