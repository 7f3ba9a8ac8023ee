/*
 * Runs both forms of the reward panel from one class, told apart by which widgets their template
 * wires up. InitUis builds the rows for either form; the preview has no title or button group, so
 * InitUis ends there and the chat routine awaits ProcessShowEffect, while the popup form goes on
 * to ProcessAnim. The popup's buttons close nothing themselves: they change ShouldWait and
 * WatchRv, which InitBtns sets up beforehand. ClosePopup is the separate step that fades the panel
 * out and destroys it.
 */
#include "game/messages/ComDialogMessageReward.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/ComRewardHandler.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/platform/JubAdsBtnRv.h"
#include "game/platform/JubAnalysisManager.h"

namespace {

// One beat of the entrance, in seconds. ProcessAnim waits four beats in all, so the buttons start
// to appear after about 1.2 seconds and are in place at about 1.5.
constexpr float kStep = 0.3f;
constexpr float kRowShift = 150.0f;
// Extra height above TopPoint from which the preview drops and to which it returns.
constexpr float kDropHeight = 250.0f;

// The icon and the amount of a row, which the popup's entrance scales in.
std::vector<engine::Transform*> RowParts(ComRewardHandler& row) {
    std::vector<engine::Transform*> parts;
    // A row that lacks one of these children yields a shorter list, so callers can loop over the
    // result without testing for null.
    for (const char* child : {"IconImage", "AmountText"})
        if (auto* t = row.transform()->Find(child)) parts.push_back(t);
    return parts;
}

}  // namespace

// Fills the panel from the message and, where title and buttons exist, hides them and starts the
// entrance. pIsPopup picks the row template and icon size, but the animation depends on the wired
// widgets.
void ComDialogMessageReward::InitUis(std::shared_ptr<MessageItem> pMessage, bool pIsPopup) {
    SelfMessage = std::move(pMessage);
    if (!SelfMessage) return;
    if (IconImage)
        IconImage->SetSprite(
            engine::Resources::Load<engine::Sprite>(engine::Format(CustomerData::AvatarPath, SelfMessage->CustomerId)));
    if (RewardTitleText) {
        auto group = SelfMessage->CurGroup();
        RewardTitleText->SetText(group ? group->ContentTxt : "");
    }
    RewardDic.clear();
    RewardHandlers.clear();
    auto prefab = engine::Resources::Load<engine::Template>(pIsPopup ? ComRewardHandler::PopupRowPath
                                                                      : ComRewardHandler::PreviewRowPath);
    for (const auto& [kind, amount] : SelfMessage->RewardDic) {
        if (!prefab || !RewardRoot) break;
        auto* row = engine::Instantiate(prefab, RewardRoot.Get())->GetComponent<ComRewardHandler>();
        row->IconSizeType = pIsPopup ? 2 : 1;
        row->AutoAdjust = !pIsPopup;
        // In double precision: a float product of a large amount casts out of the int range.
        const double product = std::trunc(static_cast<double>(ComDialogPopup::RewardFactor) * amount);
        const int shown = static_cast<int>(std::clamp(product, static_cast<double>(std::numeric_limits<int>::min()),
                                                      static_cast<double>(std::numeric_limits<int>::max())));
        row->InitUi(kind, shown, true);
        // Both containers refer to the same rows: the dictionary finds one by kind, the vector
        // keeps the building order that the animations walk through.
        RewardDic.set(kind, engine::Ref<ComRewardHandler>(row));
        RewardHandlers.emplace_back(row);
    }
    // The preview template sets neither of these, so its setup ends here and ProcessAnim does not
    // run for it.
    if (!TitleTip || !BtnCanvas) return;
    // Everything the entrance reveals is hidden before the routine starts; otherwise it would
    // stand there at full size during the first wait.
    for (auto* group : {TitleTip.Get(), BtnCanvas.Get()}) {
        group->SetAlpha(0.0f);
        group->transform()->SetLocalScale(glm::vec3(0.0f));
    }
    for (const auto& row : RewardHandlers) {
        for (auto* part : RowParts(*row)) part->SetLocalScale(glm::vec3(0.0f));
        auto* canvas = row->GetComponent<engine::CanvasGroup>();
        // Guarantees a CanvasGroup on each row, which ProcessAnim fetches without a null test.
        if (!canvas) canvas = row->gameObject()->AddComponent<engine::CanvasGroup>();
        canvas->SetAlpha(0.0f);
    }
    engine::StartRoutine(this, ProcessAnim());
}

