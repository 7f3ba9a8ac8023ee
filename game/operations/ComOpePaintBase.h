#pragma once
// What the four painting tools (foam, rinse, grinder, spray gun) share: decal painters sorted by group,
// coverage counters on their targets, the progress bar and finish button over the 3D view, the hand tip
// along the path, and the slide of the tool in and out.
//
// Progress is read from the targets' change counters only; the tools never set it themselves.

#include <functional>
#include <initializer_list>
#include <string>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Color.h"
#include "game/operations/ComOpeBase.h"

namespace engine {
class DecalPainter;
class GameObject;
class Material;
class PaintableTexture;
class ParticleSystem;
class Texture2D;
}  // namespace engine

class CarRustCreater;
class GameProgressBar;

class ComOpePaintBase : public ComOpeBase {
public:
    static constexpr const char* ToolUiName = "ToolUi";
    static constexpr const char* FinishBtnName = "FinishBtn";
    static constexpr const char* ProgressBarName = "CurProgressBar";
    static constexpr const char* FinishLabelKey = "txt_btn_ope_finish";
    static constexpr int RayMask = 1;
    static constexpr float SlideInTime = 0.4f;
    static constexpr float BackToShowTime = 0.1f;
    static constexpr float HideTime = 0.3f;
    static constexpr float FinishBtnPopTime = 0.3f;
    static constexpr float HandPathTime = 4.0f;
    static constexpr float CounterRemoveDelay = 0.2f;
    // The close view of a damage spot, from the spot's aimed node.
    static constexpr glm::vec3 SpotPoseOffset{0.46f, 0.7f, -1.4f};
    static constexpr glm::vec3 SpotPoseEuler{18.0f, -13.0f, 0.0f};
    static constexpr float SpotFlightTime = 1.5f;
    // The depth the tool models are made for; a tool standing deeper scales its model by depth over this.
    static constexpr float ModelDepth = 1.2f;

    engine::Ref<GameProgressBar> CurProgressBar;
    engine::Ref<engine::GameObject> FinishBtn;
    engine::Ref<engine::GameObject> PathNode;
    std::vector<glm::vec3> PathVecs;
    glm::vec3 ToPos{0.0f}, ToEulr{0.0f};
    bool EnableDrag = false;
    bool EnablePress = false;
    std::vector<engine::Ref<engine::DecalPainter>> CurP3dCarPaints;

    virtual void ClickFinishBtn() = 0;

    // ---- What the front end and the tests read ----
    // The parts whose counters make the progress (body targets, and the wheels of the wash tools).
    virtual std::vector<ComPaintHandler*> CountedTargets() const;
    // Where a stamp lands for a finger at a screen point: the tool's ray, lifted above the finger.
    // The finger point for which the tool's ray reaches `world` (z is unused).
    virtual glm::vec2 FingerFor(const glm::vec3& world) const;
    // The ray the tool casts while the finger is at `finger`.
    virtual engine::Ray RayFor(glm::vec2 finger) const;
    float BarValue() const;
    bool FinishShown() const;
    bool Working() const { return CurStep == 0; }
    // Painted share of the counted texels: matching count over total, the counters' own figures.
    float CountedShare() const;
    // The share restored since the start: clamp((sum - start) / (n - start)); nothing left to restore is 1.
    float RestoredProgress() const;

    void HideTool() override;
    void ShowHandTip(bool pEnable, float pDelay) override;
    void StartHandTipMotion() override;

    // ---- Template parts ----
    // The tool's root with its audio and the moving part "MoveRoot" holding a model of `body` (camera space:
    // the tool hangs under the main camera) and a spray below it.
    static engine::GameObject* BuildToolRoot(const std::string& pName, engine::GameObject*& pMoveRoot,
                                             engine::Color32 pBody, bool pWithSpray);
    // A child holding decal painters of the given groups.
    static engine::GameObject* BuildPainterHolder(const std::string& pName, engine::GameObject* pParent,
                                                  std::initializer_list<int> pGroups);
    // "ToolUi": the progress bar and the finish button, moved over the UI root at set-up.
    static void BuildToolUi(engine::GameObject* pRoot, bool pWithFinishButton = true);
    void OnDestroy() override;

protected:
    // The painters on `holder` (itself only, or its children too), in group order as text.
    static std::vector<engine::Ref<engine::DecalPainter>> SortedPainters(engine::GameObject* holder,
                                                                         bool withChildren);
    // Painters 0..2 replace with the three textures (white tint, all channels); every radius `radius`.
    static void SetReplaceTextures(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                                   const std::shared_ptr<engine::Texture2D>* textures, float radius);
    static void SetLayerTextures(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                                 const std::shared_ptr<engine::Material>& material, float radius);
    // A counter on `target` watching `watched`, against `reference` (the white reference colour when null).
    static void AttachCounter(ComPaintHandler* target, engine::PaintableTexture* watched,
                              std::shared_ptr<engine::Texture2D> reference, float interval);
    static void RemoveCounters(const std::vector<ComPaintHandler*>& targets);
    void RemoveCountersLater();
    static float SumRatios(const std::vector<ComPaintHandler*>& targets);
    static float SumStart(const std::vector<ComPaintHandler*>& targets);
    // Stamps every painter at the hit, facing the surface.
    static void StampAt(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                        const engine::RaycastHit& hit);
    // Painters 0..2 aimed at the part's colour, normal and metal textures, then stamped.
    static void StampLayers(const std::vector<engine::Ref<engine::DecalPainter>>& painters, ComPaintHandler* part,
                            const engine::RaycastHit& hit);
    // Every target's colour, normal and metal textures replaced whole by painters 0..2's textures.
    static void ReplaceLayers(const std::vector<engine::Ref<engine::DecalPainter>>& painters,
                              const std::vector<ComPaintHandler*>& targets);
    // The paint target of the part the ray hits first (layer mask 1), null when it hits none.
    static ComPaintHandler* HitHandler(const glm::vec3& origin, const glm::vec3& direction, float length,
                                       engine::RaycastHit& hit);
    static bool Contains(const std::vector<engine::Ref<ComPaintHandler>>& list, const ComPaintHandler* h);

    // The bar and button moved over the UI root, hidden; the path node under the bar's parent.
    void InitToolUi();
    // MoveRoot to its hidden pose; the spray found below it.
    engine::ParticleSystem* PlaceHiddenAndFindSpray();
    void SlideIn(std::function<void()> pThen);
    void BackToShowPose();
    // Path points collected, CurStep 0, showed, hand tip, bar at 0.
    void BeginWork();
    void SetBar(float pValue);
    // Above the show share: the button pops in and the bar goes.
    void UpdateFinishButton(float pProgress);
    void SendTutorialEvent(std::initializer_list<std::pair<int, const char*>> pSteps) const;

    // Every target's counter ratio now as its start share, logged after `pLog`.
    void StoreStartPercents(const char* pLog);
    // The first damage spot's camera pose of `pRig`, set to the close view and moved under the rig's root;
    // null when the rig or the spot is missing.
    engine::Transform* PrepareSpotPose(CarRustCreater* pRig) const;
    // A counter on the body's colour texture against `pReference` for each target.
    void AttachColourCounters(const std::shared_ptr<engine::Texture2D>& pReference, float pInterval);

    std::vector<ComPaintHandler*> Live(const std::vector<engine::Ref<ComPaintHandler>>& list) const;

    engine::Ref<engine::GameObject> m_ToolUi;
};
