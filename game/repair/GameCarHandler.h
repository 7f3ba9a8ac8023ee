#pragma once
// The controller on the root of every car model "_Car/Car_{0}": builds the model of a car record over
// several frames (parts, wheels, paint colour and metal, suspension, decals and the damage look of the
// car's unfinished repair operations) and serves the repair room, the refit screen and the repair tools
// afterwards. Callers poll Inited() before they use the model.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "game/state/OpeType.h"

namespace engine {
class Material;
class ParticleSystem;
class ReplacePainter;
class Template;
class Texture2D;
class Transform;
class GameObject;
class PaintableMesh;
class PaintableTexture;
}  // namespace engine

class CarData;
class CarRustCreater;
class ComPaintHandler;
class GameOpeEngineHandler;
class OpeData;
class PartData;

class GameCarHandler : public engine::Component {
public:
    static constexpr const char* CarPrefabPath = "_Car/Car_{0}";
    static constexpr const char* EnginePrefabPath = "_Car/Car_{0}_Engine";
    static constexpr const char* RustPrefabPath = "_Car/Car_{0}_Rust_{1:D3}";
    static constexpr const char* BreakPrefabPath = "_Refit/CreateRoot_Break";
    static constexpr const char* WornWheelPath = "_Refit/Refit_{0}_{1:D3}";
    static constexpr const char* DefaultWheelPath = "_Refit/Refit_6_000";
    static constexpr const char* EngineCreatePath = "Car_Engine_Compartment_002/EngineCreateRoot";
    static constexpr const char* CloseHoodSound = "_Sounds/Closehood";
    static constexpr const char* MissingModelLog = "模型预设不存在！";
    static constexpr const char* NoRustPosLog = "没有初始化车锈迹，这里临时补了！ ";
    static constexpr const char* GasRootPrefix = "weiyan";
    static constexpr const char* LightRootName = "light_root";
    // The one car type whose covers do not open with the hood.
    static constexpr const char* FixedCoverType = "1022000";
    static constexpr int RustPrefabIndex = 1;
    static constexpr int BubbleIndex = 1;
    static constexpr float OpenHoodPitch = -55.0f;
    static constexpr float OpenRearLidPitch = 60.0f;

    // ---- The car and readiness ----
    std::shared_ptr<CarData> SelfData;
    bool Inited() const { return m_Inited; }
    float BubbleFinishLimit = 0.9f;
    float WaterFinishLimit = 0.9f;

    // ---- Suspension ranges (x at 0, y at 1000 per mille) ----
    glm::vec2 VecBodyHeight{0.0f};
    glm::vec2 VecWheelWide{-0.1f, 0.1f};
    glm::vec2 VecWheelEulr{-10.0f, 10.0f};

    // ---- Template parts ----
    engine::Ref<engine::Transform> CarModelRoot;
    engine::Ref<engine::Transform> CarBodyRoot;
    engine::Ref<engine::Transform> CarWheelRoot;
    engine::Ref<engine::GameObject> ModBody, ModHood, ModHood_2, ModHood_3, ModWindow, ModShelf, ModBumper;
    engine::Ref<engine::GameObject> ModBumperInside;
    engine::Ref<engine::GameObject> ModWheel_1_1, ModWheel_1_2, ModWheel_2_1, ModWheel_2_2;
    engine::Ref<engine::GameObject> ModWheel_3_1, ModWheel_3_2, ModWheel_4_1, ModWheel_4_2;
    engine::Ref<GameOpeEngineHandler> EngineHandler;

    // ---- Paint handlers ----
    engine::Ref<ComPaintHandler> PaintHandlerBody, PaintHandlerHood, PaintHandlerHood_2, PaintHandlerHood_3;
    engine::Ref<ComPaintHandler> PaintHandlerWindow, PaintHandlerShelf, PaintHandlerBumper;
    engine::Ref<ComPaintHandler> PaintHandlerWheel_1_1, PaintHandlerWheel_1_2, PaintHandlerWheel_2_1,
        PaintHandlerWheel_2_2;
    engine::Ref<ComPaintHandler> PaintHandlerWheel_3_1, PaintHandlerWheel_3_2, PaintHandlerWheel_4_1,
        PaintHandlerWheel_4_2;
    engine::Ref<ComPaintHandler> DecalPH_Body, DecalPH_Hood, DecalPH_Bumper, DecalPH_Shelf;

