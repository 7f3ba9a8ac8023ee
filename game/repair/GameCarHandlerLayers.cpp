// GameCarHandler: the preparation routine, the paint surfaces of the parts, the damage layers of the
// unfinished operations and the repaired look at once.

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintBlit.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/ReplacePainter.h"
#include "engine/paint/TexelMap.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/operations/CarRustCreater.h"
#include "game/operations/ComPaintHandler.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/CarMaterials.h"
#include "game/repair/GameCarHandler.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"

namespace {

// Key looked up in the part dictionaries by NewWheelPrefab, both for the current parts and for the
// default ones.
constexpr const char* kWheelHubGroup = "6";
// SetTwoMaterials puts the paint layer second in the material list, so this index has to stay in
// step with the order used there.
constexpr int kLayerSlot = 1;
// Blend shape weight of an unrepaired dent or bumper. ForceFinishedAll puts the same shapes back
// to 0.
constexpr int kDentWeight = 100;

// One paintable texture to create: the material property it feeds, its paint group and its two
// conversion flags. Wheels use groups 90 to 95, the body 0, 10, 20 and 96, and decals 60, so no
// two surfaces share a group number. BindTextures reads the entries by position, which makes the
// row order main, metal, normal, check part of the contract.
struct TextureSlot {
    const char* property;
    int group;
    bool normal;
    bool single;
};
// The wheel layer, in the order the wheels bind it.
constexpr TextureSlot kWheelSlots[] = {{"_MainTex", 90, false, false},
                                       {"_MetallicGlossMap", 93, false, false},
                                       {"_BumpMap", 92, true, false},
                                       {"_DetailNormalMap", 95, true, true}};
// The body layer: colour, metal, normals, and the check texture when asked for.
constexpr TextureSlot kBodySlots[] = {{"_MainTex", 0, false, false},
                                      {"_MetallicGlossMap", 20, false, false},
                                      {"_BumpMap", 10, true, false},
                                      {"_DetailNormalMap", 96, true, true}};

// Only fills in the settings. The texture stays inactive until BindTextures activates it, so slot,
// property and group are all in place by then.
engine::PaintableTexture* AddTexture(engine::GameObject* go, int slot, const TextureSlot& s) {
    auto* t = go->AddComponent<engine::PaintableTexture>();
    t->slot = slot;
    t->property = s.property;
    t->group = s.group;
    t->normalConversion = s.normal;
    t->singleChannel = s.single;
    return t;
}

// The handler's textures of main, metal, normal and check, in that order, bound in the order of `slots`.
void BindTextures(ComPaintHandler* h, int slot, const TextureSlot (&slots)[4], bool withCheck) {
    // The handler fields are assigned first and activation follows in a second pass, in the same
    // order. Without the check texture, CheckP3dTex is not assigned here, and the null test in the
    // loop passes over it when it is empty.
    engine::GameObject* go = h->gameObject();
    h->MainP3dTex = AddTexture(go, slot, slots[0]);
    h->MetalP3dTex = AddTexture(go, slot, slots[1]);
    h->NormalP3dTex = AddTexture(go, slot, slots[2]);
    if (withCheck) h->CheckP3dTex = AddTexture(go, slot, slots[3]);
    for (auto* t : {h->MainP3dTex.Get(), h->MetalP3dTex.Get(), h->NormalP3dTex.Get(), h->CheckP3dTex.Get()})
        if (t) t->Activate();
}

// Keeps the renderer's present material as the first entry and adds the layer as the second, which
// is the slot kLayerSlot names. The cloner and the textures for that slot come afterwards, so this
// must run before them. A handler with no renderer is left alone.
void SetTwoMaterials(ComPaintHandler* h, const std::shared_ptr<engine::Material>& layer) {
    if (!h->TargetRender) return;
    h->TargetRender->SetSharedMaterials({h->TargetRender->sharedMaterial(), layer});
}

void AddCloner(engine::GameObject* go, int slot) {
    go->AddComponent<engine::MaterialCloner>()->index = slot;
}

}  // namespace

