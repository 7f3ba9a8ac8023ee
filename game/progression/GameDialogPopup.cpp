/*
 * Plays a list of dialog lines beside a role picture, writing each one character by character.
 * ShowDialog is the loop, and CurState links it to the taps in ClickChildBtn: 0 while a line is
 * due or being written, 1 when it stands complete, 2 once the player has tapped to go on. Finished
 * lines are erased from the front of DialogContents, and the popup closes itself when the list is
 * empty. ShowHandTip is a separate routine that darkens the screen around one spot and waits for a
 * tap on the hand.
 */
#include "game/progression/GameDialogPopup.h"

#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/TextWriterTool.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/state/GameData.h"

namespace {

constexpr const char* kClickSound = "_Sounds/click_001";

void PlayClick() {
    if (JubSoundManager* sound = JubSoundManager::Instance()) sound->PlaySound(kClickSound, SoundLayer::Main);
}

// The number of characters (code points) of a UTF-8 text.
int CharCount(const std::string& s) {
    int n = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted. A text of one ASCII
    // letter and one three-byte Chinese character has 4 bytes and counts as 2.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Stops at the first byte of character count + 1, so a multi-byte character is not cut in half. In
// the bytes of \"a车b\", a count of 2 stops at offset 4 and returns \"a车\". A count beyond the end
// returns the whole text.
std::string FirstChars(const std::string& s, int count) {
    size_t i = 0;
    int n = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == count) break;
            ++n;
        }
    }
    return s.substr(0, i);
}

// The search goes on behind the inserted text, so a replacement that itself contains the mark is
// not expanded again. The mark must not be empty: an empty one is found at every position and the
// loop would not end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

void GameDialogPopup::SetConfig(const std::string& pRole, const std::string& pPlace,
                                std::shared_ptr<std::vector<std::string>> pContents, bool pUseMultiLang) {
    if (RoleImage) {
        RoleImage->SetSprite(engine::Resources::Load<engine::Sprite>(engine::Format(RolePathFormat, pRole)));
        RoleImage->SetNativeSize();
    }
    DialogPlace = pPlace;
    // The list is shared with the caller, not copied, and ShowDialog erases from it, so the
    // caller's list shrinks as lines are read. Null becomes an empty list because ShowDialog
    // dereferences it unchecked; an empty list just slides the role in and out and closes.
    DialogContents = pContents ? std::move(pContents) : std::make_shared<std::vector<std::string>>();
    UseMultiLanguage = pUseMultiLang;
}

void GameDialogPopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // Set after the base call and held until the last line is done, when ShowDialog turns it on
    // again just before closing.
    handleBackEvent = false;
    if (RoleRoot) {
        glm::vec3 p = RoleRoot->localPosition();
        // Puts the role at its hidden x before the routine starts the slide to the shown position;
        // y and z keep the template's values.
        p.x = RoleHidePosX;
        RoleRoot->SetLocalPosition(p);
    }
    if (RoleImage) RoleImage->gameObject()->SetActive(!UseAnim2D);
    if (RoleAnim) RoleAnim->gameObject()->SetActive(UseAnim2D);
    engine::StartRoutine(this, ShowDialog());
    if (TipCanvas) TipCanvas->SetAlpha(0.0f);
    if (SpotLight) {
        // A copy of its own, so changing the radius and centre here does not alter a material that
        // other images share.
        SpotMat = std::make_shared<engine::Material>(SpotLight->material ? *SpotLight->material : engine::Material("SpotLight"));
        SpotLight->material = SpotMat;
        SpotMat->SetFloat("_Radius", 0.0f);
    }
    if (TipRoot) TipRoot->gameObject()->SetActive(false);
}

void GameDialogPopup::SetIdle(bool idle) {
    if (UseAnim2D && RoleAnim) RoleAnim->SetBool(IdleParam, idle);
}

