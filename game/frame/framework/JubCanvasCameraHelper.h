#pragma once
// Gives its canvas the dialog manager's UI camera at start, so canvases built outside the UI root
// still draw and take touches through the same camera.

#include "engine/core/Component.h"

class JubCanvasCameraHelper : public engine::Component {
public:
    void Start() override;
};
