/*
 * Shows and hides one shared overlay according to the flags its users hold. Show obtains the
 * overlay, adds a flag and sets a new deadline; Hide removes a flag and deactivates the object
 * once none is left. Update enforces the deadline, so a user who never calls Hide cannot keep the
 * screen covered.
 */
#include "core/ui/ConnectionUI.h"

#include <algorithm>

#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Game {

ConnectionUI* ConnectionUI::LiveOrNew() {
    if (ConnectionUI* live = Live()) {
        return live;
    }
    if (!CanvasControl::Instance()) {
        return nullptr;
    }
    // The overlay goes under the first further canvas if there is one, although a main canvas must
    // exist before it is made at all.
    CanvasControl* top = CanvasControl::TopCanva();
    eng::GameObject* object = UiAssetLoader::InstantiateUnder(Name, top ? &top->gameObject() : nullptr);
    if (!object) {
        return nullptr;
    }
    auto* overlay = object->GetComponent<ConnectionUI>();
    if (!overlay) {
        eng::log::Error("template {} has no ConnectionUI", Name);
        object->SetActive(false);
        eng::Destroy(object);
        return nullptr;
    }
    overlay->FlagList.clear();
    object->SetActive(false);
    return overlay;
}

void ConnectionUI::Show(std::string_view inFlag) {
    ConnectionUI* overlay = LiveOrNew();
    if (!overlay) {
        return;
    }
    if (!inFlag.empty()) {
        overlay->FlagList.emplace_back(inFlag);
    }
    overlay->gameObject().SetAsLastSibling();
    overlay->gameObject().SetActive(true);
    // Each Show restarts the full timeout for all holders: shown at 100 s it ends at 130 s, and
    // another Show at 120 s moves that to 150 s.
    overlay->LastShowTime = eng::Time::realtimeSinceStartup() + DefaultTimeout;
}

void ConnectionUI::Hide(std::string_view inFlag) {
    ConnectionUI* overlay = Live();
    if (!overlay) {
        return;
    }
    overlay->StopAllCoroutines();
    auto& flags = overlay->FlagList;
    if (!inFlag.empty()) {
        // Removes a single occurrence: after two Shows with "Canvas", one Hide leaves one flag and
        // the overlay stays. A flag that is not held changes nothing in the list.
        if (auto it = std::find(flags.begin(), flags.end(), inFlag); it != flags.end()) {
            flags.erase(it);
        }
    }
    if (flags.empty()) {
        overlay->gameObject().SetActive(false);
    }
}

bool ConnectionUI::IsShow() {
    return Shown() != nullptr;
}

void ConnectionUI::Update() {
    if (LastShowTime < eng::Time::realtimeSinceStartup()) {
        FlagList.clear();
        gameObject().SetActive(false);
    }
}

ENG_RECORD_DEFINE(ConnectionUI)

} // namespace Game
