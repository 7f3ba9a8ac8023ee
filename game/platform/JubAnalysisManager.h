#pragma once
// The in-house analytics channel, a framework service on the persistent main controller: every event
// goes to the analytics adapters found at initialisation and, unless it is one of the publisher's own
// (its name contains "kestra_game_"), to the publisher as "kestra_game_zuzuzad_" + its name.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/frame/framework/JubBasicService.h"
#include "game/platform/JubAnalysisBase.h"

class JubAnalysisManager : public JubBasicService {
public:
    static constexpr const char* PublisherPrefix = "kestra_game_";
    static constexpr const char* ForwardPrefix = "kestra_game_zuzuzad_";
    static constexpr const char* DefaultAnalysisPrefab = "DefaultAnalysisPrefab";
    static constexpr const char* CustomAnalysisPrefab = "CustomAnalysisPrefab";

    static engine::Ref<JubAnalysisManager> Instance;

    std::vector<std::string> LoadPrefabs{DefaultAnalysisPrefab, CustomAnalysisPrefab};
    std::vector<engine::Ref<JubAnalysisBase>> AnalysisBases;
    std::string CurBannerAdPlace = "None";
    std::string CurPageAdPlace = "None";
    std::string CurFullScreenAdPlace = "None";
    std::string CurRvAdPlace = "None";
    std::string CurFeedAdsPlace = "None";
    std::string CurPagePlace = "GameStartPage";

    void InitService() override;
    void InitAnalysis();

    // Until the manager has initialised, events reach the publisher only.
    static void SendEvent(const std::string& pKey);
    static void SendEventByDic(const std::string& pKey, const AnalysisDic& pDic);
    // Adapters only; nothing is forwarded.
    static void SendEventByValue(const std::string& pKey, const std::string& pValue);
    static void SendPageBegin(const std::string& pKey);
    static void SendPageEnd(const std::string& pKey);
    static void EndAnalysis();

    struct SentEvent {
        std::string key;
        AnalysisDic values;
    };
    // The in-house events of this run (SendEvent and SendEventByDic), oldest first.
    static const std::vector<SentEvent>& Sent();

    void Awake() override;
    void OnDestroy() override;

private:
    // The live adapters of the manager, if there is one.
    static std::vector<JubAnalysisBase*> Adapters();
};
