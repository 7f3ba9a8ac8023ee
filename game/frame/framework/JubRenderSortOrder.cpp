/*
 * Writes sortOrder to the renderer once, in Awake; without a renderer nothing happens.
 */
#include "game/frame/framework/JubRenderSortOrder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void JubRenderSortOrder::Awake() {
    if (auto* renderer = GetComponent<engine::Renderer>()) renderer->sortingOrder = sortOrder;
}
