#include "core/widgets/SelectObj.h"

#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"

namespace Game {

void SelectObj::Awake() {
    eng::ui::Listen(gameObject(), *this, &SelectObj::OnClick);
}

void SelectObj::OnClick() {
    // A callback may add callbacks or destroy the entry; run the ones present at the press.
    eng::Ref<SelectObj> self(this);
    const auto callbacks = onClick;
    for (const auto& callback : callbacks) {
        if (!self) return;
        if (callback) callback(*this);
    }
}

ENG_RECORD_DEFINE(SelectObj, ENG_FIELD(Name), ENG_FIELD(Select))

} // namespace Game