// Runs as a routine and gives a frame back between the heavy steps. The order matters: parts and
// handlers, then the operation lists, then the surfaces those lists call for, then the damage
// painted on them. Both ways out set m_Inited, because PreparePaintMaps waits on that flag and
// would otherwise loop for good.
engine::Routine GameCarHandler::PrepareCar() {
    // Step 0: the parts.
    if (!CarModelRoot || !CarBodyRoot || !CarWheelRoot || !ModBody || !ModHood || !ModWindow || !ModShelf ||
        !ModBumper) {
        engine::LogError("GameCarHandler -> PrepareCar: 车辆预设缺少必需的部件 " + gameObject()->name());
        m_Inited = true;
        co_return;
    }
    InitCarPart();
    // Each part gets its own handler, which later carries its paintable mesh and textures. The
    // second and third hood are optional, so their handlers may stay empty, and the loops further
    // on test for that.
    PaintHandlerBody = ModBody->AddComponent<ComPaintHandler>();
    PaintHandlerHood = ModHood->AddComponent<ComPaintHandler>();
    PaintHandlerShelf = ModShelf->AddComponent<ComPaintHandler>();
    PaintHandlerWindow = ModWindow->AddComponent<ComPaintHandler>();
    PaintHandlerBumper = ModBumper->AddComponent<ComPaintHandler>();
    if (ModHood_2) PaintHandlerHood_2 = ModHood_2->AddComponent<ComPaintHandler>();
    if (ModHood_3) PaintHandlerHood_3 = ModHood_3->AddComponent<ComPaintHandler>();
    // These are second handlers on objects that already have one. The first handler owns the layer
    // in slot 1, this one the decal texture in slot 0, so a lookup by component type alone cannot
    // tell them apart; use the stored references.
    if (UseDecalOnMat0) {
        DecalPH_Body = ModBody->AddComponent<ComPaintHandler>();
        DecalPH_Hood = ModHood->AddComponent<ComPaintHandler>();
        DecalPH_Bumper = ModBumper->AddComponent<ComPaintHandler>();
        DecalPH_Shelf = ModShelf->AddComponent<ComPaintHandler>();
    }
    auto hubs = WheelHubRoots();
    auto meshes = WheelMeshes();
    auto wheelHandlers = WheelHandlers();
    // Wheels are filled in pairs: hub i owns entries i * 2 and i * 2 + 1 of both lists. The second
    // hub, i = 1, therefore fills entries 2 and 3, and the log calls it number 2.
    for (size_t i = 0; i < hubs.size(); ++i) {
        // The two meshes sit under the first child of the first child of the hub's first child.
        // Each level is tested before the next is read, so a hub with no model gives a null holder
        // instead of a bad access.
        engine::Transform* hub = hubs[i]->Get() ? (*hubs[i])->transform() : nullptr;
        engine::Transform* model = hub && hub->childCount() > 0 ? hub->GetChild(0) : nullptr;
        engine::Transform* holder = model && model->childCount() > 0 && model->GetChild(0)->childCount() > 0
                                        ? model->GetChild(0)->GetChild(0)
                                        : nullptr;
        if (!holder || holder->childCount() < 2) {
            engine::LogError(engine::Format("GameCarHandler -> PrepareCar: 轮毂模型{0}缺少车轮网格", i + 1));
            // Only this hub is passed over. Its mesh and handler entries stay as they were, and
            // preparation goes on with the others.
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            engine::GameObject* mesh = holder->GetChild(k)->gameObject();
            *meshes[i * 2 + static_cast<size_t>(k)] = mesh;
            *wheelHandlers[i * 2 + static_cast<size_t>(k)] = mesh->AddComponent<ComPaintHandler>();
        }
    }
    // Has to follow the wheel loop, because it reads the wheel meshes that loop has just stored.
    AddMeshColliders();
    if (engine::Transform* light = CarBodyRoot->Find(LightRootName)) {
        CarLightModel = light->gameObject();
        CarLightModel->SetActive(false);
    }
    SetGasTailEnable(false);
    // Sets m_PaintBody and m_PaintWheels, which PaintSurfaces reads to decide which parts get a
    // layer, and the type lists that the damage steps below test.
    CollectOperations();
    co_await engine::EndOfFrame();

    // Step 1: paint surfaces.
    PaintSurfaces();
    co_await engine::EndOfFrame();

    auto remains = [this](OpeType t) {
        return std::find(m_RemainTypes.begin(), m_RemainTypes.end(), t) != m_RemainTypes.end();
    };
    // Readable copies of the body's layer after a rig painted it, one texture a frame.
    auto bodyLayer = [this](CarRustCreater* creater) {
        std::vector<engine::PaintableTexture*> out;
        // An empty result means the rig did not touch the body. The caller then copies nothing and
        // keeps its member as it was.
        if (!creater || !ModBody) return out;
        const auto& hit = creater->PaintModels;
        if (std::none_of(hit.begin(), hit.end(),
                         [&](const auto& m) { return m.Get() == ModBody->transform(); }))
            return out;
        // The body can also carry the check texture, group 96, and a decal texture, group 60. In
        // ascending group order the first three are 0, 10 and 20, that is colour, normals and
        // metal, so cutting the list to three drops the other two.
        out = ModBody->GetComponents<engine::PaintableTexture>();
        CarRustCreater::SortByGroupText(out);
        if (out.size() > 3) out.resize(3);
        return out;
    };

    // Steps 2 to 5: the scratches.
    if (remains(OpeType::Scratch)) {
        // This may also rewrite the positions of the rust and dent operations, so it has to come
        // before PrepareRust and ApplyDents read them.
        PrepareScratch();
        co_await engine::EndOfFrame();
        if (ScratchCreater) ScratchCreater->CreateRust();
        co_await engine::EndOfFrame();
        std::vector<std::shared_ptr<engine::Texture2D>> copies;
        for (engine::PaintableTexture* t : bodyLayer(ScratchCreater.Get())) {
            copies.push_back(t->ReadableCopy());
            co_await engine::EndOfFrame();
        }
        // The set is stored only when all three textures were copied, so the member never holds a
        // partial set from this step.
        if (copies.size() == 3) BodyWithMetalTexs = std::move(copies);
    }

    // Steps 6 to 10: the rust, painted on the clean layer.
    if (remains(OpeType::Rust)) {
        co_await engine::EndOfFrame();
        // Puts the layer material's own textures back over the body, which removes the scratches
        // just painted there. The scratch copies must already be taken at this point. Only the
        // body is reset; the other parts keep what was painted on them.
        PaintTexAsStart(m_BodyLayerMat, {PaintHandlerBody});
        co_await engine::EndOfFrame();
        PrepareRust();
        co_await engine::EndOfFrame();
        if (RustCreater) RustCreater->CreateRust();
        co_await engine::EndOfFrame();
        std::vector<std::shared_ptr<engine::Texture2D>> copies;
        for (engine::PaintableTexture* t : bodyLayer(RustCreater.Get())) {
            copies.push_back(t->ReadableCopy());
            co_await engine::EndOfFrame();
        }
        if (copies.size() == 3) BodyWithRustTexs = std::move(copies);
    }

    // Steps 11 and 12: dirt, or foam when the car was foamed but not rinsed.
    if (remains(OpeType::Water)) {
        co_await engine::EndOfFrame();
        // Comes last of the paint steps because it replaces the textures of all the parts.
        // Scratches and rust on the body are covered by it and live on in the copies taken above.
        PaintDirt();
        co_await engine::EndOfFrame();
    }

    // Step D: dents, colour, closed hood.
    ApplyDents();
    InitCarColor(nullptr);
    SetCoverOpen(false, nullptr);
    co_await engine::EndOfFrame();

    m_Inited = true;
}

