/*
 * Gives the painting tools their shared machinery: painters that stamp onto a car part's three
 * texture layers, counters that measure how much has changed, and the motion and UI around them. A
 * finger position becomes a ray through RayFor, HitHandler turns the ray into a part, and
 * StampLayers paints it. Progress is read back from each part's counter, relative to the start
 * share stored on the part. InitToolUi must run before BeginWork, which collects the hand path
 * from the node made there. The painters' order matters throughout, since index 0, 1 and 2 stand
 * for colour, normal and metallic.
 */
#include "game/operations/ComOpePaintBase.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameProgressBar.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/repair/CarModelKit.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/operations/CarRustCreater.h"
#include "game/operations/ComPaintHandler.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/state/GameData.h"
#include "game/state/OpeData.h"

namespace {

// Same order as the MainP3dTex, NormalP3dTex and MetalP3dTex arrays below; changing one without
// the others would paint a map into the wrong layer.
constexpr const char* kLayerSlots[3] = {"_MainTex", "_BumpMap", "_MetallicGlossMap"};
// Where the hand stands beside the finish button once it shows.
const glm::vec3 kHandAtButton{20.0f, -20.0f, 0.0f};

}  // namespace

// ---- Painters and counters ------------------------------------------------------------------------------

std::vector<engine::Ref<engine::DecalPainter>> ComOpePaintBase::SortedPainters(engine::GameObject* holder,
                                                                               bool withChildren) {
    // A missing holder gives an empty list, which the stamping and filling methods treat as
    // nothing to do.
    if (!holder) return {};
    std::vector<engine::DecalPainter*> found = withChildren
                                                   ? holder->GetComponentsInChildren<engine::DecalPainter>(true)
                                                   : holder->GetComponents<engine::DecalPainter>();
    // Components come back in hierarchy order, but callers address painters by index, so they are
    // sorted by group first.
    CarRustCreater::SortByGroupText(found);
    return {found.begin(), found.end()};
}

void ComOpePaintBase::SetReplaceTextures(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                                         const std::shared_ptr<engine::Texture2D>* textures, float radius) {
    for (size_t i = 0; i < painters.size(); ++i) {
        engine::DecalPainter* p = painters[i].Get();
        if (!p) continue;
        p->radius = radius;
        // Each live painter gets the radius, but just the first three get a texture. With null
        // textures the call only resizes the brush and leaves blend and texture as they were.
        if (i >= 3 || !textures) continue;
        p->blend = engine::PaintBlend::ReplaceWithTexture;
        p->texture = textures[i];
        // White tint and full channels let the texture through unchanged, whatever the painter was
        // set to before.
        p->tint = engine::Color::white();
        p->channels = glm::vec4(1.0f);
    }
}

void ComOpePaintBase::SetLayerTextures(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                                       const std::shared_ptr<engine::Material>& material, float radius) {
    std::shared_ptr<engine::Texture2D> textures[3];
    if (material)
        for (int i = 0; i < 3; ++i) textures[i] = material->GetTexture(kLayerSlots[i]);
    // A missing material is passed on as null, so the painters keep their textures. A material
    // that lacks one map still sets that painter's texture to null, and ReplaceLayers later skips
    // that layer.
    SetReplaceTextures(painters, material ? textures : nullptr, radius);
}

void ComOpePaintBase::AttachCounter(ComPaintHandler* target, engine::PaintableTexture* watched,
                                    std::shared_ptr<engine::Texture2D> reference, float interval) {
    if (!target || !watched) return;
    // A part holds one counter at a time, so attaching again replaces the earlier one.
    if (target->SelfPaintCount) engine::Destroy(target->SelfPaintCount.Get());
    auto* counter = target->gameObject()->AddComponent<engine::ChangeCounter>();
    // The mesh limits the count to the texture area the part really uses; a static mesh is
    // preferred to a skinned one.
    if (target->TargetMeshFilter && target->TargetMeshFilter->sharedMesh)
        counter->maskMesh = target->TargetMeshFilter->sharedMesh;
    else if (target->TargetSmr)
        counter->maskMesh = target->TargetSmr->sharedMesh;
    counter->paintableTexture = watched;
    counter->texture = std::move(reference);
    counter->interval = interval;
    counter->Register();
    // Counted once right away, so that code reading the ratio straight after attaching, such as
    // StoreStartPercents, need not wait for the first interval.
    counter->Recount();
    target->SelfPaintCount = counter;
}

