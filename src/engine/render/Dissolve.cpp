/*
 * Each update advances the fade value, writes it to the materials captured in Start, and hides the
 * renderer once the threshold is reached. At speed 0.5 from 0 that takes 1.3 seconds.
 */
#include "engine/render/Dissolve.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace eng {

void Dissolve::Start() {
    renderer_.Reset(gameObject().GetComponent<Renderer>());
    if (Renderer* renderer = renderer_.Get()) materials_ = renderer->materials();
    started_ = true;
    Write();
}

void Dissolve::Restart() {
    if (!started_) return;
    // Comes before Start, which looks the renderer up again and could replace the handle to the
    // hidden one.
    if (dissolved_)
        if (Renderer* renderer = renderer_.Get()) renderer->SetEnabled(true);
    dissolved_ = false;
    Start();
}

void Dissolve::Update() {
    if (!started_ || dissolved_) return;
    time += Time::deltaTime() * speed;
    Write();
    if (time < HideAmount) return;
    dissolved_ = true;
    if (Renderer* renderer = renderer_.Get()) renderer->SetEnabled(false);
}

void Dissolve::OnDestroy() {
    if (!dissolved_) return;
    if (Renderer* renderer = renderer_.Get()) renderer->SetEnabled(true);
}

void Dissolve::Write() {
    for (const auto& material : materials_)
        if (material) material->SetFloat(AmountProperty, time);
}

} // namespace eng
