#pragma once

#include "core/ui/PanelKit.h"

namespace Game {

// A reward cell of the first top-up panel: a name text, with no behaviour of its own.
class FirstAddGoldItem : public eng::Component {
public:
#define GC_FIRST_ADD_GOLD_ITEM_FIELDS(F) F(eng::Ref<eng::ui::Text>, Name)
    ENG_DECLARE_FIELDS(GC_FIRST_ADD_GOLD_ITEM_FIELDS)

    std::string_view TypeName() const override {
        return "FirstAddGoldItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
};
ENG_RECORD_DECLARE(FirstAddGoldItem)
ENG_REGISTER_COMPONENT(FirstAddGoldItem)

} // namespace Game
