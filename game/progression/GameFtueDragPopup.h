#pragma once
// A tutorial hand sweeping left and right to ask for a drag; it closes after a long enough drag, or after
// 30 s without a press. Touches still reach the scene beneath through the shared touch surface.

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/EventData.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Transform;
}
class GameOperationControl;

class GameFtueDragPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameFtueDragPopup";
    static constexpr float HintCloseSeconds = 30;
    static constexpr float SweepX = 300;
    static constexpr float SweepTime = 2;

    engine::Ref<GameOperationControl> OpeCtrl;
    engine::Ref<engine::Transform> HandRoot;
    // The drag length that closes the popup, in the UI root's units.
    float DragDis = 200;
    glm::vec2 StartPos{0.0f};
    float CurDis = 0;

    void ProcessStart() override;
    void OnPressEvent(bool pDown, const engine::PointerEventData& data);
    void OnDragEvent(int pState, const engine::PointerEventData& data);
    void SetHint(bool on);
    static void RegisterTemplate();

private:
    glm::vec3 ToUiRoot(glm::vec2 screen) const;
};
