#pragma once
// Drawing for the current runtime: the cameras and renderers that exist, the screen target, and the
// screenshot path (every screen camera in depth order, then the overlay painter, e.g. the UI).
// Nothing draws on its own: pictures are made only when a camera renders or a screenshot is asked for.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Camera;
class Renderer;

class Rendering : public RuntimeModule {
public:
    using OverlayPainter = std::function<void(Texture2D& screen)>;
    using ScreenshotDone = std::function<void(const Texture2D& screen)>;

    // The current runtime's (made on first use).
    static Rendering& Get();
    // Null when the current runtime has none (or there is no runtime).
    static Rendering* Find();

    // Draws over the composed 3D view in screenshots; one painter per runtime, a new one replaces it.
    static void SetOverlayPainter(OverlayPainter painter);
    // Every enabled camera without a target texture, lowest depth first, then the overlay, into the
    // screen target; returns a copy of the result (screen size, RGBA).
    static std::shared_ptr<Texture2D> RenderScreen();
    // RenderScreen written as PNG (atomically); false with a log line when the file cannot be written.
    static bool SaveScreenshot(const std::string& path);
    // Runs RenderScreen at the drawing phase of the frame and hands the result over.
    static void CaptureAtDraw(ScreenshotDone done);

    // The screen target at the device's current screen size.
    RenderTexture& screenTarget();

    // Registries kept by the components themselves, in creation order.
    void AddCamera(Camera* c) { cameras_.push_back(c); }
    void RemoveCamera(Camera* c);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void AddRenderer(Renderer* r) { renderers_.push_back(r); }
    void RemoveRenderer(Renderer* r);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    void OnDraw() override;

private:
    std::shared_ptr<Texture2D> Compose();

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::unique_ptr<RenderTexture> screen_;
    OverlayPainter overlay_;
    std::vector<ScreenshotDone> pendingShots_;
};

}  // namespace engine
