#pragma once
// One entry of an automatic popup queue; the popup it opened keeps it.

#include <string>
#include <utility>

class JubPopQue {
public:
    JubPopQue(std::string pPrefab, int pOrder) : Prefab(std::move(pPrefab)), Order(pOrder) {}

    std::string Prefab;
    // Higher opens first.
    int Order = 0;
    std::string Info;
    int Index = 0;
    // Opens even while another popup is open.
    bool IgnorePop = false;
};
