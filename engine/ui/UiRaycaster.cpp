/*
 * Flattens the active UI into one list in draw order and answers hit tests by walking that list
 * backwards. Walker descends from each root canvas with a Context copied per object, so matrix,
 * alpha, raycast blocking and clip flow down to children but not across to siblings. Graphics land
 * in batches, one per root canvas or override-sorting nested canvas, and BuildDrawList sorts the
 * batches, not the items. RaycastAll rebuilds the list on every call.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

struct Batch {
    bool overlay = false;
    int order = 0;
    std::vector<DrawItem> items;
};

struct Context {
    glm::mat4 toCanvas{1.0f};
    float alpha = 1.0f;
    bool blocks = true;
    bool hasClip = false;
    // In root canvas space, and meaningful only while hasClip is true.
    Rect clip{};
    // An index, not a pointer: NewBatch may grow the vector and move the batches.
    size_t batch = 0;
    Canvas* canvas = nullptr;
};

glm::mat4 LocalMatrix(const Transform* t) {
    // Has to come before the rotation, scale and position are read, so the matrix uses the synced
    // values.
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) rt->EnsureSynced();
    const glm::mat3 r = glm::mat3_cast(t->localRotation());
    const glm::vec3& s = t->localScale();
    // Translation * rotation * scale written out: glm is column-major, so each group of four is
    // one rotated axis times its scale.
    glm::mat4 m(r[0][0] * s.x, r[0][1] * s.x, r[0][2] * s.x, 0.0f, r[1][0] * s.y, r[1][1] * s.y,
                r[1][2] * s.y, 0.0f, r[2][0] * s.z, r[2][1] * s.z, r[2][2] * s.z, 0.0f, 0.0f, 0.0f, 0.0f,
                1.0f);
    m[3] = glm::vec4(t->localPosition(), 1.0f);
    return m;
}

// Axis-aligned box around the four transformed corners. A rotated rectangle gets a larger box: a
// 100 by 100 square turned 45 degrees gives about 141 by 141.
Rect Bounds(const glm::mat4& m, const Rect& r) {
    const glm::vec2 pts[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& p : pts) {
        const glm::vec2 q = glm::vec2(m * glm::vec4(p, 0.0f, 1.0f));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Disjoint rectangles give size 0, not a negative one: x spans 0..10 and 20..30 give x0 = 20,
    // x1 = 10, width 0.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Walks are frequent (every finger event); the batches keep their storage from one walk to the next.
class Walker {
public:
    explicit Walker(std::vector<Batch>& pool) : batches(pool) {}
    std::vector<Batch>& batches;
    // Batches of this walk. The pool can be longer, with stale entries from an earlier walk beyond
    // this count.
    size_t used = 0;

    size_t NewBatch(bool overlay, int order) {
        if (used == batches.size()) batches.emplace_back();
        Batch& b = batches[used];
        b.overlay = overlay;
        b.order = order;
        b.items.clear();
        return used++;
    }

    void Root(Canvas* canvas) {
        Context ctx;
        ctx.batch = NewBatch(canvas->renderMode == RenderMode::ScreenSpaceOverlay, canvas->sortingOrder);
        ctx.canvas = canvas;
        root_ = canvas;
        Visit(canvas->gameObject(), ctx, true);
    }

private:
    void Visit(GameObject* go, Context ctx, bool isRoot) {
        if (!go->activeSelf()) return;
        // The root's own transform is left out, which makes root canvas space the common space of
        // the items below it.
        if (!isRoot) ctx.toCanvas = ctx.toCanvas * LocalMatrix(go->transform());

        const UiNode* node = module_.NodeOf(go);
        Mask* mask = node ? node->mask : nullptr;
        if (node) {
            for (CanvasGroup* cg : node->groups) {
                // Alphas multiply down, 0.5 inside 0.5 giving 0.25, while a group that ignores its
                // parents restarts from its own values.
                if (cg->ignoreParentGroups) {
                    ctx.alpha = cg->alpha();
                    ctx.blocks = cg->blocksRaycasts;
                } else {
                    ctx.alpha *= cg->alpha();
                    ctx.blocks = ctx.blocks && cg->blocksRaycasts;
                }
            }
            // A nested canvas that is switched off hides everything it holds.
            if (!isRoot && node->canvases > 0) {
                Canvas* nested = node->canvas;
                if (!nested) return;
                ctx.canvas = nested;
                // The new batch keeps the overlay flag of the one it leaves. Without override
                // sorting, graphics stay in the current batch in walk order.
                if (nested->overrideSorting)
                    ctx.batch = NewBatch(batches[ctx.batch].overlay, nested->sortingOrder);
            }
        }
        static const std::vector<Graphic*> kNone;
        for (Graphic* g : node ? node->graphics : kNone) {
            DrawItem item;
            item.graphic = g;
            item.rootCanvas = root_;
            item.canvas = ctx.canvas;
            item.toCanvas = ctx.toCanvas;
            item.alpha = ctx.alpha;
            item.blocksRaycasts = ctx.blocks;
            item.hasClip = ctx.hasClip;
            item.clip = ctx.clip;
            // A hidden mask graphic stays in the list, since it can still take raycasts.
            item.drawn = !(mask && !mask->showMaskGraphic);
            item.sortingOrder = batches[ctx.batch].order;
            batches[ctx.batch].items.push_back(item);
        }
        // Set after this object's graphics are stored, so a mask clips its children but not
        // itself.
        if (mask) {
            if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
                const Rect r = Bounds(ctx.toCanvas, rt->rect());
                ctx.clip = ctx.hasClip ? Intersect(ctx.clip, r) : r;
                ctx.hasClip = true;
            }
        }
        for (Transform* child : go->transform()->children()) Visit(child->gameObject(), ctx, false);
    }

    Canvas* root_ = nullptr;
    UiModule& module_ = UiModule::Get();
};

}  // namespace

void UiRaycaster::BuildDrawList(std::vector<DrawItem>& out) {
    out.clear();
    out.reserve(UiModule::Get().graphics().size());
    static thread_local std::vector<Batch> pool;
    Walker w(pool);
    for (Canvas* c : UiModule::Get().RootCanvases()) w.Root(c);
    std::vector<size_t> order(w.used);
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Overlay batches come last whatever their order: overlay at 0 draws over non-overlay at 100.
    // The stable sort keeps ties in the order the walk opened them.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Batch& x = w.batches[a];
        const Batch& y = w.batches[b];
        if (x.overlay != y.overlay) return !x.overlay;
        return x.order < y.order;
    });
    for (size_t i : order)
        for (auto& item : w.batches[i].items) out.push_back(item);
}

bool UiRaycaster::Hits(const DrawItem& item, glm::vec2 p) {
    if (item.hasClip) {
        const Rect& c = item.clip;
        if (p.x < c.x || p.x > c.x + c.width || p.y < c.y || p.y > c.y + c.height) return false;
    }
    // The point seen along the canvas normal on the graphic's plane: invert the plane's 2D mapping.
    const glm::mat4& m = item.toCanvas;
    const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    const float det = a * d - b * c;
    // A graphic scaled to zero or turned edge-on has no inverse and cannot be hit.
    if (std::abs(det) < 1e-12f) return false;
    const float px = p.x - m[3][0], py = p.y - m[3][1];
    // Inverse of the 2x2 mapping. With scale 2 and offset 10 on both axes, p.x = 30 gives px = 20,
    // det = 4 and local x = 2 * 20 / 4 = 10.
    const glm::vec2 local((d * px - b * py) / det, (-c * px + a * py) / det);
    const RectTransform* rt = item.graphic->rectTransform();
    if (!rt || !rt->Contains(local)) return false;
    return item.graphic->Raycast(local);
}

void UiRaycaster::RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    static thread_local std::vector<DrawItem> items;
    BuildDrawList(items);
    const glm::vec2 p = Canvas::ScreenToCanvas(screen);
    // Last drawn is tested first, so out is ordered topmost first, which Raycast relies on when it
    // takes the front. The decrement sits in the condition because size_t cannot go below zero.
    for (size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
        if (!Hits(item, p)) continue;
        RaycastResult r;
        r.gameObject = item.graphic->gameObject();
        r.graphic = item.graphic;
        r.canvas = item.canvas;
        r.sortingOrder = item.sortingOrder;
        // Position in the whole draw list, so a larger depth is nearer the top.
        r.depth = static_cast<int>(i);
        r.screenPosition = screen;
        r.worldPosition = item.rootCanvas->transform()->TransformPoint(glm::vec3(p, 0.0f));
        out.push_back(r);
    }
}

RaycastResult UiRaycaster::Raycast(glm::vec2 screen) {
    std::vector<RaycastResult> all;
    RaycastAll(screen, all);
    return all.empty() ? RaycastResult{} : all.front();
}

}  // namespace engine
