/*
 * Gives one material property its own pixel buffer and keeps a version number in step with its
 * content. Replace, ReplaceColor, current and ReadableCopy all activate first, so they can rely on
 * texture_ being set. Code that writes pixels through current() must call MarkChanged itself, as
 * Stamp::Apply does.
 */
#include "engine/paint/PaintableTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintBlit.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/render/Renderer.h"

namespace engine {

void PaintableTexture::Activate() {
    if (texture_) return;
    // The cloners go before the material is read, so the buffer is bound to the material that is
    // in the slot after they have run.
    for (auto* cloner : gameObject()->GetComponents<MaterialCloner>()) cloner->Apply();
    auto* r = gameObject()->GetComponent<Renderer>();
    std::shared_ptr<Material> material;
    if (r && slot >= 0 && static_cast<size_t>(slot) < r->sharedMaterials().size())
        material = r->sharedMaterials()[static_cast<size_t>(slot)];
    if (!material)
        LogWarning("PaintableTexture -> Activate: no material in slot " + std::to_string(slot) + " on " +
                   name());
    const std::shared_ptr<Texture2D> source = material ? material->GetTexture(property) : nullptr;

    const TextureFormat format = singleChannel ? TextureFormat::R8 : TextureFormat::RGBA32;
    // fixedSize wins over the source: 256 with a 512 x 512 source gives a 256 x 256 buffer, which
    // is then filled by resampling. Without either, the buffer is 128 x 128.
    int w = kDefaultSize, h = kDefaultSize;
    if (fixedSize > 0) {
        w = h = fixedSize;
    } else if (source && source->width() > 0 && source->height() > 0) {
        w = source->width();
        h = source->height();
    }
    if (source && source->width() == w && source->height() == h && source->format() == format) {
        // The buffer starts as the source itself: one copy, no clearing first.
        texture_ = std::make_shared<Texture2D>(*source);
    } else {
        texture_ = std::make_shared<Texture2D>(w, h, format);
        texture_->name = source ? source->name : property;
        if (source)
            PaintBlit::Resample(*source, Color::white(), *texture_);
        else
            texture_->Fill({255, 255, 255, 255});
    }
    // Without a material the buffer still exists and can be painted, but it is bound to nothing.
    if (material) material->SetTexture(property, texture_);
    MarkChanged();
}

const std::shared_ptr<Texture2D>& PaintableTexture::current() {
    Activate();
    return texture_;
}

PaintableMesh* PaintableTexture::paintable() const {
    return gameObject()->GetComponent<PaintableMesh>();
}

void PaintableTexture::Replace(const Texture2D& source, const Color& tint) {
    Activate();
    PaintBlit::Resample(source, tint, *texture_);
    MarkChanged();
}

void PaintableTexture::ReplaceColor(const Color& color) {
    Activate();
    texture_->Fill(color.ToColor32());
    MarkChanged();
}

std::shared_ptr<Texture2D> PaintableTexture::ReadableCopy() {
    Activate();
    return std::make_shared<Texture2D>(*texture_);
}

// The version moves even before activation; the upload step needs a buffer. Activate ends here
// too, so a fresh buffer already differs from version 0.
void PaintableTexture::MarkChanged() {
    ++version_;
    if (texture_) texture_->Apply();
}

}  // namespace engine
