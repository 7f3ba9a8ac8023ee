#pragma once
// Gives the renderer on its object a fixed sorting order, so effects draw over or under the UI as placed.

#include "engine/core/Component.h"

class JubRenderSortOrder : public engine::Component {
public:
    int sortOrder = 0;

    void Awake() override;
};
