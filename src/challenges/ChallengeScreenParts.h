#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// Small pieces the challenge screens share.
namespace Game {

// The row's place in the list; 0 without the row or when the list lacks it.
template <class Row> int IndexOf(const std::vector<std::shared_ptr<Row>>& inRows, const std::shared_ptr<Row>& inRow) {
    const auto it = std::find(inRows.begin(), inRows.end(), inRow);
    return inRow && it != inRows.end() ? static_cast<int>(it - inRows.begin()) : 0;
}

// The first object named `name` below `root` (inactive ones too), or null.
inline eng::GameObject* Child(eng::GameObject& root, const char* name) {
    for (eng::Transform* child : root.GetComponentsInChildren<eng::Transform>(true))
        if (child->gameObject().name() == name) return &child->gameObject();
    return nullptr;
}

// Sets the text of a label that a template may lack.
inline void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// The device's local time, which the waiting and matching timers count in.
inline eng::DateTime DeviceNow() {
    return eng::CurrentClock().LocalNow();
}

} // namespace Game
