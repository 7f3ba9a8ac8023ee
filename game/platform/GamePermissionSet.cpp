/*
 * Opens the system settings page of the app through a static Java call on the Android bridge.
 * BuildRow makes a button inside its own row, Start decides on iPhone whether that row shows, and
 * a click fetches the activity, finds the package id and makes the call. The activity is static,
 * so the buttons share it.
 */
#include "game/platform/GamePermissionSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/GlobalSettingData.h"

std::shared_ptr<engine::AndroidBridge::Activity> GamePermissionSet::CurrentActivity;

namespace {

// Drops the kept activity on a static reset, so the first click after it fetches a new one.
[[maybe_unused]] const bool g_reset = [] {
    engine::RegisterStaticReset([] { GamePermissionSet::CurrentActivity.reset(); });
    return true;
}();

// The four kinds each have a label; the last return catches a number cast to the enum that matches
// none, such as 50, and gives it the storage label.
const char* LabelKey(PermissionSetType pType) {
    switch (pType) {
        case PermissionSetType::Location:
            return "txt_permission_location";
        case PermissionSetType::Album:
            return "txt_permission_album";
        case PermissionSetType::PhoneState:
            return "txt_permission_phone_state";
        case PermissionSetType::Storage:
            return "txt_permission_storage";
    }
    return "txt_permission_storage";
}

}  // namespace

void GamePermissionSet::Start() {
    if (engine::Runtime::Current().device().platform != engine::Platform::IPhone) return;
    // The parent is the "{name}Row" panel from BuildRow. Switching that off, not the button,
    // removes the whole row from the layout. A button without a parent is left as it is.
    engine::Transform* parent = transform()->parent();
    if (parent) parent->gameObject()->SetActive(SelfPermission == PermissionSetType::Location);
}

// Falls back step by step: with an empty device identifier and a selected platform whose bundle id
// is "com.example.game", that id is returned. With no settings or no selected platform the result
// is an empty string.
std::string GamePermissionSet::PackageId() {
    const std::string& id = engine::Runtime::Current().device().identifier;
    if (!id.empty()) return id;
    auto* settings = JubFramework::GlobalSettingData::Instance();
    const MultiPlatformItem* platform = settings ? settings->CurPlatform() : nullptr;
    return platform ? platform->bundleId : std::string();
}

void GamePermissionSet::OnBtnClickEvent() {
    if (engine::Runtime::Current().device().platform == engine::Platform::Editor) return;
    std::string error;
    // A failed fetch leaves CurrentActivity empty, so the next click tries again instead of
    // keeping the failure.
    if (!CurrentActivity) CurrentActivity = engine::AndroidBridge::CurrentActivity(error);
    // The order matters: with no activity the second part is skipped, so the pointer passed to
    // CallStatic is not null and the error from the fetch is still intact. Both kinds of failure
    // end in the one log line.
    if (!CurrentActivity ||
        !engine::AndroidBridge::CallStatic(engine::AndroidBridge::GameToolClass,
                                           engine::AndroidBridge::OpenAppSettingMethod, CurrentActivity.get(),
                                           PackageId(), error)) {
        engine::LogError("GamePermissionSet -> OpenAppSetting: " + error);
    }
}

engine::ui::Node GamePermissionSet::BuildRow(const std::string& pName, PermissionSetType pType) {
    namespace ui = engine::ui;
    ui::Node button = ui::Image(pName).Size(320, 80).Color("#4A90D9").Add(FrameUi::Caption(GameLocalization::Get(LabelKey(pType))));
    button.With<GamePermissionSet>([&](GamePermissionSet& b) {
        b.buttonName = pName;
        b.SelfPermission = pType;
    });
    return ui::Panel(pName + "Row").Size(320, 80).Add(button);
}