    // ---- Mount points ----
    engine::Ref<engine::GameObject> CreateRoot_WheelHub_1, CreateRoot_WheelHub_2, CreateRoot_WheelHub_3,
        CreateRoot_WheelHub_4;
    engine::Ref<engine::GameObject> CreateRoot_WheelTyre_1, CreateRoot_WheelTyre_2, CreateRoot_WheelTyre_3,
        CreateRoot_WheelTyre_4;
    engine::Ref<engine::GameObject> CreateRoot_Cover, CreateRoot_Empennage, CreateRoot_Engine,
        CreateRoot_Bumper, CreateRoot_Decal, CreateRoot_Light;
    std::vector<engine::Ref<engine::GameObject>> CreateRoot_GasRoots;
    engine::Ref<engine::GameObject> EngineRootModel;
    engine::Ref<engine::GameObject> CarShadow, CarLightModel;
    engine::Ref<engine::ParticleSystem> FinishedParticle;
    engine::Ref<engine::GameObject> CarEngineModel, CarExhaustpipeModel, CarLogoModel;

    // ---- Paint surfaces and damage layers ----
    std::shared_ptr<engine::Material> BodyBaseMat, WheelBaseMat;
    std::shared_ptr<engine::Texture2D> BodyBaseTex, BodyBaseTex_Create;
    std::shared_ptr<engine::Material> PaintLayerMat, BubbleMat, DirtyMat, RustMat, ScratchMat;
    std::shared_ptr<engine::Texture2D> CheckTex;
    std::vector<std::shared_ptr<engine::Texture2D>> BodyWithRustTexs;
    engine::Ref<CarRustCreater> RustCreater;
    std::vector<std::shared_ptr<engine::Texture2D>> BodyWithMetalTexs;
    engine::Ref<CarRustCreater> ScratchCreater;
    engine::Ref<engine::ReplacePainter> ReplacePainterMain, ReplacePainterNormal, ReplacePainterMetal;
    const std::array<std::string, 3> tTextureNames{"_MainTex", "_BumpMap", "_MetallicGlossMap"};
    const std::array<int, 3> tTextureGroups{0, 10, 20};
    bool UseDecalOnMat0 = true;
    bool UseSmallTex() const { return m_UseSmallTex; }
    int SmallTexSize = 64;
    glm::vec3 DecalPosOffset{0.0f};
    float DecalEulrOffset = 0;
    float DecalScaleOffset = 0;

    // ---- Building ----
    void InitCar(std::shared_ptr<CarData> pData, bool pUseSmallTex, int pSmallSize);
    engine::GameObject* AddModel(const std::shared_ptr<engine::Template>& pModel, engine::Transform* pParent);
    engine::GameObject* AddModel(const std::string& pModel, engine::Transform* pParent);
    engine::GameObject* AddModel(const std::string& pModel, engine::GameObject* pParent);
    void SetOutlookByData(const std::string& pGroup);
    void InitCarColor(const std::shared_ptr<PartData>& pData);
    void InitDecals(const std::shared_ptr<PartData>& pData);
    void CleanDecals();
    void InitWheelHubModel(const std::shared_ptr<PartData>& pData);
    void InitWheelTyreModel(const std::shared_ptr<PartData>& pData);
    void InitGasParticles(const std::shared_ptr<PartData>& pData);
    void SetGasTailEnable(bool pEnable);
    void SetCarSuspension(bool pBody, bool pWheelWide, bool pWheelEulr);
    void SetBodyHeight(float pPercent);
    void SetWheelWide(float pPercent);
    void SetWheelEulr(float pPercent);
    void SetCoverOpen(bool pOpen, std::function<void()> pAc);
    void InitEngine();
    void CleanEngine();
    static std::shared_ptr<engine::Texture2D> CreateTexAddColor(const engine::Texture2D& pTex,
                                                                const engine::Color& pColor);
    void PaintReplace(ComPaintHandler* pHandler, const std::shared_ptr<engine::Texture2D>& pTex,
                      engine::PaintableTexture* pTarget);
    // The whole of `pTarget` becomes `pTex` (white tint).
    static void ReplaceWhole(engine::PaintableTexture& pTarget, const engine::Texture2D& pTex);

