#pragma once
// Turns the bus's ad events into in-house analytics events, each carrying the current place of its ad
// kind. One persistent tool, created on first use of Instance(); the start-up asks for it, so it listens
// for the whole run.

#include <string>

#include "engine/core/Component.h"

class AdsItemData;

class GameAnalysicTool : public engine::Component {
public:
    static GameAnalysicTool& Instance();

    static void SendRvResultEvent(bool pRes);
    static void SendRvShowedEvent();
    static void SendRvClickEvent();
    static void SendFuScShowedEvent();
    static void SendFuScSkipedEvent();
    static void SendFuScClickedEvent();
    static void SendFuScPlayEvent();
    static void SendFuScSuccessEvent();
    static void SendRequesetBannerEvent(const std::string& pName);
    static void SendShowBannerEvent();
    static void SendClickedBannerEvent();
    static void SendCloseBannerEvent();
    void SendFeedAdsRequestEvent();

    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(bool pOn);
    void OnSplashAdsShowed();
    void OnSplashAdsFailed(const std::string& pReason);
    void OnSplashAdsClosed();
    void OnRvShowed();
    void OnRvResult(const AdsItemData& pItem, bool pRewarded);
    void OnRvClick();
    void OnFullScreenShowed();
    void OnFullScreenSkip();
    void OnFullScreenClicked();
    void OnFeedAdsShowed();
    void OnFeedAdsClicked();
    void OnFeedAdsClosed();

    bool subscribed_ = false;
};
