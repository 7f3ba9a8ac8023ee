/*
 * Grows a popup's content from nothing when the view starts and shrinks it away on dismissal. Both
 * tweens drive scaleParent, and the shrink ends by destroying the view's own object.
 */
#include "game/frame/framework/JubStorePopupView.h"

#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "game/state/GameData.h"

void JubStorePopupView::ProcessStart() {
    if (!scaleParent) return;
    engine::Transform* scale = scaleParent->transform();
    // Must come before the reparenting: once uiParent is a child, moving this transform would drag
    // the content along.
    if (GameData::Instance().resetPopupPos && uiParent) scale->SetPosition(uiParent->transform()->position());
    if (uiParent) uiParent->transform()->SetParent(scale);
    scale->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(scale, 1.0f, ScaleTime)
        .SetEase(engine::Ease::OutBack)
        .SetIgnoreTimeScale(ignoreTimeScale);
}

void JubStorePopupView::DisappearPopupView() {
    if (!handleDisappear || !scaleParent) return;
    engine::Ref<engine::GameObject> view(gameObject());
    engine::Tween::Scale(scaleParent->transform(), 0.0f, ScaleTime)
        .SetEase(engine::Ease::InBack)
        .SetIgnoreTimeScale(ignoreTimeScale)
        .OnComplete([view] {
            if (view) engine::Destroy(view.Get());
        });
}
