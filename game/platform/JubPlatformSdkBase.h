#pragma once
// A platform SDK adapter: a component on the framework object (or a child) that the platform SDK
// manager hands its calls to. The game ships none.

class JubPlatformSdkBase {
public:
    virtual ~JubPlatformSdkBase() = default;
    virtual void Init() = 0;
    virtual void RequestPermissionIfNecessary() = 0;
    virtual void Exit() = 0;
    virtual void Login() = 0;
    virtual void JumpGameCenter() = 0;
};
