/*
 * Clears the mesh whenever it is populated, so nothing is drawn.
 */
#include "game/frame/framework/JubUiMarkRaycast.h"

void JubUiMarkRaycast::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
}
