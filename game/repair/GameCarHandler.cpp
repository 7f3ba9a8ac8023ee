/*
 * Mounts the parts of a car record on a car model and keeps its look in step with that record.
 * InitCar stores the record and starts the preparation routine; InitCarPart creates empty mount
 * roots and fills them from SelfData->CurPartDic, and SetOutlookByData later refreshes one part
 * group at a time. Parts hang under their roots, so swapping a part empties a root while
 * suspension and hood movement act on the roots or their parents. With UseDecalOnMat0 set, colour
 * and decals share the body texture, so the colour has to be laid down first and decals stamped
 * again after each recolour.
 */
#include "game/frame/framework/JubExtensionTool.h"
#include "game/repair/GameCarHandler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "game/frame/framework/JubSoundManager.h"
#include "game/operations/ComPaintHandler.h"
#include "game/operations/GameOpeEngineHandler.h"
#include "game/repair/CarTemplates.h"
#include "game/repair/GameDecalOffset.h"
#include "game/state/CarData.h"
#include "game/state/GameConfig.h"
#include "game/state/GameData.h"

namespace {

// Keys into CurPartDic are decimal strings; these four match the case numbers SetOutlookByData
// parses from its argument.
constexpr const char* kColorGroup = "3";
constexpr const char* kDecalGroup = "4";
constexpr const char* kWheelHubGroup = "6";
constexpr const char* kEngineGroup = "7";
constexpr const char* kCarTexPath = "_CarTex/{0}";
constexpr const char* kMattSuffix = "_1";
constexpr int kDecalPaintGroup = 60;
constexpr float kDecalRay = 10.0f;
constexpr int kRayMask = 1;
// Degrees of hood pitch above which closing plays the sound. Both open pitches, -55 and 60, exceed
// it in magnitude, so a fully opened hood is heard and one that is already shut is not.
constexpr float kHoodSoundAngle = 45.0f;
constexpr float kHoodSoundVolume = 0.5f;
constexpr glm::vec2 kBatteryEmpty{-0.36f, 0.0f};

engine::Transform* Tf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform() : nullptr;
}

void ClearChildren(engine::Transform* parent) {
    JubExtensionTool::RemoveAllChildren(parent);
}

// Wheel hub and worn wheel models go through here. The count is tested first, so a model with
// fewer than two children is left as it is, and a null model from a failed AddModel is accepted.
void HideSecondChild(engine::GameObject* model) {
    if (model && model->transform()->childCount() > 1)
        model->transform()->GetChild(1)->gameObject()->SetActive(false);
}

}  // namespace

// ---- Lists -----------------------------------------------------------------------------------------------

std::array<engine::Ref<engine::GameObject>*, 4> GameCarHandler::WheelHubRoots() {
    // Entry i belongs to child i of CarWheelRoot, and a wheel change operation uses the same 0 to
    // 3 index. Pointers to the members are returned so that InitCarPart can assign through them;
    // they stay valid only as long as this handler.
    return {&CreateRoot_WheelHub_1, &CreateRoot_WheelHub_2, &CreateRoot_WheelHub_3, &CreateRoot_WheelHub_4};
}

std::array<engine::Ref<engine::GameObject>*, 4> GameCarHandler::WheelTyreRoots() {
    return {&CreateRoot_WheelTyre_1, &CreateRoot_WheelTyre_2, &CreateRoot_WheelTyre_3,
            &CreateRoot_WheelTyre_4};
}

std::array<engine::Ref<engine::GameObject>*, 8> GameCarHandler::WheelMeshes() {
    // Two consecutive entries per wheel: wheel index w owns entries 2w and 2w + 1, so index 2
    // gives ModWheel_3_1 and ModWheel_3_2 at 4 and 5.
    return {&ModWheel_1_1, &ModWheel_1_2, &ModWheel_2_1, &ModWheel_2_2,
            &ModWheel_3_1, &ModWheel_3_2, &ModWheel_4_1, &ModWheel_4_2};
}

std::array<engine::Ref<ComPaintHandler>*, 8> GameCarHandler::WheelHandlers() {
    // Same order as WheelMeshes, so one index picks a mesh and its handler.
    return {&PaintHandlerWheel_1_1, &PaintHandlerWheel_1_2, &PaintHandlerWheel_2_1, &PaintHandlerWheel_2_2,
            &PaintHandlerWheel_3_1, &PaintHandlerWheel_3_2, &PaintHandlerWheel_4_1, &PaintHandlerWheel_4_2};
}

