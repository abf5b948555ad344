/*
 * Keeps the lists of live canvases and, on each canvas, a map from panel name to component. A
 * canvas enters its list in Awake and leaves it in OnDestroy. The typed templates of the header
 * all end in Request, which answers from the map, from a panel already lying under the main
 * canvas, or through the coroutine that loads and instantiates a template. References to destroyed
 * objects read as null, so lookups test for that and drop stale entries instead of relying on
 * panels to unregister.
 */
#include "core/ui/CanvasControl.h"

#include <algorithm>

#include "core/ui/ConnectionUI.h"
#include "core/ui/NewLoadingPanel.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace Game {

namespace {

eng::Ref<CanvasControl>& MainCanvas() {
    static eng::Ref<CanvasControl> main;
    return main;
}

std::vector<eng::Ref<CanvasControl>>& FurtherCanvases() {
    static std::vector<eng::Ref<CanvasControl>> list;
    return list;
}

// The last panel of each type that woke, by the type's request description (one per panel class).
std::map<const CanvasControl::PanelType*, eng::Ref<eng::Component>>& WokenPanels() {
    static std::map<const CanvasControl::PanelType*, eng::Ref<eng::Component>> woken;
    return woken;
}

void DropDestroyed(std::vector<eng::Ref<CanvasControl>>& list) {
    std::erase_if(list, [](const eng::Ref<CanvasControl>& r) { return !r; });
}

} // namespace

CanvasControl* CanvasControl::Instance() {
    return MainCanvas().Get();
}

// Destroyed canvases are pruned first, so the returned list holds no null from them. It is a copy:
// callers may clear or destroy canvases while walking it.
std::vector<CanvasControl*> CanvasControl::TopCanvas() {
    auto& list = FurtherCanvases();
    DropDestroyed(list);
    std::vector<CanvasControl*> out;
    out.reserve(list.size());
    for (auto& r : list)
        out.push_back(r.Get());
    return out;
}

CanvasControl* CanvasControl::TopCanva() {
    auto& list = FurtherCanvases();
    DropDestroyed(list);
    return list.empty() ? Instance() : list.front().Get();
}

void CanvasControl::Awake() {
    if (IsSingleton) {
        MainCanvas().Reset(this);
        return;
    }
    auto& list = FurtherCanvases();
    DropDestroyed(list);
    // Registers a canvas once, even if Awake should run again for it.
    if (std::none_of(list.begin(), list.end(), [this](const eng::Ref<CanvasControl>& r) { return r.Get() == this; }))
        list.emplace_back(this);
}

void CanvasControl::Start() {
    // Creates the connecting overlay, hidden, so that the first request does not pay for it.
    ConnectionUI::Hide("");
    if (auto* events = eng::ui::EventSystem::current()) {
        events->pixelDragThreshold = 10;
    }
}

void CanvasControl::OnDestroy() {
    // Only the canvas that is still the registered main one gives up the slot. If the next main
    // canvas wakes before the old one is destroyed, the newcomer has already replaced it and must
    // stay.
    if (MainCanvas().Get() == this) {
        // The children end with the canvas; only the registry needs emptying.
        _panelMap.clear();
        MainCanvas().Reset();
    }
    std::erase_if(FurtherCanvases(), [this](const eng::Ref<CanvasControl>& r) { return !r || r.Get() == this; });
}

void CanvasControl::AddPanel(const std::string& inName, eng::Component* inPanel) {
    _panelMap[inName] = eng::Ref<eng::Component>(inPanel);
}

eng::Component* CanvasControl::FindPanel(const std::string& inName) const {
    auto it = _panelMap.find(inName);
    return it == _panelMap.end() ? nullptr : it->second.Get();
}

// A registry entry counts only when it is of the requested type; a panel of another class under
// the same name is passed over and the search goes on. The record of woken panels comes last, and
// an entry there whose panel has been destroyed is erased on the way.
eng::Component* CanvasControl::LivePanel(const char* name, const PanelType& type) {
    if (name) {
        const std::string key(name);
        std::vector<CanvasControl*> canvases = TopCanvas();
        // The main canvas is searched before the further ones. It may be null here, which is why
        // the loop tests each canvas.
        canvases.insert(canvases.begin(), Instance());
        for (const CanvasControl* canvas : canvases) {
            eng::Component* entry = canvas ? canvas->FindPanel(key) : nullptr;
            if (entry && type.isA(entry)) return entry;
        }
    }
    auto& woken = WokenPanels();
    const auto it = woken.find(&type);
    if (it == woken.end()) return nullptr;
    if (eng::Component* panel = it->second.Get()) return panel;
    woken.erase(it);
    return nullptr;
}

// Keyed by the address of the description, so callers must pass the one from TypeOf, which is a
// single static object per class. A later panel of the same class overwrites the earlier one.
void CanvasControl::NoteWoken(const PanelType& type, eng::Component* panel) {
    WokenPanels()[&type].Reset(panel);
}

bool CanvasControl::ContainPanel(const std::string& inName) const {
    return FindPanel(inName) != nullptr;
}

bool CanvasControl::IsPanelShow(const std::string& inName) const {
    eng::Component* panel = FindPanel(inName);
    return panel && panel->gameObject().activeSelf();
}

// Entries whose panel has been destroyed do not count, so a map that is not empty can still give
// false.
bool CanvasControl::HasAnyPanel() const {
    return std::any_of(_panelMap.begin(), _panelMap.end(), [](const auto& entry) { return bool(entry.second); });
}

bool CanvasControl::IsOnUIevent() {
    auto* events = eng::ui::EventSystem::current();
    return events && events->IsPointerOverUI();
}

