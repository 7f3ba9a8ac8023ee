/*
 * Copies the dialog manager's UI camera to its own canvas, and leaves the canvas untouched when
 * there is no manager.
 */
#include "game/frame/framework/JubCanvasCameraHelper.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/frame/framework/JubDialogManager.h"

void JubCanvasCameraHelper::Start() {
    if (!JubDialogManager::Instance) return;
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->worldCamera = JubDialogManager::Instance->UiCamera;
}
