/*
 * Overwrites whole buffers through Replace or ReplaceColor, which activate the texture first; only
 * the group is matched, so disabled textures are replaced and counted too.
 */
#include "engine/paint/ReplacePainter.h"

#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"

namespace engine {

int ReplacePainter::Paint(PaintableMesh& mesh) const {
    int n = 0;
    for (PaintableTexture* t : mesh.textures()) {
        if (t->group != group) continue;
        Paint(*t);
        ++n;
    }
    return n;
}

void ReplacePainter::Paint(PaintableTexture& target) const {
    if (texture)
        target.Replace(*texture, tint);
    else
        target.ReplaceColor(tint);
}

}  // namespace engine
