#pragma once

namespace eng {

class Camera;

// Told after a camera has rendered a frame. A component on a camera's object that also derives from this hears
// that camera, once a frame while the camera and the component are enabled and their object active.
class PostRenderReceiver {
public:
    virtual void OnPostRender(Camera& camera) = 0;

protected:
    ~PostRenderReceiver() = default;
};

} // namespace eng
