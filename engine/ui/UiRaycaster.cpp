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
    Rect clip{};
    size_t batch = 0;
    Canvas* canvas = nullptr;
};

glm::mat4 LocalMatrix(const Transform* t) {
    if (auto* rt = dynamic_cast<const RectTransform*>(t)) rt->EnsureSynced();
    return glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
           glm::scale(glm::mat4(1.0f), t->localScale());
}

Rect Bounds(const glm::mat4& m, const Rect& r) {
    const glm::vec2 pts[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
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
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class Walker {
public:
    std::vector<Batch> batches;

    void Root(Canvas* canvas) {
        batches.push_back(Batch{canvas->renderMode == RenderMode::ScreenSpaceOverlay, canvas->sortingOrder, {}});
        Context ctx;
        ctx.batch = batches.size() - 1;
        ctx.canvas = canvas;
        root_ = canvas;
        Visit(canvas->gameObject(), ctx, true);
    }

private:
    void Visit(GameObject* go, Context ctx, bool isRoot) {
        if (!go->activeSelf()) return;
        if (!isRoot) ctx.toCanvas = ctx.toCanvas * LocalMatrix(go->transform());

        for (auto* cg : go->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (cg->ignoreParentGroups) {
                ctx.alpha = cg->alpha();
                ctx.blocks = cg->blocksRaycasts;
            } else {
                ctx.alpha *= cg->alpha();
                ctx.blocks = ctx.blocks && cg->blocksRaycasts;
            }
        }
        if (!isRoot) {
            bool hasCanvas = false, enabledCanvas = false;
            for (auto* c : go->GetComponents<Canvas>()) {
                hasCanvas = true;
                if (!c->enabled()) continue;
                enabledCanvas = true;
                ctx.canvas = c;
                if (c->overrideSorting) {
                    batches.push_back(Batch{batches[ctx.batch].overlay, c->sortingOrder, {}});
                    ctx.batch = batches.size() - 1;
                }
                break;
            }
            if (hasCanvas && !enabledCanvas) return;
        }

        Mask* mask = nullptr;
        for (auto* m : go->GetComponents<Mask>())
            if (m->enabled()) mask = m;
        for (auto* g : go->GetComponents<Graphic>()) {
            if (!g->enabled()) continue;
            DrawItem item;
            item.graphic = g;
            item.rootCanvas = root_;
            item.canvas = ctx.canvas;
            item.toCanvas = ctx.toCanvas;
            item.alpha = ctx.alpha;
            item.blocksRaycasts = ctx.blocks;
            item.hasClip = ctx.hasClip;
            item.clip = ctx.clip;
            item.drawn = !(mask && !mask->showMaskGraphic);
            item.sortingOrder = batches[ctx.batch].order;
            batches[ctx.batch].items.push_back(item);
        }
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
};

}  // namespace

void UiRaycaster::BuildDrawList(std::vector<DrawItem>& out) {
    out.clear();
    Walker w;
    for (Canvas* c : UiModule::Get().RootCanvases()) w.Root(c);
    std::vector<size_t> order(w.batches.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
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
    const glm::mat4& m = item.toCanvas;
    const float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (std::abs(det) < 1e-12f) return false;
    const glm::vec2 local = glm::vec2(glm::inverse(m) * glm::vec4(p, 0.0f, 1.0f));
    const RectTransform* rt = item.graphic->rectTransform();
    if (!rt || !rt->Contains(local)) return false;
    return item.graphic->Raycast(local);
}

void UiRaycaster::RaycastAll(glm::vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    std::vector<DrawItem> items;
    BuildDrawList(items);
    const glm::vec2 p = Canvas::ScreenToCanvas(screen);
    for (size_t i = items.size(); i-- > 0;) {
        const DrawItem& item = items[i];
        if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
        if (!Hits(item, p)) continue;
        RaycastResult r;
        r.gameObject = item.graphic->gameObject();
        r.graphic = item.graphic;
        r.canvas = item.canvas;
        r.sortingOrder = item.sortingOrder;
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
