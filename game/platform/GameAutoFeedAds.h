#pragma once
// Shows a native feed ad while its screen is open: at once when one is ready, else as soon as one loads.
// Hides it when the screen goes.

#include <string>

#include "engine/core/Component.h"

class GameAutoFeedAds : public engine::Component {
public:
    std::string FeedAdPlace = "NeedFill";
    bool RigistFeedAdsEvent = false;
    bool FeedAdsShowed = false;

    void Start() override;
    void OnDestroy() override;

private:
    void OnFeedAdsLoaded();
};
