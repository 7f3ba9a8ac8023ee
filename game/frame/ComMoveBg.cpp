#include "game/frame/ComMoveBg.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ComMoveBg::Update() {
    engine::Transform* t = transform();
    const glm::vec3 p = t->localPosition() + MoveDir * engine::Time::deltaTime() * MoveSpeed;
    const float limit = LimitRect.y;
    if (glm::length(p) <= limit) {
        t->SetLocalPosition(p);
        return;
    }
    // Wrap along the unit direction: a MoveDir longer than 1 would otherwise land past the limit again
    // and wrap every frame.
    const float length = glm::length(MoveDir);
    t->SetLocalPosition(length > 0.0f ? -MoveDir / length * limit : glm::vec3(0.0f));
}
