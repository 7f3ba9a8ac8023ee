#pragma once
// Stand-in for the Android run-time permission plug-in: which permissions are granted, and requests of
// one or several permissions answered through three callbacks (granted, denied, denied with "don't ask
// again").
//
// Unlike the publisher SDK, the plug-in calls back directly, inside Request or Answer, not through the
// main-thread queue. A request is answered at once by `settings.answer` (or the one preset with
// PresetNext), or held until Answer when that is Hold. A name refused for good is answered "never" again
// at once, without asking, as the system does.
//
//   PermissionPlugin::Get().settings.answer = PermissionAnswer::Hold;
//   plugin.Request({"android.permission.CAMERA"}, callbacks);  // held; plugin.Answer(Grant) calls back

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

enum class PermissionAnswer { Grant, Deny, Never, Hold };

struct PermissionCallbacks {
    std::function<void(const std::string&)> granted;
    std::function<void(const std::string&)> denied;
    std::function<void(const std::string&)> deniedAndDontAskAgain;
};

struct PermissionPluginSettings {
    PermissionAnswer answer = PermissionAnswer::Grant;
};

class PermissionPlugin : public RuntimeModule {
public:
    static PermissionPlugin& Get() { return Runtime::Current().Module<PermissionPlugin>(); }

    PermissionPluginSettings settings;

    bool IsGranted(const std::string& name) const { return granted_.count(name) > 0; }
    void SetGranted(const std::string& name, bool granted);

    void Request(const std::vector<std::string>& names, PermissionCallbacks callbacks);

    // The names of the request that waits for the player, empty when none waits.
    const std::vector<std::string>& Held() const;
    // Answers the held request; false when none waits or the answer is Hold.
    bool Answer(PermissionAnswer answer);
    // The answer of the next request, used once (a held request is answered instead when one waits).
    void PresetNext(PermissionAnswer answer) { preset_ = answer; }
    const std::optional<PermissionAnswer>& Preset() const { return preset_; }

    // Every name asked for, in order (names refused for good included, though not put to the player).
    const std::vector<std::string>& Asked() const { return asked_; }

private:
    struct Pending {
        std::vector<std::string> names;
        PermissionCallbacks callbacks;
    };
    void Deliver(const std::vector<std::string>& names, const PermissionCallbacks& callbacks,
                 PermissionAnswer answer);

    std::set<std::string> granted_;
    std::set<std::string> never_;
    std::optional<PermissionAnswer> preset_;
    std::vector<Pending> held_;
    std::vector<std::string> asked_;
};

const char* PermissionAnswerName(PermissionAnswer answer);

}  // namespace engine