    // ---- Damage layers ----
    void PaintTexAsStart(const std::shared_ptr<engine::Material>& pToMat,
                         const std::vector<engine::Ref<ComPaintHandler>>& pToHandlers);
    void SetModelAsPaintable(ComPaintHandler* tHandler, int pMatIndex, bool pNewCheck);
    void SetModelAsDecalPaint(ComPaintHandler* tHandler, int pMatIndex);
    // The full-size picture `pSource` resampled to `pSize` square, made once and shared (none when it is
    // that size already or not RGBA).
    static std::shared_ptr<engine::Texture2D> SmallDecalBase(const std::shared_ptr<engine::Texture2D>& pSource,
                                                             int pSize);
    engine::PaintableMesh* GetModelPaintable(ComPaintHandler* pHandler);
    void ForceFinishedAll();
    // The wheel a wheel change fits: the installed wheel hub, else the type's default one, else the
    // plain wheel, so a car whose record lacks its hub still loses the worn wheel.
    static std::string NewWheelPrefab(const CarData* pCar);
    // Once the model is built: the texel maps the painting tools and their coverage counters look up on
    // their first stroke, one part and size a frame (they are kept on the type's shared meshes).
    engine::Routine PreparePaintMaps();

    // ---- Lists by part, in the order the design walks them ----
    std::array<engine::Ref<engine::GameObject>*, 4> WheelHubRoots();
    std::array<engine::Ref<engine::GameObject>*, 4> WheelTyreRoots();
    std::array<engine::Ref<engine::GameObject>*, 8> WheelMeshes();
    std::array<engine::Ref<ComPaintHandler>*, 8> WheelHandlers();
    // Body, hood, hood 2, hood 3, window, shelf, bumper (those that exist).
    std::vector<engine::Ref<ComPaintHandler>> BodyHandlers() const;

private:
    engine::Routine PrepareCar();
    void InitCarPart();
    void CollectOperations();
    void PaintSurfaces();
    void UseSmallDecalBase(ComPaintHandler& pHandler, int pMatIndex, int pSize);
    void PrepareScratch();
    void PrepareRust();
    void PaintDirt();
    void ApplyDents();
    std::vector<std::shared_ptr<engine::Texture2D>>* PrepareCopies(CarRustCreater* creater);
    engine::Ref<CarRustCreater> MakeRustCreater(const std::shared_ptr<engine::Material>& pMat,
                                                const std::shared_ptr<OpeData>& pOpe);
    std::shared_ptr<engine::Material> LoadDamageMaterial(const char* pPath, int pIndex);
    void FillMissingRustPositions();
    void AddMeshColliders();
    void PlaceWornWheel();
    void CheckMetalTexture(engine::Material& pMaterial, const std::string& pName,
                           std::shared_ptr<engine::Texture2D>& pLoaded);
    std::shared_ptr<engine::Texture2D> BodyPaintTexture(int pIndex);
    float SuspensionValue(const glm::vec2& pRange, float pPercent) const;
    bool IsElectric() const;

    bool m_Inited = false;
    bool m_UseSmallTex = false;
    engine::RoutineHandle m_Prepare;
    std::shared_ptr<engine::Material> m_BodyLayerMat;
    // The operation lists of the running preparation.
    std::vector<OpeType> m_FinishedTypes, m_RemainTypes;
    std::map<OpeType, std::shared_ptr<OpeData>> m_OpeByType;
    bool m_PaintBody = false, m_PaintWheels = false;
};
