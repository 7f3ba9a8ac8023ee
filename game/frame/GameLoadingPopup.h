#pragma once
// The full-screen loading screen of every gameplay-scene switch: a bar with its percentage, a tip and a
// scrolling band of pictures. On the first load of a process it has no in and out animations and offers a
// start button once the bar is full; the load waits for it. Created outside the UI root by the load
// routine and destroyed by it; not a popup of the dialog manager.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

class GameLoadingPopup : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Popup/GameLoadingPopup";
    static constexpr const char* CADPAPopupPath = "_Popup/GameCADPAPopup";
    static constexpr const char* TipKey = "txt_tip_{0}";
    static constexpr const char* StartBtn = "StartBtn";
    // The band's children wrap from this local x to 2000 units further along their right axis.
    static constexpr float BandWrapX = -1000.0f;
    static constexpr float BandWrapJump = 2000.0f;
    static constexpr float BandOffsetRange = 500.0f;

    // The tips not shown yet in this process, shared by every loading screen.
    static std::vector<int> TipIndexList;

    bool IsFirstLoading = false;
    engine::Ref<engine::Image> FillImage;
    engine::Ref<engine::Text> ProgressTxt;
    engine::Ref<engine::GameObject> wheelAnim;
    engine::Ref<engine::Text> TipText;
    int TotalTipCount = 10;
    engine::Ref<engine::Transform> MoveRoot;
    float MoveSpeed = 100.0f;
    std::vector<engine::Ref<engine::Transform>> ChildTrans;
    // Length of the "Start" and "End" animations, and the time added to each.
    float AnimLength = 0.4f;
    float WaitMoreTime = 0.1f;
    engine::Ref<engine::CanvasGroup> AnimCanvas;
    engine::Ref<engine::CanvasGroup> NormalCanvas;
    engine::Ref<engine::GameObject> StartGameBtn;
    engine::Ref<engine::GameObject> CADPABtn;
    float LoadingTimer = 0;

    engine::Routine StartLoadingAnim();
    engine::Routine EndLoadingAnim(bool pDestroy);
    void ClickChildBtn(const std::string& pName);
    void ClosePopup();
    void ShowCADPAPopup();

    // Driven by the load routine: the bar and its text, the start button, the end of a later load.
    void SetProgress(float pFill);
    void ShowStartButton();
    void HideWheelAndRating();
    const std::string& ShownTip() const { return shownTip_; }

    void Start() override;
    void Update() override;

    static void RegisterTemplate();

private:
    engine::Routine WaitCADPAPopup();
    std::string shownTip_;
};
