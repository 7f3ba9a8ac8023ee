#pragma once
// The splash-ad adapter contract; the game ships no adapter of this kind.

namespace JubAds {

class JubSplashAdsBase {
public:
    virtual ~JubSplashAdsBase() = default;
    virtual void InitSplashAds() = 0;
    virtual bool IsSplashAdsReady() = 0;
    virtual void RequestSplashAds() = 0;
    virtual void ShowSplashAds() = 0;
    virtual void HideSplashAds() = 0;
};

}  // namespace JubAds
