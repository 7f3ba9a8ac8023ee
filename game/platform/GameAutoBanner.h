#pragma once
// Keeps a banner on screen through the ads manager: every TimeDuration seconds it asks for one while
// none is up or the last one failed. After the player closes a banner it waits 120 s before asking
// again, so the banner comes back 120 to 135 s later.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/platform/JubAdsStatus.h"

class GameAutoBanner : public engine::Component {
public:
    static constexpr float StartDelay = 0.2f;
    static constexpr float PauseAfterClose = 120.0f;

    float TimeDuration = 15.0f;
    JubAdsStatus m_BannerStatus = JubAdsStatus::ShouldShow;

    // Game time of the next check; negative before the first one.
    double NextCheckTime() const { return nextCheck_; }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckBanner();
    void Subscribe(bool pOn);
    void OnBannerShow();
    void OnBannerClick();
    void OnBannerFailed();
    void OnBannerClosed();

    bool subscribed_ = false;
    double nextCheck_ = -1;
};
