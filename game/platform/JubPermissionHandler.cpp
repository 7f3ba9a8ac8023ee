/*
 * Passes permission requests and queries to the plug-in on Android alone; elsewhere a query
 * answers false. The plug-in's three outcomes go out as bus events carrying the permission name,
 * so a caller learns the result by listening, not from a return value.
 */
#include "game/platform/JubPermissionHandler.h"

#include "engine/core/Runtime.h"
#include "engine/sdk/PermissionPlugin.h"
#include "game/frame/framework/JubEvents.h"

namespace {

bool OnAndroid() {
    return engine::Runtime::Current().device().platform == engine::Platform::Android;
}

// Made once and handed to every request.
const engine::PermissionCallbacks& BusCallbacks() {
    static const engine::PermissionCallbacks callbacks{
        [](const std::string& name) { JubEvents::PeGrantedAc.Raise(name); },
        [](const std::string& name) { JubEvents::PeDeniedAc.Raise(name); },
        [](const std::string& name) { JubEvents::PeDeniedAndDontAskAgainAc.Raise(name); },
    };
    return callbacks;
}

}  // namespace

void JubPermissionHandler::RequestPermission(const std::string& pPermisson) {
    // The explicit vector selects the list overload, so the platform check stands in one place.
    RequestPermission(std::vector<std::string>{pPermisson});
}

void JubPermissionHandler::RequestPermission(const std::vector<std::string>& pPermissons) {
    if (!OnAndroid()) return;
    engine::PermissionPlugin::Get().Request(pPermissons, BusCallbacks());
}

bool JubPermissionHandler::IsPermissionGranted(const std::string& pPermission) {
    return OnAndroid() && engine::PermissionPlugin::Get().IsGranted(pPermission);
}
