/*
 * Keeps the lists of UI parts and drives them at fixed points of the frame: input before Update,
 * layout after LateUpdate, deferred work at the end. The lists hold plain pointers that they do
 * not own, so whatever is added must be removed before it goes away.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutController.h"

namespace eng::ui {

namespace {
template <class T> void AddOnce(std::vector<T*>& list, T* item) {
    // Null and duplicates are ignored; adding an item again does not change its place.
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
template <class T> void RemoveItem(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}
} // namespace

UISystem& UISystem::Get() {
    return Engine::Current().System<UISystem>();
}

UISystem* UISystem::Find() {
    Engine* e = Engine::TryCurrent();
    return e ? e->FindSystem<UISystem>() : nullptr;
}

void UISystem::OnBeforeUpdate() {
    if (EventSystem* es = currentEventSystem()) es->Process();
}

void UISystem::OnAfterLateUpdate() {
    RebuildLayout();
}

void UISystem::OnEndOfFrame() {
    // Work queued while running waits for the next frame's end.
    auto batch = std::move(endOfFrame_);
    // The state of a moved-from vector is unspecified, so it is emptied before the work can queue
    // more.
    endOfFrame_.clear();
    for (auto& d : batch)
        if (d.owner) d.work();
}

void UISystem::AddCanvas(Canvas* canvas) {
    AddOnce(canvases_, canvas);
}
void UISystem::RemoveCanvas(Canvas* canvas) {
    RemoveItem(canvases_, canvas);
}
void UISystem::AddLayoutController(LayoutController* controller) {
    AddOnce(layouts_, controller);
}
void UISystem::RemoveLayoutController(LayoutController* controller) {
    RemoveItem(layouts_, controller);
}
void UISystem::AddEventSystem(EventSystem* system) {
    // Goes to the back, so the current event system stays current until it is removed.
    AddOnce(eventSystems_, system);
}
void UISystem::RemoveEventSystem(EventSystem* system) {
    RemoveItem(eventSystems_, system);
}

void UISystem::AtEndOfFrame(Component* owner, std::function<void()> work) {
    endOfFrame_.push_back({Ref<Component>(owner), std::move(work)});
}

void UISystem::RebuildLayout() {
    if (layouts_.empty()) return;
    scratch_.clear();
    for (LayoutController* c : layouts_) {
        // Counts ancestors: a scene root has depth 0, its child 1.
        int depth = 0;
        for (GameObject* p = c->gameObject().parent(); p; p = p->parent())
            ++depth;
        scratch_.push_back({depth, c->SizesSelf() ? 0 : 1, c});
    }
    // Entries (depth, kind) of (1,1), (2,1), (2,0) run as (2,0), (2,1), (1,1). The sort is stable,
    // so full ties keep their order of registration.
    std::stable_sort(scratch_.begin(), scratch_.end(), [](const LayoutEntry& a, const LayoutEntry& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.kind < b.kind;
    });
    // Destruction is deferred, so the pointers stay valid for the pass; one disabled meanwhile is skipped.
    auto entries = std::move(scratch_);
    for (auto& e : entries)
        if (e.controller->isActiveAndEnabled()) e.controller->ApplyLayout();
    // Hands the storage back for reuse. During the pass the list is a local one, so a
    // RebuildLayout made from ApplyLayout cannot disturb this loop.
    scratch_ = std::move(entries);
}

} // namespace eng::ui
