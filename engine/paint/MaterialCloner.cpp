/*
 * Replaces one slot of the renderer's material list with a copy, leaving the shared original
 * untouched for its other users. A failed attempt does not set applied_, so Apply can be called
 * again.
 */
#include "engine/paint/MaterialCloner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

void MaterialCloner::Apply() {
    if (applied_) return;
    auto* r = gameObject()->GetComponent<Renderer>();
    if (!r || index < 0 || static_cast<size_t>(index) >= r->sharedMaterials().size() ||
        !r->sharedMaterials()[static_cast<size_t>(index)]) {
        LogWarning("MaterialCloner -> Apply: no material in slot " + std::to_string(index) + " on " + name());
        return;
    }
    auto list = r->sharedMaterials();
    auto& slot = list[static_cast<size_t>(index)];
    auto copy = std::make_shared<Material>(*slot);
    copy->name = slot->name + " (Clone)";
    // The slot refers into the local list, so it must be filled before that list is moved away.
    slot = std::move(copy);
    r->SetSharedMaterials(std::move(list));
    applied_ = true;
}

}  // namespace engine
