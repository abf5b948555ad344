#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

// Components the asset tests build templates and clones from.
namespace assets_test {

struct Stats {
    int hp = 0;
    float speed = 0;
};
ENG_RECORD(Stats, ENG_FIELD(hp), ENG_FIELD(speed))

// Text and colour, like a UI label.
class Label : public eng::Component {
public:
    std::string text;
    eng::Color color{1, 1, 1, 1};
    int size = 12;
};
ENG_RECORD(Label, ENG_FIELD(text), ENG_FIELD(color), ENG_FIELD(size))
ENG_REGISTER_HEADER_COMPONENT(Label)

// References of every shape: an object, a component, a list of objects, a nested record; plus run-time data
// that is not described and a field marked not-mapped.
class Link : public eng::Component {
public:
    eng::Ref<eng::GameObject> target;
    eng::Ref<Label> label;
    std::vector<eng::Ref<eng::GameObject>> doors;
    Stats stats;
    std::string cache;      // described, not mapped
    int runtimeCounter = 0; // not described
};
ENG_RECORD(Link, ENG_FIELD(target), ENG_FIELD(label), ENG_FIELD(doors), ENG_FIELD(stats), ENG_FIELD_NOT_MAPPED(cache))
ENG_REGISTER_HEADER_COMPONENT(Link)

// Records what its fields held when Awake and OnEnable ran.
class Probe : public eng::Component {
public:
    int value = 0;
    eng::Ref<eng::GameObject> target;
    int valueAtAwake = -1;
    bool targetSetAtAwake = false;
    bool childExistedAtAwake = false;
    int valueAtEnable = -1;
    void Awake() override {
        valueAtAwake = value;
        targetSetAtAwake = target.Get() != nullptr;
        childExistedAtAwake = gameObject().ChildCount() > 0;
    }
    void OnEnable() override { valueAtEnable = value; }
};
ENG_RECORD(Probe, ENG_FIELD(value), ENG_FIELD(target))
ENG_REGISTER_HEADER_COMPONENT(Probe)

} // namespace assets_test
