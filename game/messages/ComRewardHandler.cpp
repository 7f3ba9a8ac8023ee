/*
 * Runs one reward row, an icon with a "+amount" label, and registers the five looks it appears in.
 * InitUi sets the type, the value and the graphics; Start then fits the background to the text if
 * AutoAdjust is on, so InitUi should come first for the width to match. RefreshValue counts from
 * the stored value to a new one and refits the background on the way.
 */
#include "game/messages/ComRewardHandler.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubKeys.h"

namespace {

// Size 0 asks for the "s" icon and 2 for "XL"; any other value, 1 included, uses the icon without
// a suffix.
std::string IconSuffix(int sizeType) {
    if (sizeType == 0) return "s";
    if (sizeType == 2) return "XL";
    return "";
}

// The full form of 1500 is "+1500"; the compact form leaves the digits to JubKeys.
std::string AmountLabel(int value, bool compact) {
    return "+" + (compact ? JubKeys::GetStringStr(value) : std::to_string(value));
}

}  // namespace

void ComRewardHandler::InitUi(const std::string& pType, int pValue, bool pUseKMB) {
    RewardType = pType;
    RewardValue = pValue;
    if (IconImage) {
        IconImage->SetSprite(engine::Sprite::Load(JubKeys::GetCurrencyIcon(pType, IconSuffix(IconSizeType))));
        // The sprite's own size replaces the icon size that the template gave the node.
        IconImage->SetNativeSize();
    }
    if (AmountText) AmountText->SetText(AmountLabel(pValue, pUseKMB));
}

void ComRewardHandler::Start() {
    if (AutoAdjust) AndjustImage();
}

// Only the width changes: with text 60 wide and AdjustWidth at 50 the background becomes 110 wide
// and keeps its height.
void ComRewardHandler::AndjustImage() {
    if (!BgRectTrans || !AmountText) return;
    const float width = engine::LayoutUtility::GetPreferredWidth(AmountText->rectTransform()) + AdjustWidth;
    BgRectTrans->SetSizeDelta({width, BgRectTrans->sizeDelta().y});
}

// RewardValue keeps the old amount during the half-second count and takes the new one at the end.
// The label is always compact here, whatever InitUi was given.
void ComRewardHandler::RefreshValue(int pValue) {
    const int from = RewardValue;
    engine::Tween::Value(this, static_cast<float>(from), static_cast<float>(pValue), 0.5f, [this](float v) {
        // The cast drops the fraction, so 14.9 is shown as 14. The background is refitted at each
        // step because the label's width changes with its digits.
        if (AmountText) AmountText->SetText(AmountLabel(static_cast<int>(v), true));
        AndjustImage();
    }).OnComplete([this, pValue] {
        RewardValue = pValue;
        AndjustImage();
    });
}

void ComRewardHandler::RegisterTemplates() {
    namespace ui = engine::ui;
    struct RowLook {
        const char* path;
        float height;
        float icon;
        int font;
        bool light;  // on the dark reward panels
    };
    constexpr RowLook kRows[] = {
        {ItemRewardPath, 44, 36, 24, false},
        {PreviewRowPath, 64, 50, 30, true},
        {"_Popup/ComDialogRewardTop", 52, 40, 26, false},
        {PopupRowPath, 120, 96, 40, true},
        {"_Popup/GameDailyRewardHandler", 48, 40, 24, false},
    };
    for (const RowLook& look : kRows) {
        // The look is captured by value, since the table is local to this function and the builder
        // runs after it has returned.
        engine::Resources::RegisterTemplate(look.path, [look] {
            // Positions scale with the icon: at size 50 its anchor offset is 30 and the text
            // starts at 60, just past it.
            ui::Node icon = ui::Image("IconImage").Size(look.icon, look.icon).Anchor({0, 0.5f}).Pos(look.icon * 0.6f, 0)
                                .RaycastTarget(false);
            ui::Node amount = ui::Text("AmountText", "", look.font)
                                  .Size(200, look.height)
                                  .Anchor({0, 0.5f})
                                  .Pivot({0, 0.5f})
                                  .Pos(look.icon * 1.2f, 0)
                                  .Align(engine::TextAnchor::MiddleLeft);
            if (look.light) amount.Color(engine::Color::white());
            // The starting width is the icon plus 125, so 175 for a 50-unit icon, and it stays so
            // unless AndjustImage runs. The background and the icon ignore raycasts, so touches on
            // them reach what lies beneath.
            ui::Node root = ui::Image("RewardRow")
                                .Size(look.icon + 125, look.height)
                                .Color(engine::Color{0, 0, 0, 0.35f})
                                .RaycastTarget(false)
                                .Add(icon)
                                .Add(amount);
            auto* row = root.go()->AddComponent<ComRewardHandler>();
            row->BgRectTrans.Reset(root.rect());
            row->BgImage.Reset(root.Get<engine::Image>());
            row->IconImage.Reset(icon.Get<engine::Image>());
            row->AmountText.Reset(amount.Get<engine::Text>());
            return root.go();
        });
    }
}
