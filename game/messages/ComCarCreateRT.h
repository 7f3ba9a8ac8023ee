#pragma once
// A small photo studio for a chat picture: a backdrop set, the order's car model as it is and a camera
// that renders into one of four shared render textures. Still views keep the angle they were made with;
// turning views turn by themselves and with the player's drag in the picture viewer.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class PitchYawOrbit;
class RawImage;
class RenderTexture;
class Texture2D;
class Transform;
}  // namespace engine

class CarData;
class GameCarHandler;

class ComCarCreateRT : public engine::Component {
public:
    static constexpr const char* PrefabPath = "_Car/ComCarCreateRT";
    static constexpr const char* ScenePath = "_Car/Scene_photo_{0:D3}";
    static constexpr const char* RtPath = "_dialog/DialogRt_{0}";
    static constexpr int RtCount = 4;
    static constexpr int RtSize = 256;
    static constexpr int SmallTexSize = 256;
    // A still view's first picture is drawn this many rows a frame into a buffer of its own and handed to
    // the shared texture whole (a whole picture costs several milliseconds). At this rate the car is built
    // and its picture whole before the shortest typing indicator of its line (0.75 s) ends.
    static constexpr int RowsPerFrame = 8;

    static engine::Event<bool> ShowHideAc;
    static int CurRtIndex;

    std::shared_ptr<engine::RenderTexture> RenderTexture;
    std::shared_ptr<CarData> SelfCar;
    engine::Ref<GameCarHandler> CarHandler;
    engine::Ref<engine::Camera> ChildCamera;
    engine::Ref<engine::PitchYawOrbit> CamYaw;
    glm::vec3 RecordEulr{0.0f};
    engine::Ref<engine::Transform> ShadowTrans;
    bool IsStaticImage = true;
    bool AutoRotate = true;
    float RotateSpeed = 20.0f;
    int RtIndex = 0;
    static const std::map<std::string, std::pair<glm::vec3, glm::vec3>>& ShadowDic();
    static constexpr float PosX_Array[] = {-400, -150, 150, 400, -650, 650};

    static ComCarCreateRT* Create(std::shared_ptr<CarData> pCar, int pIndex, bool pStatic);
    void InitRt(std::shared_ptr<CarData> pCar, int pIndex);
    void ResetEulr();
    // Turns the camera by a drag's movement, still views too (their orbit control is off).
    void TurnBy(glm::vec2 pDelta);
    void OnShowHideEvent(bool pEnable);
    // The render texture's picture, for a raw image.
    std::shared_ptr<engine::Texture2D> Picture() const;
    // The first picture is in the render texture (at once for a view without a camera or texture).
    bool PictureReady() const;
    // A raw image that shows this view's picture. Once a view has such images, it draws again only while
    // one of them can be seen (a turning car out of sight costs nothing), at once when one comes back.
    void ShowIn(engine::RawImage* pImage);
    bool Seen() const;

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void RegisterTemplates();

private:
    // Renders when the car is built and whenever the angle changed since the last picture.
    void RenderIfChanged();
    // One slice of the first still picture; true when the picture is whole and handed over.
    bool RenderSlice();
    std::shared_ptr<engine::RenderTexture> slices_;
    std::vector<engine::Ref<engine::RawImage>> shownIn_;
    int nextRow_ = 0;
    bool initPending_ = false;
    bool subscribed_ = false;
    bool rendered_ = false;
    glm::vec2 renderedAngles_{0.0f};
};
