#pragma once
// The show-port car list popup; raising UpDateCarPortAc closes the open list.

#include "engine/core/Event.h"

class GameRefitCarListPopup {
public:
    static engine::Event<> UpDateCarPortAc;
};
