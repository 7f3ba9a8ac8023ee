/*
 * Empties a transform by taking its first child until none is left; a null transform is ignored.
 */
#include "game/frame/framework/JubExtensionTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

void JubExtensionTool::RemoveAllChildren(engine::Transform* pTrans) {
    if (!pTrans) return;
    while (pTrans->childCount() > 0) {
        engine::Transform* child = pTrans->GetChild(0);
        // Destroy acts only at the end of the frame, so without this detachment childCount would
        // never fall and the loop would not end.
        child->SetParent(nullptr);
        engine::Destroy(child->gameObject());
    }
}
