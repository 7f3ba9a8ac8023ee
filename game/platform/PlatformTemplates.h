#pragma once
// The templates of the platform services: the analytics adapter holders "DefaultAnalysisPrefab" and
// "CustomAnalysisPrefab", and the publisher SDK adapter "NorvakAdsPrefab" that the "appInfo" preload
// list names, and the daily-cap popup of the rewarded-video button. Registered when the program starts;
// Register() may be called again at no cost.

class PlatformTemplates {
public:
    static void Register();
};
