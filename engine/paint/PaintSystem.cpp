/*
 * Reaches the current runtime's registry of paintable meshes and counters, and edits its lists.
 */
#include "engine/paint/PaintSystem.h"

#include <algorithm>

namespace engine {

PaintSystem& PaintSystem::Get() {
    return Runtime::Current().Module<PaintSystem>();
}

// Checks for a runtime before asking for the module, and gives null without one, so callers must
// test the result.
PaintSystem* PaintSystem::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<PaintSystem>() : nullptr;
}

void PaintSystem::RemovePaintable(PaintableMesh* p) {
    paintables_.erase(std::remove(paintables_.begin(), paintables_.end(), p), paintables_.end());
}

void PaintSystem::AddCounter(ChangeCounter* c) {
    if (std::find(counters_.begin(), counters_.end(), c) == counters_.end()) counters_.push_back(c);
}

// Removing a counter that was never added changes nothing.
void PaintSystem::RemoveCounter(ChangeCounter* c) {
    counters_.erase(std::remove(counters_.begin(), counters_.end(), c), counters_.end());
}

}  // namespace engine
