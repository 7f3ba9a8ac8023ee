/*
 * Start calls Refresh, which remembers the panel's anchors, asks GetSafeArea for a pixel rectangle
 * and passes it to ApplySafeArea if it differs from the last one. That step divides by the screen
 * size to get anchor fractions. Sides not selected in _fitMode keep their original anchors.
 */
#include "game/frame/framework/JubIphoneXAdaptor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace {

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

engine::RectTransform* JubIphoneXAdaptor::Panel() {
    if (!selfPanel) selfPanel.Reset(dynamic_cast<engine::RectTransform*>(transform()));
    return selfPanel.Get();
}

void JubIphoneXAdaptor::Refresh() {
    engine::RectTransform* panel = Panel();
    if (!panel) {
        engine::LogError("JubIphoneXAdaptor -> Refresh: " + gameObject()->name() + " 不是UI面板");
        return;
    }
    if (!_alreadyRefreshed) {
        _originalAnchorMin = panel->anchorMin();
        _originalAnchorMax = panel->anchorMax();
    }
    const engine::Rect safe = GetSafeArea();
    if (!SameRect(safe, LastSafeArea)) ApplySafeArea(safe);
}

engine::Rect JubIphoneXAdaptor::GetSafeArea() const {
    const auto& device = engine::Runtime::Current().device();
    if (device.platform == engine::Platform::IPhone) return device.safeArea;
    const float w = static_cast<float>(device.screenWidth);
    const float h = static_cast<float>(device.screenHeight);
    engine::Rect r{0.0f, 0.0f, 1.0f, 1.0f};
    if (w > h && w / h > SAFE_AREA_ASPECT) r = NSA_iPhoneX[1];
    if (w <= h && h / w > SAFE_AREA_ASPECT) r = NSA_iPhoneX[0];
    // A 1125 x 2436 portrait screen has a ratio of about 2.17, above the limit, so y becomes 117
    // and the height 2202. ApplySafeArea turns these into vertical anchors of about 0.048 and
    // 0.952.
    return {r.x * w, r.y * h, r.width * w, r.height * h};
}

void JubIphoneXAdaptor::ApplySafeArea(const engine::Rect& r) {
    engine::RectTransform* panel = Panel();
    if (!panel) return;
    LastSafeArea = r;
    const auto& device = engine::Runtime::Current().device();
    const float w = static_cast<float>(device.screenWidth);
    const float h = static_cast<float>(device.screenHeight);
    // Without a screen size the divisions below would have no meaning, so the anchors stay as they
    // are.
    if (w <= 0.0f || h <= 0.0f) return;
    glm::vec2 min = _originalAnchorMin;
    glm::vec2 max = _originalAnchorMax;
    if (_fitMode & Left) min.x = r.x / w;
    if (_fitMode & Right) max.x = (r.x + r.width) / w;
    if (_fitMode & Top) max.y = (r.y + r.height) / h;
    if (_fitMode & Bottom) min.y = r.y / h;
    panel->SetAnchors(min, max);
}
