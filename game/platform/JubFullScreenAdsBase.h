#pragma once
// The full-screen ad adapter contract; the game ships no adapter of this kind.

#include "engine/core/Event.h"

namespace JubAds {

class JubFullScreenAdsBase {
public:
    virtual ~JubFullScreenAdsBase() = default;
    virtual void InitFuScAds() = 0;
    virtual bool IsFuScAdsReady() = 0;
    virtual void RequestFuScAds() = 0;
    virtual void ShowFuScAds() = 0;
    virtual engine::Event<bool>& FuScResultAc() = 0;
    virtual engine::Event<>& FuScClosedAc() = 0;
};

}  // namespace JubAds