// Missing handlers are left out and later ones move up, so a position in the result does not
// identify a part.
std::vector<engine::Ref<ComPaintHandler>> GameCarHandler::BodyHandlers() const {
    std::vector<engine::Ref<ComPaintHandler>> out;
    for (const auto* h : {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerHood_2, &PaintHandlerHood_3,
                          &PaintHandlerWindow, &PaintHandlerShelf, &PaintHandlerBumper})
        if (*h) out.push_back(*h);
    return out;
}

bool GameCarHandler::IsElectric() const {
    // Without a record or a configuration for its type the car counts as not electric, and
    // InitEngine goes on to look for an engine prefab.
    const auto config = SelfData ? GameData::Instance().AllCarConfigurationDic.get(SelfData->Type) : nullptr;
    return config && config->CarType == 1;
}

// ---- Building --------------------------------------------------------------------------------------------

void GameCarHandler::InitCar(std::shared_ptr<CarData> pData, bool pUseSmallTex, int pSmallSize) {
    CarTemplates::Register();
    SmallTexSize = pSmallSize;
    m_UseSmallTex = pUseSmallTex;
    SelfData = std::move(pData);
    if (!SelfData) {
        engine::LogError("GameCarHandler -> InitCar: 车辆数据为空 " + gameObject()->name());
        return;
    }
    // A held routine handle means preparation was already started, and a second one would build
    // over the same roots.
    if (m_Prepare) {
        engine::LogError("GameCarHandler -> InitCar: 车辆模型只能初始化一次 " + gameObject()->name());
        return;
    }
    m_Prepare = engine::StartRoutine(this, PrepareCar());
    // An empty handle is reported only while m_Inited is still false.
    if (!m_Prepare && !m_Inited)
        engine::LogError("GameCarHandler -> InitCar: 车辆模型未激活，无法准备 " + gameObject()->name());
}

// Replaces whatever hangs under pParent. The old children go before the template is tested, so a
// null template leaves the mount empty and returns null; a null parent changes nothing.
engine::GameObject* GameCarHandler::AddModel(const std::shared_ptr<engine::Template>& pModel,
                                             engine::Transform* pParent) {
    if (!pParent) return nullptr;
    ClearChildren(pParent);
    return pModel ? engine::Instantiate(pModel, pParent) : nullptr;
}

// A prefab that fails to load is logged and still passed on as null, so the previous model is
// removed rather than left showing a part the record no longer has.
engine::GameObject* GameCarHandler::AddModel(const std::string& pModel, engine::Transform* pParent) {
    auto prefab = engine::Resources::Load<engine::Template>(pModel);
    if (!prefab) engine::LogError(MissingModelLog + pModel);
    return AddModel(prefab, pParent);
}

engine::GameObject* GameCarHandler::AddModel(const std::string& pModel, engine::GameObject* pParent) {
    return AddModel(pModel, pParent ? pParent->transform() : nullptr);
}

