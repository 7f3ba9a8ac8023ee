#pragma once
// In the start-up scene: instantiates the persistent service template once per process.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

class JubGameStartRoot : public engine::Component {
public:
    static bool Inited;

    std::shared_ptr<engine::Template> ServicePrefab;

    void Awake() override;
};
