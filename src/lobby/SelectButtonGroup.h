#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// One button of a segmented button bar: its key, its label and what a click does.
struct SelectButtonData {
    std::string Key;
    std::string Name;
    std::function<void(const SelectButtonData&)> ClickAction;
};

// A segmented button bar: one button per entry, the first with the start picture, the last with the end picture
// and the others with the middle picture; the highlighted button shows its selected picture. A click highlights
// its button and runs its action.
class SelectButtonGroup final : public Panel<SelectButtonGroup> {
public:
    static constexpr const char* Name = "UI/Lobby/SelectButtonGroup";

    std::string StartSprite = "UI/Common/TabStart";
    std::string MiddleSprite = "UI/Common/TabMiddle";
    std::string EndSprite = "UI/Common/TabEnd";
    std::string SelectSprite = "UI/Common/TabSelect";

    // Rebuilds the bar and highlights the first button without running its action.
    void SetList(std::vector<SelectButtonData> inList);
    // Highlights the button at the index and runs its action (nothing outside the list).
    void OnClickButton(int inIndex);
    const std::vector<SelectButtonData>& List() const { return list_; }
    int SelectIndex() const { return selected_; }
    // The button objects, in list order.
    const std::vector<eng::Ref<eng::GameObject>>& Buttons() const { return buttons_; }

private:
    void Highlight(int inIndex);

    std::vector<SelectButtonData> list_;
    std::vector<eng::Ref<eng::GameObject>> buttons_;
    int selected_ = -1;
};
ENG_RECORD(SelectButtonGroup, ENG_FIELD(StartSprite), ENG_FIELD(MiddleSprite), ENG_FIELD(EndSprite),
           ENG_FIELD(SelectSprite))
ENG_REGISTER_COMPONENT(SelectButtonGroup)

} // namespace Game
