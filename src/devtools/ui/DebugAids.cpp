/*
 * Implements independent debugging helpers: a panel that collects messages, a log shortcut, and
 * components that log or look up something on their own game object.
 */
#include "devtools/ui/DebugAids.h"

#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void DebugMassageScrollView::Show(const std::string& message) {
    // The callback holds its own copy of the message, so it does not depend on the caller's string
    // when it runs.
    Open(PanelCanvas::Main, [message](DebugMassageScrollView& view) { view.Append(message); });
}

void DebugMassageScrollView::Append(const std::string& message) {
    const auto texts = gameObject().GetComponentsInChildren<eng::ui::Text>(true);
    if (texts.empty()) {
        eng::log::Error("{}: no text to show the message in", Name);
        return;
    }
    texts.front()->text += message + "\n";
}

ENG_RECORD_DEFINE(DebugMassageScrollView)

void DLogger::Debug(const std::string& message) {
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    eng::log::Debug("{}", message);
}

void DebugHelper::OnDisable() {
    eng::log::Debug("Disable");
}

void BoundHelper::Awake() {
    rend.Reset(gameObject().GetComponent<eng::SkinnedMeshRenderer>());
}

void MeshTextureUVTool::Update() {
    const auto* filter = gameObject().GetComponent<eng::MeshFilter>();
    if (!filter) return;
    std::shared_ptr<eng::Mesh> mesh = filter->sharedMesh;
    if (!mesh) {
        if (const auto* renderer = gameObject().GetComponent<eng::MeshRenderer>()) mesh = renderer->mesh;
    }
    if (mesh) eng::log::Debug("mesh:{}", mesh->uv.size());
}

ENG_RECORD_DEFINE(DebugHelper)
ENG_RECORD_DEFINE(BoundHelper, ENG_FIELD(rend))
ENG_RECORD_DEFINE(MeshTextureUVTool)
ENG_RECORD_DEFINE(CharacterToolSetting, ENG_FIELD(FBXObject), ENG_FIELD(Bones), ENG_FIELD(TargetPath))

} // namespace Game
