/*
 * Two button handlers work on one list of notes: the hide fills ObjectsActiveStateDict through
 * RecordAndHide, and the show replays and empties it. The top bar and the main screen are looked
 * up at each press, and whichever is not live is skipped.
 */
#include "lobby/ui/LobbyFullScreenControl.h"

#include <algorithm>

#include "engine/ui/Listen.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"

namespace Game {

void LobbyFullScreenControl::Awake() {
    eng::ui::Listen(HideButton, *this, &LobbyFullScreenControl::FullScreenBtn_Hide);
    eng::ui::Listen(ShowButton, *this, &LobbyFullScreenControl::FullScreenBtn_Show);
}

bool LobbyFullScreenControl::IsKept(const eng::GameObject* object) const {
    return std::any_of(ShowObjectList.begin(), ShowObjectList.end(),
                       [object](const eng::Ref<eng::GameObject>& kept) { return kept.Get() == object; });
}

void LobbyFullScreenControl::RecordAndHide(eng::GameObject* inObject) {
    if (!inObject) return;
    const bool noted = std::any_of(ObjectsActiveStateDict.begin(), ObjectsActiveStateDict.end(),
                                   [inObject](const auto& entry) { return entry.first.Get() == inObject; });
    // An object that was already inactive is noted as false, so the show leaves it inactive. On a
    // second hide the first note must win, since by then the object reads as inactive because of
    // the first.
    if (!noted) ObjectsActiveStateDict.emplace_back(eng::Ref<eng::GameObject>(inObject), inObject->activeSelf());
    inObject->SetActive(false);
}

void LobbyFullScreenControl::FullScreenBtn_Hide() {
    if (LobbyToolBar* bar = LobbyToolBar::Live()) RecordAndHide(&bar->gameObject());
    LobbyMainUIControl* screen = LobbyMainUIControl::Live();
    if (!screen) return;
    eng::GameObject* own = gameObject().parent();
    for (eng::GameObject* child : screen->gameObject().Children()) {
        if (IsKept(child)) continue;
        // The parent itself stays active, as deactivating it would take this component and the
        // kept children with it.
        if (child == own) {
            for (eng::GameObject* inner : child->Children())
                if (!IsKept(inner)) RecordAndHide(inner);
            continue;
        }
        RecordAndHide(child);
    }
}

void LobbyFullScreenControl::FullScreenBtn_Show() {
    // An object destroyed since the hide gives null here and is skipped.
    for (auto& [object, active] : ObjectsActiveStateDict)
        if (eng::GameObject* noted = object.Get()) noted->SetActive(active);
    ObjectsActiveStateDict.clear();
    if (LobbyMainUIControl* screen = LobbyMainUIControl::Live()) {
        screen->gameObject().SetActive(false);
        screen->gameObject().SetActive(true);
    }
}

ENG_RECORD_DEFINE(LobbyFullScreenControl, ENG_FIELD(ShowObjectList), ENG_FIELD(HideButton), ENG_FIELD(ShowButton))

} // namespace Game
