/*
 * Runs routines on a single scene host that is found or created on demand and remembered in one
 * file-local reference. Work enters through DoCoroutine or DestoryEffect, which both get the host
 * from instance() and do nothing when there is no current engine. A routine given to DoCoroutine
 * is wrapped so that its end also takes down the host; an effect's wait leaves the host standing.
 */
#include "presentation/StaticCoroutine.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectControl.h"
#include "presentation/XMotionTrail.h"

namespace Game {

namespace {

eng::Ref<StaticCoroutine>& Registered() {
    static eng::Ref<StaticCoroutine> host;
    return host;
}

constexpr float kChildWait = 0.1f;

} // namespace

StaticCoroutine* StaticCoroutine::instance() {
    if (StaticCoroutine* host = Registered().Get()) return host;
    eng::Engine* engine = eng::Engine::TryCurrent();
    if (!engine) return nullptr;
    StaticCoroutine* host = engine->FindObjectOfType<StaticCoroutine>();
    if (!host) host = eng::GameObject::Create("StaticCoroutine")->AddComponent<StaticCoroutine>();
    Registered().Reset(host);
    return host;
}

void StaticCoroutine::Awake() {
    // The first host to wake keeps the registration; a second one does not displace it.
    if (!Registered()) Registered().Reset(this);
}

void StaticCoroutine::OnDestroy() {
    // Only the registered host may clear the entry, so destroying a spare one leaves the
    // registration intact.
    if (Registered().Get() == this) Registered().Reset();
}

void StaticCoroutine::OnApplicationQuit() {
    Registered().Reset();
}

void StaticCoroutine::DoCoroutine(eng::Routine routine) {
    if (StaticCoroutine* host = instance()) host->StartCoroutine(host->Perform(std::move(routine)));
}

eng::Routine StaticCoroutine::Perform(eng::Routine routine) {
    co_yield std::move(routine);
    Die();
}

void StaticCoroutine::Die() {
    StaticCoroutine* host = Registered().Get();
    // Cleared before the destroy, so the host's own OnDestroy no longer matches and cannot wipe a
    // later registration.
    Registered().Reset();
    if (host) eng::Destroy(&host->gameObject());
}

void StaticCoroutine::DestoryEffect(EffectControl* effect) {
    if (StaticCoroutine* host = instance()) host->StartCoroutine(WaitForDestory(eng::Ref<EffectControl>(effect)));
}

eng::Routine StaticCoroutine::WaitForDestory(eng::Ref<EffectControl> effect) {
    if (!effect) co_return;
    const auto systems = effect->ParticleSystems();
    for (const auto& system : systems) {
        eng::ParticleSystem* p = system.Get();
        // One wait per live system, taken in turn and not repeated until the system ends: three
        // live systems and one trail with sections give four waits, about 0.4 seconds in all.
        if (p && p->gameObject().activeInHierarchy() && p->IsAlive(true)) co_yield eng::WaitSeconds{kChildWait};
    }
    // The effect may have been destroyed during the waits above, so the reference is tested again
    // before use.
    if (!effect) co_return;
    const auto trails = effect->XMotionTrails();
    for (const auto& trail : trails) {
        XMotionTrail* t = trail.Get();
        if (t && t->gameObject().activeInHierarchy() && t->NowSections() > 0) co_yield eng::WaitSeconds{kChildWait};
    }
    if (EffectControl* e = effect.Get()) eng::Destroy(&e->gameObject());
}

} // namespace Game
