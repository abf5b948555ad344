/*
 * Polls the keyboard each frame to set the velocity of the rigid body that Awake looked up and to
 * turn the transform.
 */
#include "devtools/TestRole.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Game {

void TestRole::Awake() {
    _Rigibody.Reset(gameObject().GetComponent<eng::Rigidbody>());
}

void TestRole::Update() {
    const eng::Input& input = eng::Input::Get();
    if (eng::Rigidbody* body = _Rigibody.Get()) {
        // Cleared first so a released key stops the body; W is tested after S and overwrites it.
        body->velocity = {};
        if (input.GetKey(eng::KeyCode::S)) body->velocity = transform().forward() * -Speed;
        if (input.GetKey(eng::KeyCode::W)) body->velocity = transform().forward() * Speed;
    }
    if (input.GetKey(eng::KeyCode::A)) transform().Rotate({0, -TurnDegrees, 0});
    if (input.GetKey(eng::KeyCode::D)) transform().Rotate({0, TurnDegrees, 0});
}

ENG_RECORD_DEFINE(TestRole)

} // namespace Game
