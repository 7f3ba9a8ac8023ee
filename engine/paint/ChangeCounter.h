#pragma once
// Share of a paintable texture's texels inside a mask mesh (its UV coverage at the texture's size) that
// match a reference colour, or a reference texture at the same UV, within a threshold on every channel
// (the red channel alone for one-channel textures). Recounted on game time every `interval` seconds,
// and once at Start; between recounts `ratio()` holds the last count.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PaintableTexture;

class ChangeCounter : public Component {
public:
    ~ChangeCounter() override;

    // Null: the mesh of the watched texture's paintable mesh.
    std::shared_ptr<Mesh> maskMesh;
    Ref<PaintableTexture> paintableTexture;
    Color color = Color::white();
    // When set, compared instead of `color`.
    std::shared_ptr<Texture2D> texture;
    float threshold = 8.0f / 255.0f;
    float interval = 0.1f;

    float ratio() const {
        return total_ > 0 ? static_cast<float>(count_) / static_cast<float>(total_) : 0.0f;
    }
    int count() const { return count_; }
    int total() const { return total_; }

    // Adds this counter to the runtime's list of counters (and takes it off again).
    void Register();
    void Unregister();
    bool registered() const { return registered_; }

    // Counts now.
    void Recount();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int count_ = 0;
    int total_ = 0;
    float elapsed_ = 0;
    bool registered_ = false;
    bool warnedNoUv_ = false;
};

}  // namespace engine
