#pragma once
// Base of everything the UI draws and hit-tests: a colour, a raycast-target flag and a mesh built from
// the rectangle. The mesh is rebuilt in the canvas update when something changed (and on demand), and
// every IMeshModifier beside the graphic runs after each rebuild.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Device.h"
#include "engine/render/Color.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture2D;

class Graphic : public Component {
public:
    ~Graphic() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& c);
    // Takes part in hit tests (an invisible graphic still catches taps over its rectangle).
    bool raycastTarget = true;
    // Null: the default UI look. The painter multiplies in the material's "_Color".
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    void SetVerticesDirty() { dirty_ = true; }
    void SetAllDirty() { dirty_ = true; }
    bool IsDirty() const { return dirty_; }
    // The mesh of the last build, rebuilt first when the graphic changed or its rectangle did.
    const UiMesh& mesh();
    // Builds the mesh now and runs the mesh modifiers.
    void Rebuild();
    bool NeedsRebuild() const;

    // The picture the mesh samples (null: plain colour).
    virtual Texture2D* mainTexture() const { return nullptr; }
    // A further test after the rectangle test (e.g. alpha thresholds); true by default.
    virtual bool Raycast(glm::vec2 /*localPoint*/) const { return true; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);
    // The mesh after modifiers, for subclasses that push vertex colours themselves.
    UiMesh& builtMesh() { return mesh_; }

private:
    Color color_ = Color::white();
    bool dirty_ = true;
    Rect builtRect_{};
    UiMesh mesh_;
};

}  // namespace engine
