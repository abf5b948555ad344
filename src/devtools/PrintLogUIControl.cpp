/*
 * Keeps track of one log overlay and collects text for its two columns. Instance builds the
 * overlay on demand, while Existing only looks it up; both go through the same reference, which
 * OnAwake and OnDestroy keep in step with the object's life.
 */
#include "devtools/PrintLogUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

namespace {
eng::Ref<PrintLogUIControl>& LogOverlay() {
    static eng::Ref<PrintLogUIControl> instance;
    return instance;
}
} // namespace

PrintLogUIControl* PrintLogUIControl::Existing() {
    return LogOverlay().Get();
}

PrintLogUIControl* PrintLogUIControl::Instance() {
    if (PrintLogUIControl* existing = Existing()) return existing;
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return nullptr;
    eng::GameObject* object = nullptr;
    if (auto source = eng::Resources::LoadTemplate(Name)) object = eng::Instantiate(*source);
    // Without a template a bare object takes its place, so the overlay can still collect text.
    if (!object) object = eng::GameObject::Create("PrintLog");
    object->SetParent(&canvas->gameObject(), false);
    object->SetAsLastSibling();
    PrintLogUIControl* overlay = object->GetComponent<PrintLogUIControl>();
    // A template may already carry the component; adding one only when it is absent avoids two on
    // the same object.
    if (!overlay) overlay = object->AddComponent<PrintLogUIControl>();
    LogOverlay().Reset(overlay);
    return overlay;
}

void PrintLogUIControl::OnAwake() {
    // The first overlay to wake is kept; a later one does not take its place.
    if (!LogOverlay().Get()) LogOverlay().Reset(this);
}

void PrintLogUIControl::OnDestroy() {
    // Only the registered overlay clears the reference, so destroying another one leaves it
    // intact.
    if (LogOverlay().Get() == this) LogOverlay().Reset();
}

void PrintLogUIControl::AddLog1(const std::string& inText) {
    Log1 += inText;
    Log1 += '\n';
}

void PrintLogUIControl::AddLog2(const std::string& inText) {
    Log2 += inText;
    Log2 += '\n';
}

void PrintLogUIControl::Clear() {
    Log1.clear();
    Log2.clear();
}

void PrintLogUIControl::Show() {
    gameObject().SetActive(true);
}

void PrintLogUIControl::Hide() {
    gameObject().SetActive(false);
}

bool PrintLogUIControl::IsShown() const {
    return gameObject().activeSelf();
}

ENG_RECORD_DEFINE(PrintLogUIControl)

} // namespace Game
