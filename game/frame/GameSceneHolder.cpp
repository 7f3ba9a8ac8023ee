/*
 * Publishes the holder that started last and, on destruction, clears the reference only if it
 * still points to the destroyed holder.
 */
#include "game/frame/GameSceneHolder.h"

#include "engine/core/Runtime.h"

engine::Ref<GameSceneHolder> GameSceneHolder::Instance;

namespace {
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GameSceneHolder::Instance.Reset(); });
    return true;
}();
}  // namespace

void GameSceneHolder::Start() { Instance.Reset(this); }

void GameSceneHolder::OnDestroy() {
    if (Instance.Identity() == this) Instance.Reset();
}
