/*
 * Turns the configured app id into a running analytics service and passes events and page marks on
 * to it. InitAnalysis checks the settings, stores the key and the channel in the object and starts
 * WaitGameStart, which reads them back when the game's start flag is up. The send methods do not
 * look at that state: they call the SDK directly. In the editor no call reaches the SDK, but the
 * log lines are still written when asked for, so they are the trace to follow there.
 */
#include "game/platform/UmengAnalysisControl.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/json/JsonWriter.h"
#include "engine/sdk/AnalyticsServiceSdk.h"
#include "game/frame/GlobalSettingData.h"
#include "game/state/GameData.h"

namespace {

using engine::json::Json;

bool InEditor() {
    return engine::Runtime::Current().device().platform == engine::Platform::Editor;
}

// Missing settings count as logging switched off.
bool AnalysisLogOn() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    return settings && settings->EnableAnalysisLog;
}

// Building a Json object leaves the quoting of keys and values to the writer; a key "login" with
// an empty value becomes an object with the one member login.
std::string OneMember(const std::string& pKey, Json pValue) {
    Json j = Json::object();
    j[pKey] = std::move(pValue);
    return engine::json::WriteJson(j);
}

Json DicJson(const AnalysisDic& pDic) {
    Json j = Json::object();
    for (const auto& [k, v] : pDic) j[k] = v;
    return j;
}

}  // namespace

// Missing settings or a missing config member end the set-up silently. A member whose appId is
// absent, empty or not a string leaves the id empty, which is logged before giving up.
void UmengAnalysisControl::InitAnalysis() {
    auto* settings = JubFramework::GlobalSettingData::Instance();
    if (!settings) return;
    const Json* config = settings->HasDataByKey(ConfigKey);
    if (!config) return;
    std::string id;
    if (config->is_object()) {
        auto it = config->find("appId");
        if (it != config->end() && it->is_string()) id = it->get<std::string>();
    }
    if (id.empty()) {
        engine::LogError(std::string(ConfigKey) + " SDK id 为空，功能未开启");
        return;
    }
    const std::string channel = settings->CurChanelId();
    engine::LogError(std::string(ConfigKey) + " SDK id [" + id + "] Chanel Id [" + channel + "] 功能已开启");
    // The editor stops after the log line: AppKey and ChannelId stay as they were and no routine
    // waits.
    if (InEditor()) return;
    // Both fields are set before the routine is started, because it reads them when it starts the
    // SDK.
    AppKey = id;
    ChannelId = channel;
    waiting_ = engine::StartRoutine(this, WaitGameStart());
}

engine::Routine UmengAnalysisControl::WaitGameStart() {
    // No time-out: without the publisher's start the service stays unstarted for the whole run.
    while (!GameData::gameIsStart) co_await engine::EndOfFrame();
    auto& sdk = engine::AnalyticsServiceSdk::Get();
    sdk.Start(AppKey, ChannelId);
    sdk.SetLogEnabled(AnalysisLogOn());
}

// pLog decides about the log line alone; the event is sent either way.
void UmengAnalysisControl::SendEvent(const std::string& pKey, bool pLog) {
    if (!InEditor()) engine::AnalyticsServiceSdk::Get().Event(pKey);
    if (pLog) engine::LogError("UmengAnalysisControl -> SendEvent: " + OneMember(pKey, ""));
}

void UmengAnalysisControl::SendEventByValue(const std::string& pKey, const std::string& pContent, bool pLog) {
    if (!InEditor()) engine::AnalyticsServiceSdk::Get().Event(pKey, pContent);
    if (pLog) engine::LogError("UmengAnalysisControl -> SendEventByValue: " + OneMember(pKey, pContent));
}

void UmengAnalysisControl::SendEventByDic(const std::string& pKey, const AnalysisDic& pDic, bool pLog) {
    if (!InEditor()) engine::AnalyticsServiceSdk::Get().Event(pKey, pDic);
    if (pLog) engine::LogError("UmengAnalysisControl -> SendEventByDic: " + OneMember(pKey, DicJson(pDic)));
}

void UmengAnalysisControl::PageBegin(const std::string& pKey, bool pLog) {
    if (!InEditor()) engine::AnalyticsServiceSdk::Get().PageBegin(pKey);
    if (pLog) engine::LogError("UmengAnalysisControl -> PageBegin: " + pKey);
}

void UmengAnalysisControl::PageEnd(const std::string& pKey, bool pLog) {
    if (!InEditor()) engine::AnalyticsServiceSdk::Get().PageEnd(pKey);
    if (pLog) engine::LogError("UmengAnalysisControl -> PageEnd: " + pKey);
}