void ComOpePaintBase::RemoveCounters(const std::vector<ComPaintHandler*>& targets) {
    for (ComPaintHandler* t : targets) {
        if (!t || !t->SelfPaintCount) continue;
        // Unregistered before it is destroyed, and the Ref is cleared afterwards so that the sums
        // skip this part from now on.
        t->SelfPaintCount->Unregister();
        engine::Destroy(t->SelfPaintCount.Get());
        t->SelfPaintCount.Reset();
    }
}

void ComOpePaintBase::RemoveCountersLater() {
    // Parts may disappear during the delay, so Refs are stored and only those still alive are
    // passed on when it ends.
    std::vector<engine::Ref<ComPaintHandler>> targets;
    for (ComPaintHandler* t : CountedTargets()) targets.emplace_back(t);
    // Owned by nobody: the tool may be gone before the counters are.
    engine::Tween::DelayedCall(nullptr, CounterRemoveDelay, [targets] {
        std::vector<ComPaintHandler*> live;
        for (const auto& t : targets)
            if (t) live.push_back(t.Get());
        RemoveCounters(live);
    });
}

float ComOpePaintBase::SumRatios(const std::vector<ComPaintHandler*>& targets) {
    float sum = 0;
    // A part without a counter adds nothing, so ratios of 0.4 and 0.9 beside an uncounted part sum
    // to 1.3.
    for (ComPaintHandler* t : targets)
        if (t && t->SelfPaintCount) sum += t->SelfPaintCount->ratio();
    return sum;
}

float ComOpePaintBase::SumStart(const std::vector<ComPaintHandler*>& targets) {
    float sum = 0;
    for (ComPaintHandler* t : targets)
        if (t) sum += t->StartPaintPercent();
    return sum;
}

void ComOpePaintBase::StampAt(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                              const engine::RaycastHit& hit) {
    // The normal points out of the surface; its negative makes the decal face into it.
    const glm::quat facing = CarRustCreater::LookAlong(-hit.normal);
    for (const auto& p : painters)
        if (p) p->HandleHitPoint(false, 0, 1.0f, 0, hit.point, facing);
}

void ComOpePaintBase::StampLayers(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                                  ComPaintHandler* part, const engine::RaycastHit& hit) {
    // All three painters must exist, or nothing is stamped, because index is what ties a painter
    // to its layer.
    if (!part || painters.size() < 3) return;
    engine::PaintableTexture* targets[3] = {part->MainP3dTex.Get(), part->NormalP3dTex.Get(),
                                            part->MetalP3dTex.Get()};
    std::vector<engine::Ref<engine::DecalPainter>> three;
    for (size_t i = 0; i < 3; ++i) {
        if (!painters[i] || !targets[i]) continue;
        // Each painter is aimed at this part's own texture before the stamp, so one set of
        // painters serves all parts. The target stays set afterwards. A layer without a painter or
        // texture is left out and the others are still stamped.
        painters[i]->target = targets[i];
        three.push_back(painters[i]);
    }
    StampAt(three, hit);
}

void ComOpePaintBase::ReplaceLayers(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                                    const std::vector<ComPaintHandler*>& targets) {
    // Unlike StampLayers this ignores the hit point and brush: each layer is overwritten whole
    // with its painter's texture. Layers whose painter has no texture keep their content.
    if (painters.size() < 3) return;
    for (ComPaintHandler* t : targets) {
        if (!t) continue;
        engine::PaintableTexture* layers[3] = {t->MainP3dTex.Get(), t->NormalP3dTex.Get(), t->MetalP3dTex.Get()};
        for (size_t i = 0; i < 3; ++i)
            if (layers[i] && painters[i] && painters[i]->texture)
                layers[i]->Replace(*painters[i]->texture, engine::Color::white());
    }
}

