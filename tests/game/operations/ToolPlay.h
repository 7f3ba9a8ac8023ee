#pragma once
// Playing the real tools in a repair visit as a player: the running tool, waiting for one of its steps,
// circles round the ring on screen and holds on the touch surface.

#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/ui/UiQuery.h"
#include "game/operations/ComOpeBase.h"
#include "game/repair/GameRepairRoomManager.h"
#include "tests/game/repair/RepairRoomTestSupport.h"

namespace tool_play {

inline ComOpeBase* Current() {
    auto* room = GameRepairRoomManager::Instance.Get();
    return room ? room->CurOpeBase.Get() : nullptr;
}

template <class T>
T* Current() {
    return dynamic_cast<T*>(Current());
}

// Until the running tool is a T at pStep.
template <class T>
bool WaitStep(repair_test::RepairApp& app, int pStep, double seconds = 25.0) {
    return app.h().StepUntil([pStep] { return Current<T>() && Current<T>()->CurStep == pStep; }, seconds);
}

// The finger circles round the ring on screen, 5 degrees a frame, with one step to spare.
inline bool Circle(repair_test::RepairApp& app, float turns, float sense) {
    engine::GameObject* ring = engine::UiQuery::Find("CoverProgressBar");
    const auto centre = ring ? engine::UiQuery::ScreenCenter(ring) : std::nullopt;
    if (!centre) return false;
    std::vector<glm::vec2> path;
    const int steps = static_cast<int>(std::ceil(turns * 72.0f)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(sense * 5.0f * static_cast<float>(i));
        path.push_back(*centre + 150.0f * glm::vec2(std::cos(a), std::sin(a)));
    }
    app.ui().Drag(path, static_cast<float>(steps) / 60.0f);
    return true;
}

// A hold on the 3D view, away from the tools' buttons.
inline void Hold(repair_test::RepairApp& app, float seconds) {
    app.ui().Hold({400, 400}, seconds);
}

}  // namespace tool_play
