#pragma once

#include <memory>
#include <string_view>

namespace eng {
class GameObject;
}

namespace Game {

class SceneStaticData;

// The scene-cost widget (what entering a scene costs) on an object of another folder's template shown for a scene
// (none: emptied). A client service (ClientServices); InstallProgression installs the widget's answer. Main thread
// only.
class SceneCostView {
public:
    static constexpr std::string_view ServiceName = "SceneCostView";
    class Default;

    virtual ~SceneCostView() = default;
    // False when the object holds no scene-cost widget.
    virtual bool Show(eng::GameObject& widget, std::shared_ptr<SceneStaticData> scene) = 0;
};

// No progression: no widget is found.
class SceneCostView::Default final : public SceneCostView {
public:
    bool Show(eng::GameObject&, std::shared_ptr<SceneStaticData>) override { return false; }
};

} // namespace Game