// Needs SelfData, CarBodyRoot and CarModelRoot to be set. The roots are all created before the
// loop over the parts, because that loop mounts models on them and moves them.
void GameCarHandler::InitCarPart() {
    CreateRoot_GasRoots.clear();
    // rfind with start 0 can match only at the beginning of the name, so this is a prefix test
    // over the direct children of the body.
    for (engine::Transform* child : CarBodyRoot->children())
        if (child->name().rfind(GasRootPrefix, 0) == 0) CreateRoot_GasRoots.emplace_back(child->gameObject());

    // Roots under CarBodyRoot follow the body when SetBodyHeight moves it; the light root sits
    // under CarModelRoot and does not.
    CreateRoot_Cover = engine::GameObject::Create("CreateRoot_Cover", CarBodyRoot.Get());
    CreateRoot_Empennage = engine::GameObject::Create("CreateRoot_Empennage", CarBodyRoot.Get());
    CreateRoot_Bumper = engine::GameObject::Create("CreateRoot_Bumper", CarBodyRoot.Get());
    CreateRoot_Decal = engine::GameObject::Create("CreateRoot_Decal", CarBodyRoot.Get());
    CreateRoot_Light = engine::GameObject::Create("CreateRoot_Light", CarModelRoot.Get());
    // As a child of the hood, the cover turns with it in SetCoverOpen. For the fixed type, or with
    // no hood, it stays on the body.
    if (SelfData->Type != FixedCoverType && ModHood)
        CreateRoot_Cover->transform()->SetParent(Tf(ModHood), true);

    const int pivots = CarWheelRoot ? CarWheelRoot->childCount() : 0;
    // A wrong count is logged but not fatal: pivots beyond four are ignored, and with fewer the
    // remaining hub and tyre roots stay unset, which AddModel and the suspension setters tolerate.
    if (pivots != 4)
        engine::LogError(engine::Format("GameCarHandler -> InitCarPart: 车轮节点数量不是4: {0}", pivots));
    auto hubs = WheelHubRoots();
    auto tyres = WheelTyreRoots();
    for (int i = 0; i < std::min(pivots, 4); ++i) {
        engine::Transform* pivot = CarWheelRoot->GetChild(i);
        // Must precede the creation of the tyre root, hub root and brake, since all three become
        // children of this pivot.
        ClearChildren(pivot);
        *tyres[static_cast<size_t>(i)] =
            engine::GameObject::Create(engine::Format("CreateRoot_WheelTyre_{0}", i + 1), pivot);
        *hubs[static_cast<size_t>(i)] =
            engine::GameObject::Create(engine::Format("CreateRoot_WheelHub_{0}", i + 1), pivot);
        // Only the pitch is reset; the pivot's y and z angles keep their template values.
        glm::vec3 euler = pivot->localEulerAngles();
        euler.x = 0;
        pivot->SetLocalEulerAngles(euler);
        // The brake hangs on the pivot itself, not on a hub or tyre root. Swapping a wheel
        // therefore leaves it in place, and SetWheelWide and SetWheelEulr do not move it.
        auto brake = engine::Resources::Load<engine::Template>(BreakPrefabPath);
        if (brake)
            engine::Instantiate(brake, pivot);
        else
            engine::LogError(MissingModelLog + std::string(BreakPrefabPath));
    }

    // Parts are dispatched by their own type, not by the dictionary key. Types without a case fall
    // to default; the engine is one of them, mounted by InitEngine because its root exists only
    // inside the engine bay model.
    for (const auto& [group, part] : SelfData->CurPartDic) {
        if (!part) continue;
        switch (part->Type) {
            case PartType::Cover:
                AddModel(SelfData->GetModelPrefab(*part), CreateRoot_Cover.Get());
                break;
            case PartType::Empennage:
                AddModel(SelfData->GetModelPrefab(*part), CreateRoot_Empennage.Get());
                break;
            case PartType::Decal:
                AddModel(SelfData->GetModelPrefab(*part), CreateRoot_Decal.Get());
                break;
            case PartType::Suspension:
                // The part only triggers the call; the values come from the record. The roots are
                // moved, not the models, so it does not matter whether the hubs are mounted before
                // or after this.
                SetCarSuspension(true, true, true);
                break;
            case PartType::WheelHub:
                InitWheelHubModel(part);
                // Has to follow the hub models: AddModel empties the root it is given, so a worn
                // wheel placed earlier would be replaced by the new hub.
                PlaceWornWheel();
                break;
            case PartType::ExhaustPipe:
                InitGasParticles(part);
                break;
            case PartType::FrontBumper:
                AddModel(SelfData->GetModelPrefab(*part), CreateRoot_Bumper.Get());
                break;
            default:
                break;
        }
    }
}

// Puts the worn wheel in place of one hub while a wheel change is pending. Only the first
// unfinished ChangeWheel operation counts.
void GameCarHandler::PlaceWornWheel() {
    std::shared_ptr<OpeData> change;
    for (const auto& ope : SelfData->AllOpeList)
        if (ope && ope->Type == OpeType::ChangeWheel && !ope->IsFinished) {
            change = ope;
            break;
        }
    // The index is used on a four-entry array below, so values outside 0 to 3 stop here.
    if (!change || change->Index < 0 || change->Index > 3) return;
    const auto hub = SelfData->CurPartDic.get(kWheelHubGroup);
    // The hub's group selects the worn model; without a hub the WheelHub type number stands in.
    // Group 6 gives "_Refit/Refit_6_000", as the second argument is padded to three digits.
    const int group = hub ? hub->Group : static_cast<int>(PartType::WheelHub);
    engine::GameObject* root = WheelHubRoots()[static_cast<size_t>(change->Index)]->Get();
    HideSecondChild(AddModel(engine::Format(WornWheelPath, group, 0), root));
}

