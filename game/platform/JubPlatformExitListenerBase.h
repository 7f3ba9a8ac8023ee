#pragma once
// Told how a platform exit dialog ended. Nothing in the game implements it.

class JubPlatformExitListenerBase {
public:
    virtual ~JubPlatformExitListenerBase() = default;
    virtual void OnExitCancel() = 0;
    virtual void OnExitConfirm() = 0;
};
