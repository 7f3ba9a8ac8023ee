#pragma once
// A settings button that opens the app's page in the Android system settings, where the player changes
// permissions. On iOS only the Location row shows (the button hides its parent otherwise).

#include <memory>
#include <string>

#include "engine/sdk/AndroidBridge.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/framework/JubCommButtonView.h"

enum class PermissionSetType { Location = 10, Album = 20, PhoneState = 30, Storage = 40 };

class GamePermissionSet : public JubCommButtonView {
public:
    PermissionSetType SelfPermission = PermissionSetType::Location;

    // The current activity, fetched on the first click and kept.
    static std::shared_ptr<engine::AndroidBridge::Activity> CurrentActivity;

    // A row: a parent named "{name}Row" holding the button, labelled after its permission.
    static engine::ui::Node BuildRow(const std::string& pName, PermissionSetType pType);
    // The app's package id: the device's, else the selected platform's bundle id.
    static std::string PackageId();

    void Start() override;

protected:
    void OnBtnClickEvent() override;
};