// Sorts the operations into finished and remaining types and works out which surfaces need paint.
// Bubble and Water need body and wheels, Rust and Scratch the body only, and the other types
// neither. The lists are cleared first, so a second call starts afresh.
void GameCarHandler::CollectOperations() {
    m_FinishedTypes.clear();
    m_RemainTypes.clear();
    m_OpeByType.clear();
    m_PaintBody = m_PaintWheels = false;
    for (const auto& ope : SelfData->AllOpeList) {
        if (!ope) continue;
        // Done before the finished test, so the map also holds finished operations. If two
        // operations share a type, the later one in the list wins.
        m_OpeByType[ope->Type] = ope;
        if (ope->IsFinished) {
            m_FinishedTypes.push_back(ope->Type);
            continue;
        }
        m_RemainTypes.push_back(ope->Type);
        const OpeType t = ope->Type;
        if (t == OpeType::Bubble || t == OpeType::Water || t == OpeType::Rust || t == OpeType::Scratch)
            m_PaintBody = true;
        if (t == OpeType::Bubble || t == OpeType::Water) m_PaintWheels = true;
    }
}

void GameCarHandler::AddMeshColliders() {
    std::vector<engine::GameObject*> parts;
    for (const auto* p : {&ModBody, &ModHood, &ModHood_2, &ModHood_3, &ModShelf, &ModWindow, &ModBumper})
        if (*p) parts.push_back(p->Get());
    for (auto* w : WheelMeshes())
        if (*w) parts.push_back(w->Get());
    // A skinned renderer's mesh is preferred over a mesh filter's. An existing collider is reused,
    // so calling this again does not stack colliders. A part with neither source gets a null mesh.
    for (engine::GameObject* go : parts) {
        std::shared_ptr<engine::Mesh> mesh;
        if (auto* smr = go->GetComponent<engine::SkinnedMeshRenderer>())
            mesh = smr->sharedMesh;
        else if (auto* filter = go->GetComponent<engine::MeshFilter>())
            mesh = filter->sharedMesh;
        auto* collider = go->GetComponent<engine::MeshCollider>();
        if (!collider) collider = go->AddComponent<engine::MeshCollider>();
        collider->sharedMesh = mesh;
    }
}

