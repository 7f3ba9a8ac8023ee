/*
 * Keeps a depth value for each colour texel, infinity meaning nothing drawn there, and one
 * process-wide pointer to the active target, which it does not own.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
RenderTexture* g_active = nullptr;
}

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : color_(width, height, TextureFormat::RGBA32), depthBits_(depthBits) {
    depth_.assign(color_.texelCount(), std::numeric_limits<float>::infinity());
}

RenderTexture::~RenderTexture() {
    // Without this, later readers of active() would follow a pointer to a destroyed target.
    if (g_active == this) g_active = nullptr;
}

void RenderTexture::ClearDepth() {
    std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity());
}

RenderTexture* RenderTexture::active() {
    return g_active;
}
void RenderTexture::SetActive(RenderTexture* rt) {
    g_active = rt;
}

}  // namespace engine
