/*
 * Offers one choice through two stacked buttons, a plain one and a rewarded-video one, of which
 * SetBtnType shows one at a time. Both routes end in SelectResAc, with 0 or 1, so the owner has to
 * set that callback before the player can answer. Start and HideUi scale the shared ScaleRoot,
 * which holds both buttons.
 */
#include "game/messages/ComBtnHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/platform/JubAdsBtnRv.h"

namespace {
constexpr float kScaleTime = 0.2f;
}

void ComBtnHandler::Start() {
    if (!ScaleRoot) return;
    // Starts from nothing and grows to full size in 0.2 seconds.
    ScaleRoot->transform()->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(ScaleRoot->transform(), 1.0f, kScaleTime);
}

void ComBtnHandler::SetBtnType(bool pIsRv, int pBgIndex, const std::string& pBtnTxt) {
    if (RvBtn) {
        RvBtn->RvKey = RvKey;
        RvBtn->AnalysisKey = RvKey;
        RvBtn->RvPlace = "内容_订单选项";
        RvBtn->RvType = "内容";
    }
    // An index outside the list gives null, and the button then keeps the picture it has. With the
    // template's two sprites, 0 and 1 are valid, while -1 and 2 change nothing.
    const auto bg = pBgIndex >= 0 && static_cast<size_t>(pBgIndex) < BgSprites.size() ? BgSprites[static_cast<size_t>(pBgIndex)]
                                                                                     : nullptr;
    if (NormalBtn) NormalBtn->SetActive(!pIsRv);
    if (RvBtn) RvBtn->gameObject()->SetActive(pIsRv);
    if (pIsRv) {
        if (RvBtn) {
            // The video's result can arrive after this component is gone, so the callback holds a
            // Ref and tests it first.
            engine::Ref<ComBtnHandler> self(this);
            RvBtn->OnRewardAc = [self](bool ok) {
                if (self) self->OnRvResultEvent(ok);
            };
        }
        if (RvImage && bg) RvImage->SetSprite(bg);
        if (RvText) RvText->SetText(pBtnTxt);
        return;
    }
    if (NormalImage && bg) NormalImage->SetSprite(bg);
    if (NormalText) NormalText->SetText(pBtnTxt);
}

void ComBtnHandler::HideUi() {
    // Shrinks the buttons from sight but neither deactivates nor destroys anything; clearing the
    // object away is left to the owner.
    if (ScaleRoot) engine::Tween::Scale(ScaleRoot->transform(), 0.0f, kScaleTime);
}

void ComBtnHandler::ClickChildBtn(const std::string& pName) {
    if (pName == OkBtn && SelectResAc) SelectResAc(0);
}

void ComBtnHandler::OnRvResultEvent(bool pSuccess) {
    // A failed video reports nothing, so the choice stays open.
    if (pSuccess && SelectResAc) SelectResAc(1);
}

void ComBtnHandler::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("ComBtnHandler").Size(700, 110);
        auto* handler = root.go()->AddComponent<ComBtnHandler>();
        ui::Node normalText = ui::Text("NormalText", "", 30).Size(440, 80);
        ui::Node normal = ui::Image("NormalBtn").Size(460, 96).Color("#386BB8").Add(normalText);
        normal.With<JubCommButtonView>([](JubCommButtonView& b) { b.buttonName = OkBtn; });
        normal.Get<JubCommButtonView>()->WireClick(handler, [handler] { handler->ClickChildBtn(OkBtn); });
        ui::Node rvText = ui::Text("RvText", "", 30).Size(440, 80);
        // Starts inactive, so the plain button is the one shown until SetBtnType runs.
        ui::Node rv = ui::Image("RvBtn").Size(460, 96).Color("#2EA043").Add(rvText).Active(false);
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
        ui::Node scale = ui::Panel("ScaleRoot").Size(700, 110).Add(normal).Add(rv);
        root.Add(scale);
        handler->ScaleRoot.Reset(scale.go());
        handler->NormalBtn.Reset(normal.go());
        handler->NormalImage.Reset(normal.Get<engine::Image>());
        handler->NormalText.Reset(normalText.Get<engine::Text>());
        handler->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        handler->RvImage.Reset(rv.Get<engine::Image>());
        handler->RvText.Reset(rvText.Get<engine::Text>());
        // Index 0 has the plain button's blue (#386BB8 is 56, 107, 184) and index 1 the video
        // button's green.
        handler->BgSprites = {engine::Sprite::Generate("btn_bg_0", 460, 96, {56, 107, 184, 255}),
                              engine::Sprite::Generate("btn_bg_1", 460, 96, {46, 160, 67, 255})};
        return root.go();
    });
}