void GameCarHandler::InitWheelHubModel(const std::shared_ptr<PartData>& pData) {
    if (!pData || !SelfData) return;
    const std::string path = SelfData->GetModelPrefab(*pData);
    // All four wheels get the same model. This also replaces a worn wheel, so calling it after a
    // wheel change restores a uniform set.
    for (auto* root : WheelHubRoots()) HideSecondChild(AddModel(path, root->Get()));
}

void GameCarHandler::InitWheelTyreModel(const std::shared_ptr<PartData>& pData) {
    if (!pData || !SelfData) return;
    const std::string path = SelfData->GetModelPrefab(*pData);
    for (auto* root : WheelTyreRoots()) AddModel(path, root->Get());
}

void GameCarHandler::InitGasParticles(const std::shared_ptr<PartData>& pData) {
    if (!pData || !SelfData) return;
    const std::string path = SelfData->GetModelPrefab(*pData);
    for (const auto& gas : CreateRoot_GasRoots) AddModel(path, gas.Get());
}

void GameCarHandler::SetGasTailEnable(bool pEnable) {
    for (const auto& gas : CreateRoot_GasRoots)
        if (gas) gas->SetActive(pEnable);
}

// Brings one part group in line with the current record, so CurPartDic must be updated before the
// call. Groups 1, 2, 4, 7 and 11 empty their root when the part is gone; 3, 6 and 9 leave the
// present look untouched in that case.
void GameCarHandler::SetOutlookByData(const std::string& pGroup) {
    if (!SelfData) return;
    const int n = engine::ParseInt(pGroup);
    const auto part = SelfData->CurPartDic.get(pGroup);
    const bool present = SelfData->CurPartDic.contains(pGroup);
    auto mount = [&](const engine::Ref<engine::GameObject>& root) {
        // A key that holds a null part is treated like a missing key: the root is cleared.
        if (present && part)
            AddModel(SelfData->GetModelPrefab(*part), root.Get());
        else
            ClearChildren(Tf(root));
    };
    switch (n) {
        case 1:
            mount(CreateRoot_Cover);
            break;
        case 2:
            mount(CreateRoot_Empennage);
            break;
        case 3:
            // Null makes InitCarColor look up the installed paint itself.
            if (present) InitCarColor(nullptr);
            break;
        case 4:
            // The model goes first because InitDecals finds its painters among the children of
            // this root. Once the root is emptied, the picture already stamped on the body still
            // has to be wiped by CleanDecals.
            mount(CreateRoot_Decal);
            if (present && part)
                InitDecals(nullptr);
            else
                CleanDecals();
            break;
        case 6:
            if (present) InitWheelHubModel(part);
            break;
        case 7:
            mount(CreateRoot_Engine);
            break;
        case 9:
            if (present) InitGasParticles(part);
            break;
        case 11:
            mount(CreateRoot_Bumper);
            break;
        default:
            break;
    }
}

// ---- Colour and decals
// -------------------------------------------------------------------------------------

std::shared_ptr<engine::Texture2D> GameCarHandler::CreateTexAddColor(const engine::Texture2D& pTex,
                                                                     const engine::Color& pColor) {
    // Builds a new texture and leaves pTex untouched, which lets InitCarColor tint the same base
    // again for every colour. Alpha is multiplied as well as the three colour channels.
    auto out =
        std::make_shared<engine::Texture2D>(pTex.width(), pTex.height(), engine::TextureFormat::RGBA32);
    out->name = pTex.name;
    const engine::Color32 c = pColor.ToColor32();
    // Adding 127 rounds to the nearest value instead of down: 3 * 128 = 384, and (384 + 127) / 255
    // = 2, where plain division would give 1. 255 * 255 gives exactly 255, so a white tint changes
    // nothing.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    if (pTex.format() == engine::TextureFormat::RGBA32 && pTex.raw().size() == out->raw().size()) {
        // A table per channel over the raw bytes: the same products, without a call per texel.
        std::array<std::array<uint8_t, 256>, 4> table{};
        const uint8_t tint[4] = {c.r, c.g, c.b, c.a};
        for (size_t k = 0; k < 4; ++k)
            for (int v = 0; v < 256; ++v) table[k][static_cast<size_t>(v)] = mul(static_cast<uint8_t>(v), tint[k]);
        const std::vector<uint8_t>& in = pTex.raw();
        std::vector<uint8_t>& px = out->raw();
        // RGBA32 has four bytes per texel, so i & 3 is the channel: byte 6 is the blue of the
        // second texel and uses table 2.
        for (size_t i = 0; i < in.size(); ++i) px[i] = table[i & 3][in[i]];
        return out;
    }
    // Other formats, or a raw size that differs from the output, go through GetPixel32, which
    // hands each texel over as separate channels.
    for (int y = 0; y < pTex.height(); ++y)
        for (int x = 0; x < pTex.width(); ++x) {
            const engine::Color32 s = pTex.GetPixel32(x, y);
            out->SetPixel32(x, y, {mul(s.r, c.r), mul(s.g, c.g), mul(s.b, c.b), mul(s.a, c.a)});
        }
    return out;
}

