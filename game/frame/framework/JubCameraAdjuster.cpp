/*
 * Scales the camera's field of view by the screen's height-to-width ratio against the reference,
 * and returns early while the screen size is unchanged.
 */
#include "game/frame/framework/JubCameraAdjuster.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

void JubCameraAdjuster::UpdateCameraView() {
    const auto& device = engine::Runtime::Current().device();
    if (CurWidth == device.screenWidth && CurHeight == device.screenHeight) return;
    CurWidth = device.screenWidth;
    CurHeight = device.screenHeight;
    if (!camera_) camera_.Reset(GetComponent<engine::Camera>());
    if (!camera_ || CurWidth <= 0 || ScreenWidth <= 0 || ScreenHeight <= 0) return;
    const float screenRatio = static_cast<float>(CurHeight) / static_cast<float>(CurWidth);
    float h = static_cast<float>(ScreenHeight);
    if (screenRatio > static_cast<float>(ScreenHeight) / static_cast<float>(ScreenWidth)) {
        // On a 1080 x 2400 screen the ratio is 2.222, so h is about 1707 and the default 41
        // degrees become about 51.2.
        h = screenRatio * static_cast<float>(ScreenWidth);
    }
    camera_->fieldOfView = RecordFieldOfView * h / static_cast<float>(ScreenHeight);
}
