#pragma once
// A particle effect shown for a limited time and then kept, switched off, for the next use.
//
//   auto* fx = GameEiffectControl::GetEffect(path, parent, worldPos, 0.5f);  // plays 6 units above
//   ... fx->StarUse(otherPos, 0.5f);                                        // again, later

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class GameEiffectControl : public engine::Component {
public:
    // How far above the given point the effect plays.
    static constexpr float Lift = 6.0f;

    bool InUse = true;
    float lifeTimer = 0.5f;

    // The template at tPath under tParent (at the scene root without one), playing at position for timer
    // seconds; null (logged) when there is no such template.
    static GameEiffectControl* GetEffect(const std::string& tPath, engine::Transform* tParent,
                                         const glm::vec3& position, float timer);
    // The template placed moveY above its parent's origin (or its own), not played.
    static GameEiffectControl* Create(const std::string& tPath, engine::Transform* tParent, float timer, float moveY);

    void StarUse(const glm::vec3& position, float timer);
    void Init(float timer) { lifeTimer = timer; }
    void EndUse();

private:
    engine::Routine EndLater(float seconds);
    engine::RoutineHandle ending_;
};
