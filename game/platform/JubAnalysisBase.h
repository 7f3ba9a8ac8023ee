#pragma once
// The analytics adapter contract: the analytics manager hands every in-house event to each adapter.
// pLog asks the adapter to write the event to the log.

#include <string>
#include <utility>
#include <vector>

// Text values of an in-house event, in the order the feature lists them.
using AnalysisDic = std::vector<std::pair<std::string, std::string>>;

class JubAnalysisBase {
public:
    virtual ~JubAnalysisBase() = default;
    virtual void InitAnalysis() = 0;
    virtual void SendEvent(const std::string& pKey, bool pLog) = 0;
    virtual void SendEventByValue(const std::string& pKey, const std::string& pValue, bool pLog) = 0;
    virtual void SendEventByDic(const std::string& pKey, const AnalysisDic& pDic, bool pLog) = 0;
    virtual void EndAnalysis() = 0;
    virtual void PageBegin(const std::string& pKey, bool pLog) = 0;
    virtual void PageEnd(const std::string& pKey, bool pLog) = 0;
};
