/*
 * Hides build details behind quick taps on a text that starts out blank. Each click compares the
 * time with a deadline, counts or starts over, and writes BuildInfo once the count passes
 * TapCount.
 */
#include "game/frame/framework/JubVersionView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/frame/ExtensionMethods.h"
#include "game/frame/GlobalSettingData.h"
#include "game/state/GameData.h"

void JubVersionView::Start() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText("");
}

// Without settings or a platform row the build number reads 0 and the missing names are empty.
std::string JubVersionView::BuildInfo() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    const MultiPlatformItem* platform = settings ? settings->CurPlatform() : nullptr;
    return engine::Format(BuildFormat, engine::Runtime::Current().device().version,
                          platform ? platform->bundleVersionCode : 0,
                          platform ? ExtensionMethods::GetVersionPlatform(platform->curPlatform) : std::string(),
                          settings ? settings->CurChanelId() : std::string(), GameData::AbtestValue.Get());
}

void JubVersionView::OnBtnClickEvent() {
    engine::LogError(engine::Format("JubVersionView {0}", m_Count));
    const float now = engine::Time::time();
    if (m_TimeCount > now) {
        ++m_Count;
        // The first tap only sets the count to 0; taps two to eight bring it to 7, and the ninth
        // makes it 8.
        if (m_Count > TapCount)
            if (auto* text = GetComponent<engine::Text>()) text->SetText(BuildInfo());
    } else {
        m_Count = 0;
    }
    // Every tap moves the deadline, so the limit applies to the gap between taps, not to the whole
    // burst.
    m_TimeCount = now + DurationCount;
}