void GameCarHandler::PaintReplace(ComPaintHandler* pHandler, const std::shared_ptr<engine::Texture2D>& pTex,
                                  engine::PaintableTexture* pTarget) {
    // A null texture is a quiet no-op, which CleanDecals relies on when there is no paint layer
    // material. The handler is only tested for presence; the pixels go to pTarget.
    if (!pHandler || !pTex || !pTarget) return;
    ReplaceWhole(*pTarget, *pTex);
}

void GameCarHandler::ReplaceWhole(engine::PaintableTexture& pTarget, const engine::Texture2D& pTex) {
    // Equal sizes and formats are a plain copy (the engine's replace resamples texel by texel).
    engine::Texture2D& buffer = *pTarget.current();
    if (buffer.width() == pTex.width() && buffer.height() == pTex.height() &&
        buffer.format() == pTex.format()) {
        buffer.raw() = pTex.raw();
        // The bytes were written straight into the buffer, so the target has to be told that its
        // content changed.
        pTarget.MarkChanged();
    } else {
        pTarget.Replace(pTex, engine::Color::white());
    }
}

// Textures are compared by name, so a material that already has the wanted map is not touched.
// pLoaded belongs to the caller and is shared across its loop: the first material that needs the
// map loads it and later ones reuse it. If loading fails, the old map stays.
void GameCarHandler::CheckMetalTexture(engine::Material& pMaterial, const std::string& pName,
                                       std::shared_ptr<engine::Texture2D>& pLoaded) {
    const auto current = pMaterial.GetTexture("_MetallicGlossMap");
    if (current && current->name == pName) return;
    if (!pLoaded) {
        pLoaded = engine::Resources::Load<engine::Texture2D>(engine::Format(kCarTexPath, pName));
        if (!pLoaded) {
            engine::LogError("GameCarHandler -> InitCarColor: 金属贴图不存在 " + pName);
            return;
        }
    }
    pMaterial.SetTexture("_MetallicGlossMap", pLoaded);
}

