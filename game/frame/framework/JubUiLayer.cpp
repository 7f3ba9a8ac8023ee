/*
 * Keeps static registries of UI layers by id and by group, through which callers lift canvases to
 * a given sorting order and put them back. Awake enters a layer, Start records its canvas's own
 * order and OnDestroy takes it out again. The static calls look layers up and pass the work to
 * SetLayer or SetDefaultLayer.
 */
#include "game/frame/framework/JubUiLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

std::map<std::string, engine::Ref<JubUiLayer>> JubUiLayer::UiLayerDic;
std::map<std::string, std::vector<engine::Ref<JubUiLayer>>> JubUiLayer::UiLayerGroupDic;
int JubUiLayer::AsTopCount = 0;

namespace {
// Runs during static initialisation, so the reset is registered without any call from the game's
// code.
[[maybe_unused]] const bool g_registered = [] {
    engine::RegisterStaticReset(&JubUiLayer::ResetAll);
    return true;
}();
}  // namespace

void JubUiLayer::ResetAll() {
    UiLayerDic.clear();
    UiLayerGroupDic.clear();
    AsTopCount = 0;
}

void JubUiLayer::Awake() {
    // With a duplicate id the layer that wakes last takes the entry.
    if (!UnqueId.empty()) UiLayerDic[UnqueId].Reset(this);
    if (!GroupId.empty()) UiLayerGroupDic[GroupId].emplace_back(this);
}

void JubUiLayer::Start() {
    RecordOwnLayer();
}

void JubUiLayer::OnDestroy() {
    // A later layer may have taken the id over; only drop the entry that is this one.
    if (auto it = UiLayerDic.find(UnqueId); it != UiLayerDic.end() && it->second.Identity() == this) {
        UiLayerDic.erase(it);
    }
    // An emptied list stays in the map under its group, so later group calls still find it and
    // still count.
    if (auto it = UiLayerGroupDic.find(GroupId); it != UiLayerGroupDic.end()) {
        auto& list = it->second;
        list.erase(
            std::remove_if(list.begin(), list.end(), [this](const auto& l) { return l.Identity() == this; }),
            list.end());
    }
}

engine::Canvas* JubUiLayer::SelfCanvas() {
    if (!canvas_) canvas_.Reset(GetComponent<engine::Canvas>());
    return canvas_.Get();
}

void JubUiLayer::RecordOwnLayer() {
    if (recorded_) return;
    engine::Canvas* canvas = SelfCanvas();
    if (!canvas) {
        engine::LogError("JubUiLayer -> Start: " + gameObject()->name() + " 上没有Canvas");
        return;
    }
    // Set only once a canvas is found, so a failed attempt can be repeated. After that the order
    // is never recorded again; otherwise a lifted order would be taken for the layer's own.
    recorded_ = true;
    canvas->overrideSorting = true;
    // With a canvas order of 12 and an offset of 2 this stores 10; SetLayer(100) then gives 102,
    // and SetDefaultLayer returns to 12.
    OldLayer = canvas->sortingOrder - OffsetLayer;
}

void JubUiLayer::SetLayer(int pLayer) {
    RecordOwnLayer();
    if (auto* canvas = SelfCanvas()) canvas->sortingOrder = pLayer + OffsetLayer;
}

void JubUiLayer::SetDefaultLayer() {
    RecordOwnLayer();
    if (auto* canvas = SelfCanvas()) canvas->sortingOrder = OldLayer + OffsetLayer;
}

void JubUiLayer::SetAsTopLayerById(const std::string& pId, int pLayer) {
    auto it = UiLayerDic.find(pId);
    if (it != UiLayerDic.end() && it->second) it->second->SetLayer(pLayer);
}

void JubUiLayer::SetAsLowLayerById(const std::string& pId) {
    auto it = UiLayerDic.find(pId);
    if (it != UiLayerDic.end() && it->second) it->second->SetDefaultLayer();
}

void JubUiLayer::SetAsTopLayerByGroup(const std::string& pGroup, int pLayer) {
    auto it = UiLayerGroupDic.find(pGroup);
    if (it == UiLayerGroupDic.end()) return;
    ++AsTopCount;
    const auto layers = it->second;
    for (const auto& layer : layers)
        if (layer) layer->SetLayer(pLayer);
}

void JubUiLayer::SetAsLowLayerByGroup(const std::string& pGroup) {
    auto it = UiLayerGroupDic.find(pGroup);
    if (it == UiLayerGroupDic.end()) return;
    // After two lifts the count is 2: the first lowering leaves 1 and returns, the second reaches
    // 0 and restores the group.
    --AsTopCount;
    if (AsTopCount > 0) return;
    const auto layers = it->second;
    for (const auto& layer : layers)
        if (layer) layer->SetDefaultLayer();
}
