#pragma once
// The framework's event bus: features that must not know each other talk through these fields. The bus
// lives for the whole process; scene changes never clear it, so a listener in a scene removes itself
// when it is destroyed.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/frame/framework/SoundLayer.h"

class AdsItemData;
class CarData;
class OpeData;
class PartData;
class RentSlotData;

class JubEvents {
public:
    JubEvents() = delete;

    using Text = const std::string&;
    using Names = const std::vector<std::string>&;
    using CarPtr = std::shared_ptr<CarData>;
    using OpePtr = std::shared_ptr<OpeData>;
    using PartPtr = std::shared_ptr<PartData>;
    using RentSlotPtr = std::shared_ptr<RentSlotData>;

    // Permissions.
    static engine::Event<Text> PeGrantedAc;
    static engine::Event<Text> PeDeniedAc;
    static engine::Event<Text> PeDeniedAndDontAskAgainAc;

    // Popups, by popup key.
    static engine::Event<Text> popupShowedEvent;
    static engine::Event<Text> popupClosedEvent;
    static engine::Event<> removeClosedEvent;

    // Ads.
    static const std::string AdsNotInit;
    static const std::string AdsLoadFailed;
    static bool BannerAdEnable;
    static float BannerFailedTimeLimit;
    static engine::Event<> BannerShowEvent;
    static engine::Event<> BannerClickEvent;
    static engine::Event<> BannerClosedEvent;
    static engine::Event<> BannerFailedEvent;
    static engine::Event<> BannerNotInitEvent;
    static float RvFailedTimeLimit;
    static engine::Event<> refreshRvStatusEvent;
    static engine::Event<const AdsItemData&, bool> rewardVideoResultEvent;
    static engine::Event<> RvShowedEvent;
    static engine::Event<> RvClickEvent;
    static float PageAdsFailedTimeLimit;
    static engine::Event<> pageAdsCloseEvent;
    static engine::Event<> PageAdsShowedEvent;
    static engine::Event<> PageAdsClickdEvent;
    static float FvFailedTimeLimit;
    static engine::Event<> refreshFuScreenAdsStatusEvent;
    static engine::Event<const AdsItemData&, bool> fullScreenAdsResultAc;
    static engine::Event<> FullScreenAdsSkipEvent;
    static engine::Event<> FullScreenAdsShowedEvent;
    static engine::Event<> FullScreenAdsClickdEvent;
    static engine::Event<> SplashAdsLoadedEvent;
    static engine::Event<> SplashAdsShowedEvent;
    static engine::Event<Text> SplashAdsFailedEvent;
    static engine::Event<> SplashAdsClosedEvent;
    static engine::Event<> SplashAdsClickedEvent;
    static float FeedAdsFailedTimeLimit;
    static engine::Event<> FeedAdsLoadedEvent;
    static engine::Event<> FeedAdsClickedEvent;
    static engine::Event<> FeedAdsClosedEvent;
    static engine::Event<> FeedAdsFailedEvent;
    static engine::Event<> FeedAdsShowedEvent;

    // Audio.
    static engine::Event<SoundLayer, bool> muteAudiEvent;
    static engine::Event<SoundLayer> stopAudioEvent;
    static engine::Event<SoundLayer, bool> pauseAudioEvent;

    // Start-up failure: error code, error message.
    static engine::Event<Text, Text> InitGameFailedAc;

    // Canvas groups: name(s), raycast or show, alpha, seconds.
    static engine::Event<Text, bool, float, float> SetCanvasAlphaAc;
    static engine::Event<Names, bool, float, float> SetListCanvasAlphaAc;
    static engine::Event<Text, bool, float> MoveCanvasAc;
    static engine::Event<Names, bool, float> MoveListCanvasAc;

    // Currencies, by currency name.
    static engine::Event<Text> CurrencyValueChangedAc;
    static engine::Event<> CurrencyForceInitAc;

    // Buttons, by button name. While enableUiTouch is false buttons ignore the player, not the code.
    static bool enableUiTouch;
    static engine::Event<Text> handleUiButtonEvent;
    static engine::Event<Text> uiButtonClickEvent;
    static engine::Event<Text, bool> uiButtonPressEvent;
    static engine::Event<> refreshStoreItemEvent;

    // Cars and repair operations.
    static engine::Event<CarPtr> SellCarFinshedEvent;
    static engine::Event<CarPtr> SelectCarRepairEvent;
    static engine::Event<CarPtr> RefitCarEvent;
    static engine::Event<> OpeToolShowedAc;
    static engine::Event<CarPtr, OpePtr> OpeToolFinishedAc;
    static engine::Event<> SwitchNextOpeAc;

    // Refit and lottery selection: part group number, part, category index.
    static engine::Event<int> RefitSelectCateAc;
    static engine::Event<PartPtr> RefitSelectItemAc;
    static engine::Event<> RefitRefreshItemAc;
    static engine::Event<int> LotteryRefitSelectCateAc;

    // Rentals.
    static engine::Event<RentSlotPtr> RefreshRentSlotAc;
    static engine::Event<RentSlotPtr, Text, int> RentSlotAddCurrencyAc;
    static engine::Event<> RefreshRentPopupAc;
    static engine::Event<> CloseRentPopupAc;

    // Raises SetCanvasAlphaAc unchanged; nothing happens while no canvas group listens.
    static void SetCanvasAlpha(const std::string& pName, bool pRaycast, float pValue, float pAnimTime);

    // Back to the state of a fresh process (an app restart in tests).
    static void ResetAll();
};
