#pragma once
// The car icon cache: a small picture of a car's own 3D model (paint and parts included) rendered once per
// car and look, kept as a PNG in the data folder under the car's type and purchase number. Lists load the
// file as a sprite; selling or removing a car deletes it. "cars/ico_{type}" is the same picture of a
// type's factory car, the lists' fallback, rendered on first use.
//
// A capture builds the model in front of its own camera, renders it over green and then over red, keeps
// as opaque only the pixels both renders agree on, and writes the file through the atomic write. Each render
// is drawn in passes and the PNG is encoded a few rows at a time, a frame each, so no frame carries much of it.

#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class RenderTexture;
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

class CarData;

class GameCarScreenImage : public engine::Component {
public:
    static constexpr const char* PrefabPath = "ScreenCutCamera";
    static constexpr const char* CacheFileFormat = "/ico_{0}_{1}.png";
    static constexpr const char* TypeIconPath = "cars/ico_{0}";
    static constexpr const char* LoadLog = "IO加载";
    static constexpr const char* FinishedLog = "截图成功删除相机";
    static constexpr int IconSize = 256;
    static constexpr int ModelTexSize = 128;
    // Only the capture's car is drawn on these layers, far from every scene; its renderers are spread over
    // them so each render takes RenderPasses frames.
    static constexpr int IconLayer = 27;
    static constexpr int RenderPasses = 4;
    static constexpr int PngRowsPerFrame = 32;

    engine::Ref<engine::Camera> uiCam;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<engine::Transform> tParent;
    // Filled in place of a file (the type icons); null for the cache files.
    std::shared_ptr<engine::Texture2D> TargetTexture;

    bool CreateFinished() const { return m_CreateFinished; }

    // A capture object at the scene root working on `carData`; callers wait for CreateFinished().
    static GameCarScreenImage* Create(std::shared_ptr<CarData> carData);
    void CreateCarIcon(std::shared_ptr<CarData> carData);
    // The cache file of a car.
    static std::string CarScreenImage(const CarData& carData);
    // Null when the car has no file.
    static std::shared_ptr<engine::Sprite> LoadSprite(const CarData& carData);
    static std::shared_ptr<engine::Sprite> LoadByIo(const std::string& url);
    static void DeleteImageCache(const CarData& carData);
    // The combining rule: the green render's colour, opaque only where both renders are equal in red,
    // green and blue.
    static std::shared_ptr<engine::Texture2D> CombineRenders(const engine::Texture2D& pGreen,
                                                             const engine::Texture2D& pRed);

    // "ScreenCutCamera" and a "cars/ico_{type}" sprite for every car type (idempotent).
    static void RegisterTemplates();

private:
    engine::Routine CaptureRoutine();
    void SplitIntoPasses(engine::Transform* pModel);
    void RenderPass(engine::RenderTexture& pTarget, bool pGreen, int pPass);
    static std::shared_ptr<engine::Texture2D> ReadBack(engine::RenderTexture& pTarget);
    bool WriteIcon(const std::vector<uint8_t>& pPng, const std::string& pPath);
    void PlaceModel(engine::Transform* pModel) const;

    bool m_CreateFinished = false;
};
