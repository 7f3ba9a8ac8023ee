/*
 * Builds a studio around one car, lets a camera draw it into a shared render texture and lends
 * that texture out as a picture. Create makes the studio from its template and InitRt fills it;
 * the first Update then sets up the car, and LateUpdate draws once the car reports that it is
 * ready. After the first picture, drawing depends on a changed angle and on an image that can be
 * seen. The static counter CurRtIndex deals the textures out in turn, and the static event
 * ShowHideAc switches the subscribed views on or off together.
 */
#include "game/messages/ComCarCreateRT.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/gestures/PitchYawOrbit.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/repair/CarModelKit.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"

engine::Event<bool> ComCarCreateRT::ShowHideAc;
int ComCarCreateRT::CurRtIndex = 0;

namespace {

// The value is not read; initialising it is what registers the reset.
[[maybe_unused]] const bool g_reset = [] {
    // The view count runs over the whole program; only the listeners go with a restarted app.
    engine::RegisterStaticReset([] { ComCarCreateRT::ShowHideAc.Clear(); });
    return true;
}();

constexpr int kBackdropCount = 9;
// The studio: the camera's pivot at the car's middle, the camera behind and above it.
constexpr float kCameraDistance = 7.0f;
// The pivot's height above the floor. With the pitch at 0 the camera stands at this height too,
// and at the starting 12 degrees it is about 7 * sin(12) = 1.46 higher.
constexpr float kCameraHeight = 0.6f;
constexpr float kStartPitch = 12.0f;
constexpr float kStartYaw = 215.0f;

// Backdrop colours by set number: floor and wall.
constexpr std::pair<engine::Color32, engine::Color32> kBackdrops[kBackdropCount] = {
    {{200, 200, 205, 255}, {235, 235, 240, 255}}, {{120, 130, 140, 255}, {180, 190, 205, 255}},
    {{160, 140, 110, 255}, {230, 215, 190, 255}}, {{90, 110, 90, 255}, {170, 200, 170, 255}},
    {{70, 70, 80, 255}, {120, 120, 140, 255}},    {{180, 120, 100, 255}, {240, 200, 180, 255}},
    {{110, 110, 150, 255}, {190, 190, 230, 255}}, {{150, 150, 150, 255}, {250, 250, 250, 255}},
    {{60, 90, 120, 255}, {140, 180, 220, 255}},
};

engine::GameObject* BuildStudio() {
    auto* root = engine::GameObject::Create("ComCarCreateRT");
    auto* rt = root->AddComponent<ComCarCreateRT>();
    // The camera hangs 7 units behind this pivot, so turning the pivot carries the camera round
    // the car at a constant distance.
    auto* pivot = CarModelKit::Node("CamYaw", root, {0, kCameraHeight, 0}, {kStartPitch, kStartYaw, 0});
    auto* orbit = pivot->AddComponent<engine::PitchYawOrbit>();
    orbit->pitchMin = 0.0f;
    orbit->pitchMax = 60.0f;
    auto* camGo = CarModelKit::Node("ChildCamera", pivot, {0, 0, -kCameraDistance});
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->fieldOfView = 40.0f;
    auto* shadow = CarModelKit::MeshNode("Shadow", root, engine::Primitives::Quad(2.2f, 4.6f),
                                         CarModelKit::Solid({40, 40, 40, 255}, "Unlit/Color"), {0, 0.01f, 0},
                                         {90, 0, 0});
    rt->ChildCamera.Reset(cam);
    rt->CamYaw.Reset(orbit);
    rt->ShadowTrans.Reset(shadow->transform());
    return root;
}

engine::GameObject* BuildBackdrop(int number) {
    auto* root = engine::GameObject::Create(engine::Format("Scene_photo_{0:D3}", number));
    // Numbers count from 1 and the table from 0, so the number must lie between 1 and
    // kBackdropCount.
    const auto& [floor, wall] = kBackdrops[number - 1];
    // The box is 0.1 thick and centred at -0.05, which puts its upper face at y = 0.
    CarModelKit::MeshNode("Floor", root, CarModelKit::Box({14, 0.1f, 14}), CarModelKit::Solid(floor), {0, -0.05f, 0});
    // At the starting yaw of 215 the camera stands near z = +5.6 and looks towards negative z, so
    // a wall at z = -6 is behind the car.
    CarModelKit::MeshNode("Wall", root, CarModelKit::Box({14, 8, 0.1f}), CarModelKit::Solid(wall), {0, 4, -6});
    return root;
}

}  // namespace

