/*
 * Answers state questions through the owning object, tolerating a component without one, and
 * delivers OnEnable and OnDisable in strict alternation.
 */
#include "engine/core/Component.h"

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !PendingDestroy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The new flag is already stored, but no hook runs on an inactive object or before Awake.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (value && !enableDelivered_) {
        // Set before the hook, so a nested SetEnabled(false) inside OnEnable still delivers
        // OnDisable.
        enableDelivered_ = true;
        OnEnable();
    } else if (!value && enableDelivered_) {
        enableDelivered_ = false;
        OnDisable();
    }
}

}  // namespace engine