engine::Routine GameDialogPopup::ShowDialog() {
    if (DialogText) {
        auto* tool = DialogText->GetComponent<TextWriterTool>();
        if (!tool) tool = DialogText->gameObject()->AddComponent<TextWriterTool>();
        WriteTool.Reset(tool);
        tool->SetIndex(0);
    }
    CurState = 0;
    CurDialog = 0;
    // The tween runs by itself, so the wait of the same length below is what keeps the first line
    // from starting during the slide.
    if (RoleRoot) engine::Tween::MoveLocalX(RoleRoot.Get(), RoleShowPosX, SlideTime).SetEase(engine::Ease::OutQuad);
    co_await engine::Seconds(SlideTime);
    while (true) {
        if (DialogContents->empty()) {
            if (RoleRoot) engine::Tween::MoveLocalX(RoleRoot.Get(), RoleHidePosX, SlideTime).SetEase(engine::Ease::InQuad);
            co_await engine::Seconds(SlideTime);
            handleBackEvent = true;
            ClosePopup();
            co_return;
        }
        // The player has tapped on. While the current line is the one named by WaitDialog, the
        // loop idles frame by frame and keeps it on screen until either value changes. Otherwise
        // the tip fades, the line is removed and the next pass starts a new line or closes.
        if (CurState == 2) {
            SetIdle(true);
            if (CurDialog == WaitDialog) {
                co_await engine::NextFrame();
                continue;
            }
            if (TipCanvas) engine::Tween::Alpha(TipCanvas.Get(), 0.0f, FadeTime);
            CurState = 0;
            DialogContents->erase(DialogContents->begin());
            co_await engine::NextFrame();
            continue;
        }
        // State 1: the line is complete, and the loop waits here for ClickChildBtn to set 2.
        if (CurState != 0) {
            co_await engine::NextFrame();
            continue;
        }
        StartLine();
        // Writing: a character every 0.03 s until the line is written (or revealed by a tap).
        while (!(WriteTool && WriteTool->Finished) && CurState == 0) {
            co_await engine::Seconds(CharTime);
            if (!WriteTool) break;
            // One character per tick, so 50 characters take about 1.5 s. An empty line still takes
            // one tick, as the end is tested after the step. Without a writer the loop breaks
            // after its first wait.
            WriteTool->SetIndex(WriteTool->curIndex + 1);
            if (WriteTool->curIndex >= WriteTool->maxLength) {
                WriteTool->Finished = true;
                CurState = 1;
            }
        }
        if (TipCanvas) engine::Tween::Alpha(TipCanvas.Get(), 1.0f, FadeTime);
        // Needed besides the assignment in the loop, because the loop can also end without it, for
        // example when there is no writer; the next pass would otherwise start the same line
        // again.
        CurState = 1;
        SetIdle(true);
        co_await engine::NextFrame();
    }
}

void GameDialogPopup::StartLine() {
    SetIdle(false);
    const std::string& line = DialogContents->front();
    std::string shown = UseMultiLanguage ? GameLocalization::Get(line) : line;
    // The car's name goes in before the characters are counted below; counting first would give
    // the writer the wrong length. An unknown car leaves the mark in the text.
    if (!CarId.empty())
        if (const auto car = GameData::Instance().AllCarConfigurationDic.get(CarId))
            ReplaceAll(shown, CarNameMark, GameLocalization::Get(car->NameKey()));
    shownLine_ = shown;
    if (DialogText) DialogText->SetText(shown);
    // Counts lines started, so the first line is 1; WaitDialog is compared with this number.
    ++CurDialog;
    if (WriteTool) {
        WriteTool->Init(0, CharCount(shown));
        WriteTool->SetIndex(0);
    }
}

// The part of the line written so far, cut by characters because curIndex counts those and not
// bytes. Once finished, or without a writer, it is the whole line.
std::string GameDialogPopup::VisibleLine() const {
    if (!WriteTool) return shownLine_;
    return WriteTool->Finished ? shownLine_ : FirstChars(shownLine_, WriteTool->curIndex);
}

void GameDialogPopup::ClickChildBtn(const std::string& pName) {
    if (pName == BgBtn) {
        // The first tap completes the line and a later one moves on. Between the reveal and the
        // routine's next tick CurState is still 0 with Finished set, so neither branch matches and
        // a quick double tap cannot skip the line.
        if (CurState == 0 && WriteTool && !WriteTool->Finished) {
            PlayClick();
            WriteTool->SetIndex(RevealAll);
            WriteTool->Finished = true;
        } else if (CurState == 1) {
            PlayClick();
            CurState = 2;
        }
        return;
    }
    if (pName == HandBtn) {
        PlayClick();
        HandClicked = true;
        return;
    }
    JubPopupBase::ClickChildBtn(pName);
}

