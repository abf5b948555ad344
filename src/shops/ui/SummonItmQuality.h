#pragma once

#include <memory>
#include <string>

#include "core/ui/PanelKit.h"

namespace Game {

class ItemData;

// The rarity frame on a summon result's icon: the item table's frame of colours 1 to 4, none for any other.
class SummonItmQuality final : public eng::Component {
public:
#define GC_SUMMON_ITM_QUALITY_FIELDS(F) F(eng::Ref<eng::ui::Image>, Quality)
    ENG_DECLARE_FIELDS(GC_SUMMON_ITM_QUALITY_FIELDS)

    // The frame sprite of a colour; empty for none.
    static std::string FramePath(int inColour);

    const std::shared_ptr<Game::ItemData>& ItemData() const {
        return item_;
    }
    // Stores the result and loads its frame into Quality when that sprite exists.
    void SetItemData(std::shared_ptr<Game::ItemData> inItem);

    std::string_view TypeName() const override {
        return "SummonItmQuality";
    }
    bool WantsUpdate() const override {
        return false;
    }

private:
    std::shared_ptr<Game::ItemData> item_;
};
ENG_RECORD_DECLARE(SummonItmQuality)
ENG_REGISTER_COMPONENT(SummonItmQuality)

} // namespace Game
