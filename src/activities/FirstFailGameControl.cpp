/*
 * Loads the first-defeat popup's template asynchronously, places a copy on the top canvas and
 * destroys that copy on OK. Every ShowPanel call starts its own load and makes its own copy.
 */
#include "activities/FirstFailGameControl.h"

#include "core/ui/CanvasControl.h"
#include "core/ui/UiAssetLoader.h"
#include "engine/assets/BindByPath.h"
#include "engine/assets/ResourceRequest.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Listen.h"

namespace Game {

void FirstFailGameControl::Awake() {
    // Binding comes first because the next line attaches the listener to OKButton.
    eng::BindByPath(*this);
    eng::ui::Listen(OKButton, *this, &FirstFailGameControl::OnOK);
}

void FirstFailGameControl::ShowPanel(std::function<void()>) {
    auto request = UiAssetLoader::LoadTemplateAsync(Name);
    // The request owns this callback until it completes, so the callback holds the request only weakly.
    std::weak_ptr<eng::ResourceRequest> pending = request;
    request->OnCompleted([pending] {
        const auto done = pending.lock();
        auto source = done ? done->Get<eng::Template>() : nullptr;
        // Looked up on completion, not when the load starts, so the popup lands on the canvas that
        // is on top by then.
        CanvasControl* canvas = CanvasControl::TopCanva();
        eng::GameObject* copy =
            source && canvas ? UiAssetLoader::InstantiateObject(*source, &canvas->gameObject()) : nullptr;
        // A request that is already gone leaves the source null and ends here too.
        if (!copy) {
            eng::log::Error("first-defeat popup {} could not be shown ({})", Name,
                            !source ? "template did not load" : "no canvas");
            return;
        }
        copy->SetAsLastSibling();
    });
}

void FirstFailGameControl::OnOK() {
    eng::Destroy(&gameObject());
}

ENG_RECORD_DEFINE(FirstFailGameControl, ENG_FIELD(OKButton))

} // namespace Game