// Meant to be run as a routine; it ends after the hand has been tapped. The arguments are taken by
// value, as it is suspended between frames and references could be gone by then.
engine::Routine GameDialogPopup::ShowHandTip(glm::vec3 pTipPos, glm::vec3 pHandOffset, float pRadius) {
    if (SpotLight) SpotLight->raycastTarget = true;
    // Taps off the hand must not advance the dialog, so the background stops taking them while the
    // spot image does. Both are set back at the end.
    if (bgCanvas) bgCanvas->blocksRaycasts = false;
    if (TipRoot) TipRoot->SetPosition(pTipPos);
    if (HandRoot) HandRoot->SetLocalPosition(pHandOffset);
    if (TipCanvas) TipCanvas->SetAlpha(0.0f);
    if (SpotMat && TipRoot) {
        // Read after SetPosition, so the centre is the new tip position in the parent's space.
        const glm::vec3 local = TipRoot->localPosition();
        SpotMat->SetVector("_Center", {local.x, local.y, 0.0f, 0.0f});
        SpotMat->SetFloat("_TransitionRange", 1.0f);
    }
    // The tween holds its own share of the material, which therefore stays valid for as long as
    // the tween runs.
    std::shared_ptr<engine::Material> mat = SpotMat;
    engine::Tween::Value(this, SpotStartRadius, pRadius, SpotShrinkTime, [mat](float r) {
        if (mat) mat->SetFloat("_Radius", r);
    }).SetEase(engine::Ease::OutQuad);
    co_await engine::Seconds(SpotShrinkTime);
    if (TipRoot) TipRoot->gameObject()->SetActive(true);
    // Cleared after the spot has closed in, so a tap left over from an earlier tip does not end
    // this one at once.
    HandClicked = false;
    while (!HandClicked) co_await engine::NextFrame();
    if (SpotMat) SpotMat->SetFloat("_Radius", 0.0f);
    if (SpotLight) SpotLight->raycastTarget = false;
    if (TipRoot) TipRoot->gameObject()->SetActive(false);
    if (bgCanvas) bgCanvas->blocksRaycasts = true;
}

void GameDialogPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("GameDialogPopup").Stretch();
        auto* popup = root.go()->AddComponent<GameDialogPopup>();
        popup->popupKey = "GameDialogPopup";
        popup->useScale = false;
        ui::Node bg = ui::Image(BgBtn).Stretch().Color(engine::Color{0, 0, 0, 0.01f}).Alpha(1.0f);
        // The name must equal BgBtn, the value ClickChildBtn compares with; the same holds for
        // HandBtn below.
        bg.With<JubCommButtonView>([](JubCommButtonView& b) { b.buttonName = BgBtn; });
        engine::Ref<GameDialogPopup> ref(popup);
        bg.Get<JubCommButtonView>()->WireClick(popup, [ref] {
            if (ref) ref->ClickChildBtn(BgBtn);
        });
        ui::Node spot = ui::Image("SpotLight").Stretch().Color(engine::Color{0, 0, 0, 0.6f}).RaycastTarget(false);
        ui::Node roleImage = ui::Image("RoleImage").Size(300, 420);
        ui::Node roleAnim = ui::Image("RoleAnim").Size(300, 420).Color("#F0C090").With<engine::Animator>(
            [](engine::Animator& a) { a.AddParameter(IdleParam, engine::AnimatorParameterType::Bool, 1.0f); });
        ui::Node role = ui::Panel("RoleRoot").Size(300, 420).Pos(-650, 260).Add(roleImage).Add(roleAnim);
        ui::Node roleParent = ui::Panel("RoleParent").Stretch().Add(role);
        ui::Node text = ui::Text("DialogText", "", 30).Size(640, 200).Pos(0, 0).Wrap().Color("#333333");
        ui::Node tip = ui::Text("TipCanvas", "▼", 28).Size(60, 40).Pos(290, -80).Alpha(0.0f);
        ui::Node bottom = ui::Image("BottomRoot").Size(720, 260).Pos(0, -500).Color("#FFFFFF").RaycastTarget(false);
        bottom.Add(text).Add(tip);
        ui::Node hand = FrameUi::LabelledButton(HandBtn, "txt_btn_tip_tap").Size(120, 120);
        hand.Get<JubCommButtonView>()->WireClick(popup, [ref] {
            if (ref) ref->ClickChildBtn(HandBtn);
        });
        ui::Node handRoot = ui::Panel("HandRoot").Size(120, 120).Add(hand);
        // Parent of the hand, so switching this one object shows or hides the whole tip. It starts
        // inactive, and ShowHandTip turns it on after the spot has shrunk.
        ui::Node tipRoot = ui::Panel("TipRoot").Size(10, 10).Add(handRoot).Active(false);
        root.Add(bg).Add(spot).Add(roleParent).Add(bottom).Add(tipRoot);
        // The group belongs to the tap area and not to the root, so ShowHandTip can switch off
        // background taps while the hand stays tappable.
        popup->bgCanvas.Reset(bg.Get<engine::CanvasGroup>());
        popup->BottomRoot.Reset(bottom.go()->transform());
        popup->RoleRoot.Reset(role.go()->transform());
        popup->RoleImage.Reset(roleImage.Get<engine::Image>());
        popup->RoleAnim.Reset(roleAnim.Get<engine::Animator>());
        popup->DialogText.Reset(text.Get<engine::Text>());
        popup->TipCanvas.Reset(tip.Get<engine::CanvasGroup>());
        popup->SpotLight.Reset(spot.Get<engine::Image>());
        popup->TipRoot.Reset(tipRoot.go()->transform());
        popup->HandRoot.Reset(handRoot.go()->transform());
        return root.go();
    });
}
