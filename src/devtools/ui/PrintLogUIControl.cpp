#include "devtools/ui/PrintLogUIControl.h"

#include "core/ui/CanvasControl.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

namespace Game {

PrintLogUIControl* PrintLogUIControl::LiveOrNew() {
    if (PrintLogUIControl* live = Live()) return live;
    CanvasControl* canvas = CanvasControl::TopCanva();
    if (!canvas) return nullptr;
    eng::GameObject* object = nullptr;
    if (auto source = eng::Resources::LoadTemplate(Name)) object = eng::Instantiate(*source);
    if (!object) object = eng::GameObject::Create("PrintLog");
    object->SetParent(&canvas->gameObject(), false);
    object->SetAsLastSibling();
    PrintLogUIControl* overlay = object->GetComponent<PrintLogUIControl>();
    if (!overlay) overlay = object->AddComponent<PrintLogUIControl>();
    return overlay;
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
