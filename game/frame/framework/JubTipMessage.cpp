/*
 * Builds a floating tip from its template, lays it out around the text and lets it rise, fade and
 * remove itself. Show makes the instance and hands over to Play, which sets text, icon and
 * background width before it starts the tweens. RegisterTemplate supplies the template and wires
 * the parts that Play uses.
 */
#include "game/frame/framework/JubTipMessage.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"

namespace {
bool ShowsCurrencyIcon(const std::string& pType) {
    return pType == JubKeys::PopKey || pType == JubKeys::GoldKey || pType == JubKeys::GemKey;
}
}  // namespace

// Returns null when the template can't be loaded or the instance has no tip component, so
// RegisterTemplate has to run before the first call.
JubTipMessage* JubTipMessage::Show(const std::string& pTxt, const std::string& pType, float pStartY) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    // Without a live dialog manager the parent is null and the tip is created under no UI root.
    engine::Transform* parent =
        JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
    engine::GameObject* go = engine::Instantiate(prefab, parent);
    auto* tip = go ? go->GetComponent<JubTipMessage>() : nullptr;
    if (tip) tip->Play(pTxt, pType, pStartY);
    return tip;
}

void JubTipMessage::Play(const std::string& pTxt, const std::string& pType, float pStartY) {
    if (TipText) TipText->SetText(pTxt);
    if (BgCanvas) BgCanvas->SetAlpha(1.0f);
    transform()->SetLocalPosition({0.0f, pStartY, 0.0f});

    // Stays null for a type without a currency icon, which also keeps the text centred further
    // down.
    std::shared_ptr<engine::Sprite> icon;
    if (ShowsCurrencyIcon(pType))
        icon = engine::Resources::Load<engine::Sprite>(JubKeys::GetCurrencyIcon(pType, ""));
    if (IconImage) {
        IconImage->gameObject()->SetActive(ShowsCurrencyIcon(pType));
        if (ShowsCurrencyIcon(pType)) {
            IconImage->SetSprite(icon);
            IconImage->SetNativeSize();
        }
    }
    if (TipText) {
        // Half the icon's texture width moves the text right to make room: a texture 64 wide gives
        // x = 32, no icon gives 0.
        float x = 0.0f;
        if (icon && icon->texture) x = icon->texture->width() / 2.0f;
        TipText->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    }

    if (BgRectTrans && TipText) {
        float minWidth = 0.0f;
        if (auto* bg = BgRectTrans->gameObject()->GetComponent<engine::Image>()) {
            if (bg->sprite() && bg->sprite()->texture)
                minWidth = static_cast<float>(bg->sprite()->texture->width());
        }
        // A text 200 wide asks for 335; with a background texture 400 wide the result is 400. The
        // inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires.
        const float width =
            std::clamp(TipText->preferredWidth() + BgPadding, minWidth, std::max(minWidth, BgMaxWidth));
        BgRectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    }

    engine::Tween::MoveLocalY(transform(), pStartY + RiseHeight, RiseTime).SetEase(engine::Ease::OutCubic);
    if (BgCanvas) {
        engine::Ref<engine::GameObject> self(gameObject());
        // The delay of 0.375 s plus the fade of 1.125 s ends at 1.5 s, together with the rise, so
        // the tip is destroyed as it stops moving.
        engine::Tween::Alpha(BgCanvas.Get(), 0.0f, FadeTime)
            .SetDelay(FadeDelay)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([self] {
                if (self) engine::Destroy(self.Get());
            });
    }
}

void JubTipMessage::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("JubTipMessage").Size(400, 80).Alpha(1.0f).BlocksRaycasts(false);
        ui::Node bg =
            ui::Image("Bg").Size(400, 80).Color(engine::Color{0.0f, 0.0f, 0.0f, 0.7f}).RaycastTarget(false);
        ui::Node icon = ui::Image("IconImage").Size(64, 64).Pos(-140, 0).RaycastTarget(false);
        ui::Node text = ui::Text("TipText", "", 30).Color(engine::Color::white());
        root.Add(bg).Add(icon).Add(text);
        auto* tip = root.go()->AddComponent<JubTipMessage>();
        // This is the root's group, so one alpha fades background, icon and text together.
        tip->BgCanvas.Reset(root.Get<engine::CanvasGroup>());
        tip->BgRectTrans.Reset(bg.rect());
        tip->IconImage.Reset(icon.Get<engine::Image>());
        tip->TipText.Reset(text.Get<engine::Text>());
        return root.go();
    });
}
