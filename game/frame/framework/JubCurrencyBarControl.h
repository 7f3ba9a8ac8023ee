#pragma once
// A currency bar of the UI: it shows one currency and counts its displayed value towards the stored one
// after a change. AddCurrency is the normal way for every feature to pay or charge the player: it writes
// the stored amount and the earned or spent total and tells the listeners.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class JubUiLayer;

class JubCurrencyBarControl : public engine::Component {
public:
    // A change through a bar stays within 0 and 2^31.
    static constexpr float MaxAmount = 2147483648.0f;

    static std::map<std::string, engine::Ref<JubCurrencyBarControl>> ExistCurrencyBar;

    // The registered bar of that name, or null.
    static JubCurrencyBarControl* GetCurrencyBar(const std::string& pName);
    // False, with an error line and nothing stored, when no live bar has that name.
    static bool AddCurrency(const std::string& pName, float pValue, bool pSave = true,
                            float pEffectDelay = 0);

    std::string SelfName;
    std::string CurrencyName;
    bool m_RecordInDic = false;
    bool UseTextKMStyle = true;
    // Where flying reward icons land.
    engine::Ref<engine::Transform> IconTrans;
    engine::Ref<engine::Text> ValueText;
    float m_CurValue = 0;
    float m_ToValue = 0;
    float m_AddSpeed = 200;
    float m_TimeCount = 0;
    std::vector<engine::Ref<JubUiLayer>> AllLayers;

    void AddValue(float pValue, bool pSave = true, float pEffectDelay = 0);
    void UpdateText(float pValue);
    void Init();
    void ShowAtTopLayer(int pLayer);
    void HideAtLowLayer();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
