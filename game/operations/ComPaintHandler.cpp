#include "game/operations/ComPaintHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

void ComPaintHandler::Awake() {
    TargetRender = GetComponent<engine::Renderer>();
    TargetSmr = GetComponent<engine::SkinnedMeshRenderer>();
    TargetMeshFilter = GetComponent<engine::MeshFilter>();
    // Dents move vertices outside the mesh's own box; fixed bounds keep the part from being culled.
    if (TargetSmr) TargetSmr->localBounds = engine::Bounds(glm::vec3(0.0f), glm::vec3(4.0f, 4.0f, 6.0f));
}