// Builds the path from the pattern and the index. If index 4 has no material, the error is logged
// and index 1 of the same pattern is loaded instead. That second load is not tested, so the result
// can still be null.
std::shared_ptr<engine::Material> GameCarHandler::LoadDamageMaterial(const char* pPath, int pIndex) {
    auto mat = engine::Resources::Load<engine::Material>(engine::Format(pPath, pIndex));
    if (mat) return mat;
    engine::LogError(engine::Format("GameCarHandler -> LoadDamageMaterial: 材质不存在 {0}，改用1号",
                                    engine::Format(pPath, pIndex)));
    return engine::Resources::Load<engine::Material>(engine::Format(pPath, 1));
}

void GameCarHandler::PaintSurfaces() {
    engine::GameObject* root = gameObject();
    // The three painters are paired with tTextureGroups by position: main, normal, metal.
    // PaintTexAsStart uses the same order for tTextureNames, so the two arrays must be changed
    // together.
    ReplacePainterMain = root->AddComponent<engine::ReplacePainter>();
    ReplacePainterNormal = root->AddComponent<engine::ReplacePainter>();
    ReplacePainterMetal = root->AddComponent<engine::ReplacePainter>();
    ReplacePainterMain->group = tTextureGroups[0];
    ReplacePainterNormal->group = tTextureGroups[1];
    ReplacePainterMetal->group = tTextureGroups[2];

    // The base materials are noted before any layer or cloner is added to the renderers. The first
    // wheel stands for all of them.
    if (PaintHandlerBody && PaintHandlerBody->TargetRender)
        BodyBaseMat = PaintHandlerBody->TargetRender->sharedMaterial();
    if (PaintHandlerWheel_1_1 && PaintHandlerWheel_1_1->TargetRender)
        WheelBaseMat = PaintHandlerWheel_1_1->TargetRender->sharedMaterial();

    BubbleMat = LoadDamageMaterial(CarMaterials::BubblePath, BubbleIndex);
    CheckTex = engine::Resources::Load<engine::Texture2D>(CarMaterials::CheckPath);
    PaintLayerMat = engine::Resources::Load<engine::Material>(CarMaterials::LayerPath);
    if (!PaintLayerMat || !CheckTex) {
        engine::LogError("GameCarHandler -> PaintSurfaces: 缺少涂层材质或检测贴图");
        // With no layer material an empty one takes its place, because the copy made next
        // dereferences the pointer. If only the check texture is missing, the loaded layer is
        // kept.
        PaintLayerMat = PaintLayerMat ? PaintLayerMat : std::make_shared<engine::Material>();
    }
    // The body works on a copy so that the check texture set on it does not show up in
    // PaintLayerMat, which the wheels use and ForceFinishedAll reads for the clean look.
    m_BodyLayerMat = std::make_shared<engine::Material>(*PaintLayerMat);
    m_BodyLayerMat->SetTexture("_DetailNormalMap", CheckTex);

    if (m_PaintWheels) {
        for (auto* slot : WheelHandlers()) {
            ComPaintHandler* h = slot->Get();
            if (!h) continue;
            SetTwoMaterials(h, PaintLayerMat);
            h->SelfPaintable = GetModelPaintable(h);
            AddCloner(h->gameObject(), kLayerSlot);
            BindTextures(h, kLayerSlot, kWheelSlots, true);
        }
    }
    if (m_PaintBody) {
        for (const auto* slot :
             {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerHood_2, &PaintHandlerHood_3,
              &PaintHandlerBumper, &PaintHandlerWindow, &PaintHandlerShelf}) {
            if (!*slot) continue;
            SetTwoMaterials(slot->Get(), m_BodyLayerMat);
            SetModelAsPaintable(slot->Get(), kLayerSlot, true);
        }
    }
    if (UseDecalOnMat0)
        for (const auto* slot : {&DecalPH_Body, &DecalPH_Hood, &DecalPH_Bumper})
            if (*slot) SetModelAsDecalPaint(slot->Get(), 0);
}

