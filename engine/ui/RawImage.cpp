/*
 * Draws a texture, or the part chosen by uvRect_, as one quad over the rectangle. Both setters
 * mark the vertices dirty so that the quad is built again.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    SetVerticesDirty();
}

void RawImage::SetUvRect(const Rect& r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // With both anchors at one point the parent's size adds nothing, so the size delta is the
    // size. A texture 256 wide with a UV width of 0.5 gives 128.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({static_cast<float>(texture_->width()) * uvRect_.width,
                      static_cast<float>(texture_->height()) * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Rect& u = uvRect_;
    const Color32 c = color().ToColor32();
    // Corners run bottom-left, top-left, top-right, bottom-right, each paired with the matching UV
    // corner.
    vh.AddUIVertexQuad({UIVertex{{r.x, r.y, 0}, c, {u.x, u.y}},
                        UIVertex{{r.x, r.y + r.height, 0}, c, {u.x, u.y + u.height}},
                        UIVertex{{r.x + r.width, r.y + r.height, 0}, c, {u.x + u.width, u.y + u.height}},
                        UIVertex{{r.x + r.width, r.y, 0}, c, {u.x + u.width, u.y}}});
}

}  // namespace engine
