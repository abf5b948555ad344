#pragma once

#include <concepts>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"

namespace eng::ui {

// Listen(control, owner, &Owner::Handler[, value]) connects a control's event to a member of a component, holding
// the owner weakly: once the owner is destroyed the call is dropped, so a listener never reaches a dead screen.
//
// The control is a button (onClick), a toggle, slider, input field or scroll view (onValueChanged), or any
// eng::Event given directly (`field->onEndEdit`), or a scene object whose Button is meant; a pointer or a Ref that
// is null, or an object without a Button, connects nothing. The handler
// takes the event's arguments or none, after the bound value when one is given:
//
//     Listen(OpenButton, *this, &ServerSelectPanel::ShowList);            // void ShowList()
//     Listen(AllToggle, *this, &ServerSelectPanel::OnToggle);             // void OnToggle(bool) or ()
//     Listen(TabButtons[i], *this, &BackpackUIControl::OnTab, i);        // void OnTab(int)
//
// Returns the listener id (0 when nothing was connected).

namespace listen_detail {

template <class C> auto& EventOf(C& control) {
    if constexpr (requires { control.onClick; })
        return control.onClick;
    else
        return control.onValueChanged;
}

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};

// The control behind a pointer, a Ref or a reference; null for a null pointer or an unset Ref.
template <class C> auto* Pointer(C& control) {
    using Bare = std::remove_cvref_t<C>;
    if constexpr (std::is_pointer_v<Bare>)
        return control;
    else if constexpr (IsRef<Bare>::value)
        return control.Get();
    else
        return &control;
}

template <class... Args> struct IsEvent : std::false_type {};
template <class... Args> struct IsEvent<Event<Args...>> : std::true_type {};

// Calls the handler with the bound values and as many of the event's arguments as it takes (all or none).
template <class Owner, class Handler, class... Bound> struct Call {
    Ref<Owner> owner;
    Handler handler;
    std::tuple<Bound...> bound;

    template <class... Args> void operator()(Args&&... args) const {
        Owner* target = owner.Get();
        if (!target) return;
        std::apply(
            [&](const Bound&... values) {
                if constexpr (std::is_invocable_v<Handler, Owner*, const Bound&..., Args...>)
                    std::invoke(handler, target, values..., std::forward<Args>(args)...);
                else
                    std::invoke(handler, target, values...);
            },
            bound);
    }
};

} // namespace listen_detail

template <class Control, class Owner, class Handler, class... Bound>
typename Event<>::ListenerId Listen(Control&& control, Owner& owner, Handler handler, Bound... bound) {
    using Bare = std::remove_cvref_t<Control>;
    if constexpr (listen_detail::IsEvent<Bare>::value) {
        return control.AddListener(listen_detail::Call<Owner, Handler, Bound...>{
            Ref<Owner>(&owner), handler, std::tuple<Bound...>(std::move(bound)...)});
    } else {
        auto* target = listen_detail::Pointer(control);
        if (!target) return 0;
        if constexpr (std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(target)>>, GameObject>)
            return Listen(target->template GetComponent<Button>(), owner, handler, std::move(bound)...);
        else
            return listen_detail::EventOf(*target).AddListener(listen_detail::Call<Owner, Handler, Bound...>{
                Ref<Owner>(&owner), handler, std::tuple<Bound...>(std::move(bound)...)});
    }
}

} // namespace eng::ui
