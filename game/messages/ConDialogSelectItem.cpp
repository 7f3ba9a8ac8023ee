/*
 * Turns one dialog option into a tappable row and hands the id of the line it leads to back
 * through SelectResAc. Init has to run first: it stores the option, shows either the plain or the
 * video button and writes the label, and until it has an option both result paths return early. A
 * tap and a finished video end the same way, with IsSelect set and SelectResAc called. Label
 * changes and the gold check go to DialogLineEffects, looked up by the target line's id, not the
 * id of the line that owns the option.
 */
#include "game/messages/ConDialogSelectItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubKeys.h"
#include "game/messages/ComDialogLineItem.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/DialogLineEffects.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/EmojiTextManager.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"

// IsSelect is cleared before the null check, so a null option still resets the selection, but it
// leaves the buttons and texts as they were.
void ConDialogSelectItem::Init(std::shared_ptr<DialogSelect> pSelect) {
    IsSelect = false;
    SelfSelect = std::move(pSelect);
    if (!SelfSelect) return;
    TargetLine = GameData::Instance().DialogLineDic.get(SelfSelect->Content);
    // The option's own text wins; only an empty one borrows the text of the target line. The
    // general placeholders are filled next, before the scripted label effects see the label.
    std::string label = SelfSelect->SelectTxt.empty() ? ComDialogLineItem::GetDialogText(TargetLine) : SelfSelect->SelectTxt;
    label = JubKeys::GetDialgTxtReplace(label);

    if (SelfSelect->Type == JubKeys::DialogSelect_Btn) {
        if (NormalBtnImage) {
            NormalBtnImage->gameObject()->SetActive(true);
            // An option that leads to a refusal gets sprite 1, any other target, or an unknown
            // one, sprite 0. The size check keeps the current sprite when the list is too short.
            const bool refuses = TargetLine && TargetLine->Type == DialogType::EndRefuse;
            const size_t look = refuses ? 1 : 0;
            if (look < NormalBtnSprites.size()) NormalBtnImage->SetSprite(NormalBtnSprites[look]);
        }
        if (RvBtn) RvBtn->gameObject()->SetActive(false);
    } else if (SelfSelect->Type == JubKeys::DialogSelect_Rv) {
        if (NormalBtnImage) NormalBtnImage->gameObject()->SetActive(false);
        if (RvBtn) {
            RvBtn->gameObject()->SetActive(true);
            // The key uses the owning line's id without the option's order, so two video options
            // of one line share it.
            RvBtn->RvKey = "对话选择_" + SelfSelect->DialogId;
            RvBtn->AnalysisKey = RvBtn->RvKey;
            RvBtn->RvPlace = "内容_订单选项";
            RvBtn->RvType = "内容";
            // The video can outlast the row, so the callback holds a Ref and tests it before use
            // instead of capturing a bare this.
            engine::Ref<ConDialogSelectItem> self(this);
            RvBtn->OnRewardAc = [self](bool ok) {
                if (self) self->OnRvResultEvent(ok);
            };
        }
    }
    // This can change chat state as well as text: for the target "S_911_1_22" it stores the refit
    // cash in ComDialogPopup::TotalScore.
    label = ApplyLabelEffects(SelfSelect->Content, label);

    // SelectText holds the texts of both buttons, and the active check picks the visible one. The
    // buttons must therefore be switched before this loop runs.
    EmojiTextManager* emoji = EmojiTextManager::Instance();
    auto atlas = ComDialogPopup::Instance ? ComDialogPopup::Instance->EmojiAtlas : nullptr;
    for (const auto& text : SelectText) {
        if (!text || !text->gameObject()->activeInHierarchy()) continue;
        if (emoji)
            engine::StartRoutine(emoji, emoji->mSetUITextThatHasEmojiByAtlas(text.Get(), label, atlas));
        else
            text->SetText(label);
    }
}

void ConDialogSelectItem::ClickChildBtn(const std::string& pName) {
    if (pName != OkBtn || !SelfSelect) return;
    // The gold check comes before IsSelect is set, so a blocked tap leaves the option open for
    // another try.
    if (BlockedByGoldCheck(SelfSelect->Content)) return;
    IsSelect = true;
    if (SelectResAc) SelectResAc(SelfSelect->Content);
}

// An unsuccessful video changes nothing. The event sends Id(), which includes the order and so
// tells apart options of the same line.
void ConDialogSelectItem::OnRvResultEvent(bool pSuccess) {
    if (!pSuccess || !SelfSelect) return;
    JubAnalysisManager::SendEventByDic(InnerRvEvent, {{"message_id", SelfSelect->Id()}});
    IsSelect = true;
    if (SelectResAc) SelectResAc(SelfSelect->Content);
}

// Scaling the inner node to zero hides both buttons while the row object stays active.
void ConDialogSelectItem::HideUi() {
    if (ScaleRoot) ScaleRoot->transform()->SetLocalScale(glm::vec3(0.0f));
}

std::string ConDialogSelectItem::ApplyLabelEffects(const std::string& pTargetId, std::string pLabel) {
    return DialogLineEffects::ApplyLabel(pTargetId, std::move(pLabel));
}

bool ConDialogSelectItem::BlockedByGoldCheck(const std::string& pTargetId) {
    return DialogLineEffects::BlockedByGold(pTargetId);
}

void ConDialogSelectItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("ConDialogSelectItem").Size(700, 100);
        auto* item = root.go()->AddComponent<ConDialogSelectItem>();
        ui::Node normalText = ui::Text("SelectText", "", 28).Size(660, 80).Wrap();
        ui::Node normal = ui::Image("NormalBtn").Size(680, 90).Color("#FFFFFF").Add(normalText);
        normal.With<JubCommButtonView>([](JubCommButtonView& b) { b.buttonName = OkBtn; });
        normal.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn(OkBtn); });
        ui::Node rvText = ui::Text("SelectText", "", 28).Size(600, 80).Wrap();
        ui::Node rv = ui::Image("RvBtn").Size(680, 90).Color("#2EA043").Add(rvText).Active(false);
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
        ui::Node scale = ui::Panel("ScaleRoot").Size(700, 100).Add(normal).Add(rv);
        root.Add(scale);
        item->NormalBtnImage.Reset(normal.Get<engine::Image>());
        // The order matters: Init picks index 0 for a normal option and 1 for a refusal.
        item->NormalBtnSprites = {engine::Sprite::Generate("option_normal", 680, 90, {250, 250, 250, 255}),
                                  engine::Sprite::Generate("option_refuse", 680, 90, {236, 200, 200, 255})};
        item->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        item->ScaleRoot.Reset(scale.go());
        item->SelectText = {engine::Ref<engine::Text>(normalText.Get<engine::Text>()),
                            engine::Ref<engine::Text>(rvText.Get<engine::Text>())};
        return root.go();
    });
}
