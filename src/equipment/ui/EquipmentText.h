#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class Image;
class RecyclingList;
} // namespace eng::ui

namespace Game {
class EquipClassStaticData;
class ItemIconControl;
} // namespace Game

namespace Game::equipment_text {

// A number with at most one decimal ("#0.#"): 20 -> "20", 12.5 -> "12.5", 0.04 -> "0".
std::string OneDecimal(double value);
// A number in its shortest plain form: 120 -> "120", 12.5 -> "12.5".
std::string PlainNumber(float value);
// The localized lock text of a blank sub-attribute row, by row index (0 green to 4 red); empty past them.
std::string SubAttrLockText(int index);
// The localized lock text of a gem hole not open yet, by hole number (1 blue to 4 red); empty for others.
std::string HoleLockText(int number);

// Sets the list's count and refills it from the top; nothing without a list.
void RefillList(eng::ui::RecyclingList* list, std::size_t count);
// Destroys the anchor's other children and places the icon under it (a sub-panel's own icon).
void PlaceIcon(eng::GameObject* anchor, ItemIconControl& icon);
// The exclusive area of a class step: shown exactly when the step names a role, whose picture the image then gets.
// Returns whether it is shown.
bool ShowExclusiveRole(const std::shared_ptr<EquipClassStaticData>& step, const eng::Ref<eng::GameObject>& area,
                       const eng::Ref<eng::ui::Image>& roleImage);

} // namespace Game::equipment_text
