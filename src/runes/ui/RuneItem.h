#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemData;

// The widget of one of a role's six rune slots: the rune's item icon with its own picture over it and its level,
// or the slot empty.
class RuneItem final : public Panel<RuneItem> {
public:
    static constexpr const char* Name = "UI/Runes/RuneItem";
    // The empty-slot stones by slot; its keys are the slots SetEmpty accepts.
    static const std::map<std::string, std::string> EmptyIconMap;

#define GC_RUNE_ITEM_FIELDS(F)                                                                                         \
    F(eng::Ref<eng::GameObject>, Select)                                                                               \
    F(eng::Ref<eng::ui::Image>, Icon, Head)                                                                            \
    F(eng::Ref<eng::ui::Text>, Level)                                                                                  \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_RUNE_ITEM_FIELDS)
    std::function<void(RuneItem&)> onClick;
    std::string PartID;

    void OnAwake() override;

    // Shows the rune in the slot; null hides icon, picture and level. The rune's picture arrives later and is
    // dropped when the icon is gone by then.
    void SetData(const std::shared_ptr<ItemData>& item);
    // Shows the slot ("1" to "6") empty; any other text leaves the widget as it is.
    void SetEmpty(const std::string& part);
    void SetSelect(bool selected);
    void OnClickShow();

    const std::shared_ptr<ItemData>& RuneItemData() const {
        return item_;
    }

private:
    std::shared_ptr<ItemData> item_;
};
ENG_RECORD_DECLARE(RuneItem)
ENG_REGISTER_COMPONENT(RuneItem)

} // namespace Game
