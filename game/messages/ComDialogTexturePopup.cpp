/*
 * Shows one chat picture large, either the live render of a car or a still loaded by name, and
 * reads touches as a tap that closes or a drag that turns the car. ProcessStart picks the source
 * by whether CarRt is set, so CarRt or SelfLine must be filled in before it. Press and drag
 * handlers share m_UiDragged to tell the two gestures apart. RegisterTemplate also registers the
 * generated stills that ShowFixedPicture looks up.
 */
#include "game/messages/ComDialogTexturePopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameOperationControl.h"
#include "game/messages/ComCarCreateRT.h"
#include "game/messages/DialogRecords.h"

namespace {

// One generated still: its resource name below PicturePath, its size in pixels and the two colours
// it is painted with.
struct Picture {
    const char* name;
    int width, height;
    engine::Color32 a, b;
};
// The table has static storage, which matters because RegisterTemplate hands pointers to its
// entries to factories that run later.
constexpr Picture kPictures[] = {
    {"s911_track_red", 512, 320, {200, 40, 40, 255}, {60, 60, 60, 255}},
    {"s911_retro_green", 512, 320, {40, 130, 80, 255}, {220, 210, 170, 255}},
    {"beatles_old_photo", 480, 360, {150, 120, 80, 255}, {230, 210, 170, 255}},
};

// Removes every occurrence, wherever it stands in the text. The search restarts at the beginning
// after each cut, so a match formed by joining the remains goes too. The pattern must not be
// empty, as an empty one is always found and the loop would not end.
void EraseAll(std::string& text, const std::string& what) {
    for (size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
}

// Stripes of two colours; the blurred cover mixes them.
std::shared_ptr<engine::Asset> MakePicture(const Picture& p, bool blur) {
    auto tex = std::make_shared<engine::Texture2D>(p.width, p.height);
    tex->name = std::string(p.name) + (blur ? ComDialogTexturePopup::BlurSuffix : "");
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // The cells are 32 pixels square and alternate in both directions: pixel (40, 0) gives
            // 1 + 0, odd, so colour b, while (40, 40) gives 1 + 1, even, so colour a.
            const bool first = ((x / 32) + (y / 32)) % 2 == 0;
            engine::Color32 c = first ? p.a : p.b;
            // The cover is one flat, slightly transparent colour. For the red track that is (200 +
            // 60) / 2 = 130 and (40 + 60) / 2 = 50 twice. The sums are computed as int, so they
            // cannot overflow a byte before the halving.
            if (blur) c = {static_cast<uint8_t>((p.a.r + p.b.r) / 2), static_cast<uint8_t>((p.a.g + p.b.g) / 2),
                           static_cast<uint8_t>((p.a.b + p.b.b) / 2), 200};
            tex->SetPixel32(x, y, c);
        }
    tex->Apply();
    return tex;
}

}  // namespace

void ComDialogTexturePopup::ProcessStart() {
    JubPopupBase::ProcessStart();
    // A car takes precedence: when CarRt is set, SelfLine's text is not looked at.
    if (CarRt) {
        if (RawImage) {
            RawImage->SetTexture(CarRt->Picture());
            CarRt->ShowIn(RawImage.Get());
        }
    } else {
        ShowFixedPicture();
    }
    // The cover copies the picture's final size and scale so that the two coincide. This has to
    // follow the branch above, because ShowFixedPicture changes both.
    if (RawImage && BlurImage) {
        BlurImage->rectTransform()->SetSizeDelta(RawImage->rectTransform()->sizeDelta());
        BlurImage->rectTransform()->SetLocalScale(RawImage->rectTransform()->localScale());
    }
    if (OpeCtrl) {
        // Clearing first keeps a repeated start from leaving two handlers on the event, which
        // would run each gesture twice.
        OpeCtrl->OnPressEvent.Clear();
        OpeCtrl->OnPressEvent.Add(this, &ComDialogTexturePopup::OnUiPressEvent);
        OpeCtrl->OnDragEvent.Clear();
        OpeCtrl->OnDragEvent.Add(this, &ComDialogTexturePopup::OnUiDragEvent);
    }
}

