/*
 * Scales the turn by frame time: 120 degrees per second over 0.5 s gives 60.
 */
#include "game/frame/framework/JubRotateByAxis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void JubRotateByAxis::LateUpdate() {
    transform()->Rotate(rotateAxis, rotateSpeed * engine::Time::unscaledDeltaTime());
}
