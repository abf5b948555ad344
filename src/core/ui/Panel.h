#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/ClientServices.h"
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
} // namespace panel_detail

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
//    callback's own arguments while the panel lives, and does nothing once it is gone;
//  - Need<S>(), the current client services' S (a missing one logged once, its default answering);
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
template <class T> class Panel : public eng::Component {
public:
    // Awake binds the unset reference fields by name, which the template tools take into account.
    static constexpr bool BindsByPath = true;

    std::string_view TypeName() const override { return eng::reflect::RecordOf<T>().Name(); }
    bool WantsUpdate() const override { return false; }

    void Awake() override {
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

protected:
    virtual void OnAwake() {}

    // For a callback whose whole body is the screen's own work: once the panel is gone the call does nothing, so
    // work that must happen either way (a grant, a record, another screen) stays outside, in the caller's lambda.
    template <class Member, class... Bound> auto Bind(Member member, Bound... bound) {
        return [self = Self(), member, ... bound = std::move(bound)](auto&&... args) {
            if (T* panel = self.Get()) std::invoke(member, *panel, bound..., std::forward<decltype(args)>(args)...);
        };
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