// An object has one paintable mesh, shared by its layer handler and its decal handler. The first
// call creates it and turns on the seam fix; later calls return the same one.
engine::PaintableMesh* GameCarHandler::GetModelPaintable(ComPaintHandler* pHandler) {
    if (!pHandler) return nullptr;
    auto* pm = pHandler->GetComponent<engine::PaintableMesh>();
    if (!pm) {
        pm = pHandler->gameObject()->AddComponent<engine::PaintableMesh>();
        pm->seamFix = true;
    }
    return pm;
}

void GameCarHandler::SetModelAsPaintable(ComPaintHandler* tHandler, int pMatIndex, bool pNewCheck) {
    if (!tHandler) return;
    tHandler->SelfPaintable = GetModelPaintable(tHandler);
    AddCloner(tHandler->gameObject(), pMatIndex);
    BindTextures(tHandler, pMatIndex, kBodySlots, pNewCheck);
}

void GameCarHandler::SetModelAsDecalPaint(ComPaintHandler* tHandler, int pMatIndex) {
    if (!tHandler) return;
    tHandler->SelfPaintable = GetModelPaintable(tHandler);
    AddCloner(tHandler->gameObject(), pMatIndex);
    auto* t = tHandler->gameObject()->AddComponent<engine::PaintableTexture>();
    t->slot = pMatIndex;
    t->property = "_MainTex";
    t->group = 60;
    t->fixedSize = m_UseSmallTex ? SmallTexSize : 0;
    // Must come before Activate, so that the buffer starts from the texture already swapped to the
    // small size.
    if (m_UseSmallTex) UseSmallDecalBase(*tHandler, pMatIndex, SmallTexSize);
    t->Activate();
    tHandler->MainP3dTex = t;
}

void GameCarHandler::UseSmallDecalBase(ComPaintHandler& pHandler, int pMatIndex, int pSize) {
    // The buffer would start as a resample of the full-size colour (half a millisecond a part, three
    // parts a car); the same resample made once per picture and size starts it as a copy instead.
    auto* r = pHandler.gameObject()->GetComponent<engine::Renderer>();
    // The cloners are applied before the material is fetched, so that the texture is changed on
    // the material they leave in the slot and not on the one it held before.
    for (auto* cloner : pHandler.gameObject()->GetComponents<engine::MaterialCloner>()) cloner->Apply();
    if (!r || pMatIndex < 0 || static_cast<size_t>(pMatIndex) >= r->sharedMaterials().size()) return;
    const auto& material = r->sharedMaterials()[static_cast<size_t>(pMatIndex)];
    if (!material) return;
    // A null result means there is nothing to gain or no way to do it, and the material keeps its
    // full-size texture.
    if (auto small = SmallDecalBase(material->GetTexture("_MainTex"), pSize)) material->SetTexture("_MainTex", small);
}

