/*
 * Shows the icon of one skill row and passes a tap on to onClick, handing over the widget so that
 * the listener can read SkillID.
 */
#include "roles/ui/skills/SimpleSkillIconControl.h"

#include "combat/data/SkillStaticData.h"
#include "core/widgets/IconAsyncControl.h"
#include "engine/ui/Listen.h"

namespace Game {

void SimpleSkillIconControl::Awake() {
    eng::ui::Listen(Button, *this, &SimpleSkillIconControl::OnClick);
}

void SimpleSkillIconControl::SetData(const std::string& inSkillID) {
    SkillID = inSkillID;
    const auto row = SkillStaticData::GetStaticData(SkillID);
    // SkillID is already replaced here, while Icon is left as it was.
    if (!row) return;
    IconAsyncControl::LoadIcon(row->IconFullName(), Icon.Get());
}

void SimpleSkillIconControl::OnClick() {
    if (onClick) onClick(this);
}

ENG_RECORD_DEFINE(SimpleSkillIconControl, ENG_FIELD(Icon), ENG_FIELD(Button))

} // namespace Game
