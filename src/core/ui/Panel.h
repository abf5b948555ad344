#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/ClientServices.h"
#include "core/TypeKey.h"
#include "core/ui/CanvasControl.h"
#include "engine/assets/BindByPath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeTraits.h"
#include "engine/ui/Listen.h"

namespace eng {
class GameObject;
}
namespace eng::ui {
class RecyclingList;
}

namespace Game {

class AccountData;
class AccountManager;

// Where a panel opens: the main canvas, the top canvas (boxes, overlays), or the main canvas while the game is in
// the login state and the top canvas otherwise.
enum class PanelCanvas { Main, Top, MainAtLogin };

namespace panel_detail {
// The canvas for the choice; null (logged, naming the template) when the scene has none.
CanvasControl* CanvasFor(PanelCanvas where, std::string_view templateName);
void ReportNotOpened(std::string_view templateName);
void PrepareList(eng::ui::RecyclingList* list, eng::GameObject* cellTemplate,
                 std::function<void(eng::GameObject&, int)> fill);
void AskYesNo(const std::string& title, const std::string& content, std::function<void()> onYes);

// What a screen reads of the account model (the ScreenModel service). A manager or model that is not there is
// logged as an error once per client services set and type, naming the screen, and answers null; the record is
// none before the first login reply, unlogged.
void* FindManager(const void* key, const std::type_info& type, std::string_view screen);
AccountManager* FindModel(std::string_view screen);
AccountData* FindAccount();
// Part of the error a missing manager or model logs (the screen tests fail on it).
inline constexpr std::string_view MissingManagerText = "asks for a manager the account model does not hold";

// Calls a member with the bound values and the call's arguments; false when the member answered false (a step
// that stops a chain), else true.
template <class T, class Member, class... Values> bool RunStep(Member member, T& panel, Values&... values) {
    if constexpr (std::is_same_v<std::invoke_result_t<Member, T&, Values&...>, bool>) {
        return std::invoke(member, panel, values...);
    } else {
        std::invoke(member, panel, values...);
        return true;
    }
}

// A callback of a panel (Panel<T>::Bind): runs its steps, in order, with the callback's arguments while the panel
// lives. `Step` is called as step(self, panel, args...) and answers whether the chain goes on.
template <class T, class Step> class PanelCall {
public:
    PanelCall(eng::Ref<T> self, Step step) : self_(std::move(self)), step_(std::move(step)) {}

    template <class... Args> void operator()(Args&&... args) const {
        if (T* panel = self_.Get()) step_(self_, *panel, args...);
    }

    // The member to run next, with the bound values and then the same arguments: only while the panel still lives
    // after the steps before it, and not after a step that answered false. So a reply's member fills the screen and
    // the next one sends the following request, and a panel gone before the reply sends nothing more.
    template <class Member, class... Bound> auto Then(Member next, Bound... bound) const {
        auto chained = [first = step_, next, ... bound = std::move(bound)](const eng::Ref<T>& self, T& panel,
                                                                           auto&... args) -> bool {
            if (!first(self, panel, args...)) return false;
            T* still = self.Get();
            return still && RunStep(next, *still, bound..., args...);
        };
        return PanelCall<T, decltype(chained)>(self_, std::move(chained));
    }

private:
    eng::Ref<T> self_;
    Step step_;
};
} // namespace panel_detail

// What a screen asks of the account model, named in the logs by its own type T (an ENG_RECORD): Panel<T> has it,
// and a screen component that is no panel (a widget of the lobby scene) derives it beside eng::Component.
template <class T> class ModelAccess {
public:
    // The held account model's manager M; null (logged once) without a model, after a logout or when it has none.
    template <class M> static M* Manager() {
        return static_cast<M*>(panel_detail::FindManager(TypeKey<M>(), typeid(M), ScreenName()));
    }
    // The held account model, for its own requests; null (logged once) while none is held.
    static AccountManager* AccountModel() { return panel_detail::FindModel(ScreenName()); }
    // The held model's account record; null while there is none (no model, or before its first login reply).
    static AccountData* AccountRecord() { return panel_detail::FindAccount(); }

private:
    static std::string_view ScreenName() { return eng::reflect::RecordOf<T>().Name(); }
};

// The base of a screen: a component whose template lies at T::Name (a path under "UI/"), described by an
// ENG_RECORD of T. It supplies what every screen repeats:
//  - TypeName() from T's field description;
//  - Awake binds T's reference fields that the template leaves unset to the objects named as the fields
//    (eng::BindByPath), then calls OnAwake();
//  - Open(where, then[, otherwise]) opens the template on the chosen canvas and runs `then` with the panel once
//    it is shown; a missing canvas or template is logged and runs `otherwise` (the caller's fallback, so that a
//    flow waiting for an answer goes on) in place of `then`;
//  - Listen(control, &T::Handler[, value]) connects a control to a member, dropped once the panel is gone;
//  - ListCells(list, cellTemplate[, &T::FillCell]) readies a recycling list of the template: its scroll view,
//    its hidden cell template and the fill, a member called with each cell and its index while the panel lives;
//  - Ask(title, content, &T::OnYes) asks a yes/no question and calls the member on yes, if the panel still lives
//    (or any action: Ask(title, content, [] { ... }));
//  - Bind(&T::OnReply[, values...]) for a request's callback: calls the member with the values and then the
//    callback's own arguments while the panel lives, and does nothing once it is gone; `.Then(&T::Next[, values])`
//    chains the next member on the same arguments (a reply shown, then the following request sent), so a nested
//    request needs no guard of its own;
//  - Manager<M>(), AccountModel() and AccountRecord(): the held account model's manager M, the model itself and
//    its account record (a missing manager or model logged once, answering null);
//  - Need<S>(), the current client services' S (a missing one logged once, its default answering);
//  - Live() and Shown(): the live panel of type T (shown or hidden) and the same only while it shows, from the
//    canvas registry;
//  - Self(), a weak reference for callbacks that may outlive the panel.
//
//     class BagPanel final : public Panel<BagPanel> {
//     public:
//         static constexpr const char* Name = "UI/Item/BagPanel";
//         eng::Ref<eng::ui::Button> Close;   // bound to the child named "Close"
//         static void ShowPanel() { Open(PanelCanvas::Main, [](BagPanel& p) { p.Refresh(); }); }
//     protected:
//         void OnAwake() override { Listen(Close, &BagPanel::Hide); }
//     };
template <class T> class Panel : public eng::Component, public ModelAccess<T> {
public:
    // Awake binds the unset reference fields by name, which the template tools take into account.
    static constexpr bool BindsByPath = true;

    std::string_view TypeName() const override { return eng::reflect::RecordOf<T>().Name(); }
    bool WantsUpdate() const override { return false; }

    void Awake() override {
        CanvasControl::NoteWoken(CanvasControl::TypeOf<T>(), this);
        eng::BindByPath(*this);
        OnAwake();
    }

    // Hides the panel's own object (the registry hands it out again on the next open).
    void Hide() { gameObject().SetActive(false); }

    static void Open(PanelCanvas where, std::function<void(T&)> then, std::function<void()> otherwise = nullptr) {
        CanvasControl* canvas = panel_detail::CanvasFor(where, T::Name);
        if (!canvas) {
            if (otherwise) otherwise();
            return;
        }
        canvas->ShowPanelAsync<T>(T::Name, [then = std::move(then), otherwise = std::move(otherwise)](T* panel) {
            if (!panel) {
                panel_detail::ReportNotOpened(T::Name);
                if (otherwise) otherwise();
                return;
            }
            if (then) then(*panel);
        });
    }

    // Open for callers that take the panel or null: `callback` gets the shown panel, or null when it cannot open.
    static void OpenOrNull(PanelCanvas where, std::function<void(T*)> callback) {
        Open(
            where,
            [callback](T& panel) {
                if (callback) callback(&panel);
            },
            [callback] {
                if (callback) callback(nullptr);
            });
    }

    // The service S of the current client services; a missing one is logged once and its default answers.
    template <class S> static S& Need() { return ClientServices::Current().Get<S>(); }

    // The live panel of type T, shown or hidden: the one registered on a canvas under T::Name, else the last one
    // that woke, however it was made (a page inside another screen's template); null when none lives. A panel
    // without a template path (none, or a field that happens to be called Name) is found by its waking only.
    static T* Live() {
        const char* name = nullptr;
        if constexpr (requires { &T::Name; }) {
            if constexpr (!std::is_member_pointer_v<decltype(&T::Name)>) name = T::Name;
        }
        return static_cast<T*>(CanvasControl::LivePanel(name, CanvasControl::TypeOf<T>()));
    }
    // The live panel while it shows (active in the scene and enabled), else null.
    static T* Shown() {
        T* panel = Live();
        return panel && panel->isActiveAndEnabled() ? panel : nullptr;
    }

protected:
    virtual void OnAwake() {}

    // For a callback whose whole body is the screen's own work: once the panel is gone the call does nothing, so
    // work that must happen either way (a grant, a record, another screen) stays outside, in the caller's lambda.
    template <class Member, class... Bound> auto Bind(Member member, Bound... bound) {
        auto step = [member, ... bound = std::move(bound)](const eng::Ref<T>&, T& panel, auto&... args) -> bool {
            return panel_detail::RunStep(member, panel, bound..., args...);
        };
        return panel_detail::PanelCall<T, decltype(step)>(Self(), std::move(step));
    }

    eng::Ref<T> Self() { return eng::Ref<T>(static_cast<T*>(this)); }

    using CellFill = void (T::*)(eng::GameObject& cell, int index);
    void ListCells(eng::ui::RecyclingList* list, eng::GameObject* cellTemplate, CellFill fill = nullptr) {
        std::function<void(eng::GameObject&, int)> call;
        if (fill) {
            call = [self = Self(), fill](eng::GameObject& cell, int index) {
                if (T* panel = self.Get()) (panel->*fill)(cell, index);
            };
        }
        panel_detail::PrepareList(list, cellTemplate, std::move(call));
    }

    void Ask(const std::string& title, const std::string& content, void (T::*onYes)()) {
        panel_detail::AskYesNo(title, content, [self = Self(), onYes] {
            if (T* panel = self.Get()) (panel->*onYes)();
        });
    }
    void Ask(const std::string& title, const std::string& content, std::function<void()> onYes) {
        panel_detail::AskYesNo(title, content, std::move(onYes));
    }

    template <class Control, class Handler, class... Bound>
    auto Listen(Control&& control, Handler handler, Bound... bound) {
        return eng::ui::Listen(std::forward<Control>(control), static_cast<T&>(*this), handler, std::move(bound)...);
    }
};

} // namespace Game