std::shared_ptr<engine::Texture2D> GameCarHandler::SmallDecalBase(const std::shared_ptr<engine::Texture2D>& pSource,
                                                                 int pSize) {
    struct Made {
        std::weak_ptr<engine::Texture2D> source;
        int size = 0;
        std::shared_ptr<engine::Texture2D> small;
    };
    // Shared by all cars. The source is held weakly and the small copy strongly: the cache does
    // not keep a picture loaded, while its copy stays until a later call finds the source gone and
    // drops the entry.
    static std::vector<Made> made;
    // Only RGBA32 sources of another size are handled. With pSize 512, a 512 by 512 picture gives
    // null, while one of 512 by 1024 is resampled.
    if (!pSource || pSize <= 0 || pSource->format() != engine::TextureFormat::RGBA32 ||
        (pSource->width() == pSize && pSource->height() == pSize))
        return nullptr;
    std::erase_if(made, [](const Made& m) { return m.source.expired(); });
    for (const Made& m : made)
        if (m.size == pSize && m.source.lock() == pSource) return m.small;
    // Made as the buffer itself would be, so the copy of it is the very texture the resample gives.
    auto small = std::make_shared<engine::Texture2D>(pSize, pSize, engine::TextureFormat::RGBA32);
    small->name = pSource->name;
    engine::PaintBlit::Resample(*pSource, engine::Color::white(), *small);
    made.push_back({pSource, pSize, small});
    return small;
}

// Stamps the three textures of a material over whole parts. Painters, texture names and targets
// run in the order main, normal, metal, which is not the order BindTextures uses. A missing
// painter, target or texture skips only that one channel, and empty handlers are passed over, so
// callers may hand in optional parts untested.
void GameCarHandler::PaintTexAsStart(const std::shared_ptr<engine::Material>& pToMat,
                                     const std::vector<engine::Ref<ComPaintHandler>>& pToHandlers) {
    if (!pToMat) return;
    engine::ReplacePainter* painters[3] = {ReplacePainterMain.Get(), ReplacePainterNormal.Get(),
                                           ReplacePainterMetal.Get()};
    for (size_t i = 0; i < 3; ++i)
        if (painters[i]) painters[i]->texture = pToMat->GetTexture(tTextureNames[i]);
    for (const auto& h : pToHandlers) {
        if (!h) continue;
        engine::PaintableTexture* targets[3] = {h->MainP3dTex.Get(), h->NormalP3dTex.Get(),
                                                h->MetalP3dTex.Get()};
        for (size_t i = 0; i < 3; ++i)
            if (painters[i] && targets[i] && painters[i]->texture)
                ReplaceWhole(*targets[i], *painters[i]->texture);
    }
}

// Draws one variant and one position and gives them to every rust, scratch and dent operation, so
// the three agree on where the damage is. Positions already present are overwritten, and so are
// those of finished operations. With no configured types the variant is 1.
void GameCarHandler::FillMissingRustPositions() {
    const auto& types = GameConfig::Instance()->CarRustTypes;
    const int variant =
        types.empty() ? 1
                      : types[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(types.size())))];
    const int pos = engine::Random::Range(0, 3);
    for (const auto& ope : SelfData->AllOpeList) {
        if (!ope) continue;
        if (ope->Type == OpeType::Rust || ope->Type == OpeType::Scratch || ope->Type == OpeType::SheetMetal) {
            ope->Index = variant;
            ope->PosList = {pos};
        }
    }
}

// Places the rig for this car type under the car and hands it the material and the positions. It
// does not paint: PrepareCar calls CreateRust afterwards. A missing prefab or component is logged
// and gives null, which PrepareCar tests for.
engine::Ref<CarRustCreater> GameCarHandler::MakeRustCreater(const std::shared_ptr<engine::Material>& pMat,
                                                            const std::shared_ptr<OpeData>& pOpe) {
    const std::string path = engine::Format(RustPrefabPath, SelfData->Type, RustPrefabIndex);
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) {
        engine::LogError(MissingModelLog + path);
        return nullptr;
    }
    engine::GameObject* rig = engine::Instantiate(prefab, transform());
    auto* creater = rig->GetComponent<CarRustCreater>();
    if (!creater) {
        engine::LogError("GameCarHandler -> MakeRustCreater: 预设上没有CarRustCreater " + path);
        return nullptr;
    }
    creater->PaintToMat = pMat;
    creater->PosList = pOpe->PosList;
    return creater;
}

