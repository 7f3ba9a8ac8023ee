/*
 * Caches a mesh and rebuilds it when the graphic is marked dirty or its rectangle differs from the
 * one last built. Reading mesh() triggers that check, so callers get a current mesh without
 * rebuilding first.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

Graphic::~Graphic() = default;

void Graphic::SetColor(const Color& c) {
    // An unchanged colour leaves the cached mesh valid.
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}
Canvas* Graphic::canvas() const {
    return Canvas::CanvasOf(gameObject());
}

void Graphic::OnEnable() {
    dirty_ = true;
    UiModule::Get().AddGraphic(this);
}

void Graphic::OnDisable() {
    UiModule::Get().RemoveGraphic(this);
}

bool Graphic::NeedsRebuild() const {
    if (dirty_) return true;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // Compares position as well as size, because vertices are stored in the rectangle's own
    // coordinates and a shifted origin moves them.
    const Rect r = rt->rect();
    return r.x != builtRect_.x || r.y != builtRect_.y || r.width != builtRect_.width ||
           r.height != builtRect_.height;
}

const UiMesh& Graphic::mesh() {
    if (NeedsRebuild()) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    // Cleared before populating, so a change made during the build marks the graphic dirty again.
    dirty_ = false;
    if (const RectTransform* rt = rectTransform()) builtRect_ = rt->rect();
    VertexHelper vh;
    OnPopulateMesh(vh);
    // Modifiers run in component order, each working on the previous one's output.
    for (auto& c : gameObject()->Components()) {
        if (!c->enabled() || c->PendingDestroy()) continue;
        if (auto* m = dynamic_cast<IMeshModifier*>(c.get())) m->ModifyMesh(vh);
    }
    mesh_ = std::move(vh.mesh());
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Color32 c = color_.ToColor32();
    // Corners run from (x, y) along the y side first, with texture coordinates from (0, 0) to (1,
    // 1).
    vh.AddUIVertexQuad({UIVertex{{r.x, r.y, 0}, c, {0, 0}}, UIVertex{{r.x, r.y + r.height, 0}, c, {0, 1}},
                        UIVertex{{r.x + r.width, r.y + r.height, 0}, c, {1, 1}},
                        UIVertex{{r.x + r.width, r.y, 0}, c, {1, 0}}});
}

}  // namespace engine