void GameCarHandler::InitCarColor(const std::shared_ptr<PartData>& pData) {
    if (!SelfData) return;
    // An explicit part, even one not installed, takes precedence over the record's own paint.
    const std::shared_ptr<PartData> part = pData ? pData : SelfData->CurPartDic.get(kColorGroup);
    engine::Color color = engine::Color::white();
    bool matt = false;
    // A paint with a non-zero Star carries its colour as hex digits in Icon. Star 0, or no paint
    // at all, means the factory colour, looked up by car type and ColorIndex.
    if (part && part->Star != 0) {
        if (!engine::Color::TryParseHtmlString("#" + part->Icon, color))
            engine::LogError("GameCarHandler -> InitCarColor: 颜色格式错误 " + part->Icon);
        matt = part->IsAbrazine;
    } else {
        if (part) matt = part->IsAbrazine;
        const auto* colors = GameData::CarColorDic.find(SelfData->Type);
        const engine::Color* found = colors ? colors->find(std::to_string(SelfData->ColorIndex)) : nullptr;
        if (found)
            color = *found;
        else
            engine::LogError(engine::Format("GameCarHandler -> InitCarColor: 车型{0}没有颜色{1}",
                                            SelfData->Type, SelfData->ColorIndex));
    }
    const auto config = GameData::Instance().AllCarConfigurationDic.get(SelfData->Type);
    // A matt finish uses a sibling map: the type's MetalTex name with "_1" appended.
    const std::string metalName = (config ? config->MetalTex : std::string()) + (matt ? kMattSuffix : "");
    std::shared_ptr<engine::Texture2D> metal;

    if (UseDecalOnMat0) {
        // The untinted base is copied once, before anything is painted over it here, and kept.
        // Reading the body texture again on a later call would multiply the new colour onto the
        // old one.
        if (!BodyBaseTex && DecalPH_Body && DecalPH_Body->MainP3dTex)
            BodyBaseTex = DecalPH_Body->MainP3dTex->ReadableCopy();
        if (!BodyBaseTex) return;
        // Kept as a member because CleanDecals uses this tinted picture to erase decals.
        BodyBaseTex_Create = CreateTexAddColor(*BodyBaseTex, color);
        for (const auto* h : {&DecalPH_Body, &DecalPH_Hood, &DecalPH_Bumper}) {
            if (!*h || !(*h)->MainP3dTex) continue;
            engine::PaintableTexture* tex = (*h)->MainP3dTex.Get();
            PaintReplace(h->Get(), BodyBaseTex_Create, tex);
            engine::Renderer* r = (*h)->TargetRender.Get();
            // The paintable texture knows which material slot it belongs to; the slot is checked
            // against the material list before the metal map is set there.
            const size_t slot = static_cast<size_t>(tex->slot);
            if (r && slot < r->sharedMaterials().size() && r->sharedMaterials()[slot])
                CheckMetalTexture(*r->sharedMaterials()[slot], metalName, metal);
        }
        // Replacing the whole texture has just wiped the decals stamped on body, hood and bumper,
        // so a mounted decal model is painted again over the new colour.
        if (CreateRoot_Decal && CreateRoot_Decal->transform()->childCount() > 0) {
            CleanDecals();
            InitDecals(nullptr);
        }
    } else {
        // In this mode the colour is a material property and the painted textures are not
        // rewritten, so no decals need restoring.
        for (const auto* h : {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerBumper}) {
            if (!*h || !(*h)->TargetRender) continue;
            auto material = (*h)->TargetRender->sharedMaterial();
            if (!material) continue;
            material->SetColor(color);
            CheckMetalTexture(*material, metalName, metal);
        }
    }
}

// Projects the mounted decal model onto the car. The model must already be under CreateRoot_Decal;
// pData only confirms that a decal exists, and when it is null the record must hold one.
void GameCarHandler::InitDecals(const std::shared_ptr<PartData>& pData) {
    if (!CreateRoot_Decal || !SelfData) return;
    auto painters = CreateRoot_Decal->GetComponentsInChildren<engine::DecalPainter>();
    if (painters.empty()) return;
    if (!pData && !SelfData->CurPartDic.get(kDecalGroup)) return;
    // Offsets are applied before the loop, because the rays start from the painters' positions and
    // directions.
    if (auto* offset = CreateRoot_Decal->GetComponentInChildren<GameDecalOffset>()) {
        offset->PosOffset = DecalPosOffset;
        offset->EulrOffset = DecalEulrOffset;
        offset->ScaleOffset = DecalScaleOffset;
        offset->UpdateOffset();
    }
    for (engine::DecalPainter* painter : painters) {
        // Selects which paintable textures receive the stamp: group 60 when decals go into the
        // body's own texture, otherwise group 0.
        painter->group = UseDecalOnMat0 ? kDecalPaintGroup : 0;
        engine::Transform* t = painter->transform();
        engine::RaycastHit hit;
        // Each painter looks along its forward axis for at most 10 units and stamps where it hits.
        // A miss skips that painter only, so the surface needs a collider on the masked layer.
        if (!engine::Physics::Raycast(t->position(), t->forward(), hit, kDecalRay, kRayMask)) continue;
        painter->HandleHitPoint(false, 0, 1.0f, 0, hit.point, t->rotation());
    }
}

void GameCarHandler::CleanDecals() {
    if (UseDecalOnMat0) {
        // Until InitCarColor has made the tinted picture there is nothing to restore from.
        if (!BodyBaseTex_Create) return;
        for (const auto* h : {&DecalPH_Body, &DecalPH_Hood, &DecalPH_Bumper})
            if (*h && (*h)->MainP3dTex) PaintReplace(h->Get(), BodyBaseTex_Create, (*h)->MainP3dTex.Get());
        return;
    }
    // Here decals live on a separate paint layer, and the layer material's own main texture is its
    // blank state.
    const auto clean = PaintLayerMat ? PaintLayerMat->GetTexture("_MainTex") : nullptr;
    for (const auto* h : {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerShelf, &PaintHandlerWindow})
        if (*h && (*h)->MainP3dTex) PaintReplace(h->Get(), clean, (*h)->MainP3dTex.Get());
}

