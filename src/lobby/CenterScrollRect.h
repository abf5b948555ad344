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

// The top bar's title of a lobby panel: the key of the title and of the help page the bar shows while the panel
// is on top. The least form: showing the panel again makes its title the bar's current one.
class LobbyToolBarTitleControl : public eng::Component {
public:
    std::string TitleKey;
    std::string HelpID;

    std::string_view TypeName() const override { return "LobbyToolBarTitleControl"; }
    bool WantsUpdate() const override { return false; }
    void OnEnable() override { OnShow(); }
    // Makes this title the bar's current one.
    void OnShow();
    // The title key shown last (empty before any).
    static const std::string& CurrentTitleKey();
};
ENG_RECORD(LobbyToolBarTitleControl, ENG_FIELD(TitleKey), ENG_FIELD(HelpID))
ENG_REGISTER_COMPONENT(LobbyToolBarTitleControl)

} // namespace Game
