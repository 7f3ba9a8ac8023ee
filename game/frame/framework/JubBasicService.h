#pragma once
// Base of the framework services on the persistent main controller; the controller initialises them
// in component order once, at start.

#include "engine/core/Component.h"

class JubBasicService : public engine::Component {
public:
    virtual void InitService() {}
};
