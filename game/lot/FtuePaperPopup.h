#pragma once
// The newspaper of the first start: a dimmed background that takes the tap, the paper that spins in and
// folds away, and the tip asking for the tap. The lot's tutorial drives it and waits on `Pressed`; it is
// created without joining the list of open popups, so it is destroyed by the tutorial, not closed.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

class FtuePaperPopup : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/Ftue_PaperPopup";
    static constexpr const char* BgBtn = "PaperBgBtn";
    static constexpr const char* PressEvent = "F_Newspaper_ck";
    static constexpr float SpinInTime = 0.5f;
    static constexpr float TipFadeTime = 0.1f;
    static constexpr float FoldTime = 0.3f;
    static constexpr float FadeOutTime = 0.5f;

    // Children 0, 1 and 2 of the template's root.
    engine::Ref<engine::CanvasGroup> Background;
    engine::Ref<engine::Transform> Paper;
    engine::Ref<engine::CanvasGroup> Tip;
    bool Pressed = false;

    // The paper grows from nothing while it turns a full turn about the view axis.
    void SpinIn();
    void ShowTip(bool show);
    void Fold();
    void FadeOut();
    // The background's tap.
    void Press();
    bool TipShown() const;

    static void RegisterTemplate();
};
