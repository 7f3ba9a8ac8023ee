/*
 * Plays one line of a chat: it fills the row with text, a picture, a list or a red packet, and
 * then works out which line comes next. InitUi has to run first and leaves the row hidden;
 * ShowEffect then picks a routine by the line's type and ends in OfferOptions, which passes the
 * next line's id to the end callback. CurSelectLine carries that id through the whole run and may
 * be replaced by an automatic choice, a quiz result or the player's tap. The routines span many
 * frames, so they hold a Ref to this item and test it after a wait before using members again. The
 * current message, the chosen text variants and the score live in statics of ComDialogPopup and
 * are shared by the lines of a chat.
 */
#include "game/frame/framework/JubExtensionTool.h"
#include "game/messages/ComDialogLineItem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/frame/ComFlyIconTool.h"
#include "game/frame/ComReducingAnim.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GameManager.h"
#include "game/frame/framework/JubCurrencyBarControl.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/messages/ComCarCreateRT.h"
#include "game/messages/ComDialogPopup.h"
#include "game/messages/ComDialogQuestionPopup.h"
#include "game/messages/ComDialogTexturePopup.h"
#include "game/messages/ConDialogSelectItem.h"
#include "game/messages/DialogLineEffects.h"
#include "game/messages/DialogRecords.h"
#include "game/messages/EmojiTextManager.h"
#include "game/messages/MessageItem.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameRefitUiControl.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {
constexpr const char* kAnyFamilyTag = "999";
constexpr const char* kTyping = "txt_chat_typing";
// ShowInputEffect steps through these with i % 4, so the count there has to match the number of
// entries.
constexpr const char* kTypingDots[] = {"", ".", "..", "..."};
constexpr int kFtueMessage1 = 30002;
constexpr int kFtueMessage2 = 70001;

