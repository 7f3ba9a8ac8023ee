/*
 * Glides the scroll content so that one child sits on the view's origin. InitScroll must run
 * first, as it finds the content and counts the children; after that MovePos or a finished drag
 * picks an index, SetTarget turns it into a content position, and Update moves there while
 * checkSpeed is set.
 */
#include "game/frame/framework/JubScrollRectHelper.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
float DistanceSqr(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}
}  // namespace

// Callers clamp to 0..maxIndex, and std::clamp is undefined when maxIndex is -1, the value for
// empty content.
bool JubScrollRectHelper::HasItems(const char* where) const {
    if (gridTrans && maxIndex >= 0) return true;
    engine::LogError(std::string("JubScrollRectHelper -> ") + where + ": 滚动内容为空");
    return false;
}

void JubScrollRectHelper::InitScroll(int pIndex) {
    scrollRect.Reset(GetComponent<engine::ScrollRect>());
    engine::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
    gridTrans.Reset(content);
    maxIndex = content ? content->childCount() - 1 : -1;
    if (!HasItems("InitScroll")) return;
    curIndex = std::clamp(pIndex, 0, maxIndex);
    SetTarget();
    gridTrans->SetPosition(curPos);
    checkSpeed = false;
}

// Brings child curIndex onto the view's origin.
void JubScrollRectHelper::SetTarget() {
    const glm::vec3 child = gridTrans->GetChild(curIndex)->position();
    // Shifts the content by the gap between view and child: content at 0, view at 100 and child at
    // 300 give -200, which puts the child at 100.
    curPos = gridTrans->position() + transform()->position() - child;
    curItemChangeAc(curIndex);
}

void JubScrollRectHelper::MovePos(int pIndex) {
    if (!HasItems("MovePos")) return;
    curIndex = std::clamp(curIndex + pIndex, 0, maxIndex);
    SetTarget();
    checkSpeed = true;
}

void JubScrollRectHelper::Update() {
    if (!checkSpeed || !gridTrans) return;
    const glm::vec3 now = gridTrans->position();
    // A 0.02 s frame covers a fifth of the remaining way; the cap stops a long frame from
    // overshooting.
    const float t = std::min(1.0f, engine::Time::deltaTime() * GlideRate);
    const glm::vec3 next = now + (curPos - now) * t;
    if (DistanceSqr(next, curPos) < ArrivedSqr) {
        gridTrans->SetPosition(curPos);
        checkSpeed = false;
        return;
    }
    gridTrans->SetPosition(next);
}

void JubScrollRectHelper::OnBeginDrag(engine::PointerEventData&) {
    // Otherwise the glide would pull against the drag.
    checkSpeed = false;
}

void JubScrollRectHelper::OnEndDrag(engine::PointerEventData& data) {
    if (scrollRect) {
        scrollRect->OnEndDrag(data);
        // Leftover scroll velocity would compete with the glide.
        scrollRect->inertia = false;
        scrollRect->StopMovement();
    }
    checkSpeed = true;
    if (!HasItems("OnEndDrag")) return;
    // Distances in the view's own units (canvas units, about pixels), as the threshold means them; the
    // canvas's world units are far smaller and would let every release snap.
    int nearest = -1;
    // The limit is squared, so about 31.6 units.
    float best = SnapDistanceSqr;
    for (int i = 0; i <= maxIndex && i < gridTrans->childCount(); ++i) {
        const glm::vec3 local = transform()->InverseTransformPoint(gridTrans->GetChild(i)->position());
        const float d = glm::dot(local, local);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    // No child near enough: back to the item that was current.
    if (nearest < 0) return;
    curIndex = nearest;
    SetTarget();
}
