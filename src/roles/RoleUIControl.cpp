/*
 * Stores the shown role and its tab even without a name label, then writes the localized name, or
 * clears it when role or row is missing.
 */
#include "roles/RoleUIControl.h"

#include "character/CharacterStaticData.h"
#include "character/RoleData.h"
#include "content/LocalizationText.h"

namespace Game {

void RoleUIControl::SetRole(std::shared_ptr<RoleData> inRole, eSelectMode inMode) {
    NowRole = std::move(inRole);
    NowSelectMode = inMode;
    if (!RoleNameText) return;
    const auto row = NowRole ? NowRole->CharacterStaticData() : nullptr;
    RoleNameText->text = row ? LocalizationText::Get(row->NAME) : std::string{};
}

} // namespace Game
