#pragma once

#include "account/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game::NalvexAnalytics::Libraries {

// The portal analytics' persistent host object: its services are components on it, added on first use.
class Toolbox final : public eng::Component {
public:
    static constexpr const char* TypeFullName = "NalvexAnalytics.Libraries.Toolbox";

    // The component of that type on the Toolbox object, added when missing; null once the Toolbox is gone.
    template <class T> static T* ResolveComponent() {
        Toolbox* toolbox = Singleton<Toolbox>::Instance();
        if (!toolbox) return nullptr;
        T* component = toolbox->gameObject().template GetComponent<T>();
        return component ? component : toolbox->gameObject().template AddComponent<T>();
    }

    void OnDestroy() override { Singleton<Toolbox>::MarkQuitting(); }
    void OnApplicationQuit() override { Singleton<Toolbox>::MarkQuitting(); }
    bool WantsUpdate() const override { return false; }
    std::string_view TypeName() const override { return "Toolbox"; }
};

} // namespace Game::NalvexAnalytics::Libraries