// Plays the popup's entrance: rows fade in and slide apart, then title and row contents pop up
// with the sound, and the buttons come last. References are tested again after each wait because
// the objects may be gone by then.
engine::Routine ComDialogMessageReward::ProcessAnim() {
    co_await engine::Seconds(kStep);
    for (size_t i = 0; i < RewardHandlers.size(); ++i) {
        auto& row = RewardHandlers[i];
        if (!row) continue;
        engine::Tween::Alpha(row->GetComponent<engine::CanvasGroup>(), 1.0f, kStep);
        // A single row stays in the centre. From two rows on, the first slides to x -150 and the
        // later ones to +150.
        if (RewardHandlers.size() >= 2)
            engine::Tween::MoveLocalX(row->transform(), i == 0 ? -kRowShift : kRowShift, kStep);
    }
    // The first beat lets the fades and slides finish, the second is a pause before the sound and
    // the title.
    co_await engine::Seconds(kStep);
    co_await engine::Seconds(kStep);
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound(RewardSound, SoundLayer::Main, false, nullptr, 1.0f);
    if (TitleTip) {
        engine::Tween::Scale(TitleTip->transform(), 1.0f, kStep).SetEase(engine::Ease::OutBack);
        engine::Tween::Alpha(TitleTip.Get(), 1.0f, kStep);
    }
    for (const auto& row : RewardHandlers)
        if (row)
            for (auto* part : RowParts(*row)) engine::Tween::Scale(part, 1.0f, kStep).SetEase(engine::Ease::OutBack);
    if (RewardEiffct) RewardEiffct->Play();
    co_await engine::Seconds(kStep);
    if (BtnCanvas) {
        engine::Tween::Scale(BtnCanvas->transform(), 1.0f, kStep).SetEase(engine::Ease::OutBack);
        engine::Tween::Alpha(BtnCanvas.Get(), 1.0f, kStep);
    }
}

// A pTime of zero or less sets the scale at once; otherwise the rows grow with a slight overshoot.
// ProcessShowEffect uses the first form to hide the rows and the second to reveal them.
void ComDialogMessageReward::ScaleRows(float pScale, float pTime) {
    for (const auto& row : RewardHandlers) {
        if (!row) continue;
        if (pTime <= 0)
            row->transform()->SetLocalScale(glm::vec3(pScale));
        else
            engine::Tween::Scale(row->transform(), pScale, pTime).SetEase(engine::Ease::OutBack);
    }
}

// Drops the preview in, holds it and lifts it out again, about three seconds in all. RestPoint and
// TopPoint must be set before this starts. It ends by destroying its own object, so whoever awaits
// it has to test its reference afterwards.
engine::Routine ComDialogMessageReward::ProcessShowEffect() {
    ScaleRows(0.0f, 0.0f);
    // Moving the panel to the anchor and reading back localPosition converts the anchor's world
    // position into the space of the panel's parent, which the local tweens need.
    if (RestPoint) transform()->SetPosition(RestPoint->position());
    const glm::vec3 rest = transform()->localPosition();
    co_await engine::NextFrame();
    if (TopPoint) transform()->SetPosition(TopPoint->position());
    glm::vec3 top = transform()->localPosition();
    // If TopPoint lies at local y 400, the drop begins at 650.
    top.y += kDropHeight;
    transform()->SetLocalPosition(top);
    co_await engine::NextFrame();
    // The preview template starts with alpha 0, so the jumps between the two anchors above are not
    // seen. It becomes visible once it stands at its starting height.
    if (RootCanvas) RootCanvas->SetAlpha(1.0f);
    engine::Tween::MoveLocalY(transform(), rest.y, 0.6f).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(0.6);
    // The rows open after the panel has landed; the 1.8 seconds that follow include their 0.3
    // second growth.
    ScaleRows(1.0f, kStep);
    co_await engine::Seconds(1.8);
    engine::Tween::MoveLocalY(transform(), top.y, 0.6f).SetEase(engine::Ease::InBack);
    co_await engine::Seconds(0.6);
    co_await engine::NextFrame();
    engine::Destroy(gameObject());
}

// Resets both result flags, so an answer from an earlier use cannot count, then sets up the video
// button and fades the panel in.
void ComDialogMessageReward::InitBtns(const std::string& pRvKey) {
    ShouldWait = true;
    WatchRv = false;
    if (RvBtn) {
        RvBtn->RvKey = pRvKey;
        RvBtn->AnalysisKey = pRvKey;
        RvBtn->RvPlace = "内容_订单领取奖励";
        RvBtn->RvType = "内容";
        // The callback holds an engine reference instead of a bare this, so a video result that
        // arrives after the panel is destroyed is dropped.
        engine::Ref<ComDialogMessageReward> self(this);
        RvBtn->OnRewardAc = [self](bool ok) {
            if (self) self->OnRvResultEvent(ok);
        };
    }
    if (RootCanvas) {
        RootCanvas->SetAlpha(0.0f);
        engine::Tween::Alpha(RootCanvas.Get(), 1.0f, 0.2f);
    }
}