ComPaintHandler* ComOpePaintBase::HitHandler(const glm::vec3& origin, const glm::vec3& direction, float length,
                                             engine::RaycastHit& hit) {
    // The hit is filled in for the caller even when the collider carries no handler and null is
    // returned.
    if (!engine::Physics::Raycast(origin, direction, hit, length, RayMask) || !hit.collider) return nullptr;
    // A part may carry a second handler for its decal layer; the first is its paint target.
    return hit.collider->gameObject()->GetComponent<ComPaintHandler>();
}

bool ComOpePaintBase::Contains(const std::vector<engine::Ref<ComPaintHandler>>& list, const ComPaintHandler* h) {
    // Null is ruled out first, since a dead Ref in the list also yields null and would otherwise
    // match it.
    return h && std::any_of(list.begin(), list.end(), [h](const auto& r) { return r.Get() == h; });
}

std::vector<ComPaintHandler*> ComOpePaintBase::Live(const std::vector<engine::Ref<ComPaintHandler>>& list) const {
    std::vector<ComPaintHandler*> out;
    for (const auto& h : list)
        if (h) out.push_back(h.Get());
    return out;
}

std::vector<ComPaintHandler*> ComOpePaintBase::CountedTargets() const {
    // Counter removal, CountedShare, RestoredProgress, StoreStartPercents and AttachColourCounters
    // all work from this list, so they agree on which parts matter.
    return Live(TargetHandlers);
}

// Pools the raw counts instead of averaging ratios, so a large part weighs more. Parts at 90 of
// 100 and 100 of 900 give 190 / 1000 = 0.19. With nothing to count the result is 0.
float ComOpePaintBase::CountedShare() const {
    long count = 0, total = 0;
    for (ComPaintHandler* t : CountedTargets()) {
        if (!t || !t->SelfPaintCount) continue;
        count += t->SelfPaintCount->count();
        total += t->SelfPaintCount->total();
    }
    return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.0f;
}

// The inverse of RayFor: finds the finger position whose ray passes through a given world point.
// Any change to the offset or the plane in one must be made in the other.
glm::vec2 ComOpePaintBase::FingerFor(const glm::vec3& world) const {
    if (!MainCam || !MoveRoot) return glm::vec2(0.0f);
    // The ray leaves MoveRoot along its forward from the plane PosZ in front of the camera.
    const engine::Transform* cam = MainCam->transform();
    const glm::vec3 camForward = cam->forward();
    const glm::vec3 rayDir = MoveRoot->forward();
    const float along = glm::dot(rayDir, camForward);
    glm::vec3 origin = world;
    // Slides the point back along the ray to the plane at depth PosZ. With the camera at the
    // origin looking along +Z, the ray parallel to it and PosZ = 2, the point (1, 0, 5) moves back
    // by 3 to (1, 0, 2). If the ray runs almost parallel to the plane the division would blow up,
    // so the point itself is projected.
    if (std::abs(along) > 1e-4f) origin = world - rayDir * ((glm::dot(world - cam->position(), camForward) - PosZ) / along);
    const glm::vec3 screen = MainCam->WorldToScreenPoint(origin);
    // RayFor adds OffsetScreenY to the finger, so it is taken off here.
    return {screen.x, screen.y - OffsetScreenY};
}

engine::Ray ComOpePaintBase::RayFor(glm::vec2 finger) const {
    if (!MainCam || !MoveRoot) return {};
    const glm::vec3 origin = MainCam->ScreenToWorldPoint(glm::vec3(finger.x, finger.y + OffsetScreenY, PosZ));
    return {origin, MoveRoot->forward()};
}

float ComOpePaintBase::BarValue() const {
    return CurProgressBar ? CurProgressBar->Progress() : 0.0f;
}

bool ComOpePaintBase::FinishShown() const {
    return FinishBtn && FinishBtn->activeSelf();
}

