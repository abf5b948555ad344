#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "items/ItemIconControl.h"

namespace Game {

// One formula cell of the exchange list: source and target items with their counts, locked (and shaded) below the
// formula's level, shaded while the first owned source entry holds too few.
class ItemExchangeFormulaItem final : public Panel<ItemExchangeFormulaItem> {
public:
    using ClickListener = std::function<void(const std::string&)>;

#define GC_ITEM_EXCHANGE_FORMULA_ITEM_FIELDS(F)                                                                        \
    F(eng::Ref<Game::ItemIconControl>, SourceIcon, TargetIcon)                                                         \
    F(eng::Ref<eng::ui::Text>, SourceCountText, TargetCountText)                                                       \
    F(eng::Ref<eng::GameObject>, Select, Mask, LockObject)                                                             \
    F(eng::Ref<eng::ui::Text>, LockText)                                                                               \
    /* The cell's button; its click calls OnClick. */                                                                  \
    F(eng::Ref<eng::ui::Button>, Button)
    ENG_DECLARE_FIELDS(GC_ITEM_EXCHANGE_FORMULA_ITEM_FIELDS)
    // Called with the formula id on a click.
    std::vector<ClickListener> onClick;

    void OnAwake() override;

    // Shows the formula against the account's level and its owned source count.
    void SetData(const std::string& formulaId);
    // The same with the level and the owned count given.
    void SetData(const std::string& formulaId, int accountLevel, int ownedSourceCount);
    void OnClick();
    const std::string& GetStaticID() const {
        return formulaId_;
    }

private:
    std::string formulaId_;
    bool listening_ = false;
};
ENG_RECORD_DECLARE(ItemExchangeFormulaItem)
ENG_REGISTER_COMPONENT(ItemExchangeFormulaItem)

} // namespace Game