// Shadow scale and position by CarData::Type, in that order within the pair. A type that is not
// listed keeps the shadow as the template made it.
const std::map<std::string, std::pair<glm::vec3, glm::vec3>>& ComCarCreateRT::ShadowDic() {
    static const std::map<std::string, std::pair<glm::vec3, glm::vec3>> table = {
        {"1001000", {{0.79f, 1, 1.020653f}, {0, 0, 0}}}, {"1002000", {{0.87f, 1, 0.84f}, {0, 0, 0}}},
        {"1003000", {{0.79f, 1, 0.6f}, {-0.11f, 0, 0}}}, {"1004000", {{0.79f, 1, 0.83f}, {0, 0, 0}}},
        {"1005000", {{0.73f, 1, 0.7f}, {-0.03f, 0, 0}}}, {"1007000", {{0.79f, 1, 0.78f}, {0, 0, 0}}},
        {"1008000", {{0.73f, 1, 0.85f}, {-0.1f, 0, 0}}}, {"1009000", {{0.84f, 1, 0.89f}, {0, 0, 0}}},
        {"1010000", {{0.83f, 1, 0.9f}, {-0.11f, 0, 0}}}, {"1011000", {{0.79f, 1, 0.9f}, {0, 0, 0}}},
        {"1012000", {{0.79f, 1, 0.88f}, {0, 0, 0}}},     {"1013000", {{0.88f, 1, 0.87f}, {0, 0, 0}}},
        {"1017000", {{0.9f, 1, 0.93f}, {-0.062f, 0, 0}}}, {"1018000", {{0.79f, 1, 0.99f}, {0, 0, 0}}},
        {"1019000", {{0.88f, 1, 0.99f}, {0, 0, 0}}},     {"1020000", {{0.87f, 1, 0.8f}, {0, 0, 0}}},
        {"1021000", {{0.84f, 1, 0.85f}, {0, 0, 0}}},     {"1023000", {{0.84f, 1, 0.89f}, {0, 0, 0}}},
        {"1024000", {{0.79f, 1, 0.9f}, {0, 0, 0}}},      {"1030000", {{0.87f, 1, 1.12f}, {-0.062f, 0, 0}}},
    };
    return table;
}

ComCarCreateRT* ComCarCreateRT::Create(std::shared_ptr<CarData> pCar, int pIndex, bool pStatic) {
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) {
        engine::LogError(std::string("ComCarCreateRT -> Create: 模板不存在 ") + PrefabPath);
        // Callers have to be ready for null; ComDialogLineItem stores the result in a Ref and
        // tests it.
        return nullptr;
    }
    auto* view = engine::Instantiate(prefab)->GetComponent<ComCarCreateRT>();
    // Has to be set before InitRt, which reads it to decide whether the orbit control is on.
    view->IsStaticImage = pStatic;
    view->InitRt(std::move(pCar), pIndex);
    return view;
}

void ComCarCreateRT::InitRt(std::shared_ptr<CarData> pCar, int pIndex) {
    // The fifth view gets texture 0 again: counts 0 to 3 give 0 to 3, and 4 % 4 is 0. The same
    // index picks the studio's x position, so studios that are dealt different textures stand
    // apart.
    RtIndex = CurRtIndex % RtCount;
    RenderTexture = engine::Resources::Load<engine::RenderTexture>(engine::Format(RtPath, RtIndex));
    if (ChildCamera) ChildCamera->targetTexture = RenderTexture;
    transform()->SetLocalPosition({PosX_Array[RtIndex], 0, 0});
    ++CurRtIndex;

    // If no backdrop loads for this index, the studio goes without one and nothing is logged.
    if (auto backdrop = engine::Resources::Load<engine::Template>(engine::Format(ScenePath, pIndex)))
        engine::Instantiate(backdrop, transform());
    SelfCar = std::move(pCar);
    if (SelfCar) {
        // The car templates have to be registered before the model is looked up by its type on the
        // next line.
        CarTemplates::Register();
        auto model = engine::Resources::Load<engine::Template>(engine::Format(GameCarHandler::CarPrefabPath, SelfCar->Type));
        if (model) {
            engine::Instantiate(model, transform());
            CarHandler.Reset(GetComponentInChildren<GameCarHandler>(true));
            // The model is set up in the next frame, so its painting does not share the frame that made
            // the studio and the chat line.
            initPending_ = CarHandler.Get() != nullptr;
        } else {
            engine::LogError(GameCarHandler::MissingModelLog + engine::Format(GameCarHandler::CarPrefabPath, SelfCar->Type));
        }
    }
    if (!CamYaw) CamYaw.Reset(GetComponentInChildren<engine::PitchYawOrbit>(true));
    if (CamYaw) {
        // Keeps the angles the view starts with, which ResetEulr later restores.
        RecordEulr = {CamYaw->pitch, CamYaw->yaw, 0};
        CamYaw->SetEnabled(!IsStaticImage);
    }
    if (SelfCar && ShadowTrans) {
        const auto& table = ShadowDic();
        if (auto row = table.find(SelfCar->Type); row != table.end()) {
            ShadowTrans->SetLocalScale(row->second.first);
            ShadowTrans->SetLocalPosition(row->second.second);
        }
    }
    // InitRt may run again on the same view; the flag keeps the listener from being added twice,
    // and OnDestroy removes it once.
    if (!subscribed_) {
        ShowHideAc.Add(this, &ComCarCreateRT::OnShowHideEvent);
        subscribed_ = true;
    }
}

