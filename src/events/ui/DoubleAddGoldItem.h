#pragma once

#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

// A pack row of the double top-up's screen: the premium currency and the price of its top-up pack, and the mark of
// a double already used. A pack the store does not describe, or no record yet, leaves the row as it is.
class DoubleAddGoldItem : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_DOUBLE_ADD_GOLD_ITEM_FIELDS(F)                                                                              \
    F(eng::Ref<eng::ui::Image>, Complated)                                                                             \
    F(eng::Ref<eng::ui::Text>, Gold, Price)
    ENG_DECLARE_FIELDS(GC_DOUBLE_ADD_GOLD_ITEM_FIELDS)

    // The pack shown.
    std::string IAPStaticID;

    void Refresh();

    std::string_view TypeName() const override {
        return "DoubleAddGoldItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(DoubleAddGoldItem)
ENG_REGISTER_COMPONENT(DoubleAddGoldItem)

} // namespace Game
