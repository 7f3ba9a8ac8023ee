/*
 * Answers according to the device platform of the current runtime, and off Android both functions
 * fail with an error text. On Android one known class and method pair is accepted, and its whole
 * effect is an entry in the runtime's platform calls.
 */
#include "engine/sdk/AndroidBridge.h"

#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<AndroidBridge::Activity> AndroidBridge::CurrentActivity(std::string& error) {
    if (Runtime::Current().device().platform != Platform::Android) {
        error = "AndroidJavaClass: no Android player class on this platform";
        return nullptr;
    }
    return std::make_shared<Activity>();
}

// The first failing check picks the error text. On success `error` keeps its old content, so
// callers must go by the return value.
bool AndroidBridge::CallStatic(const std::string& className, const std::string& method, const Activity* activity,
                               const std::string& argument, std::string& error) {
    if (Runtime::Current().device().platform != Platform::Android) {
        error = "AndroidJavaClass: " + className + " is not available on this platform";
        return false;
    }
    if (className != GameToolClass || method != OpenAppSettingMethod) {
        error = "AndroidJavaClass: no static method " + className + "." + method;
        return false;
    }
    if (!activity) {
        error = "AndroidJavaClass: " + className + "." + method + " needs the current activity";
        return false;
    }
    Runtime::Current().platformCalls().settingsOpened.push_back(argument);
    return true;
}

}  // namespace engine
