#pragma once
// Marks a 3D object as tappable: the lot and the buy scene cast a ray from a tap and invoke the
// handler of the object hit.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameTappedHandler : public engine::Component {
public:
    engine::Event<> TappedEvent;

    void ProcessTappedEvent() { TappedEvent.Raise(); }
};
