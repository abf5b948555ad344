#include "core/widgets/SelectObj.h"

#include "engine/ui/Button.h"

namespace Game {

void SelectObj::Awake() {
    if (auto* button = gameObject().GetComponent<eng::ui::Button>()) {
        eng::Ref<SelectObj> self(this);
        button->onClick.AddListener([self] {
            if (SelectObj* entry = self.Get()) entry->OnClick();
        });
    }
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

} // namespace Game
