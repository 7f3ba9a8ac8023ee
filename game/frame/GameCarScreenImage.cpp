/*
 * Photographs a car model into an icon with a transparent background. Create instantiates the
 * camera template and starts CaptureRoutine, which waits for the model, spreads its parts over
 * several layers, draws them once on green and once on red, and merges the two pictures. The
 * result fills TargetTexture when one is set, otherwise it is saved as a PNG under the path
 * CarScreenImage gives; then the object destroys itself. LoadSprite and DeleteImageCache work on
 * that same path. Icons of car types are registered as sprites that are captured when asked for.
 */
#include "game/frame/GameCarScreenImage.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/ui/Sprite.h"
#include "game/frame/PngStreamWriter.h"
#include "game/repair/CarBodyShape.h"
#include "game/repair/GameCarHandler.h"
#include "game/repair/GameUsedCarItem.h"
#include "game/state/CarData.h"

namespace {

// Far from the rooms, so the capture's camera sees nothing of the scene it runs in.
constexpr glm::vec3 kCaptureOrigin{5000.0f, 0.0f, 5000.0f};
// A three-quarter view from the front right of a car facing +X.
constexpr glm::vec3 kEyeOffset{5.2f, 3.1f, -5.6f};
constexpr glm::vec3 kLookAt{0.0f, 0.55f, 0.0f};
constexpr float kFieldOfView = 42.0f;
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// The three long cars that would not fit the frame at the model's own position.
struct ModelShift {
    const char* type;
    glm::vec3 position;
};
constexpr ModelShift kShifts[] = {
    {"1018000", {-0.5f, 0.0f, -0.2f}},
    {"1030000", {-0.8f, 0.0f, -0.1f}},
    {"1028000", {-1.0f, 0.0f, 0.0f}},
};

engine::GameObject* BuildScreenCutCamera() {
    auto* root = engine::GameObject::Create("ScreenCutCamera");
    root->transform()->SetPosition(kCaptureOrigin);
    auto* carRoot = engine::GameObject::Create("CarRoot", root->transform());
    auto* eye = engine::GameObject::Create("IconCamera", root->transform());
    eye->transform()->SetLocalPosition(kEyeOffset);
    // LookAt takes a world position while the offset above is local, so the root must already
    // stand at the capture origin.
    eye->transform()->LookAt(kCaptureOrigin + kLookAt);
    auto* cam = eye->AddComponent<engine::Camera>();
    cam->fieldOfView = kFieldOfView;
    cam->nearClipPlane = 0.3f;
    // The eye is about 8 units from the car, well inside 0.3 to 30, while a scene thousands of
    // units away lies beyond the far plane.
    cam->farClipPlane = 30.0f;
    // No layer is drawn until RenderPass chooses one.
    cam->cullingMask = 0;
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    // Drawn only on request, never as part of the screen.
    cam->SetEnabled(false);
    auto* capture = root->AddComponent<GameCarScreenImage>();
    capture->uiCam = cam;
    capture->tParent = carRoot->transform();
    return root;
}

std::shared_ptr<engine::Sprite> SpriteOver(std::shared_ptr<engine::Texture2D> texture) {
    const engine::Rect rect{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return engine::Sprite::Create(std::move(texture), rect, glm::vec2(0.5f));
}

// A type's factory look: its default parts and first colour, every operation done.
std::shared_ptr<engine::Sprite> TypeIcon(const std::string& type) {
    auto texture = std::make_shared<engine::Texture2D>(GameCarScreenImage::IconSize, GameCarScreenImage::IconSize);
    // The sprite is returned before the car has been drawn. It starts fully transparent and fills
    // in some frames later, as the capture writes into this same texture. Without a running
    // engine, or when no capture can be made, it stays transparent.
    texture->Fill(engine::Color32(0, 0, 0, 0));
    auto car = std::make_shared<CarData>();
    car->Type = type;
    car->Init(false);
    car->ColorIndex = 1;
    if (engine::Runtime::HasCurrent()) {
        GameCarScreenImage* capture = GameCarScreenImage::Create(car);
        if (capture) {
            // Create has already started the routine, but the routine reads TargetTexture only
            // after waiting several frames, so setting it here is in time.
            capture->TargetTexture = texture;
            // A change of scene during the capture would otherwise destroy it and leave the icon
            // blank.
            engine::DontDestroyOnLoad(capture->gameObject());
        }
    }
    return SpriteOver(texture);
}

}  // namespace

// Returns null when the template cannot be loaded. The capture runs over many frames and ends by
// destroying its object, so the returned pointer must not be kept beyond that.
GameCarScreenImage* GameCarScreenImage::Create(std::shared_ptr<CarData> carData) {
    RegisterTemplates();
    auto prefab = engine::Resources::Load<engine::Template>(PrefabPath);
    if (!prefab) return nullptr;
    auto* capture = engine::Instantiate(prefab)->GetComponentInChildren<GameCarScreenImage>();
    if (capture) capture->CreateCarIcon(std::move(carData));
    return capture;
}

void GameCarScreenImage::CreateCarIcon(std::shared_ptr<CarData> carData) {
    SelfCar = std::move(carData);
    m_CreateFinished = false;
    engine::StartRoutine(this, CaptureRoutine());
}

// Saving, loading and deleting all build the path here; a change to it leaves icons saved earlier
// unfound.
std::string GameCarScreenImage::CarScreenImage(const CarData& carData) {
    return engine::Resources::DataPath() + engine::Format(CacheFileFormat, carData.Type, carData.BuyCarNum);
}

std::shared_ptr<engine::Sprite> GameCarScreenImage::LoadSprite(const CarData& carData) {
    return LoadByIo(CarScreenImage(carData));
}

// A missing file gives null silently, as the icon may not have been made yet; a file that cannot
// be read or decoded also gives null but is logged.
std::shared_ptr<engine::Sprite> GameCarScreenImage::LoadByIo(const std::string& url) {
    if (!engine::Files::Exists(url)) return nullptr;
    const auto began = std::chrono::steady_clock::now();
    auto bytes = engine::Files::ReadBytes(url);
    auto texture = std::make_shared<engine::Texture2D>(IconSize, IconSize);
    if (!bytes || !texture->LoadImage(*bytes)) {
        engine::LogWarning("GameCarScreenImage -> LoadByIo: 图片无法读取 " + url);
        return nullptr;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    engine::Log(engine::Format("{0}{1}", LoadLog, seconds));
    return SpriteOver(std::move(texture));
}

void GameCarScreenImage::DeleteImageCache(const CarData& carData) {
    const std::string path = CarScreenImage(carData);
    if (engine::Files::Exists(path)) engine::Files::Delete(path);
}

std::shared_ptr<engine::Texture2D> GameCarScreenImage::CombineRenders(const engine::Texture2D& pGreen,
                                                                      const engine::Texture2D& pRed) {
    auto out = std::make_shared<engine::Texture2D>(pGreen.width(), pGreen.height());
    for (int y = 0; y < pGreen.height(); ++y)
        for (int x = 0; x < pGreen.width(); ++x) {
            engine::Color32 g = pGreen.GetPixel32(x, y);
            const engine::Color32 r = pRed.GetPixel32(x, y);
            // The car hides the background, so its pixels are equal in both pictures, while bare
            // background is (0, 255, 0) in one and (255, 0, 0) in the other and gets alpha 0. The
            // match must be exact: a see-through part mixes in the background, differs, and is cut
            // out too.
            if (g.r != r.r || g.g != r.g || g.b != r.b) g.a = 0;
            out->SetPixel32(x, y, g);
        }
    out->Apply();
    return out;
}

engine::Routine GameCarScreenImage::CaptureRoutine() {
    engine::Transform* parent = tParent ? tParent.Get() : transform();
    GameUsedCarItem* item = GameUsedCarItem::Create(parent, SelfCar, true, ModelTexSize);
    GameCarHandler* model = item ? item->GetComponentInChildren<GameCarHandler>() : nullptr;
    if (model) PlaceModel(model->transform());
    while (model && !model->Inited()) co_await engine::EndOfFrame();
    // The routine carries on without a model. With nothing drawn, the two pictures differ
    // everywhere and the icon comes out fully transparent.
    if (!model) engine::LogError("GameCarScreenImage -> 没有车模型，图标为空 " + (SelfCar ? SelfCar->Type : std::string()));
    // Parts are collected once, so this has to follow the wait for the model; a part created later
    // would not be moved to the capture's layers.
    SplitIntoPasses(parent);

    const std::string path = SelfCar ? CarScreenImage(*SelfCar) : std::string();
    std::shared_ptr<engine::Texture2D> renders[2];
    for (int background = 0; background < 2; ++background) {
        auto target = std::make_shared<engine::RenderTexture>(IconSize, IconSize, 24);
        // The passes of one background share a target, which keeps colour and depth between
        // frames. Waiting after each pass spreads the drawing cost over several frames.
        for (int pass = 0; pass < RenderPasses; ++pass) {
            RenderPass(*target, background == 0, pass);
            co_await engine::EndOfFrame();
        }
        renders[background] = ReadBack(*target);
        co_await engine::EndOfFrame();
    }
    std::shared_ptr<const engine::Texture2D> icon = CombineRenders(*renders[0], *renders[1]);
    co_await engine::EndOfFrame();

    if (TargetTexture) {
        // The pixels are copied into the existing texture, so a sprite already showing it changes
        // without being replaced. Nothing is saved to disk in this case.
        TargetTexture->SetPixels32(icon->GetPixels32());
        TargetTexture->Apply();
    } else {
        PngStreamWriter png(icon);
        while (!png.Step(PngRowsPerFrame)) co_await engine::EndOfFrame();
        co_await engine::EndOfFrame();
        // After a failed encoding nothing is written, and an icon saved earlier stays as it was.
        if (!png.Failed()) WriteIcon(png.Bytes(), path);
    }
    // This means the work has ended, not that it succeeded: it is set after a failed encoding or
    // write as well. The extra frame before Destroy gives code polling the flag a chance to see
    // it.
    m_CreateFinished = true;
    co_await engine::EndOfFrame();
    engine::Destroy(gameObject());
    engine::LogError(FinishedLog);
}

void GameCarScreenImage::SplitIntoPasses(engine::Transform* pModel) {
    // Drawing costs about what a part covers on screen: the largest parts first, each to the lightest pass.
    // Each part's area once: a part's bounds walk its parents' transforms.
    std::vector<std::pair<float, engine::Renderer*>> parts;
    for (engine::Renderer* r : pModel->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        const glm::vec3 s = r->bounds().size();
        // Half the surface of the bounding box stands in for the area on screen: a box of 4 by 1.5
        // by 2 gives 6 + 3 + 8 = 17.
        parts.emplace_back(s.x * s.y + s.y * s.z + s.x * s.z, r);
    }
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::array<float, RenderPasses> load{};
    // With two passes and areas 5, 4, 3, 2, the first two go to separate passes, 3 joins the 4 and
    // 2 joins the 5, so both carry 7. On a tie the earlier pass is taken.
    for (const auto& [area, r] : parts) {
        const auto lightest = static_cast<int>(std::min_element(load.begin(), load.end()) - load.begin());
        load[static_cast<size_t>(lightest)] += area;
        // RenderPass computes the same layer number for its mask, so the two must change together.
        r->gameObject()->SetLayer(IconLayer + lightest);
    }
}

void GameCarScreenImage::RenderPass(engine::RenderTexture& pTarget, bool pGreen, int pPass) {
    if (!uiCam) return;
    uiCam->backgroundColor = pGreen ? kGreen : kRed;
    // The first pass clears colour and depth; the later ones draw over it, depth-tested.
    uiCam->clearFlags = pPass == 0 ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
    uiCam->cullingMask = 1 << (IconLayer + pPass);
    // The pointer owns nothing, as the target belongs to CaptureRoutine. It is dropped right after
    // drawing so that the camera does not hold on to a target that has since been freed.
    uiCam->targetTexture = std::shared_ptr<engine::RenderTexture>(&pTarget, [](engine::RenderTexture*) {});
    uiCam->Render();
    uiCam->targetTexture.reset();
}

std::shared_ptr<engine::Texture2D> GameCarScreenImage::ReadBack(engine::RenderTexture& pTarget) {
    auto texture = std::make_shared<engine::Texture2D>(IconSize, IconSize);
    // ReadPixels copies from the active target, so this one is made active first and released
    // afterwards.
    engine::RenderTexture::SetActive(&pTarget);
    texture->ReadPixels(engine::Rect{0.0f, 0.0f, static_cast<float>(IconSize), static_cast<float>(IconSize)}, 0, 0);
    engine::RenderTexture::SetActive(nullptr);
    texture->Apply();
    return texture;
}

// An empty path, which a capture without a car has, counts as a failure and is logged like a
// failed write.
bool GameCarScreenImage::WriteIcon(const std::vector<uint8_t>& pPng, const std::string& pPath) {
    // One atomic replace, so a failed write keeps the old icon instead of losing it.
    if (pPath.empty() || !engine::Files::WriteAtomic(pPath, pPng)) {
        engine::LogError("GameCarScreenImage -> 图标写入失败 " + pPath);
        return false;
    }
    return true;
}

// Types without a row keep the position the model came with.
void GameCarScreenImage::PlaceModel(engine::Transform* pModel) const {
    if (!SelfCar) return;
    for (const auto& shift : kShifts)
        if (SelfCar->Type == shift.type) pModel->SetLocalPosition(shift.position);
}

void GameCarScreenImage::RegisterTemplates() {
    static bool registered = false;
    if (registered) return;
    // Both the initializer below and Create call this; the flag makes later calls do nothing.
    registered = true;
    engine::Resources::RegisterTemplate(PrefabPath, BuildScreenCutCamera);
    for (const CarModelRow& row : CarBodyShape::Rows()) {
        // The factory runs long after this loop, so it captures its own copy of the type.
        const std::string type = row.type;
        engine::Sprite::Register(engine::Format(TypeIconPath, type), [type] { return TypeIcon(type); });
    }
}

namespace {
// Registers during program start, so type icons can be looked up before any capture has been
// created.
[[maybe_unused]] const bool g_registered = [] {
    GameCarScreenImage::RegisterTemplates();
    return true;
}();
}  // namespace
