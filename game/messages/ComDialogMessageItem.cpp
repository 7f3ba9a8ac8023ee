/*
 * Fills one list entry from a saved message and starts the chat when its view button is pressed.
 * RegisterTemplate builds the node tree in code and stores references to the widgets; Init then
 * reads those references and the message to set picture, texts, rewards and stars. A click clears
 * the unread flag, saves, and hands the entry to the popup's StartDialog routine. The message is
 * shared rather than copied, so clearing IsNew changes the same object that the saved list holds.
 */
#include "game/messages/ComDialogMessageItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/ComRewardHandler.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/MessageItem.h"
#include "game/state/GameData.h"

// Appends reward rows and lights stars without undoing earlier ones, so it expects a freshly
// instantiated entry. A null message leaves the template's look as it is, and missing widgets are
// skipped one by one.
void ComDialogMessageItem::Init(ComDialogPopup* pPopup, std::shared_ptr<MessageItem> pMessage) {
    DialogPopup.Reset(pPopup);
    SelfMessage = std::move(pMessage);
    if (!SelfMessage) return;
    if (IconImage) {
        auto portrait = engine::Resources::Load<engine::Sprite>(engine::Format(CustomerData::AvatarPath, SelfMessage->CustomerId));
        IconImage->SetSprite(portrait);
    }
    auto customer = SelfMessage->CurCustomer();
    auto group = SelfMessage->CurGroup();
    // A missing table record is logged but does not stop the entry: the name falls back to the raw
    // CustomerId and the summary to an empty text.
    if (!customer || !group)
        engine::LogError(engine::Format("ComDialogMessageItem -> Init: 消息{0}的人物{1}或对话组{2}不在表中", SelfMessage->Index,
                                        SelfMessage->CustomerId, SelfMessage->DialogGroup));
    if (NameText) NameText->SetText(customer ? customer->Name : SelfMessage->CustomerId);
    if (InfoText) InfoText->SetText(group ? group->ContentTxt : "");

    if (RewardRoot) {
        // An order without rewards hides the whole row, and the loop below then adds nothing.
        RewardRoot->gameObject()->SetActive(!SelfMessage->RewardDic.empty());
        auto prefab = engine::Resources::Load<engine::Template>(ComRewardHandler::ItemRewardPath);
        for (const auto& [kind, amount] : SelfMessage->RewardDic) {
            if (!prefab) break;
            auto* row = engine::Instantiate(prefab, RewardRoot.Get())->GetComponent<ComRewardHandler>();
            row->IconSizeType = 0;
            row->InitUi(kind, amount, true);
        }
    }
    // The clamp has to come before the cast, since a negative Star would turn into a huge unsigned
    // count. With five images, Star 3 lights the first three and Star 7 lights all five.
    const size_t lit = static_cast<size_t>(std::max(SelfMessage->Star, 0));
    for (size_t i = 0; i < StarImages.size() && i < lit; ++i)
        if (StarImages[i] && StarColors.size() > 1) StarImages[i]->SetColor(StarColors[1]);
    if (RedPoint) RedPoint->SetActive(SelfMessage->IsNew);
}

void ComDialogMessageItem::ClickChildBtn(const std::string& pName) {
    // Other button names, and an entry that never got a message, are ignored.
    if (pName != ViewBtnName || !SelfMessage) return;
    // The flag is cleared before SaveMessages, so that the saved state already counts the message
    // as read.
    SelfMessage->IsNew = false;
    if (RedPoint) RedPoint->SetActive(false);
    GameData::Instance().SaveMessages();
    // The routine belongs to the popup, not to this entry, so the popup's LeaveDialog can stop it
    // together with its other routines.
    if (ComDialogPopup* popup = DialogPopup.Get())
        popup->DialogCoro = engine::StartRoutine(popup, popup->StartDialog(this));
}

void ComDialogMessageItem::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(ComDialogPopup::MessageItemPath, [] {
        ui::Node root = ui::Image("ComDialogMessageItem").Size(700, ComDialogPopup::EntryHeight).Color("#FFFFFF");
        auto* item = root.go()->AddComponent<ComDialogMessageItem>();
        ui::Node icon = ui::Image("IconImage").Size(140, 140).Anchor({0, 0.5f}).Pos(90, 10).RaycastTarget(false);
        ui::Node name = ui::Text("NameText", "", 32).Size(320, 50).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(180, 60)
                            .Align(engine::TextAnchor::MiddleLeft);
        ui::Node info = ui::Text("InfoText", "", 26).Size(330, 50).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(180, 10)
                            .Align(engine::TextAnchor::MiddleLeft);
        ui::Node rewards = ui::Row("RewardRoot").Size(360, 50).Anchor({0, 0.5f}).Pivot({0, 0.5f}).Pos(180, -50).Spacing(10);
        ui::Node stars = ui::Row("Stars").Size(150, 30).Anchor({0, 0.5f}).Pos(90, -75);
        for (int i = 0; i < 5; ++i) {
            ui::Node star = ui::Image(engine::Format("Star_{0}", i)).Size(24, 24).Color("#BBBBBB").RaycastTarget(false);
            stars.Add(star);
            item->StarImages.emplace_back(star.Get<engine::Image>());
        }
        // Element 0 repeats the unlit grey set above (#BBBBBB is 187/255, about 0.73); Init paints
        // with element 1.
        item->StarColors = {engine::Color{0.73f, 0.73f, 0.73f}, engine::Color{0.96f, 0.72f, 0.18f}};
        ui::Node view = FrameUi::GameButton(ViewBtnName, GameLocalization::Get("txt_phone_view")).Size(150, 80).Anchor({1, 0.5f}).Pos(-95, 0);
        view.Get<JubCommButtonView>()->WireClick(item, [item] { item->ClickChildBtn(ViewBtnName); });
        // This button and the next share the view button's spot and start inactive, so a new entry
        // shows the view button alone.
        ui::Node go = FrameUi::GameButton("GoBtn", GameLocalization::Get("txt_phone_go")).Size(150, 80).Anchor({1, 0.5f}).Pos(-95, 0).Active(false);
        ui::Node gain = FrameUi::GameButton("GainBtn", GameLocalization::Get("txt_phone_gain")).Size(150, 80).Anchor({1, 0.5f}).Pos(-95, 0).Active(false);
        ui::Node red = ui::Image("RedPoint").Size(28, 28).Anchor({1, 1}).Pos(-20, -20).Color("#E63333").RaycastTarget(false);
        root.Add(icon).Add(name).Add(info).Add(rewards).Add(stars).Add(view).Add(go).Add(gain).Add(red);
        item->IconImage.Reset(icon.Get<engine::Image>());
        item->NameText.Reset(name.Get<engine::Text>());
        item->InfoText.Reset(info.Get<engine::Text>());
        item->RewardRoot.Reset(rewards.rect());
        item->ViewBtn.Reset(view.go());
        item->GoBtn.Reset(go.go());
        item->GainBtn.Reset(gain.go());
        item->RedPoint.Reset(red.go());
        return root.go();
    });
}
