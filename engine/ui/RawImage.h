#pragma once
// A texture (or part of one, by UV rectangle) in a rectangle.

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> t);
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r);
    // The rectangle takes the texture's pixel size (times the UV rectangle's size).
    void SetNativeSize();

    Texture2D* mainTexture() const override { return texture_.get(); }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
