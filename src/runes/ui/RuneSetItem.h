#pragma once

#include <functional>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// A row of a rune set list: the set's icon, name, two-piece and four-piece texts and the number of free runes of
// the set; calls onClick with the set id when tapped (or toggled on). The texts are optional.
class RuneSetItem final : public Panel<RuneSetItem> {
public:
#define GC_RUNE_SET_ITEM_FIELDS(F)                                                                                     \
    F(eng::Ref<eng::ui::Image>, Icon)                                                                                  \
    F(eng::Ref<eng::ui::Text>, Name, Count, SetInfo)                                                                   \
    F(eng::Ref<eng::GameObject>, CountObject)                                                                          \
    F(eng::Ref<eng::ui::Button>, Button)                                                                               \
    F(eng::Ref<eng::ui::Toggle>, Toggle)
    ENG_DECLARE_FIELDS(GC_RUNE_SET_ITEM_FIELDS)
    std::function<void(const std::string&)> onClick;

    void OnAwake() override;

    // Shows the set; a set id without a set row does nothing.
    void SetData(const std::string& setId);
    void OnToggle(bool isOn);
    void OnClick();
    const std::string& SetID() const {
        return setId_;
    }

private:
    std::string setId_;
};
ENG_RECORD_DECLARE(RuneSetItem)
ENG_REGISTER_COMPONENT(RuneSetItem)

} // namespace Game
