/*
 * Composes the screen picture on request and keeps lists of cameras and renderers as plain
 * pointers it does not own. Screenshots taken at once and those queued until OnDraw both go
 * through Compose, which draws into one reused screen target and hands back a copy.
 */
#include "engine/render/Rendering.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Rasterizer.h"
#include "engine/storage/Files.h"

namespace engine {

Rendering& Rendering::Get() {
    return Runtime::Current().Module<Rendering>();
}

Rendering* Rendering::Find() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<Rendering>() : nullptr;
}

void Rendering::SetOverlayPainter(OverlayPainter painter) {
    Get().overlay_ = std::move(painter);
}

void Rendering::RemoveCamera(Camera* c) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}

void Rendering::RemoveRenderer(Renderer* r) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end());
}

RenderTexture& Rendering::screenTarget() {
    const auto& d = Runtime::Current().device();
    // The target is replaced when the device size changes, so a reference from an earlier call
    // must not be kept across frames.
    if (!screen_ || screen_->width() != d.screenWidth || screen_->height() != d.screenHeight)
        screen_ = std::make_unique<RenderTexture>(d.screenWidth, d.screenHeight);
    return *screen_;
}

std::shared_ptr<Texture2D> Rendering::Compose() {
    RenderTexture& screen = screenTarget();
    screen.ClearColor({0, 0, 0, 255});
    screen.ClearDepth();
    std::vector<Camera*> order;
    for (Camera* c : Camera::allCameras())
        if (!c->targetTexture) order.push_back(c);
    // The sort is stable, so cameras of equal depth keep their order in allCameras: depths 1, 0, 1
    // draw as second, first, third.
    std::stable_sort(order.begin(), order.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* c : order) Rasterizer::DrawCamera(*c, screen);
    if (overlay_) overlay_(screen.color());
    // The screen itself has no transparency, whatever alpha the cameras cleared to.
    auto& px = screen.color().raw();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    // A copy, because the next Compose draws over the same target.
    auto shot = std::make_shared<Texture2D>(screen.color());
    shot->name = "Screenshot";
    return shot;
}

std::shared_ptr<Texture2D> Rendering::RenderScreen() {
    return Get().Compose();
}

bool Rendering::SaveScreenshot(const std::string& path) {
    const auto png = RenderScreen()->EncodeToPNG();
    if (png.empty()) {
        LogError("Rendering -> SaveScreenshot: the picture could not be encoded");
        return false;
    }
    return Files::WriteAtomic(path, png);
}

void Rendering::CaptureAtDraw(ScreenshotDone done) {
    Get().pendingShots_.push_back(std::move(done));
}

void Rendering::OnDraw() {
    if (pendingShots_.empty()) return;
    // The queue is emptied before any callback runs, so one that calls CaptureAtDraw waits for the
    // next OnDraw instead of growing the list being walked. All requests taken here share one
    // picture.
    auto shots = std::move(pendingShots_);
    pendingShots_.clear();
    const auto picture = Compose();
    for (auto& done : shots) done(*picture);
}

}  // namespace engine
