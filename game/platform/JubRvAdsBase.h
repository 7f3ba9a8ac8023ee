#pragma once
// The rewarded-video adapter contract of the ads manager. The manager adds its handlers to the two
// events: the result (rewarded or not) and the close of the video.

#include "engine/core/Event.h"

namespace JubAds {

class JubRvAdsBase {
public:
    virtual ~JubRvAdsBase() = default;
    virtual void InitRvAds() = 0;
    virtual bool IsRvReady() = 0;
    virtual void RequestRvAds() = 0;
    virtual void ShowRvAds() = 0;
    virtual engine::Event<bool>& RvResultAc() = 0;
    virtual engine::Event<>& RvClosedAc() = 0;
};

}  // namespace JubAds
