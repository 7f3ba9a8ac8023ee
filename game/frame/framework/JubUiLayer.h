#pragma once
// A canvas whose sorting order a popup can lift above itself and put back, alone (by unique id) or with
// its group. One counter is shared by every group, so the group drops back only when the last popup
// that lifted something lowers it.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
}

class JubUiLayer : public engine::Component {
public:
    static std::map<std::string, engine::Ref<JubUiLayer>> UiLayerDic;
    static std::map<std::string, std::vector<engine::Ref<JubUiLayer>>> UiLayerGroupDic;
    static int AsTopCount;

    std::string UnqueId;
    std::string GroupId;
    int OldLayer = 0;
    int OffsetLayer = 0;

    static void SetAsTopLayerById(const std::string& pId, int pLayer);
    static void SetAsLowLayerById(const std::string& pId);
    static void SetAsTopLayerByGroup(const std::string& pGroup, int pLayer);
    static void SetAsLowLayerByGroup(const std::string& pGroup);

    void SetLayer(int pLayer);
    void SetDefaultLayer();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetAll();

private:
    engine::Canvas* SelfCanvas();
    // Takes the canvas's own order; run at start, or earlier when something lifts the layer first.
    void RecordOwnLayer();

    engine::Ref<engine::Canvas> canvas_;
    bool recorded_ = false;
};
