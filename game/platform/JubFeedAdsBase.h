#pragma once
// The feed-ad adapter contract; the game ships no adapter of this kind.

namespace JubAds {

class JubFeedAdsBase {
public:
    virtual ~JubFeedAdsBase() = default;
    virtual void InitFeedAds() = 0;
    virtual bool IsFeedAdsReady() = 0;
    virtual void RequestFeedAds() = 0;
    virtual void ShowFeedAds() = 0;
    virtual void HideFeedAds() = 0;
};

}  // namespace JubAds
