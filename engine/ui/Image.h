#pragma once
// A sprite (or a plain colour) in a rectangle: simple, 9-sliced or filled (horizontal, vertical, radial).

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

class Image : public Graphic, public ILayoutElement {
public:
    ILayoutElement* AsLayoutElement() override { return this; }

    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal Left 0 Right 1; Vertical Bottom 0 Top 1; Radial90 BottomLeft 0,
    // TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0,
    // Right 1, Top 2, Left 3.

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool p);
    bool fillCenter = true;

    // The rectangle takes the sprite's size in UI units.
    void SetNativeSize();

    Texture2D* mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void Simple(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const;
    void Sliced(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const;
    void Filled(VertexHelper& vh, const Rect& r, const Rect& uv, Color32 c) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool preserveAspect_ = false;
};

}  // namespace engine
