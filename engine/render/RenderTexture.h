#pragma once
// An off-screen target for cameras: RGBA colour plus a depth buffer.

#include <memory>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Asset {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;

    int width() const { return color_.width(); }
    int height() const { return color_.height(); }
    int depthBits() const { return depthBits_; }

    Texture2D& color() { return color_; }
    const Texture2D& color() const { return color_; }
    // View-space depth per pixel (infinity where nothing was drawn since the last clear).
    std::vector<float>& depthBuffer() { return depth_; }
    const std::vector<float>& depthBuffer() const { return depth_; }

    void ClearColor(const Color32& c) { color_.Fill(c); }
    void ClearDepth();

    // The target Texture2D::ReadPixels reads from; none means the screen.
    static RenderTexture* active();
    static void SetActive(RenderTexture* rt);

private:
    Texture2D color_;
    std::vector<float> depth_;
    int depthBits_;
};

}  // namespace engine
