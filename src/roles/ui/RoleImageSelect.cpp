/*
 * Loads a role's picture and its closed-eye layer from one equipment show row, both by
 * asynchronous icon requests.
 */
#include "roles/ui/RoleImageSelect.h"

#include "core/widgets/IconAsyncControl.h"
#include "equipment/data/EquipShowStaticData.h"

namespace Game {

void RoleImageSelect::SetData(const std::string& inStaticID) {
    const auto row = EquipShowStaticData::GetStaticData(inStaticID);
    if (!row) return;
    IconAsyncControl::LoadIcon(row->RoleImageFullName(), CharaterImage.Get());
    // The eye layer is optional: without that image its name is not even requested.
    if (EyeImage) IconAsyncControl::LoadIcon(row->RoleCloseEyeFullName(), EyeImage.Get());
}

ENG_RECORD_DEFINE(RoleImageSelect, ENG_FIELD(CharaterImage), ENG_FIELD(EyeImage))

} // namespace Game