// Measures only the work done since the start values were stored. Two parts with a start sum of
// 0.5 and a current sum of 1.25 leave 2 - 0.5 = 1.5 to do, so the progress is 0.75 / 1.5 = 0.5.
float ComOpePaintBase::RestoredProgress() const {
    const auto targets = CountedTargets();
    const float start = SumStart(targets);
    const float left = static_cast<float>(targets.size()) - start;
    // With no parts, or parts that were already complete at the start, nothing is left to divide
    // by and the work counts as done.
    if (left <= 1e-6f) return 1.0f;
    return std::clamp((SumRatios(targets) - start) / left, 0.0f, 1.0f);
}

// Fixes the baseline for RestoredProgress, so the counters must be attached first; a part without
// one is stored as 0.
void ComOpePaintBase::StoreStartPercents(const char* pLog) {
    for (ComPaintHandler* t : CountedTargets()) {
        const float ratio = t->SelfPaintCount ? t->SelfPaintCount->ratio() : 0.0f;
        t->SetStartPaintPercent(ratio);
        engine::LogError(std::string(pLog) + std::to_string(ratio));
    }
}

engine::Transform* ComOpePaintBase::PrepareSpotPose(CarRustCreater* pRig) const {
    if (!pRig || !SelfOpe || SelfOpe->PosList.empty()) return nullptr;
    const int spot = SelfOpe->PosList.front();
    // The spot number comes from the operation's data, so it is checked against the rig's list;
    // null tells the caller there is no pose to use.
    if (spot < 0 || spot >= static_cast<int>(pRig->PaintCameras.size()) || !pRig->PaintCameras[static_cast<size_t>(spot)])
        return nullptr;
    engine::Transform* pose = pRig->PaintCameras[static_cast<size_t>(spot)].Get();
    // Offset and angles are set before the parent changes, so they are measured from the parent
    // the pose had on entry and not from the rig.
    pose->SetLocalPosition(SpotPoseOffset);
    pose->SetLocalEulerAngles(SpotPoseEuler);
    pose->SetParent(pRig->transform(), true);
    return pose;
}

void ComOpePaintBase::AttachColourCounters(const std::shared_ptr<engine::Texture2D>& pReference, float pInterval) {
    // Only the colour layer is watched; the normal and metallic layers are painted with it and
    // need no counter of their own.
    for (ComPaintHandler* t : CountedTargets()) AttachCounter(t, t->MainP3dTex.Get(), pReference, pInterval);
}

// ---- Tool UI and motion ---------------------------------------------------------------------------------

void ComOpePaintBase::InitToolUi() {
    engine::Transform* ui = transform()->Find(ToolUiName);
    if (ui) {
        engine::Transform* parent = JubDialogManager::Instance ? JubDialogManager::Instance->uiParent.Get() : nullptr;
        // The panel leaves the tool's hierarchy here, which is why m_ToolUi keeps hold of it for
        // OnDestroy.
        ui->SetParent(parent, false);
        m_ToolUi = ui->gameObject();
        // References that are already set are kept; the search by type or name only fills the
        // gaps.
        if (!CurProgressBar) CurProgressBar = ui->GetComponentInChildren<GameProgressBar>(true);
        if (!FinishBtn)
            if (engine::Transform* btn = ui->Find(FinishBtnName)) FinishBtn = btn->gameObject();
    }
    if (FinishBtn) {
        if (auto* view = FinishBtn->GetComponent<JubCommButtonView>())
            view->WireClick(this, [this] { ClickFinishBtn(); });
        FinishBtn->SetActive(false);
    }
    if (CurProgressBar) CurProgressBar->SetBarVisible(false);
    // Created under the bar's parent, the same transform BeginWork hands to CollectPathVecs.
    PathNode = CreatePathNode(CurProgressBar ? CurProgressBar->transform()->parent() : nullptr);
}

// Hides the tool by position alone. It already has its working angles, so SlideIn has only X to
// move. MoveRoot must be set before this call.
engine::ParticleSystem* ComOpePaintBase::PlaceHiddenAndFindSpray() {
    MoveRoot->SetLocalPosition(HidePos);
    MoveRoot->SetLocalEulerAngles(ShowEulr);
    return MoveRoot->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true);
}

