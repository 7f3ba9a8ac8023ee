#pragma once
// The templates of the platform services: the analytics adapter holders "DefaultAnalysisPrefab" and
// "CustomAnalysisPrefab", and the publisher SDK adapter "NorvakAdsPrefab" that the "appInfo" preload
// list names, the daily-cap popup of the rewarded-video button, and the consent, age-rating and play-time
// popups, the storage-permission popup "AndroindPermissionPopup" and the tester's panels. Registered when the program starts;
// Register() may be called again at no cost.

class PlatformTemplates {
public:
    // Holds the personalised-ads switch and the two service buttons.
    static constexpr const char* SwitchesPanelPath = "PlatformSwitchesPanel";
    // Holds the automatic banner and feed ad and the four ad buttons.
    static constexpr const char* AdWidgetsPanelPath = "AdWidgetsPanel";

    static void Register();
};
