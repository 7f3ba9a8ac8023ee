#pragma once
// The framework's front of the run-time permission plug-in: requests one or several permissions and
// reports each outcome on the bus (PeGrantedAc, PeDeniedAc, PeDeniedAndDontAskAgainAc). Only Android
// asks; elsewhere a request does nothing and no outcome follows. A refusal for good is not remembered
// here: the next request asks the plug-in again.

#include <string>
#include <vector>

class JubPermissionHandler {
public:
    JubPermissionHandler() = delete;

    static void RequestPermission(const std::string& pPermisson);
    static void RequestPermission(const std::vector<std::string>& pPermissons);
    static bool IsPermissionGranted(const std::string& pPermission);
};
