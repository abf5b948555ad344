#pragma once

#include "core/ui/PanelKit.h"
#include "shops/data/NewStoreDropInfo.h"

namespace Game {

// One cell of the odds list: a section title, the column header, or an item's rarity, name, chance and pick-up
// mark. Missing parts are skipped.
class NewStoreDropInfoUIControl final : public eng::Component {
public:
#define GC_NEW_STORE_DROP_INFO_UI_CONTROL_FIELDS(F)                                                                    \
    F(eng::Ref<eng::ui::Text>, TitleText, RareText, NameText, PercentText)                                             \
    F(eng::Ref<eng::GameObject>, PickUpText, LittleTitle)
    ENG_DECLARE_FIELDS(GC_NEW_STORE_DROP_INFO_UI_CONTROL_FIELDS)

    // The rarity letters of colours 1 to 4; empty for any other.
    static std::string RareLetters(const std::string& inRare);

    const Game::NewStoreDropInfo& NewStoreDropInfo() const {
        return info_;
    }
    void SetNewStoreDropInfo(const Game::NewStoreDropInfo& inInfo);

    std::string_view TypeName() const override {
        return "NewStoreDropInfoUIControl";
    }
    bool WantsUpdate() const override {
        return false;
    }

private:
    Game::NewStoreDropInfo info_;
};
ENG_RECORD_DECLARE(NewStoreDropInfoUIControl)
ENG_REGISTER_COMPONENT(NewStoreDropInfoUIControl)

} // namespace Game
