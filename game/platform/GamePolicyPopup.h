#pragma once
// "GamePolicyPopup": consent to the user agreement and the privacy policy. Cancel (and the back key,
// which it never takes) goes on to the older back-key listeners, so with nothing else open the game quits.

#include <string>

#include "game/frame/framework/JubPopupBase.h"

class GamePolicyPopup : public JubPopupBase {
public:
    static constexpr const char* PrefabPath = "GamePolicyPopup";
    static constexpr const char* AgreedKey = "GamePolicyAgreed";
    static constexpr const char* PolicyPageKey = "PolicyPage";
    static constexpr const char* ServicePageKey = "ServicePage";
    static constexpr const char* m_PolicyFimeName = "PolicyFile.html";
    static constexpr const char* m_ServiceFimeName = "ServiceFile.html";

    static bool m_PolicyAgreed();
    // Nothing when already agreed.
    static GamePolicyPopup* Create();
    static void OpenPolicyPage();
    static void OpenServicePage();

    static std::string GetPersisFilePath(const std::string& pFileName);
    static std::string GetStreamFilePath(const std::string& pFileName);
    static std::string GetFilePrefix();
    static void ProcessOpenHtml(const std::string& pPath);

    void ClickChildBtn(const std::string& pName) override;
    bool ProcessBackKeyEvent() override { return false; }

    static void RegisterTemplate();
};
