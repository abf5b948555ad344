#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RecyclingList.h"

namespace Game {

// A horizontal strip of recycled cells with one centred cell. The least form: the strip on the object's
// recycling list, filled through `onFill`; ProcessCenter brings a cell to the view and makes it the centred one,
// telling `onCenterChange`. Every fill also re-tells the centred index, so cells filled later take their look.
class CenterScrollRect : public eng::Component {
public:
    using CellCallback = std::function<void(eng::GameObject& cell, int index)>;

    eng::Ref<eng::ui::RecyclingList> List;
    // The hidden cell the strip copies.
    eng::Ref<eng::GameObject> CellTemplate;
    CellCallback onFill;
    CellCallback onCenterChange;

    std::string_view TypeName() const override { return "CenterScrollRect"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

    void SetTotalCount(int count);
    int TotalCount() const;
    // Fills the cells from `start` now.
    void RefillCells(int start);
    // Centres the item: scrolls it into view (at once with `set`) and reports the new centred index.
    void ProcessCenter(int index, bool set);
    int CenterIndex() const { return center_; }

private:
    eng::ui::RecyclingList* EnsureList();
    void Fill(eng::GameObject& cell, int index);

    int center_ = 0;
};
ENG_RECORD(CenterScrollRect, ENG_FIELD(List), ENG_FIELD(CellTemplate))
ENG_REGISTER_COMPONENT(CenterScrollRect)

} // namespace Game
