#pragma once
// One texture property of one material slot made paintable: on activation it takes a pixel buffer of its
// own, filled from the texture then in the slot, and puts that buffer into the material in its place.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintableMesh;

class PaintableTexture : public Component {
public:
    static constexpr int kDefaultSize = 128;

    int slot = 0;
    std::string property = "_MainTex";
    int group = 0;
    // Normal maps are stored as plain pixels; the flag is kept for the game to read.
    bool normalConversion = false;
    // One 8-bit channel (the red channel of the source).
    bool singleChannel = false;
    // Square size of the buffer; 0 takes the source texture's size (kDefaultSize without one).
    int fixedSize = 0;

    // Makes the buffer and binds it (the object's material cloners run first). Done once.
    void Activate();
    bool activated() const { return texture_ != nullptr; }
    // The buffer, activating first.
    const std::shared_ptr<Texture2D>& current();
    PaintableMesh* paintable() const;

    // The whole buffer becomes `source` (nearest texel, so equal sizes copy exactly) times `tint`.
    void Replace(const Texture2D& source, const Color& tint = Color::white());
    void ReplaceColor(const Color& color);
    // An independent texture with the current content (same name and format).
    std::shared_ptr<Texture2D> ReadableCopy();

    // Moves on every change of the buffer, so counters can skip a recount when nothing changed.
    uint64_t version() const { return version_; }
    void MarkChanged();

private:
    std::shared_ptr<Texture2D> texture_;
    uint64_t version_ = 0;
};

}  // namespace engine