void ComCarCreateRT::ResetEulr() {
    if (!CamYaw) return;
    CamYaw->SetPitch(RecordEulr.x);
    CamYaw->SetYaw(RecordEulr.y);
}

void ComCarCreateRT::TurnBy(glm::vec2 pDelta) {
    if (!CamYaw) return;
    // Sets the angles directly, which works with the orbit control disabled. The new angles differ
    // from renderedAngles_, so RenderIfChanged takes another picture if the view can be seen.
    CamYaw->SetYaw(CamYaw->yaw + pDelta.x * CamYaw->yawSensitivity);
    CamYaw->SetPitch(CamYaw->pitch - pDelta.y * CamYaw->pitchSensitivity);
}

void ComCarCreateRT::OnShowHideEvent(bool pEnable) {
    gameObject()->SetActive(pEnable);
}

std::shared_ptr<engine::Texture2D> ComCarCreateRT::Picture() const {
    if (!RenderTexture) return nullptr;
    // Shares ownership with the render texture but points at its colour part, so whoever holds the
    // picture keeps the whole render texture alive. Seen compares against this same address.
    return std::shared_ptr<engine::Texture2D>(RenderTexture, &RenderTexture->color());
}

void ComCarCreateRT::Update() {
    if (initPending_) {
        // Cleared first, so the car is set up once, in the first Update after InitRt.
        initPending_ = false;
        if (CarHandler) CarHandler->InitCar(SelfCar, true, SmallTexSize);
    }
    if (IsStaticImage || !AutoRotate || !CamYaw) return;
    // Scaled by the frame time so that the turning speed does not depend on the frame rate: at
    // RotateSpeed 20 a frame of 0.05 seconds passes on 1.
    CamYaw->Rotate({RotateSpeed * engine::Time::deltaTime(), 0});
}

void ComCarCreateRT::LateUpdate() {
    // Drawing comes after Update, so a turn made in this frame is already in the angles that get
    // compared.
    RenderIfChanged();
}

bool ComCarCreateRT::PictureReady() const {
    return rendered_ || !ChildCamera || !RenderTexture;
}

void ComCarCreateRT::ShowIn(engine::RawImage* pImage) {
    // Held as a Ref, so an image destroyed later simply drops out of the test in Seen.
    if (pImage) shownIn_.emplace_back(pImage);
}

