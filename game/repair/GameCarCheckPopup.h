#pragma once
// The inspection scan: a bar sweeps back and forth over the car's picture while the title counts its dots,
// and each body operation of the car has a marker that pops up when the bar passes over it. When all are
// shown the popup closes itself 0.3 s later. The opener sets SelfCar before the popup starts; the back
// key is ignored from the end of the show until the popup closes.

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/frame/framework/JubPopupBase.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class CarData;

class GameCarCheckPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "_Popup/GameCarCheckPopup";
    static constexpr const char* PointPrefabPath = "_Popup/GameCarCheckPopupPoint";
    static constexpr const char* TitleKey = "txt_repair_check_title";
    static constexpr int SlotCount = 12;

    std::shared_ptr<CarData> SelfCar;
    std::shared_ptr<engine::Template> PointUi;
    glm::vec2 PointTimeVec{0.2f, 0.4f};
    glm::vec2 PointPosVec{-40.0f, 40.0f};
    std::vector<int> CreateIndexList;
    engine::Ref<engine::Transform> PointParent;
    float ScanMoveSpeed = 10.0f;
    glm::vec2 ScanVec{-300.0f, 300.0f};
    engine::Ref<engine::Transform> ScanTrans;
    engine::Ref<engine::Text> TextTitle;
    int TitleDot = 0;
    float TitleChangeRate = 0.2f;
    double m_TitleTime = 0;
    std::string TitlStr;
    std::vector<engine::Ref<engine::GameObject>> AllPointUis;
    double CheckTime = 0;
    bool StartCheck = false;
    // The car's own picture when it has one, else its type's.
    engine::Ref<engine::Image> CarPicture;

    // Markers made at start, and how many of them the bar has revealed.
    int MarkerCount() const { return markerCount_; }
    int RevealedCount() const { return markerCount_ - static_cast<int>(AllPointUis.size()); }

    void ProcessStart() override;
    void ProcessShowFinished() override;
    void Update() override;

    static void RegisterTemplate();

private:
    void MoveScanBar(float pDelta);
    void ChangeTitle(double pNow);
    void RevealCheck(double pNow);
    double NextPointTime(double pNow) const;

    int markerCount_ = 0;
};