// ---- Suspension
// ----------------------------------------------------------------------------------------------

float GameCarHandler::SuspensionValue(const glm::vec2& pRange, float pPercent) const {
    // Linear map from per mille to the range. With {-0.1, 0.1} a value of 750 gives -0.1 + 0.75 *
    // 0.2 = 0.05. The input is not clamped, so values outside 0 to 1000 extrapolate.
    return pRange.x + pPercent * 0.001f * (pRange.y - pRange.x);
}

// Fills suspension values the record does not have yet, then applies the selected ones. All unset
// values are filled whatever the flags say, and they are written to SelfData along with their
// defaults.
void GameCarHandler::SetCarSuspension(bool pBody, bool pWheelWide, bool pWheelEulr) {
    if (!SelfData) return;
    auto perMille = [](float value, const glm::vec2& range) {
        // Both ends equal would divide by zero; 500, the middle of the scale, is used instead.
        if (range.y == range.x) return 500;
        // Inverse of SuspensionValue, cut to a whole per mille: 0 in {-0.1, 0.1} becomes 0.1 / 0.2
        // * 1000 = 500.
        return static_cast<int>(std::trunc((value - range.x) / (range.y - range.x) * 1000.0f));
    };
    // The height is measured from where the template placed the body, so this must run before
    // SetBodyHeight first moves it.
    if (SelfData->BodyHeight == CarData::UnsetSuspension && CarBodyRoot) {
        SelfData->BodyHeight = SelfData->DefaultBodyHeight =
            perMille(CarBodyRoot->localPosition().y, VecBodyHeight);
    }
    if (SelfData->WheelWide == CarData::UnsetSuspension)
        SelfData->WheelWide = SelfData->DefaultWheelWide = perMille(0.0f, VecWheelWide);
    if (SelfData->WheelEulr == CarData::UnsetSuspension)
        SelfData->WheelEulr = SelfData->DefaultWheelEulr = 500;
    if (pBody) SetBodyHeight(static_cast<float>(SelfData->BodyHeight));
    if (pWheelWide) SetWheelWide(static_cast<float>(SelfData->WheelWide));
    if (pWheelEulr) SetWheelEulr(static_cast<float>(SelfData->WheelEulr));
}

void GameCarHandler::SetBodyHeight(float pPercent) {
    if (!CarBodyRoot) return;
    glm::vec3 p = CarBodyRoot->localPosition();
    p.y = SuspensionValue(VecBodyHeight, pPercent);
    CarBodyRoot->SetLocalPosition(p);
}

// Hub and tyre roots get the same offset so that they stay together. Their local y and z are set
// to 0.
void GameCarHandler::SetWheelWide(float pPercent) {
    const float q = SuspensionValue(VecWheelWide, pPercent);
    for (auto* root : WheelHubRoots())
        if (*root) (*root)->transform()->SetLocalPosition({q, 0, 0});
    for (auto* root : WheelTyreRoots())
        if (*root) (*root)->transform()->SetLocalPosition({q, 0, 0});
}

// Tilts about the local z axis and zeroes the other two angles. With the default {-10, 10}, 500
// stands the wheels upright and 1000 tilts them by 10 degrees.
void GameCarHandler::SetWheelEulr(float pPercent) {
    const float q = SuspensionValue(VecWheelEulr, pPercent);
    for (auto* root : WheelHubRoots())
        if (*root) (*root)->transform()->SetLocalEulerAngles({0, 0, q});
    for (auto* root : WheelTyreRoots())
        if (*root) (*root)->transform()->SetLocalEulerAngles({0, 0, q});
}

// ---- Hood and engine bay
// --------------------------------------------------------------------------------------

