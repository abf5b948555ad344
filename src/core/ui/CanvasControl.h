#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"

namespace Game {

// The panel registry on a user-interface canvas. Screens ask it for a panel by name (the panel class's static
// `Name`, the path of its template under "UI/") and receive the panel's component in a callback: at once when
// it is registered or found under the main canvas, else on a later frame after its template has loaded and
// been instantiated under this canvas. Panels stay registered until the canvas is cleared; a closed panel only
// hides its own object and is handed out again. There is no stack of panels.
//
// One canvas of a scene is the main one (`IsSingleton`, the default); others are further canvases, listed in the
// order in which they registered. Boxes, overlays, the loading panel and general toasts go under `TopCanva()`.
class CanvasControl final : public eng::Component {
public:
    // What a request needs of its panel class T, without templates in the loading code.
    struct PanelType {
        bool specific;                                    // T is a panel class, not the general component type
        bool (*isA)(const eng::Component*);               // the component is a T
        eng::Component* (*on)(const eng::GameObject&);    // the object's T
        eng::Component* (*under)(const eng::GameObject&); // a T on the object or below, inactive ones included
    };
    template <class T> static const PanelType& TypeOf() {
        static const PanelType type{
            !std::is_same_v<T, eng::Component>,
            [](const eng::Component* c) { return dynamic_cast<const T*>(c) != nullptr; },
            [](const eng::GameObject& g) -> eng::Component* { return g.GetComponent<T>(); },
            [](const eng::GameObject& g) -> eng::Component* { return g.GetComponentInChildren<T>(true); }};
        return type;
    }
    using PanelCallback = std::function<void(eng::Component*)>;

    // True on the main canvas; set on the canvas object in its scene.
    bool IsSingleton = true;

    std::string_view TypeName() const override { return "CanvasControl"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The main canvas of the current scene, or null.
    static CanvasControl* Instance();
    // The further canvases, in registration order.
    static std::vector<CanvasControl*> TopCanvas();
    // The first further canvas, else the main canvas (null when neither exists).
    static CanvasControl* TopCanva();

    // Delivers the panel without changing its active state. `IsShowLoading` lets the connecting overlay show
    // while a template loads; `inLoadPath` loads a template other than the registry key.
    template <class T> void GetPanelAsync(const std::string& inName, std::function<void(T*)> inCallback) {
        Request(inName, inName, true, false, TypeOf<T>(), Wrap(std::move(inCallback)));
    }
    template <class T>
    void GetPanelAsync(const std::string& inName, bool IsShowLoading, std::function<void(T*)> inCallback) {
        Request(inName, inName, IsShowLoading, false, TypeOf<T>(), Wrap(std::move(inCallback)));
    }
    template <class T>
    void GetPanelAsync(const std::string& inName, const std::string& inLoadPath, bool isShowLoading,
                       std::function<void(T*)> inCallback) {
        Request(inName, inLoadPath, isShowLoading, false, TypeOf<T>(), Wrap(std::move(inCallback)));
    }
    // As GetPanelAsync, then a delivered panel is activated and moved to the front before the callback runs.
    // The callback runs in every case, with null too.
    template <class T> void ShowPanelAsync(const std::string& inName, std::function<void(T*)> inCallback) {
        Request(inName, inName, true, true, TypeOf<T>(), Wrap(std::move(inCallback)));
    }
    template <class T>
    void ShowPanelAsync(const std::string& inName, bool IsShowLoading, std::function<void(T*)> inCallback) {
        Request(inName, inName, IsShowLoading, true, TypeOf<T>(), Wrap(std::move(inCallback)));
    }
    template <class T>
    void ShowPanelAsync(const std::string& inName, const std::string& inLoadPath, bool IsShowLoading,
                        std::function<void(T*)> inCallback) {
        Request(inName, inLoadPath, IsShowLoading, true, TypeOf<T>(), Wrap(std::move(inCallback)));
    }

    // Registers the panel under the name, replacing an entry of that name.
    void AddPanel(const std::string& inName, eng::Component* inPanel);
    bool ContainPanel(const std::string& inName) const;
    // Registered and its own object's active flag is on.
    bool IsPanelShow(const std::string& inName) const;
    bool HasAnyPanel() const;
    // The registered panel, or null.
    eng::Component* FindPanel(const std::string& inName) const;

    // The live panel of the type: the one registered under `name` (when given) on the main canvas or a further
    // one, else the last one of the type that woke and is not destroyed, shown or hidden; null when none lives.
    static eng::Component* LivePanel(const char* name, const PanelType& type);
    // A panel of the type woke (the panel base tells), so that LivePanel finds it however it was made.
    static void NoteWoken(const PanelType& type, eng::Component* panel);

    // Whether the pointer (or else the first touch) is over a user-interface element.
    static bool IsOnUIevent();
    // Clears the main canvas, then every further canvas in list order.
    static void OnChangeScene();
    // Empties the registry and destroys every child of the canvas but the event system and the loading panel.
    void DestroyAllUI();

    // The general form behind every overload.
    void Request(const std::string& inName, const std::string& inLoadPath, bool IsShowLoading, bool bringUp,
                 const PanelType& type, PanelCallback inCallback);

private:
    template <class T> static PanelCallback Wrap(std::function<void(T*)> callback) {
        return [callback = std::move(callback)](eng::Component* c) {
            if (callback) callback(dynamic_cast<T*>(c));
        };
    }
    eng::Routine ProcssPanelAsync(std::string inName, std::string inLoadPath, bool IsShowLoading, const PanelType* type,
                                  PanelCallback deliver);

    std::map<std::string, eng::Ref<eng::Component>> _panelMap;
};
ENG_RECORD_DECLARE(CanvasControl)
ENG_REGISTER_COMPONENT(CanvasControl)

} // namespace Game