// Accepts null, so a template may leave out a part without the callers having to check.
void SetShown(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// Switches the parent because the picture, avatar and amount sit inside a frame that has to appear
// and vanish with them.
void SetParentShown(engine::Component* c, bool on) {
    if (c && c->transform()->parent()) c->transform()->parent()->gameObject()->SetActive(on);
}
std::string StripExtensions(std::string name) {
    for (const char* ext : {".png", ".jpeg", ".jpg"})
        for (size_t at = name.find(ext); at != std::string::npos; at = name.find(ext)) name.erase(at, std::string(ext).size());
    return name;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Set-up

bool ComDialogLineItem::IsPlayer() const {
    // A known customer decides; the line's own role counts only when no customer was found for it.
    return CurCustomer ? CurCustomer->Id == JubKeys::Role_Main : (SelfLine && SelfLine->Role == JubKeys::Role_Main);
}

void ComDialogLineItem::InitUi(ComDialogPopup* pPop, std::shared_ptr<DialogLine> pLine) {
    DialogPopup.Reset(pPop);
    SelfLine = std::move(pLine);
    if (!SelfLine) return;
    const auto& message = ComDialogPopup::CurMessage;
    // Without a current message there is no customer, and the name and avatar below fall back to
    // the line's role.
    CurCustomer = message ? SelfLine->GetRoleData(message->CustomerDic) : nullptr;
    const bool player = SelfLine->Role == JubKeys::Role_Main || (CurCustomer && CurCustomer->Id == JubKeys::Role_Main);
    if (NameText)
        NameText->SetText(player ? GameLocalization::Get(PlayerNameKey)
                                 : (CurCustomer ? CurCustomer->Name : SelfLine->Role));
    if (IconImage) {
        const std::string who = player ? GameData::PlayerAvatar.Get() : (CurCustomer ? CurCustomer->Id : SelfLine->Role);
        IconImage->SetSprite(engine::Resources::Load<engine::Sprite>(engine::Format(CustomerData::AvatarPath, who)));
    }
    if (DialogText) {
        auto* rect = DialogText->rectTransform();
        // The text is 60 narrower than the bubble's limit but at least 100 wide: a limit of 500
        // gives 440, one of 120 gives 100. The inner max keeps the upper bound from falling below
        // the lower one, which std::clamp does not allow.
        rect->SetSizeDelta({std::clamp(LimitBgRectX - 60.0f, 100.0f, std::max(100.0f, LimitBgRectX)), rect->sizeDelta().y});
    }
    ShowSpeakerFrame(false);
    SetParentShown(TextureImage.Get(), false);
    SetShown(RewardRoot.Get(), false);
    SetParentShown(RedPackText.Get(), false);
    SetShown(DialogBgRect.Get(), true);
    // The bubble stays active but transparent, so its text can be measured before it is seen. Text
    // and list lines raise the alpha later; picture and red packet lines leave it at 0.
    if (DialogBgCanvas) DialogBgCanvas->SetAlpha(0.0f);
    SetShown(DialogText.Get(), true);
    DialogSelectItemList.clear();
    SetShown(BlurImage.Get(), DialogLineEffects::ShowsBlur(SelfLine->Id));
}

void ComDialogLineItem::ShowSpeakerFrame(bool pShow) {
    SetShown(NameText.Get(), pShow);
    SetParentShown(IconImage.Get(), pShow);
}

std::string ComDialogLineItem::GetMessageAudio() const {
    return IsPlayer() ? SendSound : ReceiveSound;
}

// ---------------------------------------------------------------------------------------------------------
// The play routine

engine::Routine ComDialogLineItem::Reveal() {
    JubSoundManager::Instance()->PlaySound(GetMessageAudio(), SoundLayer::Main, false, nullptr, m_AudioVolume);
    // Grows from whatever scale the row has, so the callers set ScaleRoot to zero beforehand. The
    // wait lasts as long as the animation, and no member is used after it.
    if (ScaleRoot) engine::Tween::Scale(ScaleRoot.Get(), 1.0f, m_ScaleAnimTime).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(m_ScaleAnimTime);
}

engine::Routine ComDialogLineItem::ShowEffect(std::function<void(const std::string&)> pEndAc) {
    // The chat can be closed during a wait, which destroys this item; the Ref then tests false and
    // the routine stops.
    engine::Ref<ComDialogLineItem> self(this);
    // The first option's target is the default next line, and it is empty when there are no
    // options. The cases below and the player's tap may replace it.
    CurSelectLine = SelfLine && !SelfLine->SelectList.empty() && SelfLine->SelectList[0] ? SelfLine->SelectList[0]->Content : "";
    bool skip = false;
    switch (SelfLine ? SelfLine->Type : DialogType::CreateCar) {
        case DialogType::AddScore:
            // Counts the point as soon as the line plays, then shows the line like plain text.
            ++ComDialogPopup::TotalScore;
            [[fallthrough]];
        case DialogType::ShowText:
        case DialogType::EndReceive:
        case DialogType::EndRefuse:
        case DialogType::SubScore:
        case DialogType::WrongAnswer:
        case DialogType::RightAnswer:
            co_await ShowTextLine();
            break;
        case DialogType::ShowCarTexture:
            co_await ShowCar(true);
            break;
        case DialogType::ShowCarModel:
            co_await ShowCar(false);
            break;
        case DialogType::ShowSpeTexture:
            co_await ShowFixedPicture();
            break;
        case DialogType::ShowSelection:
            SetBgHightAsZero();
            // The upper bound is exclusive, so this picks option 0 or 1. The options are still
            // offered, and a tap replaces the pick.
            CurSelectLine = OptionTarget(static_cast<size_t>(engine::Random::Range(0, 2)));
            break;
        case DialogType::RefitResult: {
            skip = true;
            SetBgHightAsZero();
            const auto chosen = DialogLineEffects::AutoChoice(SelfLine->Id);
            // A choice fixed for this line wins. Otherwise the number of changed parts decides:
            // two or more take the first option, none or one takes the second.
            CurSelectLine = OptionTarget(chosen ? *chosen : (GameRefitUiControl::PartChangeDic.size() > 1 ? 0 : 1));
            engine::LogError("QQQQ " + CurSelectLine);
            break;
        }
        case DialogType::CheckList:
            co_await ShowCheckList();
            break;
        case DialogType::RefitList:
            co_await ShowRefitList();
            break;
        case DialogType::RedPack:
            co_await ShowRedPack();
            break;
        case DialogType::WrongPop:
        case DialogType::RightPop:
            co_await ShowQuizPopup(SelfLine->Type == DialogType::RightPop);
            break;
        case DialogType::CheckScore:
            skip = true;
            SetBgHightAsZero();
            // Without an automatic choice the first option's target from above stands.
            if (const auto chosen = DialogLineEffects::AutoChoice(SelfLine->Id)) CurSelectLine = OptionTarget(*chosen);
            break;
        default:
            break;
    }
    if (!self) co_return;
    // The type routines return here, so options are offered once the line is fully shown.
    engine::Routine step4 = OfferOptions(skip, std::move(pEndAc));
    co_await step4;
}

engine::Routine ComDialogLineItem::ShowTextLine() {
    engine::Ref<ComDialogLineItem> self(this);
    if (DialogLineEffects::IsRevealLine(SelfLine->Id)) {
        // A reveal line says nothing itself: it takes no height and lifts the blur from the
        // earlier picture line, if that is in the popup.
        SetBgHightAsZero();
        if (DialogPopup)
            if (auto* covered = DialogPopup->LineItemDic.find(DialogLineEffects::BlurLine); covered && *covered)
                SetShown((*covered)->BlurImage.Get(), false);
        co_return;
    }
    co_await ShowInputEffect();
    if (!self) co_return;
    std::string text = GetDialogText(SelfLine);
    // A line without text still runs through to the options, only with no height.
    if (text.empty()) {
        SetBgHightAsZero();
        co_return;
    }
    ShowSpeakerFrame(true);
    SetShown(DialogBgRect.Get(), true);
    // The general placeholders are replaced first, so the line's own effect works on the finished
    // wording.
    text = DialogLineEffects::ApplyText(SelfLine->Id, JubKeys::GetDialgTxtReplace(text));
    SetText(text);
    // The bubble is sized while still transparent, and a frame passes before it is shown.
    AdjustDialogTxt();
    co_await engine::NextFrame();
    if (!self) co_return;
    if (DialogBgCanvas) DialogBgCanvas->SetAlpha(1.0f);
    // No frame passes between raising the alpha and setting the scale to zero, so the bubble does
    // not flash at full size.
    if (ScaleRoot) ScaleRoot->SetLocalScale(glm::vec3(0.0f));
    co_await Reveal();
    if (!self) co_return;
    if (const auto* effect = DialogLineEffects::Find(SelfLine->Id); effect && effect->afterReveal) {
        // The effect works on this item directly, which is why self is tested just before.
        engine::Routine after = effect->afterReveal(*this);
        co_await after;
    }
}

engine::Routine ComDialogLineItem::ShowCar(bool pStill) {
    engine::Ref<ComDialogLineItem> self(this);
    if (ScaleRoot) ScaleRoot->SetLocalScale(glm::vec3(0.0f));
    const auto& message = ComDialogPopup::CurMessage;
    auto car = message ? DialogLineEffects::PictureCar(SelfLine->Id, *message) : nullptr;
    // The studio is made before the typing indicator starts, so the car is built and drawn while
    // the player watches the dots.
    if (car) CarRt.Reset(ComCarCreateRT::Create(car, message->BgIndex, pStill));
    m_Shown = engine::Format("[car picture {0}]", car ? car->Type : std::string("?"));
    co_await ShowInputEffect();
    // Waits for whatever the indicator did not cover; a player's line has no indicator and waits
    // here for all of it. Both Refs are tested every frame because either object may go in the
    // meantime.
    while (self && CarRt && !(CarRt->CarHandler && CarRt->CarHandler->Inited() && CarRt->PictureReady()))
        co_await engine::NextFrame();
    if (!self) co_return;
    AdjustDialogImage();
    ShowSpeakerFrame(true);
    SetParentShown(TextureImage.Get(), true);
    if (TextureImage && CarRt) TextureImage->SetTexture(CarRt->Picture());
    co_await Reveal();
}

engine::Routine ComDialogLineItem::ShowFixedPicture() {
    engine::Ref<ComDialogLineItem> self(this);
    if (ScaleRoot) ScaleRoot->SetLocalScale(glm::vec3(0.0f));
    // The line's text holds a file name, while the resource path has no extension.
    const std::string name = StripExtensions(SelfLine->DialogTxt);
    auto texture = engine::Resources::Load<engine::Texture2D>(PicturePath + name);
    if (!texture) engine::LogError("ComDialogLineItem -> 图片缺失 " + std::string(PicturePath) + name);
    if (TextureImage) {
        TextureImage->SetTexture(texture);
        // A missing texture is logged and the line still plays, with an empty square frame.
        if (texture) TextureImage->SetNativeSize();
    }
    if (BlurImage) {
        BlurImage->SetTexture(engine::Resources::Load<engine::Texture2D>(PicturePath + name + "_blur"));
        if (BlurImage->texture()) BlurImage->SetNativeSize();
    }
    const float b = DialogLineEffects::PictureBase(SelfLine->Id);
    // The picture is scaled to width b with its proportions kept. For b = 256 a 512 by 256 texture
    // gets scale 0.5 and a frame of 256 by 128; a missing texture counts as b by b, so its scale
    // is 1.
    const float w = texture ? static_cast<float>(texture->width()) : b;
    const float h = texture ? static_cast<float>(texture->height()) : b;
    if (TextureImage) {
        TextureImage->transform()->SetLocalScale({b / w, b / w, 1.0f});
        if (auto* frame = dynamic_cast<engine::RectTransform*>(TextureImage->transform()->parent())) frame->SetSizeDelta({b, b / w * h});
    }
    // InitUi decided whether the blur is on; here it only goes into the description.
    const bool blurred = BlurImage && BlurImage->gameObject()->activeSelf();
    m_Shown = engine::Format("[picture {0}{1}]", name, blurred ? ", blurred" : "");
    co_await ShowInputEffect();
    if (!self) co_return;
    AdjustDialogImage();
    ShowSpeakerFrame(true);
    SetParentShown(TextureImage.Get(), true);
    co_await Reveal();
}

engine::Routine ComDialogLineItem::ShowCheckList() {
    engine::Ref<ComDialogLineItem> self(this);
    ShowSpeakerFrame(true);
    SetShown(DialogBgRect.Get(), true);
    // The rows are added while the bubble is still transparent.
    SetShown(RewardRoot.Get(), true);
    const auto& message = ComDialogPopup::CurMessage;
    auto prefab = engine::Resources::Load<engine::Template>(RepairItemPath);
    m_Shown = "[check list]";
    if (message && message->SelfCar && prefab && RewardRoot) {
        for (const auto& ope : message->SelfCar->AllOpeList) {
            if (!ope) continue;
            engine::GameObject* row = engine::Instantiate(prefab, RewardRoot.Get());
            if (auto* icon = row->transform()->Find("ImageBg/ImageIcon"))
                if (auto* image = icon->GetComponent<engine::Image>()) {
                    image->SetSprite(engine::Resources::Load<engine::Sprite>(ope->GetIcon(false)));
                    // The icon takes its sprite's own size, so this has to follow SetSprite.
                    image->SetNativeSize();
                }
            const std::string label = GameLocalization::Get(ope->GetNameKey());
            if (auto* name = row->transform()->Find("ImageBg/NameText"))
                if (auto* text = name->GetComponent<engine::Text>()) text->SetText(label);
            m_Shown += "\n    - " + label;
        }
    }
    // Clears the bubble's text; SetText leaves m_Shown alone for an empty string, so the list
    // gathered above survives.
    SetText("");
    co_await ShowInputEffect();
    if (!self) co_return;
    if (DialogBgCanvas) DialogBgCanvas->SetAlpha(1.0f);
    if (ScaleRoot) ScaleRoot->SetLocalScale(glm::vec3(0.0f));
    // Counts the children of RewardRoot, so it has to come after the rows are made.
    AdjustDialogRepair();
    co_await Reveal();
    if (!self) co_return;
    co_await engine::Seconds(m_EndWaitTime);
}

engine::Routine ComDialogLineItem::ShowRefitList() {
    engine::Ref<ComDialogLineItem> self(this);
    co_await ShowInputEffect();
    if (!self) co_return;
    ShowSpeakerFrame(true);
    SetShown(DialogBgRect.Get(), true);
    if (ScaleRoot) ScaleRoot->SetLocalScale(glm::vec3(0.0f));
    co_await engine::NextFrame();
    if (!self) co_return;
    // The returned text is dropped, but the call still records the line's variant and may set the
    // chat's variant family.
    GetDialogText(SelfLine);
    SetText(GameLocalization::Get(RefitListText));
    AdjustDialogTxt();
    co_await engine::NextFrame();
    if (!self) co_return;
    if (DialogBgCanvas) DialogBgCanvas->SetAlpha(1.0f);
    co_await Reveal();
}

engine::Routine ComDialogLineItem::ShowRedPack() {
    engine::Ref<ComDialogLineItem> self(this);
    if (ScaleRoot) ScaleRoot->SetLocalScale(glm::vec3(0.0f));
    co_await ShowInputEffect();
    if (!self) co_return;
    SetItemHeight(RedPackHeight + m_SpaceHeight);
    ShowSpeakerFrame(true);
    SetParentShown(RedPackText.Get(), true);
    const DialogLineEffects::RedPack pay = DialogLineEffects::RedPackAmount(SelfLine->Id);
    const std::shared_ptr<MessageItem> message = ComDialogPopup::CurMessage;
    // Assigned rather than added, so playing the line again leaves the same price.
    if (pay.purchasePrice && message && message->SelfCar) message->SelfCar->GetPrice = *pay.purchasePrice;
    // Paid once per message: leaving a chat after its packet and playing it again must not pay twice.
    const bool paid = message && std::find(message->PaidRedPacks.begin(), message->PaidRedPacks.end(), SelfLine->Id) !=
                                     message->PaidRedPacks.end();
    // The packet shows the amount without its sign; the sign goes into the description only.
    const std::string amount = JubKeys::GetStringStr(std::abs(pay.amount));
    if (RedPackText) RedPackText->SetText(paid ? amount + "\n" + GameLocalization::Get(RedPackPaidKey) : amount);
    m_Shown = std::string("[red packet] ") + (pay.amount < 0 ? "-" : "+") + amount +
              (paid ? ", " + GameLocalization::Get(RedPackPaidKey) : "");
    JubSoundManager::Instance()->PlaySound(GetMessageAudio(), SoundLayer::Main, false, nullptr, m_AudioVolume);
    if (ScaleRoot) engine::Tween::Scale(ScaleRoot.Get(), 1.0f, m_ScaleAnimTime).SetEase(engine::Ease::OutBack);
    co_await engine::Seconds(0.4);
    // A packet that was already paid ends here, after it has been shown. If the item is gone by
    // now, nothing has been recorded or paid, so the next play can still pay.
    if (!self || paid) co_return;
    if (message) {
        // Recorded and saved before the money moves, with no wait in between, so closing the chat
        // cannot separate the two.
        message->PaidRedPacks.push_back(SelfLine->Id);
        GameData::Instance().SaveMessages();
    }
    // Raises the top bar above the chat while the money moves; it is lowered again at the end of
    // this routine.
    JubUiLayer::SetAsTopLayerByGroup(JubKeys::UiLayer_TopCenter, 90);
    const float delay = GameData::Instance().ComFlyTime;
    auto* bar = JubCurrencyBarControl::GetCurrencyBar(JubKeys::GoldKey);
    // With a bar on screen the bar books the amount, after the icon's flying time. Without one,
    // only an amount marked as saved is added to the currency directly.
    if (bar)
        bar->AddValue(pay.amount, pay.saved, delay);
    else if (pay.saved)
        JubKeys::SetCurrency(JubKeys::GoldKey, JubKeys::GetCurrency(JubKeys::GoldKey) + pay.amount);
    engine::Transform* center = RedPackText ? RedPackText->transform()->parent()->Find("RedPackCenter") : nullptr;
    const glm::vec3 from = center ? center->position() : transform()->position();
    engine::Transform* uiRoot = transform()->root();
    // Zero counts as income. A negative amount plays the cost effect from the packet instead of an
    // icon flying to the bar.
    if (pay.amount >= 0) {
        if (bar && bar->IconTrans)
            ComFlyIconTool::FlyIcon(JubKeys::GetCurrencyIcon(JubKeys::GoldKey),
                                    TextureImage ? TextureImage->transform()->position() : from, bar->IconTrans->position(), false);
    } else {
        GameManager::ComCostMoneyParticle(uiRoot, std::abs(pay.amount), from);
    }
    // No member is used after this wait, so self is not tested again.
    co_await engine::Seconds(1.5);
    JubUiLayer::SetAsLowLayerByGroup(JubKeys::UiLayer_TopCenter);
}

engine::Routine ComDialogLineItem::ShowQuizPopup(bool pRight) {
    // The quiz takes place in its own popup, so the row in the chat gets no height.
    SetBgHightAsZero();
    auto* popup = JubDialogManager::CreatePopup<ComDialogQuestionPopup>(ComDialogQuestionPopup::PrefabPath, true);
    m_Shown = pRight ? "[quiz: right]" : "[quiz: wrong]";
    if (!popup) co_return;
    popup->SelfLine = SelfLine;
    popup->SetType(pRight, GameLocalization::Get(pRight ? "txt_quiz_right" : "txt_quiz_wrong"),
                   GameLocalization::Get("txt_quiz_explain_des"),
                   GameLocalization::Get("txt_btn_quiz_explain"));
    engine::Ref<ComDialogLineItem> self(this);
    popup->CloseResultAc = [self](bool watched) {
        // Closing without watching leaves the next line empty, and the end callback receives that
        // empty id.
        if (self && !watched) self->CurSelectLine.clear();
    };
    // The Ref turns false once the popup's object is destroyed, so the line goes on only after the
    // popup is gone.
    engine::Ref<engine::GameObject> alive(popup->gameObject());
    while (alive) co_await engine::NextFrame();
}

// ---------------------------------------------------------------------------------------------------------
// Options and the end of the line

std::string ComDialogLineItem::OptionTarget(size_t pIndex) const {
    const auto& list = SelfLine->SelectList;
    if (list.empty()) return {};
    // An index past the end falls back to the first option, so choice 1 on a line with a single
    // option gives option 0. An empty list or a null option gives an empty id.
    const size_t i = pIndex < list.size() ? pIndex : 0;
    return list[i] ? list[i]->Content : std::string();
}

engine::Routine ComDialogLineItem::OfferOptions(bool pSkipOptions, std::function<void(const std::string&)> pEndAc) {
    engine::Ref<ComDialogLineItem> self(this);
    // Stays true unless an option is made below, so a line without options passes the waiting loop
    // at once.
    SelectFinished = true;
    engine::Transform* root = DialogPopup && DialogPopup->SelectRoot ? DialogPopup->SelectRoot.Get() : nullptr;
    // Clears away the previous line's options, even when this line offers none.
    JubExtensionTool::RemoveAllChildren(root);
    auto prefab = engine::Resources::Load<engine::Template>(ConDialogSelectItem::PrefabPath);
    if (!pSkipOptions && root && prefab) {
        for (const auto& option : SelfLine->SelectList) {
            // Automatic options are not shown as buttons; their target can still be the next line
            // through CurSelectLine.
            if (!option || option->Content.empty() || option->Type == JubKeys::DialogSelect_Auto) continue;
            engine::GameObject* go = engine::Instantiate(prefab, root);
            // Each option's own path, so that a tap by path reaches the one meant.
            go->SetName(engine::Format("ConDialogSelectItem_{0}", DialogSelectItemList.size() + 1));
            auto* item = go->GetComponent<ConDialogSelectItem>();
            item->Init(option);
            item->SelectResAc = [self](const std::string& next) {
                if (self) self->OnSelectEvent(next);
            };
            DialogSelectItemList.emplace_back(item);
            SelectFinished = false;
        }
    }
    if (!DialogSelectItemList.empty()) {
        // The tutorial events are sent only when there is something to choose.
        const int step = GameData::CurFtueStep.Get();
        if (step == kFtueMessage2) JubAnalysisManager::SendEvent("F_Message_02_start");
        if (step == kFtueMessage1) JubAnalysisManager::SendEvent("F_Message_01_start");
    }
    while (self && !SelectFinished) co_await engine::NextFrame();
    if (!self) co_return;
    // Runs once a choice is made: the tapped option is marked and the others are hidden.
    for (const auto& item : DialogSelectItemList) {
        if (!item) continue;
        if (item->IsSelect)
            item->SetAsSelect();
        else
            item->SetAsHide();
    }
    // The player's lines have no typing indicator, so two of them in a row would follow each other
    // without a break; this adds a pause of about a second.
    if (DialogSelectItemList.empty() && IsPlayer() && !CurSelectLine.empty()) {
        auto next = GameData::Instance().DialogLineDic.get(CurSelectLine);
        if (next && next->Role == JubKeys::Role_Main) co_await engine::Seconds(engine::Random::Range(0.8f, 1.1f));
    }
    // Called last, and with self tested again, since the pause above may have outlived the item.
    if (self && pEndAc) pEndAc(CurSelectLine);
}

void ComDialogLineItem::OnSelectEvent(const std::string& pNextDialog) {
    // Lets the loop in OfferOptions go on in the next frame; the tapped option's target replaces
    // the default one.
    SelectFinished = true;
    CurSelectLine = pNextDialog;
    DialogLineEffects::ApplyChoice(pNextDialog);
}

// ---------------------------------------------------------------------------------------------------------
// Typing indicator, text and sizing

engine::Routine ComDialogLineItem::ShowInputEffect() {
    // The player's own lines and the first row of the chat appear without an indicator.
    if (IsPlayer() || transform()->GetSiblingIndex() == 0) co_return;
    ComDialogPopup* popup = ComDialogPopup::Instance.Get();
    // From here on only locals are used, so the header gets its text back even if this item is
    // destroyed during the wait.
    engine::Ref<engine::Text> header(popup ? popup->NameText.Get() : nullptr);
    const std::string remembered = header ? header->text() : std::string();
    float t = engine::Random::Range(0.75f, 1.75f);
    // Runs in whole steps of 0.15 seconds, so it may last slightly longer than t: 1.0 takes 7
    // steps, which is 1.05 seconds.
    for (int i = 0; t > 0; ++i) {
        t -= 0.15f;
        if (header) header->SetText(GameLocalization::Get(kTyping) + kTypingDots[i % 4]);
        co_await engine::Seconds(0.15);
    }
    if (header) header->SetText(remembered);
}

void ComDialogLineItem::SetText(const std::string& pStr) {
    if (!DialogText) return;
    // An empty text clears the bubble but keeps the description that Describe returns.
    if (pStr != "") m_Shown = pStr;
    EmojiTextManager* emoji = EmojiTextManager::Instance();
    if (emoji && DialogPopup)
        emoji->SetUITextThatHasEmoji(DialogText.Get(), pStr, DialogPopup->EmojiAtlas);
    else
        DialogText->SetText(pStr);
}

void ComDialogLineItem::SetItemHeight(float pHeight) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta({rect->sizeDelta().x, pHeight});
    // The popup is told about each new height, because the length of the whole chat depends on it.
    if (DialogPopup) DialogPopup->UpdateDialogSize();
}

void ComDialogLineItem::AdjustDialogTxt() {
    if (!DialogText) return;
    const float w = DialogText->preferredWidth();
    const float h = DialogText->preferredHeight();
    // Adds 100 to the text's width and 50 to its height. A text of 300 by 40 gives a bubble of 400
    // by 90, if LimitBgRectX allows that width, and a row of 180, the minimum; a text 200 high
    // gives a row of 270.
    if (DialogBgRect) DialogBgRect->SetSizeDelta({std::clamp(w + 100.0f, 0.0f, LimitBgRectX), h + 50.0f});
    SetItemHeight(std::max(h + 50.0f + 20.0f, 160.0f + 20.0f));
}

void ComDialogLineItem::AdjustDialogImage() {
    const auto* frame = TextureImage ? dynamic_cast<engine::RectTransform*>(TextureImage->transform()->parent()) : nullptr;
    // Uses the frame's height, so the frame has to be sized first. A frame 128 high still gets the
    // minimum row of 180, one 300 high gets 320.
    SetItemHeight(std::max((frame ? frame->sizeDelta().y : 0.0f) + 20.0f, 180.0f));
}

void ComDialogLineItem::AdjustDialogRepair() {
    const int n = RewardRoot ? RewardRoot->childCount() : 0;
    auto* layout = RewardRoot ? RewardRoot->GetComponent<engine::VerticalLayoutGroup>() : nullptr;
    const float s = layout ? layout->spacing : 0.0f;
    // 67 for each row, the spacing between rows and 65 around them: three rows with spacing 10
    // make 20 + 201 + 65 = 286, and the item becomes 306 high.
    const float h = std::max(0.0f, s * static_cast<float>(n - 1) + 67.0f * static_cast<float>(n) + 65.0f);
    if (DialogBgRect) DialogBgRect->SetSizeDelta({347.0f, h});
    SetItemHeight(std::max(h + 20.0f, 180.0f));
}

void ComDialogLineItem::SetBgHightAsZero() {
    // The item stays among the chat's rows and merely takes no space.
    SetItemHeight(0.0f);
}

void ComDialogLineItem::ClickChildBtn(const std::string& pName) {
    if (pName != ImageBtn) return;
    auto* popup = JubDialogManager::CreatePopup<ComDialogTexturePopup>(ComDialogTexturePopup::PrefabPath);
    if (!popup) return;
    popup->SelfLine = SelfLine;
    // The viewer works with the same studio as the chat. It stays this item's to destroy, so the
    // viewer's reference ends with the item.
    popup->CarRt = CarRt;
    if (popup->BlurImage) popup->BlurImage->gameObject()->SetActive(BlurImage && BlurImage->gameObject()->activeSelf());
}

std::string ComDialogLineItem::Describe() const {
    return m_Shown;
}

void ComDialogLineItem::OnDestroy() {
    // The studio is created without a parent, so it would stay behind if it were not destroyed
    // here.
    if (CarRt) engine::Destroy(CarRt->gameObject());
}

// ---------------------------------------------------------------------------------------------------------
// Random variants

// The first random line of a chat fixes a variant family (its tag); later random lines keep to it.
std::string ComDialogLineItem::GetDialogText(const std::shared_ptr<DialogLine>& pLine) {
    if (!pLine) return {};
    const auto* variants = pLine->RandomTxt.empty() ? nullptr : GameData::Instance().RandomLineDic.find(pLine->RandomTxt);
    if (!variants || variants->empty()) return pLine->DialogTxt;
    // A line that has already drawn a variant keeps it, so asking again gives the same text. The
    // range is tested in case the stored index does not fit this list.
    if (const int* picked = ComDialogPopup::RandomTxtDic.find(pLine->Id))
        if (*picked >= 0 && static_cast<size_t>(*picked) < variants->size()) return (*variants)[static_cast<size_t>(*picked)]->DialogTxt;
    // Draws evenly among the variants that pass both the given test and the line's own rule, and
    // returns an index into variants, or -1 if none passes.
    auto pick = [&](auto keep) {
        std::vector<int> candidates;
        for (size_t i = 0; i < variants->size(); ++i)
            if (keep(*(*variants)[i]) && DialogLineEffects::AllowsVariant(pLine->Id, (*variants)[i]->Tag))
                candidates.push_back(static_cast<int>(i));
        return candidates.empty() ? -1 : candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    };
    // A reference, so the assignment further down changes the family for the whole chat.
    std::string& family = ComDialogPopup::CurRandomLineTag;
    int index = family.empty() ? -1 : pick([&](const DialogLine& v) { return v.Tag == family; });
    if (index < 0) {
        const bool open = family.empty();
        // Reached when no family is set yet, in which case any tag will do, or when the family has
        // no variant here. With family "2" and variants "1", "3" and "999", the one tagged "999"
        // is taken.
        index = pick([&](const DialogLine& v) { return open || v.Tag.empty() || v.Tag == kAnyFamilyTag; });
        if (index < 0) return pLine->DialogTxt;
        // The tag taken becomes the family; an empty tag leaves the choice open for the next
        // random line.
        family = (*variants)[static_cast<size_t>(index)]->Tag;
    }
    ComDialogPopup::RandomTxtDic.set(pLine->Id, index);
    return (*variants)[static_cast<size_t>(index)]->DialogTxt;
}