void ComOpePaintBase::SlideIn(std::function<void()> pThen) {
    engine::Ref<ComOpePaintBase> self(this);
    // Only X is animated; Y and Z keep their HidePos values until BackToShowPose moves the tool to
    // the full ShowPos.
    engine::Tween::MoveLocalX(MoveRoot.Get(), ShowPos.x, SlideInTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self, pThen] {
            if (self && pThen) pThen();
        });
}

void ComOpePaintBase::BackToShowPose() {
    engine::Tween::MoveLocal(MoveRoot.Get(), ShowPos, BackToShowTime).SetEase(engine::Ease::OutQuad);
    engine::Tween::RotateLocal(MoveRoot.Get(), ShowEulr, BackToShowTime).SetEase(engine::Ease::OutQuad);
}

void ComOpePaintBase::HideTool() {
    // Stops a slide or return that is still running, which would otherwise pull the tool against
    // the move to HidePos.
    engine::Tween::Kill(MoveRoot.Get());
    engine::Tween::MoveLocal(MoveRoot.Get(), HidePos, HideTime);
    engine::Tween::RotateLocal(MoveRoot.Get(), ShowEulr, HideTime);
}

void ComOpePaintBase::BeginWork() {
    // The path has to be collected before ShowHandTip, because StartHandTipMotion reads PathVecs.
    PathVecs = CollectPathVecs(PathNode.Get(), CurProgressBar ? CurProgressBar->transform()->parent() : nullptr);
    CurStep = 0;
    ProcessShowed();
    ShowHandTip(true, 0);
    SetBar(0);
    if (CurProgressBar) CurProgressBar->SetBarVisible(true);
}

void ComOpePaintBase::SetBar(float pValue) {
    if (CurProgressBar) CurProgressBar->SetProgress(pValue);
}

void ComOpePaintBase::UpdateFinishButton(float pProgress) {
    // The comparison is strict, so progress exactly at ShowFinishPercent does not show the button
    // yet. Once it is active, later calls return here and the pop does not restart.
    if (!FinishBtn || FinishBtn->activeSelf() || pProgress <= ShowFinishPercent) return;
    FinishBtn->SetActive(true);
    FinishBtn->transform()->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(FinishBtn->transform(), 1.0f, FinishBtnPopTime).SetEase(engine::Ease::OutBack);
    // BuildToolUi puts bar and button at the same spot, so the bar makes way.
    if (CurProgressBar) CurProgressBar->SetBarVisible(false);
}

void ComOpePaintBase::ShowHandTip(bool pEnable, float pDelay) {
    ComOpeBase::ShowHandTip(pEnable, pDelay);
    // Only hiding is handled here. Whether the path shows again depends on the finish button,
    // which StartHandTipMotion checks.
    if (!pEnable && PathNode) PathNode->SetActive(false);
}

void ComOpePaintBase::StartHandTipMotion() {
    engine::Transform* hand = HandTipTransform();
    if (!hand) return;
    // Until the finish button shows, the hand traces the painting path; after that it rests beside
    // the button.
    if (!FinishShown()) {
        SetHandTipIdle(true);
        if (PathNode) PathNode->SetActive(true);
        // A path needs two points; with fewer the path node still shows but the hand is not moved.
        if (PathVecs.size() < 2) return;
        hand->SetLocalPosition(PathVecs.front());
        engine::Tween::Path(hand, PathVecs, HandPathTime, true).SetLoops(-1);
        return;
    }
    SetHandTipIdle(false);
    hand->SetLocalPosition(FinishBtn->transform()->localPosition() + kHandAtButton);
}

void ComOpePaintBase::SendTutorialEvent(std::initializer_list<std::pair<int, const char*>> pSteps) const {
    const int step = GameData::CurFtueStep.Get();
    // Sends the event whose step equals the current tutorial step; on any other step nothing is
    // sent.
    for (const auto& [at, name] : pSteps)
        if (step == at) JubAnalysisManager::SendEvent(name);
}

