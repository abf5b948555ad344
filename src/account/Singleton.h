#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "core/RunState.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::NalvexAnalytics::Libraries {

// A component held once per run on a persistent scene object "(singleton) <name>": found in the scene or
// created on first use. Once the instance has been destroyed (or the application quits) the type is marked as
// quitting and Instance() answers null for the rest of the run; a new run (RunState) starts both again. T calls
// MarkQuitting from its OnDestroy and OnApplicationQuit, and names itself with a static TypeFullName.
template <class T> class Singleton {
public:
    static T* Instance() {
        EndWithTheRun();
        if (quitting_) {
            eng::log::Warning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
                              "returning null.",
                              T::TypeFullName);
            return nullptr;
        }
        std::lock_guard lock(mutex_);
        if (T* held = instance_.Get()) return held;
        auto found = eng::Engine::Current().FindObjectsOfType<T>(true);
        if (found.size() > 1) {
            eng::log::Error("[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                            "Reopenning the scene might fix it.");
            instance_.Reset(found.front());
            return found.front();
        }
        if (found.size() == 1) {
            instance_.Reset(found.front());
            eng::log::Info("[Singleton] Using instance already created: {}", found.front()->gameObject().name());
            return found.front();
        }
        eng::GameObject* object = eng::GameObject::Create("(singleton) " + std::string(T::TypeFullName));
        T* created = object->AddComponent<T>();
        eng::Engine::Current().MakePersistent(object);
        instance_.Reset(created);
        eng::log::Info("[Singleton] An instance of {} is needed in the scene, so '{}' was created and kept across "
                       "scene changes.",
                       T::TypeFullName, object->name());
        return created;
    }

    static void MarkQuitting() {
        EndWithTheRun();
        quitting_ = true;
    }

private:
    static void EndWithTheRun() {
        [[maybe_unused]] static const bool registered = RunState::AtNewRun(&instance_, [] {
            quitting_ = false;
            instance_.Reset(nullptr);
        });
    }

    static inline std::mutex mutex_;
    static inline bool quitting_ = false;
    static inline eng::Ref<T> instance_;
};

} // namespace Game::NalvexAnalytics::Libraries
