#pragma once

#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game {

// A scrolling view of debug messages: each Show appends one message to the view's first text.
class DebugMassageScrollView final : public Panel<DebugMassageScrollView> {
public:
    static constexpr const char* Name = "UI/DebugMassageScrollView";

    // Opens the view on the main canvas and appends the message and a line break to the first text under it.
    static void Show(const std::string& message);
    // The same on an open view.
    void Append(const std::string& message);
};
ENG_RECORD_DECLARE(DebugMassageScrollView)
ENG_REGISTER_COMPONENT(DebugMassageScrollView)

// Writes a message to the engine's debug log.
class DLogger {
public:
    static void Debug(const std::string& message);
};

// Writes "Disable" to the debug log each time its object is disabled (tracing who turns an object off).
class DebugHelper final : public eng::Component {
public:
    std::string_view TypeName() const override { return "DebugHelper"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
};
ENG_RECORD_DECLARE(DebugHelper)
ENG_REGISTER_COMPONENT(DebugHelper)

// Finds its object's skinned-mesh renderer when created, for showing that renderer's bounds. The client has no
// editor selection, so it draws nothing.
class BoundHelper final : public eng::Component {
public:
    eng::Ref<eng::SkinnedMeshRenderer> rend;

    std::string_view TypeName() const override { return "BoundHelper"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};
ENG_RECORD_DECLARE(BoundHelper)
ENG_REGISTER_COMPONENT(BoundHelper)

// Each frame logs "mesh:" and the texture-coordinate count of its object's mesh: the mesh filter's, or, when the
// filter holds none, the mesh renderer's. Without a filter, or without any mesh, it logs nothing.
class MeshTextureUVTool final : public eng::Component {
public:
    std::string_view TypeName() const override { return "MeshTextureUVTool"; }
    bool WantsUpdate() const override { return true; }
    void Update() override;
};
ENG_RECORD_DECLARE(MeshTextureUVTool)
ENG_REGISTER_COMPONENT(MeshTextureUVTool)

// The settings of the editor's character tool (a model, the bone names it looks for, the folder it writes to);
// the client only carries them.
class CharacterToolSetting final : public eng::Component {
public:
    eng::Ref<eng::GameObject> FBXObject;
    std::vector<std::string> Bones{"Bip001 Head", "Bip001 Spine"};
    std::string TargetPath = "Assets/AssetBundleResources/Monster/";

    std::string_view TypeName() const override { return "CharacterToolSetting"; }
    bool WantsUpdate() const override { return false; }
};
ENG_RECORD_DECLARE(CharacterToolSetting)
ENG_REGISTER_COMPONENT(CharacterToolSetting)

} // namespace Game