void ComOpePaintBase::OnDestroy() {
    if (PathNode) engine::Destroy(PathNode.Get());
    // InitToolUi moved the panel out from under the tool, so it would stay on screen if only the
    // tool were destroyed.
    if (m_ToolUi) engine::Destroy(m_ToolUi.Get());
    ComOpeBase::OnDestroy();
}

// ---- Template parts -------------------------------------------------------------------------------------

engine::GameObject* ComOpePaintBase::BuildToolRoot(const std::string& pName, engine::GameObject*& pMoveRoot,
                                                   engine::Color32 pBody, bool pWithSpray) {
    auto* root = engine::GameObject::Create(pName);
    root->AddComponent<engine::AudioSource>()->playOnAwake = false;
    // Handed back through pMoveRoot so the caller can attach more parts to the node that moves.
    pMoveRoot = CarModelKit::Node("MoveRoot", root);
    // The tool points along the camera's view, its nozzle at the MoveRoot point.
    CarModelKit::MeshNode("Body", pMoveRoot, CarModelKit::Box({0.06f, 0.09f, 0.16f}), CarModelKit::Solid(pBody),
                          {0.0f, -0.05f, -0.1f});
    CarModelKit::MeshNode("Nozzle", pMoveRoot, CarModelKit::Cylinder(0.012f, 0.08f),
                          CarModelKit::Solid({60, 60, 60}), {0.0f, 0.0f, -0.02f}, {90.0f, 0.0f, 0.0f});
    if (pWithSpray) {
        auto* spray = CarModelKit::Node("ParticleSpray", pMoveRoot, {0.0f, 0.0f, 0.02f})
                          ->AddComponent<engine::ParticleSystem>();
        // The spray stays off until the tool starts it.
        spray->playOnAwake = false;
    }
    return root;
}

engine::GameObject* ComOpePaintBase::BuildPainterHolder(const std::string& pName, engine::GameObject* pParent,
                                                        std::initializer_list<int> pGroups) {
    auto* holder = CarModelKit::Node(pName, pParent);
    for (int group : pGroups) {
        auto* painter = holder->AddComponent<engine::DecalPainter>();
        painter->group = group;
        // Plain white colour painting is only the starting state; SetReplaceTextures switches the
        // first three painters to textures.
        painter->blend = engine::PaintBlend::ReplaceColor;
        painter->tint = engine::Color::white();
    }
    return holder;
}

void ComOpePaintBase::BuildToolUi(engine::GameObject* pRoot, bool pWithFinishButton) {
    namespace ui = engine::ui;
    // The panel's name is what InitToolUi looks for directly under the tool root.
    ui::Node panel = ui::Panel(ToolUiName).Stretch();
    ui::Node fill = ui::Image("Fill").Size(520, 36).Color("#5BD16A").RaycastTarget(false);
    fill.With<engine::Image>([](engine::Image& i) {
        i.SetType(engine::Image::Type::Filled);
        i.SetFillMethod(engine::Image::FillMethod::Horizontal);
        i.SetFillAmount(0.0f);
    });
    ui::Node percent = ui::Text("PercentText", "0%", 32).Size(200, 50);
    // Neither the bar nor its fill takes raycasts, so a drag that crosses them is not blocked.
    ui::Node bar = ui::Image(ProgressBarName).Size(540, 50).Anchor({0.5f, 0.0f}).Pos(0, 260)
                       .Color("#333333AA").RaycastTarget(false);
    bar.Add(fill).Add(percent);
    // The bar component gets its fill image and text here, as the two nodes it drives are built
    // separately.
    bar.With<GameProgressBar>([&](GameProgressBar& b) {
        b.ProgressFillImage.Reset(fill.Get<engine::Image>());
        b.ProgressText.Reset(percent.Get<engine::Text>());
    });
    panel.Add(bar);
    if (pWithFinishButton)
        panel.Add(FrameUi::LabelledButton(FinishBtnName, FinishLabelKey).Size(300, 110).Anchor({0.5f, 0.0f}).Pos(0, 260));
    panel.go()->transform()->SetParent(pRoot->transform(), false);
}