void ComDialogMessageReward::ClickCloseBtn() {
    // WatchRv keeps the false that InitBtns gave it, which marks a claim without the video.
    ShouldWait = false;
}

void ComDialogMessageReward::OnRvResultEvent(bool pSuccess) {
    // A failed or cancelled video leaves ShouldWait set, so the player can still press either
    // button.
    if (!pSuccess) return;
    JubAnalysisManager::SendEventByDic(EndRvEvent,
                                       {{"message_id", SelfMessage ? SelfMessage->DialogGroup : std::string()}});
    ShouldWait = false;
    WatchRv = true;
}

void ComDialogMessageReward::ClosePopup() {
    if (RootCanvas) engine::Tween::Alpha(RootCanvas.Get(), 0.0f, 0.2f);
    // The delay equals the fade time, so the object lives until the fade has ended.
    engine::Destroy(gameObject(), 0.2f);
}

void ComDialogMessageReward::RegisterTemplates() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PreviewPath, [] {
        ui::Node rows = ui::Row("RewardRoot").Size(600, 80).Spacing(20);
        rows.With<engine::HorizontalLayoutGroup>(
            [](engine::HorizontalLayoutGroup& g) { g.childAlignment = engine::TextAnchor::MiddleCenter; });
        ui::Node root = ui::Image("ComDialogMessageReward").Size(640, 140).Color(engine::Color{0, 0, 0, 0.6f})
                            .Alpha(0.0f).RaycastTarget(false)
                            .Add(ui::Text("TitleText", GameLocalization::Get("txt_phone_reward_title"), 28).Size(600, 40).Pos(0, 40).Color(engine::Color::white()))
                            .Add(rows.Pos(0, -20));
        // Icon, summary, title, button group and video button stay unset in this form, which is
        // why InitUis tests each before use.
        auto* panel = root.go()->AddComponent<ComDialogMessageReward>();
        panel->RootCanvas.Reset(root.Get<engine::CanvasGroup>());
        panel->RewardRoot.Reset(rows.go()->transform());
        return root.go();
    });
    engine::Resources::RegisterTemplate(PopupPath, [] {
        ui::Node root = ui::Panel("ComDialogRewardPopup").Stretch().Alpha(1.0f);
        auto* panel = root.go()->AddComponent<ComDialogMessageReward>();
        ui::Node title = ui::Text("TitleTip", GameLocalization::Get("txt_phone_reward_done"), 44).Size(600, 80).Pos(0, 300).Color(engine::Color::white()).Alpha(1.0f);
        ui::Node icon = ui::Image("IconImage").Size(160, 160).Pos(0, 160).RaycastTarget(false);
        ui::Node summary = ui::Text("RewardTitleText", "", 30).Size(600, 50).Pos(0, 50).Color(engine::Color::white());
        // A plain panel instead of a row: ProcessAnim moves the rewards along x itself, and a
        // layout group would compete for their positions.
        ui::Node rows = ui::Panel("RewardRoot").Size(600, 140).Pos(0, -80);
        ui::Node close = FrameUi::GameButton("CloseBtn", GameLocalization::Get("txt_phone_reward_claim")).Size(220, 90).Pos(-130, 0);
        close.Get<JubCommButtonView>()->WireClick(panel, [panel] { panel->ClickCloseBtn(); });
        ui::Node rv = ui::Image("RvBtn").Size(260, 90).Pos(130, 0).Color("#2EA043").Add(ui::Text("Text", GameLocalization::Get("txt_phone_reward_double"), 28));
        rv.With<JubAdsBtnRv>([](JubAdsBtnRv& b) { b.buttonName = "RvBtn"; });
        ui::Node buttons = ui::Panel("BtnCanvas").Size(600, 100).Pos(0, -260).Alpha(1.0f).Add(close).Add(rv);
        root.Add(ui::Backdrop("Bg")).Add(title).Add(icon).Add(summary).Add(rows).Add(buttons);
        panel->RootCanvas.Reset(root.Get<engine::CanvasGroup>());
        panel->RewardRoot.Reset(rows.go()->transform());
        panel->IconImage.Reset(icon.Get<engine::Image>());
        panel->RewardTitleText.Reset(summary.Get<engine::Text>());
        panel->TitleTip.Reset(title.Get<engine::CanvasGroup>());
        panel->BtnCanvas.Reset(buttons.Get<engine::CanvasGroup>());
        panel->RvBtn.Reset(rv.Get<JubAdsBtnRv>());
        return root.go();
    });
}
