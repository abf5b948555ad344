#pragma once

#include <memory>
#include <string_view>

namespace Game {

class ActivityStaticData;
class SceneStaticData;

// The activity row a scene belongs to, for the extra-drop rules that name an activity type. A client service
// (ClientServices); progression installs the scene table's. Main thread only.
class SceneActivityLookup {
public:
    static constexpr std::string_view ServiceName = "SceneActivityLookup";
    class Default;

    virtual ~SceneActivityLookup() = default;
    virtual std::shared_ptr<ActivityStaticData> ActivityOf(const SceneStaticData& scene) const = 0;
};

// No scene table: no scene has an activity, so rules with an activity type never apply.
class SceneActivityLookup::Default final : public SceneActivityLookup {
public:
    std::shared_ptr<ActivityStaticData> ActivityOf(const SceneStaticData&) const override { return nullptr; }
};

} // namespace Game