void GameCarHandler::SetCoverOpen(bool pOpen, std::function<void()> pAc) {
    // Without a hood nothing is animated and pAc is not called.
    if (!ModHood) return;
    const float pitch =
        pOpen ? (SelfData && SelfData->RearEngine() ? OpenRearLidPitch : OpenHoodPitch) : 0.0f;
    // On opening, the engine bay appears at once so that it is there as soon as the hood lifts. On
    // closing it is hidden only when the animation completes, or it would vanish while still in
    // view.
    if (pOpen) {
        if (EngineRootModel) EngineRootModel->SetActive(true);
        if (ModBumperInside) ModBumperInside->SetActive(false);
    } else if (std::abs(ModHood->transform()->localEulerAngles().x) > kHoodSoundAngle) {
        JubSoundManager::Instance()->PlaySound(CloseHoodSound, SoundLayer::Main, false, nullptr,
                                               kHoodSoundVolume, 0);
    }
    const float time = GameConfig::Instance()->HoodOpenTime;
    // The tween may outlive this handler, so the callback holds a Ref and tests it. The test comes
    // after pAc, which could itself destroy the car.
    engine::Ref<GameCarHandler> self(this);
    // A running hood animation is stopped first; otherwise a quick open and close would leave two
    // tweens turning the same transform.
    engine::Tween::Kill(ModHood.Get());
    engine::Tween::RotateLocal(ModHood->transform(), {pitch, 0, 0}, time).OnComplete([self, pOpen, pAc] {
        if (pAc) pAc();
        if (pOpen || !self) return;
        if (self->EngineRootModel) self->EngineRootModel->SetActive(false);
        if (self->ModBumperInside) self->ModBumperInside->SetActive(true);
    });
    // The extra hood pieces follow with the same angle and time; only the main hood carries the
    // completion callback.
    for (const auto* part : {&ModHood_2, &ModHood_3}) {
        if (!*part) continue;
        engine::Tween::Kill(part->Get());
        engine::Tween::RotateLocal((*part)->transform(), {pitch, 0, 0}, time);
    }
}

void GameCarHandler::InitEngine() {
    // An existing engine bay makes this a no-op, so repeated calls are harmless and a rebuild
    // needs CleanEngine first.
    if (!SelfData || IsElectric() || EngineRootModel) return;
    const std::string path = engine::Format(EnginePrefabPath, SelfData->Type);
    auto prefab = engine::Resources::Load<engine::Template>(path);
    if (!prefab) {
        engine::LogError(MissingModelLog + path);
        return;
    }
    EngineRootModel = engine::Instantiate(prefab, CarBodyRoot.Get());
    engine::Transform* mount = EngineRootModel->transform()->Find(EngineCreatePath);
    // If the mount node is missing, the bay stays but no engine is mounted, and the gauge below is
    // still set up.
    CreateRoot_Engine = mount ? mount->gameObject() : nullptr;
    if (!CreateRoot_Engine) engine::LogError("GameCarHandler -> InitEngine: 发动机舱缺少节点 " + path);
    const auto engine = SelfData->CurPartDic.get(kEngineGroup);
    if (engine && CreateRoot_Engine) AddModel(SelfData->GetModelPrefab(*engine), CreateRoot_Engine.Get());
    EngineHandler = gameObject()->GetComponentInChildren<GameOpeEngineHandler>(true);
    if (!EngineHandler || !EngineHandler->ElectricProgress) return;
    auto* gauge = EngineHandler->ElectricProgress->GetComponent<engine::Renderer>();
    if (!gauge) return;
    // An AddElectricity operation in the list makes the battery start empty: texture offset -0.36
    // and the colour at 0 on the curve. Otherwise the offset is 0 and the colour is taken at 1.
    const bool empty = std::any_of(SelfData->AllOpeList.begin(), SelfData->AllOpeList.end(),
                                   [](const auto& o) { return o && o->Type == OpeType::AddElectricity; });
    auto material = gauge->material();
    material->SetMainTextureOffset(empty ? kBatteryEmpty : glm::vec2(0.0f));
    material->SetColor("_Color", GameConfig::Instance()->ElectricColorCurve.Evaluate(empty ? 0.0f : 1.0f));
}

// Destroys the bay and drops the references that pointed into it. Clearing EngineRootModel is what
// lets InitEngine build again, and clearing CreateRoot_Engine keeps SetOutlookByData from mounting
// on a destroyed root.
void GameCarHandler::CleanEngine() {
    if (!EngineRootModel) return;
    engine::Destroy(EngineRootModel.Get());
    EngineRootModel = nullptr;
    EngineHandler = nullptr;
    CreateRoot_Engine = nullptr;
}
