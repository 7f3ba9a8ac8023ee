/*
 * Each bar holds two numbers, the displayed amount and the target it is heading for, while the
 * stored amount lives behind JubKeys. A change enters through AddCurrency, which finds the bar by
 * name in the shared map, or directly through AddValue. AddValue moves the target at once and, if
 * saving, the store; Update then walks the display there frame by frame. Awake puts the bar in the
 * map and OnDestroy takes it out. Start loads the stored amount and lets CurrencyForceInitAc
 * repeat that load later.
 */
#include "game/frame/framework/JubCurrencyBarControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/frame/framework/JubEvents.h"
#include "game/frame/framework/JubKeys.h"
#include "game/frame/framework/JubUiLayer.h"
#include "game/platform/JubAnalysisManager.h"
#include "game/progression/GameCurPopularityLevel.h"

std::map<std::string, engine::Ref<JubCurrencyBarControl>> JubCurrencyBarControl::ExistCurrencyBar;

namespace {

constexpr const char* kSpendCountKey = "SpendCount_{0}";
constexpr const char* kSpendEvent = "spend_diamond";

[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { JubCurrencyBarControl::ExistCurrencyBar.clear(); });
    return true;
}();

float ClampAmount(float v) {
    return std::clamp(v, 0.0f, JubCurrencyBarControl::MaxAmount);
}

}  // namespace

JubCurrencyBarControl* JubCurrencyBarControl::GetCurrencyBar(const std::string& pName) {
    auto it = ExistCurrencyBar.find(pName);
    return it == ExistCurrencyBar.end() ? nullptr : it->second.Get();
}

bool JubCurrencyBarControl::AddCurrency(const std::string& pName, float pValue, bool pSave,
                                        float pEffectDelay) {
    JubCurrencyBarControl* bar = GetCurrencyBar(pName);
    if (!bar) {
        engine::LogError(engine::Format("货币增加失败： {0}   {1}", pName, pValue));
        return false;
    }
    bar->AddValue(pValue, pSave, pEffectDelay);
    return true;
}

void JubCurrencyBarControl::AddValue(float pValue, bool pSave, float pEffectDelay) {
    // Builds on the target, not on the number on screen, so changes during a count add up: at 40
    // on the way to 100, another +60 aims at 160 and the speed becomes 120 * 1.2 = 144 per second.
    const float target = ClampAmount(m_ToValue + pValue);
    // The display arrives in about 0.83 s whatever the size of the change.
    m_AddSpeed = std::fabs(target - m_CurValue) * 1.2f;
    // The delay holds back only the display; the store below changes at once. A new change also
    // replaces the start time of one still waiting.
    m_TimeCount = engine::Time::time() + pEffectDelay;
    m_ToValue = target;
    if (!pSave) return;

    const float before = JubKeys::GetCurrency(CurrencyName);
    // Starts from the stored amount, which can differ from the target after changes made with
    // pSave false.
    JubKeys::SetCurrency(CurrencyName, ClampAmount(before + pValue));
    const std::string total = pValue > 0 ? JubKeys::GetAllEarnCurrencyKey(CurrencyName)
                                         : JubKeys::GetAllCostCurrencyKey(CurrencyName);
    JubKeys::SetCurrency(total, JubKeys::GetCurrency(total) + pValue);

    // Raised after the store is written, so a listener that reads the currency sees the new
    // amount; the second event passes the old one along.
    if (JubEvents::CurrencyValueChangedAc.HasHandlers()) JubEvents::CurrencyValueChangedAc(CurrencyName);
    if (GameCurPopularityLevel::UpdateCurPopularityLevelAc.HasHandlers())
        GameCurPopularityLevel::UpdateCurPopularityLevelAc(CurrencyName, before);

    // Unsaved changes have returned above, so only stored gem spending raises the count. The count
    // is kept in the prefs, and the event carries the new total.
    if (CurrencyName == JubKeys::GemKey && pValue < 0) {
        const std::string key = engine::Format(kSpendCountKey, CurrencyName);
        const int count = engine::Prefs::GetInt(key, 0) + 1;
        engine::Prefs::SetInt(key, count);
        JubAnalysisManager::SendEventByDic(kSpendEvent, {{"Count", std::to_string(count)}});
    }
}

void JubCurrencyBarControl::UpdateText(float pValue) {
    if (!ValueText) return;
    ValueText->SetText(UseTextKMStyle ? JubKeys::GetStringStr(pValue) : engine::Format("{0:F0}", pValue));
}

void JubCurrencyBarControl::Init() {
    m_CurValue = JubKeys::GetCurrency(CurrencyName);
    m_ToValue = m_CurValue;
    UpdateText(m_CurValue);
}

void JubCurrencyBarControl::ShowAtTopLayer(int pLayer) {
    for (auto& layer : AllLayers)
        if (layer) layer->SetLayer(pLayer);
}

void JubCurrencyBarControl::HideAtLowLayer() {
    for (auto& layer : AllLayers)
        if (layer) layer->SetDefaultLayer();
}

void JubCurrencyBarControl::Awake() {
    if (GetCurrencyBar(SelfName)) {
        engine::LogError("JubCurrencyBarControl 已经存在名为[" + SelfName + "]的货币条");
    } else {
        // A second bar with the same name still shows its currency but cannot be found by name.
        // Its m_RecordInDic stays false, which keeps its OnDestroy away from the first bar's
        // entry.
        ExistCurrencyBar[SelfName].Reset(this);
        m_RecordInDic = true;
    }
    for (JubUiLayer* layer : gameObject()->GetComponentsInChildren<JubUiLayer>(false))
        AllLayers.emplace_back(layer);
}

void JubCurrencyBarControl::Start() {
    Init();
    JubEvents::CurrencyForceInitAc.Add(this, &JubCurrencyBarControl::Init);
}

void JubCurrencyBarControl::Update() {
    // The exact comparison is enough to stop the count, because min and max below land on the
    // target itself and never step past it.
    if (m_CurValue == m_ToValue || m_TimeCount >= engine::Time::time()) return;
    const float step = engine::Time::deltaTime() * m_AddSpeed;
    m_CurValue = m_CurValue < m_ToValue ? std::min(m_CurValue + step, m_ToValue)
                                        : std::max(m_CurValue - step, m_ToValue);
    UpdateText(m_CurValue);
}

void JubCurrencyBarControl::OnDestroy() {
    JubEvents::CurrencyForceInitAc.Remove(this, &JubCurrencyBarControl::Init);
    if (!m_RecordInDic) return;
    auto it = ExistCurrencyBar.find(SelfName);
    // The name may have passed to another bar meanwhile, so the entry goes only while it still
    // refers to this one.
    if (it != ExistCurrencyBar.end() && it->second.Identity() == this) ExistCurrencyBar.erase(it);
}
