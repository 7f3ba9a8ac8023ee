/*
 * Shows the outcome of a quiz answer and offers a reward video, then reports on teardown whether
 * that video was watched. The opener calls SetType and fills in SelfLine and CloseResultAc before
 * ProcessStart, which derives the analysis strings from IsRight. A successful video sets WatchRv
 * and closes the popup, and DestroyPopup passes the flag on. Closing with the button leaves
 * WatchRv false.
 */
#include "game/messages/ComDialogQuestionPopup.h"

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/messages/DialogRecords.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"

// Text fields that are not bound are skipped. A call after ProcessStart would change the texts but
// not the strings already given to the video button.
void ComDialogQuestionPopup::SetType(bool pIsRight, const std::string& pResTxt, const std::string& pDesTxt,
                                     const std::string& pBtnTxt) {
    IsRight = pIsRight;
    if (TitleText) TitleText->SetText(pResTxt);
    if (DesText) DesText->SetText(pDesTxt);
    if (RvText) RvText->SetText(pBtnTxt);
}

void ComDialogQuestionPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // Cleared at every start, so the reported result covers this showing only.
    WatchRv = false;
    if (!RvBtn) return;
    // The outcome becomes the suffix of both the key and the place: a right answer gives
    // "激励视频_问答选项_正确" and a wrong one "激励视频_问答选项_错误".
    const std::string word = IsRight ? "正确" : "错误";
    RvBtn->AnalysisKey = "激励视频_问答选项_" + word;
    RvBtn->RvPlace = "内容_订单问答结果_" + word;
    RvBtn->RvType = "内容";
    // The callback holds a Ref and tests it, because a video result may arrive once the popup has
    // been destroyed.
    engine::Ref<ComDialogQuestionPopup> self(this);
    RvBtn->OnRewardAc = [self](bool ok) {
        if (self) self->OnRvResultEvent(ok);
    };
}

// A failed or aborted video changes nothing and leaves the popup open. On success WatchRv must be
// set before ClosePopup, since DestroyPopup reads it. Without a line the event carries an empty
// message id.
void ComDialogQuestionPopup::OnRvResultEvent(bool pSuccess) {
    if (!pSuccess) return;
    JubAnalysisManager::SendEventByDic(InnerRvEvent, {{"message_id", SelfLine ? SelfLine->Id : std::string()}});
    WatchRv = true;
    ClosePopup();
}

// The opener is told before the base class tears the popup down. The test is needed because
// calling an empty std::function throws.
void ComDialogQuestionPopup::DestroyPopup() {
    if (CloseResultAc) CloseResultAc(WatchRv);
    JubPopupBase::DestroyPopup();
}

void ComDialogQuestionPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("ComDialogQuestionPopup", 620, 520);
        auto* popup = parts.root.go()->AddComponent<ComDialogQuestionPopup>();
        popup->popupKey = "ComDialogQuestionPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        ui::Node title = ui::Text("TitleText", "", 44).Size(560, 80).Pos(0, 170);
        ui::Node des = ui::Text("DesText", "", 30).Size(540, 140).Pos(0, 40).Wrap();
        ui::Node rvText = ui::Text("RvText", "", 30);
        ui::Node rv = ui::Image("RvBtn").Size(300, 100).Pos(0, -110).Color("#2EA043").Add(rvText);
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) {
            b.buttonName = "RvBtn";
            // This key is the same for both outcomes; only AnalysisKey and RvPlace get the suffix
            // in ProcessStart.
            b.RvKey = "激励视频_问答选项";
        });
        ui::Node close = FrameUi::GameButton("CloseBtn", GameLocalization::Get("txt_phone_close")).Size(200, 70).Pos(0, -210);
        close.Get<JubCommButtonView>()->WireClick(popup, [popup] { popup->ClosePopup(); });
        parts.content.Add(title).Add(des).Add(rv).Add(close);
        popup->TitleText.Reset(title.Get<engine::Text>());
        popup->DesText.Reset(des.Get<engine::Text>());
        popup->RvText.Reset(rvText.Get<engine::Text>());
        popup->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        return parts.root.go();
    });
}
