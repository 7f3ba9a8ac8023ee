/*
 * Sends each in-house event to the adapters and, for the keyed and dictionary forms, on to the
 * publisher through GameKestraEvent. InitAnalysis builds the adapter list once the prefabs are in
 * place, and the static senders reach it through Instance. The sent list lives outside the
 * manager, so events are recorded even when no manager exists.
 */
#include "game/platform/JubAnalysisManager.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/GlobalSettingData.h"
#include "game/platform/GameKestraEvent.h"
#include "game/platform/PlatformTemplates.h"

engine::Ref<JubAnalysisManager> JubAnalysisManager::Instance;

namespace {

// A function-local static is built on first use, so the list is ready however early the first
// event comes.
std::vector<JubAnalysisManager::SentEvent>& SentList() {
    static std::vector<JubAnalysisManager::SentEvent> sent;
    return sent;
}

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] {
        SentList().clear();
        JubAnalysisManager::Instance.Reset();
    });
    return true;
}();

bool IsPublisherEvent(const std::string& pKey) {
    // The prefix counts anywhere in the name, not just at its start. "RV_request" lacks it and is
    // forwarded as "kestra_game_zuzuzad_RV_request"; "kestra_game_button_tap" has it and is not
    // forwarded.
    return pKey.find(JubAnalysisManager::PublisherPrefix) != std::string::npos;
}

// Read for every adapter, as a switch flipped in between takes effect at once.
bool LogFlag() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    return settings && settings->EnableAnalysisLog;
}

}  // namespace

void JubAnalysisManager::Awake() {
    // The first manager wins; a later one destroys itself and never becomes Instance.
    if (Instance && Instance.Get() != this) {
        engine::Destroy(this);
        return;
    }
    Instance.Reset(this);
}

void JubAnalysisManager::OnDestroy() {
    // A duplicate that is destroyed must not clear the reference to the manager in use.
    if (Instance.Identity() == this) Instance.Reset();
}

void JubAnalysisManager::InitService() {
    JubBasicService::InitService();
    InitAnalysis();
}

void JubAnalysisManager::InitAnalysis() {
    // Templates are registered before the loads below look them up by path.
    PlatformTemplates::Register();
    for (const auto& path : LoadPrefabs) {
        auto prefab = engine::Resources::Load<engine::Template>(path);
        // The prefabs become children of this object because the adapter search below covers only
        // this object and what lies under it. A path that loads nothing is skipped.
        if (prefab) engine::Instantiate(prefab, transform());
    }
    AnalysisBases.clear();
    for (auto* adapter : gameObject()->GetComponentsInChildren<JubAnalysisBase>())
        AnalysisBases.emplace_back(adapter);
    if (AnalysisBases.empty()) {
        engine::LogError("JubAnalysisManager -> InitAnalysis: 未发现事件组件，注意检查预设");
        return;
    }
    for (auto& adapter : AnalysisBases)
        if (adapter) adapter->InitAnalysis();
}

// Returns a separate list of the adapters alive now, so a change to AnalysisBases during a send
// does not disturb the caller's loop. Without a manager it is empty and the senders' loops do
// nothing.
std::vector<JubAnalysisBase*> JubAnalysisManager::Adapters() {
    std::vector<JubAnalysisBase*> out;
    if (!Instance) return out;
    for (auto& adapter : Instance->AnalysisBases)
        if (adapter) out.push_back(adapter.Get());
    return out;
}

void JubAnalysisManager::SendEvent(const std::string& pKey) {
    SentList().push_back({pKey, {}});
    for (auto* adapter : Adapters()) adapter->SendEvent(pKey, LogFlag());
    if (!IsPublisherEvent(pKey)) GameKestraEvent::SendEvent(ForwardPrefix + pKey, {});
}

void JubAnalysisManager::SendEventByDic(const std::string& pKey, const AnalysisDic& pDic) {
    SentList().push_back({pKey, pDic});
    for (auto* adapter : Adapters()) adapter->SendEventByDic(pKey, pDic, LogFlag());
    // The event is already recorded and with the adapters by now; a publisher event skips only the
    // forwarding.
    if (IsPublisherEvent(pKey)) return;
    KestraDic values;
    values.reserve(pDic.size());
    // Pairs are copied in order and repeated keys are kept, as both sides are lists and not maps.
    for (const auto& [k, v] : pDic) values.emplace_back(k, v);
    GameKestraEvent::SendEvent(ForwardPrefix + pKey, values);
}

void JubAnalysisManager::SendEventByValue(const std::string& pKey, const std::string& pValue) {
    // This form is not added to the sent list.
    for (auto* adapter : Adapters()) adapter->SendEventByValue(pKey, pValue, LogFlag());
}

void JubAnalysisManager::SendPageBegin(const std::string& pKey) {
    for (auto* adapter : Adapters()) adapter->PageBegin(pKey, LogFlag());
}

void JubAnalysisManager::SendPageEnd(const std::string& pKey) {
    for (auto* adapter : Adapters()) adapter->PageEnd(pKey, LogFlag());
}

void JubAnalysisManager::EndAnalysis() {
    for (auto* adapter : Adapters()) adapter->EndAnalysis();
}

const std::vector<JubAnalysisManager::SentEvent>& JubAnalysisManager::Sent() {
    return SentList();
}
