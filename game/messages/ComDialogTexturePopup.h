#pragma once
// The picture viewer of a chat: a fixed picture or the order's car, large. A tap closes it; a drag turns
// the car.

#include <memory>

#include "engine/core/Object.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class RawImage;
struct PointerEventData;
}  // namespace engine

class ComCarCreateRT;
class DialogLine;
class GameOperationControl;

class ComDialogTexturePopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/ComDialogTexturePopup";
    static constexpr const char* PicturePath = "_dialog/";
    static constexpr const char* BlurSuffix = "_blur";
    static constexpr float DragFactor = 0.5f;

    std::shared_ptr<DialogLine> SelfLine;
    engine::Ref<ComCarCreateRT> CarRt;
    engine::Ref<engine::RawImage> RawImage;
    engine::Ref<GameOperationControl> OpeCtrl;
    engine::Ref<engine::RawImage> BlurImage;
    bool m_UiDragged = false;

    void OnUiPressEvent(bool pPress, const engine::PointerEventData& pData);
    void OnUiDragEvent(int pState, const engine::PointerEventData& pData);

    void ProcessStart() override;

    // The popup and the three fixed pictures of the stories, each with its blurred cover.
    static void RegisterTemplate();

private:
    void ShowFixedPicture();
};
