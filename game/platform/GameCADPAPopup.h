#pragma once
// "_Popup/GameCADPAPopup": the age-rating notice the loading screen's age-rating button opens. It lives
// until its close button destroys it; the loading screen waits for that.

#include "engine/core/Component.h"

class GameCADPAPopup : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCADPAPopup";

    void ClosePopup();

    static void RegisterTemplate();
};
