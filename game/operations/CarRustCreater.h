#pragma once
// The damage rig of a car model: aimed nodes ("_decal_") that stamp rust or scratches onto whatever part
// their rays hit, and the camera pose of each damage spot ("_position_").

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Painter;
class PaintableTexture;
class Transform;
}  // namespace engine

class CarRustCreater : public engine::Component {
public:
    static constexpr const char* DecalMark = "_decal_";
    static constexpr const char* PositionMark = "_position_";
    static constexpr float RayLength = 50.0f;
    static constexpr int RayMask = 1;

    std::vector<engine::Ref<engine::Transform>> PaintModels;
    const std::array<std::string, 3> GetTextureArray{"_MainTex", "_BumpMap", "_MetallicGlossMap"};
    std::shared_ptr<engine::Material> PaintToMat;
    std::vector<int> PosList;
    std::vector<engine::Ref<engine::Transform>> PaintTools;
    std::vector<engine::Ref<engine::Transform>> PaintCameras;

    void CreateRust();

    // Shared with the other painters of the car: painters and paintable textures pair up in the order
    // of their group numbers written as text.
    template <class T>
    static void SortByGroupText(std::vector<T*>& list);
    // A rotation looking along `forward`.
    static glm::quat LookAlong(const glm::vec3& forward);

private:
    std::vector<engine::Ref<engine::Transform>> NodesNamed(const char* mark) const;
};

template <class T>
void CarRustCreater::SortByGroupText(std::vector<T*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T* a, const T* b) {
        return std::to_string(a->group) < std::to_string(b->group);
    });
}
