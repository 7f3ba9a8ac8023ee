#pragma once
// One paintable part of a car model: its renderers and the paintable textures the car model binds to it.
// The painting tools paint through it and hang their coverage counter on it while they run.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ChangeCounter;
class MeshFilter;
class PaintableMesh;
class PaintableTexture;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

class ComPaintHandler : public engine::Component {
public:
    engine::Ref<engine::Renderer> TargetRender;
    engine::Ref<engine::SkinnedMeshRenderer> TargetSmr;
    engine::Ref<engine::MeshFilter> TargetMeshFilter;
    std::vector<engine::Ref<engine::PaintableTexture>> TargetPaintDatas;
    engine::Ref<engine::PaintableMesh> SelfPaintable;
    engine::Ref<engine::ChangeCounter> SelfPaintCount;
    engine::Ref<engine::PaintableTexture> MainP3dTex;
    engine::Ref<engine::PaintableTexture> MetalP3dTex;
    engine::Ref<engine::PaintableTexture> NormalP3dTex;
    engine::Ref<engine::PaintableTexture> CheckP3dTex;

    float StartPaintPercent() const { return m_StartPaintPercent; }
    void SetStartPaintPercent(float value) { m_StartPaintPercent = value; }

    void Awake() override;

private:
    float m_StartPaintPercent = 0;
};
