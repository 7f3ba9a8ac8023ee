#pragma once
// The app's version on a text, as "v 1.0.0", set when it starts.

#include "engine/core/Component.h"

class JubVersionText : public engine::Component {
public:
    static constexpr const char* VersionFormat = "v {0}";

    void Start() override;
};