namespace {

// World-space bounds of a rectangle, grown by `margin` on every side.
engine::Rect Bounds(const engine::RectTransform& r, float margin) {
    const auto c = r.GetWorldCorners();
    // Taking the minimum and maximum of the corners also covers a rotated rectangle. Corners from
    // (10, 20) to (50, 40) with a margin of 5 give x 5, y 15, width 50 and height 30.
    glm::vec2 lo(c[0]), hi(c[0]);
    for (const auto& p : c) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return {lo.x - margin, lo.y - margin, hi.x - lo.x + 2 * margin, hi.y - lo.y + 2 * margin};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    // Strict comparisons: rectangles that only touch, such as 0 to 10 and 10 to 20, do not
    // overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Drawn and not clipped away by a mask above it. A picture within its own height of a mask counts as
// seen, so one moving into view is drawn before its first row shows.
bool CanBeSeen(const engine::RawImage& image) {
    if (!image.isActiveAndEnabled()) return false;
    const engine::RectTransform* own = image.rectTransform();
    // The margin is the picture's height in world units: 200 tall at scale 0.5 gives 100.
    const engine::Rect picture = Bounds(*own, std::max(0.0f, own->rect().height) * own->lossyScale().y);
    // The walk starts at the parent and tests each enabled mask by itself; a single mask that
    // misses the grown picture hides it.
    for (engine::Transform* t = own->parent(); t; t = t->parent()) {
        auto* mask = t->GetComponent<engine::RectMask2D>();
        auto* rect = dynamic_cast<engine::RectTransform*>(t);
        if (mask && mask->enabled() && rect && !Overlap(picture, Bounds(*rect, 0.0f))) return false;
    }
    return true;
}

}  // namespace

bool ComCarCreateRT::Seen() const {
    if (!RenderTexture) return false;
    bool any = false;
    for (const auto& image : shownIn_) {
        if (!image) continue;
        any = true;
        // The image must still show this view's texture; one that has since been given another
        // picture does not keep this view drawing.
        if (image->texture().get() == &RenderTexture->color() && CanBeSeen(*image)) return true;
    }
    // A view nobody shows yet (or whose images are all gone) draws as before.
    return !any;
}

void ComCarCreateRT::RenderIfChanged() {
    if (!ChildCamera || !RenderTexture) return;
    // Without a car handler there is nothing to wait for and the studio is drawn as it is; with
    // one, the first picture waits until the car is set up.
    if (CarHandler && !CarHandler->Inited()) return;
    // Applies after the first picture only. The first one is drawn even out of sight, because
    // PictureReady waits for it.
    if (rendered_ && !Seen()) return;
    const glm::vec2 angles = CamYaw ? glm::vec2(CamYaw->pitch, CamYaw->yaw) : glm::vec2(0.0f);
    // An exact comparison is enough here: angles nobody has touched are identical, so a still view
    // costs nothing once it is drawn.
    if (rendered_ && angles == renderedAngles_) return;
    if (CamYaw) CamYaw->UpdateRotation();
    // A still view does not move until its picture is shown, so its first picture can take frames;
    // a turning view and a view being turned draw every picture at once.
    if (!rendered_ && IsStaticImage) {
        // While slices are missing, rendered_ stays false and the next frame carries on from
        // nextRow_.
        if (!RenderSlice()) return;
    } else {
        // The four views share four textures: the one that renders last owns the picture.
        ChildCamera->Render();
    }
    rendered_ = true;
    renderedAngles_ = angles;
}

bool ComCarCreateRT::RenderSlice() {
    // With 256 rows and 8 rows a frame the picture takes 32 calls, the last one drawing rows 248
    // to 256.
    const int height = RenderTexture->height();
    if (!slices_) slices_ = std::make_shared<engine::RenderTexture>(RenderTexture->width(), height);
    const std::shared_ptr<engine::RenderTexture> shared = ChildCamera->targetTexture;
    // The camera is pointed at the private buffer for this slice alone and then gets its shared
    // target back, which later full renders draw into.
    ChildCamera->targetTexture = slices_;
    ChildCamera->RenderRows(nextRow_, nextRow_ + RowsPerFrame);
    ChildCamera->targetTexture = shared;
    nextRow_ += RowsPerFrame;
    // nextRow_ is not set back afterwards: the caller then marks the view as rendered and does not
    // come here again.
    if (nextRow_ < height) return false;
    // Handed over whole, so a picture another view shows in the same texture never looks torn.
    RenderTexture->color().raw() = slices_->color().raw();
    RenderTexture->depthBuffer() = slices_->depthBuffer();
    // The buffer served the first picture only, so its memory is given back.
    slices_.reset();
    return true;
}

void ComCarCreateRT::OnDestroy() {
    // The static event outlives this view and would otherwise go on calling a destroyed object.
    if (subscribed_) ShowHideAc.Remove(this, &ComCarCreateRT::OnShowHideEvent);
    subscribed_ = false;
}

void ComCarCreateRT::RegisterTemplates() {
    engine::Resources::RegisterTemplate(PrefabPath, BuildStudio);
    // The set numbers run from 1 to 9, matching what BuildBackdrop expects. The number is captured
    // by value because the function outlives the loop variable.
    for (int n = 1; n <= kBackdropCount; ++n)
        engine::Resources::RegisterTemplate(engine::Format(ScenePath, n), [n] { return BuildBackdrop(n); });
    for (int i = 0; i < RtCount; ++i)
        engine::Resources::Register(engine::Format(RtPath, i), [i]() -> std::shared_ptr<engine::Asset> {
            auto rt = std::make_shared<engine::RenderTexture>(RtSize, RtSize);
            rt->name = engine::Format("DialogRt_{0}", i);
            return rt;
        });
}
