/*
 * Gives a component its link to the engine: switching on and off, a printable type name, and
 * routines. Activation work is passed to the owning object, and routines to the engine's scheduler
 * with the component as owner. A component without an object, or on an inactive one, only stores
 * its enabled flag and cannot start routines.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

Component::Component() = default;
Component::~Component() {
    // Destroyed while its object was still active (a tree freed without being destroyed first).
    if (listed_)
        if (auto* e = Engine::TryCurrent()) e->typeLists_.Forget(*this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // On an inactive object the stored flag is enough; no hooks are due.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (value)
        gameObject_->ActivateComponent(*this);
    else
        gameObject_->DeactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

std::string_view Component::TypeName() const {
    // The C++ type's name without namespaces, demangled once per type (main thread only).
    static std::unordered_map<std::type_index, std::string> names;
    // The dynamic type, so a derived class gets its own name without overriding this.
    const std::type_info& info = typeid(*this);
    auto it = names.find(info);
    if (it != names.end()) return it->second;
    std::string name = DemangledName(info);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    // The returned view points into the map; its elements stay put when it grows, and none are
    // erased.
    return names.emplace(info, std::move(name)).first->second;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Only the object's state is tested, so a disabled component on an active object may still
    // start a routine.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        log::Error("cannot start a routine on {}: its object \"{}\" is inactive", TypeName(),
                   gameObject_ ? gameObject_->name() : std::string("(none)"));
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    // With no engine there is nothing to stop, so teardown code may call this late.
    if (auto* e = Engine::TryCurrent()) e->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (auto* e = Engine::TryCurrent()) e->routines().StopAll(this);
}

} // namespace eng
