/*
 * The first root to wake creates the services; later ones destroy their own game object.
 */
#include "game/frame/framework/JubGameStartRoot.h"

#include "engine/core/Runtime.h"

bool JubGameStartRoot::Inited = false;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { JubGameStartRoot::Inited = false; });
    return true;
}();
}  // namespace

void JubGameStartRoot::Awake() {
    if (Inited) {
        engine::Destroy(gameObject());
        return;
    }
    // Set even when ServicePrefab is empty, so no later root creates the services instead.
    Inited = true;
    if (ServicePrefab) engine::Instantiate(ServicePrefab);
}
