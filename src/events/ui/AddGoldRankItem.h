#pragma once

#include "core/ui/PanelKit.h"
#include "events/data/AddGoldRankRecords.h"

namespace Game {

class CustomColor;
class ItemListUIControl;

// A rank range of the top-up ranking's screen: its places, its target and its rewards. The place text takes the
// colour of the range's position (the last colour for every later range) and is hidden on the table's last range.
class AddGoldRankItem : public eng::Component {
public:
    static constexpr bool BindsByPath = true;

#define GC_ADD_GOLD_RANK_ITEM_FIELDS(F)                                                                                \
    F(eng::Ref<eng::ui::Text>, RankText, TargetGoldText)                                                               \
    F(eng::Ref<Game::ItemListUIControl>, ItemListUIControl)                                                            \
    F(eng::Ref<Game::CustomColor>, CustomColor)
    ENG_DECLARE_FIELDS(GC_ADD_GOLD_RANK_ITEM_FIELDS)

    void SetData(const AddGoldRankInfo& inInfo);
    // The place text of a range: "4-10", or "1" for a range of one place.
    static std::string PlaceText(const AddGoldRankInfo& inInfo);

    std::string_view TypeName() const override {
        return "AddGoldRankItem";
    }
    bool WantsUpdate() const override {
        return false;
    }
    void Awake() override;
};
ENG_RECORD_DECLARE(AddGoldRankItem)
ENG_REGISTER_COMPONENT(AddGoldRankItem)

} // namespace Game