// Without the named picture the viewer stays empty: its width is what scales it.
void ComDialogTexturePopup::ShowFixedPicture() {
    // The line's text is the file name, with or without an extension: "beatles_old_photo.jpeg"
    // becomes "beatles_old_photo", the name it is registered under.
    std::string name = SelfLine ? SelfLine->DialogTxt : std::string();
    for (const char* ext : {".png", ".jpeg", ".jpg"}) EraseAll(name, ext);
    auto picture = engine::Resources::Load<engine::Texture2D>(PicturePath + name);
    // The width test also protects the division below from zero.
    if (!picture || picture->width() <= 0) {
        engine::LogError("ComDialogTexturePopup -> ShowFixedPicture: 图片不存在 " + std::string(PicturePath) + name);
        return;
    }
    if (RawImage) {
        RawImage->SetTexture(picture);
        RawImage->SetNativeSize();
        // The native size is multiplied by one factor on both axes, so the picture spans the
        // reference width and keeps its proportions; a 512-pixel picture gets kReferenceWidth /
        // 512.
        const float s = engine::Canvas::kReferenceWidth / static_cast<float>(picture->width());
        RawImage->rectTransform()->SetLocalScale({s, s, 1});
    }
    if (BlurImage) {
        BlurImage->SetTexture(engine::Resources::Load<engine::Texture2D>(PicturePath + name + BlurSuffix));
        BlurImage->SetNativeSize();
    }
}

// Pressing clears the drag flag and halts the car's own rotation; releasing resumes it. Only a
// release with no drag since the press counts as a tap and closes the viewer.
void ComDialogTexturePopup::OnUiPressEvent(bool pPress, const engine::PointerEventData&) {
    if (pPress) {
        m_UiDragged = false;
        if (CarRt) CarRt->AutoRotate = false;
        return;
    }
    if (CarRt) CarRt->AutoRotate = true;
    if (m_UiDragged) return;
    // A static car image gets its rotation reset before the viewer closes on a tap.
    if (CarRt && CarRt->IsStaticImage) CarRt->ResetEulr();
    ClosePopup();
}

// State 0 marks the gesture as a drag, and the mark lasts until the next press. Every state turns
// the car by half the pointer's movement, so a delta of (10, 4) turns it by (5, 2).
void ComDialogTexturePopup::OnUiDragEvent(int pState, const engine::PointerEventData& pData) {
    if (pState == 0) m_UiDragged = true;
    if (CarRt) CarRt->TurnBy(pData.delta * DragFactor);
}

void ComDialogTexturePopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        ui::Node root = ui::Panel("ComDialogTexturePopup").Stretch();
        ui::Node bg = ui::Backdrop("Bg").Alpha(1.0f);
        ui::Node raw = ui::RawImage("RawImage").Size(ComCarCreateRT::RtSize * 2.5f, ComCarCreateRT::RtSize * 2.5f);
        ui::Node blur = ui::RawImage("BlurImage").Size(ComCarCreateRT::RtSize * 2.5f, ComCarCreateRT::RtSize * 2.5f).Active(false);
        // An invisible layer over the full area receives the touches. It is added after both
        // pictures so that it lies above them.
        ui::Node touch = ui::Image("OpeCtrl").Stretch().Color(engine::Color::clear()).With<GameOperationControl>();
        ui::Node content = ui::Panel("Content").Stretch().Alpha(1.0f).BlocksRaycasts(false).Add(raw).Add(blur).Add(touch);
        root.Add(bg).Add(content);
        auto* popup = root.go()->AddComponent<ComDialogTexturePopup>();
        popup->popupKey = "ComDialogTexturePopup";
        popup->bgCanvas.Reset(bg.Get<engine::CanvasGroup>());
        popup->scaleParent.Reset(content.Get<engine::CanvasGroup>());
        popup->RawImage.Reset(raw.Get<engine::RawImage>());
        popup->BlurImage.Reset(blur.Get<engine::RawImage>());
        popup->OpeCtrl.Reset(touch.Get<GameOperationControl>());
        return root.go();
    });
    for (const Picture& p : kPictures) {
        // The factories capture the entry's address and paint the picture when it is loaded, not
        // at registration.
        const Picture* pic = &p;
        engine::Resources::Register(PicturePath + std::string(p.name), [pic] { return MakePicture(*pic, false); });
        engine::Resources::Register(PicturePath + std::string(p.name) + BlurSuffix, [pic] { return MakePicture(*pic, true); });
    }
}