void CanvasControl::OnChangeScene() {
    if (auto* main = Instance()) main->DestroyAllUI();
    for (auto* canvas : TopCanvas())
        canvas->DestroyAllUI();
}

void CanvasControl::DestroyAllUI() {
    // The map goes first, so that lookups by name stop handing out panels that are about to be
    // destroyed.
    _panelMap.clear();
    std::vector<eng::GameObject*> doomed;
    for (eng::GameObject* child : gameObject().Children()) {
        // The loading panel survives, but any registry entry it had is gone. On the main canvas, a
        // later request for its class finds it again by type.
        if (child->GetComponent<eng::ui::EventSystem>() || child->GetComponent<NewLoadingPanel>()) continue;
        child->SetActive(false);
        doomed.push_back(child);
    }
    // Destruction waits for a second pass, so the child list is not being walked while its objects
    // are destroyed.
    for (eng::GameObject* child : doomed)
        eng::Destroy(child);
}

// Tries three sources in order: the registered entry, a panel of the class already under the main
// canvas, and a template load. The first two deliver before Request returns, so callers must be
// ready for the callback to run inside their own call.
void CanvasControl::Request(const std::string& inName, const std::string& inLoadPath, bool IsShowLoading, bool bringUp,
                            const PanelType& type, PanelCallback inCallback) {
    // Activation and reordering come before the caller's callback, so the callback sees the panel
    // shown and may still hide it or move it. A null panel skips both steps but is passed on.
    PanelCallback deliver = [bringUp, callback = std::move(inCallback)](eng::Component* panel) {
        if (bringUp && panel) {
            panel->gameObject().SetActive(true);
            panel->gameObject().SetAsLastSibling();
        }
        if (callback) callback(panel);
    };

    if (auto it = _panelMap.find(inName); it != _panelMap.end()) {
        eng::Component* entry = it->second.Get();
        if (entry) {
            // The name may have been registered with another component of the same object, for
            // instance by a request for the general component type. The requested class is then
            // looked up on that object and stored, so the next request matches directly. If the
            // object has none, null is delivered and the entry stays as it was.
            if (!type.isA(entry)) {
                entry = type.on(entry->gameObject());
                if (entry) it->second.Reset(entry);
            }
            if (entry) UiAssetLoader::ResetFont(&entry->gameObject());
            deliver(entry);
            return;
        }
        // The registered panel's object was destroyed behind the registry's back: load it again rather than
        // handing out nothing for the rest of the scene.
        _panelMap.erase(it);
    }

    // Searching by type makes sense only for a real panel class, since the general type would
    // match whatever component comes first. A load path that differs from the name asks for a
    // particular template, which a match by class could not tell from another.
    if (type.specific && inLoadPath == inName) {
        if (CanvasControl* main = Instance()) {
            if (eng::Component* found = type.under(main->gameObject())) {
                AddPanel(inName, found);
                // A panel found on the main canvas moves here when this is a further canvas, so
                // that it lies under the canvas that registers it.
                if (found->gameObject().parent() != &gameObject()) found->gameObject().SetParent(&gameObject(), false);
                UiAssetLoader::ResetFont(&found->gameObject());
                deliver(found);
                return;
            }
        }
    }

    // An inactive canvas cannot run the coroutine. The coroutine received a copy of the callback,
    // so this one can still report null and the caller is not left waiting.
    if (!StartCoroutine(ProcssPanelAsync(inName, inLoadPath, IsShowLoading, &type, deliver))) {
        eng::log::Error("panel {} cannot load: its canvas {} is inactive", inName, gameObject().name());
        deliver(nullptr);
    }
}

// Name, path and callback are taken by value because the coroutine outlives the Request call and
// its references. The type can stay a pointer, as TypeOf returns a static object.
eng::Routine CanvasControl::ProcssPanelAsync(std::string inName, std::string inLoadPath, bool IsShowLoading,
                                             const PanelType* type, PanelCallback deliver) {
    if (IsShowLoading) {
        ConnectionUI::Show("Canvas");
        eng::log::Info("Canvase show ConnectUI {}", inName);
    }
    std::shared_ptr<const eng::Template> source;
    {
        eng::Routine load = UiAssetLoader::CoLoadPanelTemplate(inLoadPath, source);
        co_yield std::move(load);
    }
    if (!source) {
        ConnectionUI::Hide("Canvas");
        deliver(nullptr);
        co_return;
    }
    // Checked on the template, before anything is instantiated, so a template without the class on
    // its root leaves no object behind.
    if (!UiAssetLoader::RootHas(*source, type->isA)) {
        eng::log::Info("Load Resource :{} failed.", inName);
        ConnectionUI::Hide("Canvas");
        deliver(nullptr);
        co_return;
    }
    eng::GameObject* copy = UiAssetLoader::InstantiateObject(*source, &gameObject());
    eng::Component* panel = nullptr;
    if (eng::Component* registered = FindPanel(inName)) {
        // Another request for the same name finished first: everybody gets that one.
        if (copy) {
            copy->SetActive(false);
            eng::Destroy(copy);
        }
        // The winner may have been requested as another class, so the wanted component is fetched
        // from its object; null is delivered if it has none.
        panel = type->isA(registered) ? registered : type->on(registered->gameObject());
    } else if (copy) {
        panel = type->on(*copy);
        AddPanel(inName, panel);
    }
    if (panel) UiAssetLoader::ResetFont(&panel->gameObject());
    // Delivery comes before the overlay's flag is released. If the callback requests another panel
    // with the overlay, the new flag is added first and the overlay does not blink off in between.
    deliver(panel);
    ConnectionUI::Hide("Canvas");
}

ENG_RECORD_DEFINE(CanvasControl, ENG_FIELD(IsSingleton))

} // namespace Game
