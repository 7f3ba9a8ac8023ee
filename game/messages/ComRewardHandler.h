#pragma once
// One reward row: an icon and "+amount". The list entries, the chat's reward bar and panels and the daily
// login rewards use it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ComRewardHandler : public engine::Component {
public:
    static constexpr const char* ItemRewardPath = "_Popup/ComDialogMessageItemReward";
    static constexpr const char* PreviewRowPath = "_Popup/ComDialogReward";
    static constexpr const char* PopupRowPath = "_Popup/ComDialogRewardPopupItem";

    engine::Ref<engine::RectTransform> BgRectTrans;
    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> AmountText;
    // 0 small ("_s" icon), 1 normal, 2 extra large ("_XL").
    int IconSizeType = 1;
    std::string RewardType;
    int RewardValue = 0;
    bool AutoAdjust = true;
    float AdjustWidth = 125.0f;

    void InitUi(const std::string& pType, int pValue, bool pUseKMB);
    void AndjustImage();
    void RefreshValue(int pValue);

    void Start() override;

    // The row templates: the list entry's small row, the chat's rows and the reward popup's large row.
    static void RegisterTemplates();
};
