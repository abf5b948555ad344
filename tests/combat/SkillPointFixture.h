#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "presentation/BattleSkillPointUI.h"

namespace combat_test {

// The display's pips under the parent as the display template holds them: "A1".."A<pips>", the "B" mark and the
// skill "Name" label.
inline Game::BattleSkillPointUI* MakeSkillPoints(eng::GameObject& parent, int pips = 3) {
    eng::GameObject* object = eng::GameObject::Create("SkillPoint", &parent);
    auto* points = object->AddComponent<Game::BattleSkillPointUI>();
    for (int i = 1; i <= pips; ++i)
        points->APointList.emplace_back(eng::GameObject::Create("A" + std::to_string(i), object));
    points->BPoint.Reset(eng::GameObject::Create("B", object));
    points->SkillName.Reset(eng::GameObject::Create("Name", object)->AddComponent<eng::ui::Text>());
    return points;
}

// The A pips shown, as a text of '1' (shown) and '0' (hidden), then "+B" when the B mark is shown.
inline std::string ShownPoints(const Game::BattleSkillPointUI& points) {
    std::string shown;
    for (const auto& pip : points.APointList)
        shown += pip && pip->activeSelf() ? '1' : '0';
    if (points.BPoint && points.BPoint->activeSelf()) shown += "+B";
    return shown;
}

} // namespace combat_test