void GameCarHandler::PrepareScratch() {
    // The entry exists because PrepareCar comes here only when Scratch remains. It is the same
    // object as in AllOpeList, so the fill below changes this ope too, and the material has to be
    // loaded after it to use the new Index.
    const auto ope = m_OpeByType[OpeType::Scratch];
    if (ope->PosList.empty()) {
        engine::LogError(NoRustPosLog);
        FillMissingRustPositions();
    }
    ScratchMat = LoadDamageMaterial(CarMaterials::ScratchPath, ope->Index);
    ScratchCreater = MakeRustCreater(ScratchMat, ope);
}

void GameCarHandler::PrepareRust() {
    const auto ope = m_OpeByType[OpeType::Rust];
    RustMat = LoadDamageMaterial(CarMaterials::RustPath, ope->Index);
    RustCreater = MakeRustCreater(RustMat, ope);
}

void GameCarHandler::PaintDirt() {
    const auto ope = m_OpeByType[OpeType::Water];
    // Bubble finished while Water remains means the foam is still on the car, so the foam material
    // is used in place of the dirt.
    const bool foamed =
        std::find(m_FinishedTypes.begin(), m_FinishedTypes.end(), OpeType::Bubble) != m_FinishedTypes.end();
    DirtyMat = foamed ? BubbleMat : LoadDamageMaterial(CarMaterials::DirtyPath, ope->Index);
    std::vector<engine::Ref<ComPaintHandler>> targets = {
        PaintHandlerBody,   PaintHandlerHood,  PaintHandlerHood_2, PaintHandlerHood_3,
        PaintHandlerWindow, PaintHandlerShelf, PaintHandlerBumper};
    // Entries may be empty here, for a missing hood or a hub that was passed over; PaintTexAsStart
    // ignores them.
    for (auto* w : WheelHandlers()) targets.push_back(*w);
    PaintTexAsStart(DirtyMat, targets);
}

void GameCarHandler::ApplyDents() {
    const bool dents =
        std::find(m_RemainTypes.begin(), m_RemainTypes.end(), OpeType::SheetMetal) != m_RemainTypes.end();
    const bool bumper =
        std::find(m_RemainTypes.begin(), m_RemainTypes.end(), OpeType::ChangeBumper) != m_RemainTypes.end();
    // For a SheetMetal operation the positions are blend shape indices of the body mesh. A list of
    // 0 and 2 sets shapes 0 and 2 to full weight and leaves shape 1 alone. The bumper has a single
    // shape, index 0.
    if (dents && PaintHandlerBody && PaintHandlerBody->TargetSmr)
        for (int p : m_OpeByType[OpeType::SheetMetal]->PosList)
            PaintHandlerBody->TargetSmr->SetBlendShapeWeight(p, kDentWeight);
    if (bumper && PaintHandlerBumper && PaintHandlerBumper->TargetSmr)
        PaintHandlerBumper->TargetSmr->SetBlendShapeWeight(0, kDentWeight);
}

