#pragma once
// The analytics adapter over the analytics service's SDK. Its app key comes from the "Umeng" member of the
// platform's "appInfo" section; the service is started only once the publisher SDK has started the game
// (GameData::gameIsStart), but events are handed over at once, as the service keeps them until then.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/platform/JubAnalysisBase.h"

class UmengAnalysisControl : public engine::Component, public JubAnalysisBase {
public:
    static constexpr const char* ConfigKey = "Umeng";

    std::string AppKey;
    std::string ChannelId;

    void InitAnalysis() override;
    void SendEvent(const std::string& pKey, bool pLog) override;
    void SendEventByValue(const std::string& pKey, const std::string& pContent, bool pLog) override;
    void SendEventByDic(const std::string& pKey, const AnalysisDic& pDic, bool pLog) override;
    void EndAnalysis() override {}
    void PageBegin(const std::string& pKey, bool pLog) override;
    void PageEnd(const std::string& pKey, bool pLog) override;

    engine::Routine WaitGameStart();
    void LogEvent() {}

    // Whether the waiting routine is running (for tests and the terminal front end).
    bool Waiting() const { return waiting_.IsRunning(); }

private:
    engine::RoutineHandle waiting_;
};
