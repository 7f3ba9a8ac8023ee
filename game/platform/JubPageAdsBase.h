#pragma once
// The page-ad adapter contract; the game ships no adapter of this kind.

namespace JubAds {

class JubPageAdsBase {
public:
    virtual ~JubPageAdsBase() = default;
    virtual void InitPageAds() = 0;
    virtual void RequestPageAds() = 0;
    virtual bool IsPageAdsReady() = 0;
    virtual void ShowPageAds() = 0;
};

}  // namespace JubAds
