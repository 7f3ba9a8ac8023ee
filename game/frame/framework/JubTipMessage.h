#pragma once
// A floating tip: rises 100 units over 1.5 s while it fades out, then destroys itself. A currency type
// shows the currency's icon before the text.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class JubTipMessage : public engine::Component {
public:
    static constexpr const char* PrefabPath = "JubTipMessage";
    // The background is this much wider than the text.
    static constexpr float BgPadding = 135.0f;
    static constexpr float BgMaxWidth = 10000.0f;
    static constexpr float RiseHeight = 100.0f;
    static constexpr float RiseTime = 1.5f;
    static constexpr float FadeDelay = 0.375f;
    static constexpr float FadeTime = 1.125f;

    engine::Ref<engine::CanvasGroup> BgCanvas;
    engine::Ref<engine::Text> TipText;
    engine::Ref<engine::RectTransform> BgRectTrans;
    engine::Ref<engine::Image> IconImage;

    // Under the UI root; pType is a currency name or "". Every caller passes 300 as pStartY.
    static JubTipMessage* Show(const std::string& pTxt, const std::string& pType, float pStartY);
    void Play(const std::string& pTxt, const std::string& pType, float pStartY);

    static void RegisterTemplate();
};
