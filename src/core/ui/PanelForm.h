#pragma once

#include <functional>
#include <utility>

#include "core/ui/Panel.h"

namespace Game::panel_detail {

// Opens the template of Form (a screen class of several forms, asked for by its own type: the canvas hands out a
// panel of the asked type that it already holds) on the main canvas; `then` gets it, or null when it cannot open.
template <class Form, class Base> void OpenForm(std::function<void(Base*)> then) {
    CanvasControl* canvas = CanvasFor(PanelCanvas::Main, Form::Name);
    if (!canvas) {
        if (then) then(nullptr);
        return;
    }
    canvas->ShowPanelAsync<Form>(Form::Name, [then = std::move(then)](Form* panel) {
        if (!panel) ReportNotOpened(Form::Name);
        if (then) then(panel);
    });
}

} // namespace Game::panel_detail
