#pragma once
// The buttons of the ad kinds other than rewarded video; each asks the ads manager after the base
// button's click handling. With no adapter of a kind the manager does nothing.
//
//   JubAdsBtnBanner      shows (ShowOrHide) or hides the banner
//   JubAdsBtnFeed        shows (ShowOrHide) or hides the feed ad
//   JubAdsBtnFullScreen  shows a full-screen ad under FullScreenAdsKey (debug mode asks first)
//   JubAdsBtnPageAds     shows a page ad when one is ready

#include <string>

#include "game/frame/framework/JubCommButtonView.h"

class JubAdsBtnBanner : public JubCommButtonView {
public:
    bool ShowOrHide = true;

protected:
    void OnBtnClickEvent() override;
};

class JubAdsBtnFeed : public JubCommButtonView {
public:
    bool ShowOrHide = true;

protected:
    void OnBtnClickEvent() override;
};

class JubAdsBtnFullScreen : public JubCommButtonView {
public:
    std::string FullScreenAdsKey = "DebugFullScreen";

protected:
    void OnBtnClickEvent() override;
};

class JubAdsBtnPageAds : public JubCommButtonView {
protected:
    void OnBtnClickEvent() override;
};