// Asks for the texel maps ahead of use, one a frame, once PrepareCar is done. The maps themselves
// are not kept here; the calls are made for what TexelMap::For prepares.
engine::Routine GameCarHandler::PreparePaintMaps() {
    while (!m_Inited) co_await engine::NextFrame();
    std::vector<engine::Ref<ComPaintHandler>> parts = BodyHandlers();
    for (auto* w : WheelHandlers())
        if (*w) parts.push_back(*w);
    // Mesh and texture size identify a map. Four textures of one size on one mesh ask for it once,
    // and a part whose own mesh is also its paintable mesh does not ask twice.
    std::set<std::pair<const engine::Mesh*, std::pair<int, int>>> made;
    for (const auto& part : parts) {
        if (!part) continue;
        // The counters read the part's own mesh, the strokes the paintable mesh's.
        std::vector<std::shared_ptr<engine::Mesh>> meshes;
        if (part->TargetMeshFilter && part->TargetMeshFilter->sharedMesh)
            meshes.push_back(part->TargetMeshFilter->sharedMesh);
        else if (part->TargetSmr && part->TargetSmr->sharedMesh)
            meshes.push_back(part->TargetSmr->sharedMesh);
        if (part->SelfPaintable)
            if (auto mesh = part->SelfPaintable->PaintMesh()) meshes.push_back(std::move(mesh));
        for (engine::PaintableTexture* t : {part->MainP3dTex.Get(), part->MetalP3dTex.Get(),
                                            part->NormalP3dTex.Get(), part->CheckP3dTex.Get()}) {
            if (!t) continue;
            const auto& tex = t->current();
            for (const auto& mesh : meshes) {
                if (!tex || !made.insert({mesh.get(), {tex->width(), tex->height()}}).second) continue;
                engine::TexelMap::For(*mesh, tex->width(), tex->height());
                co_await engine::NextFrame();
                // The part may have been destroyed while the routine was waiting, so its reference
                // is tested again before its other textures are touched; the second test leaves
                // the outer loop as well.
                if (!part) break;
            }
            if (!part) break;
        }
    }
}

// The current part wins over the default one, and DefaultWheelPath serves when there is no car or
// neither dictionary has the group.
std::string GameCarHandler::NewWheelPrefab(const CarData* pCar) {
    if (!pCar) return DefaultWheelPath;
    auto part = pCar->CurPartDic.get(kWheelHubGroup);
    if (!part) part = pCar->DefaultPartDic.get(kWheelHubGroup);
    return part ? pCar->GetModelPrefab(*part) : DefaultWheelPath;
}

// Walks the unfinished operations once, marks each as finished and undoes dents on the spot.
// Repainting is only noted in flags and done after the loop, so Water and Rust together clean the
// body once instead of twice.
void GameCarHandler::ForceFinishedAll() {
    if (!SelfData) return;
    bool wheels = false, body = false;
    std::shared_ptr<OpeData> wheelChange;
    for (const auto& ope : SelfData->AllOpeList) {
        if (!ope || ope->IsFinished) continue;
        switch (ope->Type) {
            case OpeType::Bubble:
            case OpeType::Water:
                wheels = body = true;
                break;
            case OpeType::Rust:
            case OpeType::Scratch:
                body = true;
                break;
            case OpeType::SheetMetal:
                if (PaintHandlerBody && PaintHandlerBody->TargetSmr)
                    for (int p : ope->PosList) PaintHandlerBody->TargetSmr->SetBlendShapeWeight(p, 0);
                break;
            case OpeType::ChangeBumper:
                if (PaintHandlerBumper && PaintHandlerBumper->TargetSmr)
                    PaintHandlerBumper->TargetSmr->SetBlendShapeWeight(0, 0);
                break;
            case OpeType::ChangeWheel:
                wheelChange = ope;
                break;
            default:
                break;
        }
        // Reached by every unfinished type, including those the default case does nothing for.
        ope->IsFinished = true;
    }
    // Uses PaintLayerMat for the body as well: the body's copy was given a different check texture
    // only, and that one is not repainted here.
    auto clean = [this](ComPaintHandler* h) {
        if (!h || !PaintLayerMat) return;
        PaintReplace(h, PaintLayerMat->GetTexture("_MainTex"), h->MainP3dTex.Get());
        PaintReplace(h, PaintLayerMat->GetTexture("_BumpMap"), h->NormalP3dTex.Get());
        PaintReplace(h, PaintLayerMat->GetTexture("_MetallicGlossMap"), h->MetalP3dTex.Get());
    };
    if (wheels)
        for (auto* w : WheelHandlers()) clean(w->Get());
    if (body)
        for (const auto& h : BodyHandlers()) clean(h.Get());
    // The index picks one of the hubs, so a value outside 0 to 3 changes no model, although the
    // operation is already marked as finished. With several wheel changes only the last one in the
    // list is carried out.
    if (wheelChange && wheelChange->Index >= 0 && wheelChange->Index <= 3)
        AddModel(NewWheelPrefab(SelfData.get()), WheelHubRoots()[static_cast<size_t>(wheelChange->Index)]->Get());
    if (EngineRootModel && EngineHandler) EngineHandler->ForceSetAsGood();
}
