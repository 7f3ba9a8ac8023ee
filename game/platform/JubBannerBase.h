#pragma once
// The banner adapter contract; the game ships no adapter of this kind.

namespace JubAds {

class JubBannerBase {
public:
    virtual ~JubBannerBase() = default;
    virtual float bannerHeight() = 0;
    virtual void InitBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace JubAds
