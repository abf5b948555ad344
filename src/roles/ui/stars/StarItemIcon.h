#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Game {

class StarData;
class StarUIControl;

// One node icon of the star chart: the node's picture, its closed mark, its selection mark and one line piece per
// side toward its neighbours. Tapping it selects the node on the owning screen.
class StarItemIcon : public eng::Component {
public:
    // A side of the icon where a line piece is drawn (Node: no line).
    enum class Direction { Node = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    eng::Ref<eng::GameObject> LineObj;
    eng::Ref<eng::GameObject> Up_LineObj;
    eng::Ref<eng::GameObject> Down_LineObj;
    eng::Ref<eng::GameObject> Left_LineObj;
    eng::Ref<eng::GameObject> Right_LineObj;
    eng::Ref<eng::GameObject> LockObj;
    eng::Ref<eng::ui::Image> ItemIconBox;
    eng::Ref<eng::GameObject> SelectObj;
    eng::Ref<eng::ui::Button> Button;

    // With a row: shows it (lines off, closed mark when not open, its picture); without: hides the lines, the
    // picture and the closed mark.
    void SetData(std::shared_ptr<Game::StarData> row, StarUIControl* screen);
    // Whether the node is open in the chart.
    bool IsEquip() const;
    void SetActive(bool shown);
    void SetLock(bool shown);
    void SetSelect(bool shown);
    void SetActiveAllLine(bool shown);
    void SetLineActive(Direction side);
    // Whether the piece of that side shows (it is on and the line container is shown).
    bool IsLineActive(Direction side) const;
    void OnItemClick();

    const std::shared_ptr<Game::StarData>& StarData() const { return _StarData; }
    StarUIControl* Screen() const { return _StarUIControl.Get(); }

    std::string_view TypeName() const override { return "StarItemIcon"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    eng::GameObject* LineOf(Direction side) const;

    eng::Ref<StarUIControl> _StarUIControl;
    std::shared_ptr<Game::StarData> _StarData;
};
ENG_RECORD_DECLARE(StarItemIcon)
ENG_REGISTER_COMPONENT(StarItemIcon)

} // namespace Game
