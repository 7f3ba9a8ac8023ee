/*
 * Asks for consent and remembers it in the prefs. Create opens the dialog only while no consent is
 * stored, and the buttons all come to ClickChildBtn, which tells them apart by name. Agree alone
 * writes the consent; the two page buttons open configured web pages and leave the popup open. The
 * file helpers work on local paths and are separate from that route.
 */
#include "game/platform/GamePolicyPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/frame/FrameUi.h"
#include "game/frame/GameLocalization.h"
#include "game/frame/framework/JubBackEventService.h"
#include "game/frame/framework/JubCommButtonView.h"
#include "game/frame/framework/JubDialogManager.h"
#include "game/platform/JubPluginManager.h"

// A missing entry reads as 0, so a new player has not agreed; only a stored 1 counts.
bool GamePolicyPopup::m_PolicyAgreed() {
    return engine::Prefs::GetInt(AgreedKey, 0) == 1;
}

GamePolicyPopup* GamePolicyPopup::Create() {
    if (m_PolicyAgreed()) return nullptr;
    auto* go = JubDialogManager::CreateNewDialog(PrefabPath);
    // Null has more than one meaning: already agreed, no dialog made, or a dialog without this
    // component. A caller that needs to know about consent should ask m_PolicyAgreed() and not
    // judge by the pointer.
    return go ? go->GetComponent<GamePolicyPopup>() : nullptr;
}

void GamePolicyPopup::OpenPolicyPage() {
    JubPluginManager::OpenWebPage(JubPluginManager::ConfiguredPage(PolicyPageKey));
}

void GamePolicyPopup::OpenServicePage() {
    JubPluginManager::OpenWebPage(JubPluginManager::ConfiguredPage(ServicePageKey));
}

std::string GamePolicyPopup::GetPersisFilePath(const std::string& pFileName) {
    return engine::Format("{0}/{1}", engine::Runtime::Current().dataDir(), pFileName);
}

std::string GamePolicyPopup::GetStreamFilePath(const std::string& pFileName) {
    return engine::Format("{0}/{1}", engine::Resources::Root(), pFileName);
}

std::string GamePolicyPopup::GetFilePrefix() {
    return engine::Runtime::Current().device().platform == engine::Platform::Android ? "" : "file://";
}

void GamePolicyPopup::ProcessOpenHtml(const std::string& pPath) {
    if (!engine::Files::Exists(pPath)) {
        engine::LogError("File Not Exist: " + pPath);
        return;
    }
    std::string address = "file://" + pPath;
    for (size_t at = address.find(' '); at != std::string::npos; at = address.find(' ', at + 3))
        address.replace(at, 1, "%20");
    engine::Log("ProcessOpenHtml: " + pPath + "  " + address);
    JubPluginManager::OpenWebPage(address);
}

void GamePolicyPopup::ClickChildBtn(const std::string& pName) {
    if (pName == "PolicyBtn") {
        OpenPolicyPage();
    } else if (pName == "ServiceBtn") {
        OpenServicePage();
    } else if (pName == "CancelBtn") {
        // Cancel neither closes the popup nor stores anything itself; it raises the same back
        // event as the key. Without the back service the click does nothing.
        if (JubBackEventService::Instance) JubBackEventService::Instance->ProcessBackEvent();
    } else if (pName == "AgreeBtn") {
        // Stored before closing, so code that runs on the close and asks m_PolicyAgreed() already
        // gets true.
        engine::Prefs::SetInt(AgreedKey, 1);
        ClosePopup();
    } else {
        // Names not known here go to the base class, so its own buttons keep working.
        JubPopupBase::ClickChildBtn(pName);
    }
}

void GamePolicyPopup::RegisterTemplate() {
    namespace ui = engine::ui;
    engine::Resources::RegisterTemplate(PrefabPath, [] {
        auto parts = FrameUi::PopupFrame("GamePolicyPopup", 640, 620);
        auto* popup = parts.root.go()->AddComponent<GamePolicyPopup>();
        popup->popupKey = "GamePolicyPopup";
        popup->bgCanvas.Reset(parts.backdropGroup);
        popup->scaleParent.Reset(parts.contentGroup);
        parts.content.Add(ui::Text("TitleText", GameLocalization::Get("txt_policy_title"), 38).Size(580, 70).Pos(0, 240));
        parts.content.Add(ui::Text("DesText", GameLocalization::Get("txt_policy_des"), 26).Size(560, 200).Pos(0, 90));
        // The click handlers hold this reference and test it, so a click that arrives after the
        // popup is gone does nothing.
        engine::Ref<GamePolicyPopup> ref(popup);
        // The names are the ones ClickChildBtn compares, so a rename must be made in both places;
        // otherwise the click falls through to the base class. The labels are localisation keys,
        // and the offsets form two rows of two, pages above and decisions below.
        const struct {
            const char* name;
            const char* label;
            float x, y;
        } buttons[] = {{"PolicyBtn", "txt_btn_policy", -150, -60},
                       {"ServiceBtn", "txt_btn_service", 150, -60},
                       {"CancelBtn", "txt_btn_cancel", -150, -220},
                       {"AgreeBtn", "txt_btn_agree", 150, -220}};
        for (const auto& b : buttons) {
            ui::Node button = FrameUi::LabelledButton(b.name, b.label).Size(260, 90).Pos(b.x, b.y);
            const std::string name = b.name;
            button.Get<JubCommButtonView>()->WireClick(popup, [ref, name] {
                if (ref) ref->ClickChildBtn(name);
            });
            parts.content.Add(button);
        }
        return parts.root.go();
    });
}
