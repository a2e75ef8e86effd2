/*
 * Takes a name and sends it, by one of two routes chosen when the window is set up. In the
 * tutorial ConfirmName asks first and success clears the stand-by stack; otherwise ChangeName
 * sends at once, announces the change and closes. Both build their pack with NewRequest, which
 * updates the stored record before the route's own success step.
 */
#include "app/account/NameUpdateWindow.h"

#include "app/account/EntryConfirmation.h"
#include "app/account/InputLimitations.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/RichText.h"
#include "engine/text/Strings.h"
#include "model/player/UserPrefs.h"
#include "server/ApiManager.h"
#include "server/ApiMessage.h"
#include "server/endpoints/UserEndpoints.h"
#include "ui/dialogs/TextWindow.h"

namespace Ovlo {

const RegisterComponents<NameUpdateWindow, NameUpdateWindowView> registered;

namespace {

/// The answer is empty, so the stored record takes the name that was sent.
std::shared_ptr<ApiNameUpdate> NewRequest(const std::string& name, NoParameterDel onSuccess) {
    const auto pack = std::make_shared<ApiNameUpdate>(name);
    // The callback holds its own copy of the name, since the answer comes after the caller's
    // string may be gone. The record changes only on success, so a refused name never reaches it.
    pack->SetResponseCallBack([name, onSuccess](const auto&) {
        if (const auto user = StoredUserInfo()) {
            user->name = name;
        }
        onSuccess();
    });
    return pack;
}

}  // namespace

void NameUpdateWindowView::SetMessage(bool isTutorial) {
    message->text = std::string(TEXT_NORMAL_MESSAGE) + (isTutorial ? TEXT_TUTORIAL_MESSAGE : "");
}

void NameUpdateWindowView::OnOpenBeforAni(WindowParameter&) {
    // The text is read at the press, so what is sent is what the field holds at that moment.
    buttonNameChange->OnClick.AddListener([this] { OnNameUpdateListener(inputFieldName->Text()); });
    buttonAbort->OnClick.AddListener([this] { OnBackListerner(); });
}

void NameUpdateWindow::SettingView() {
    WindowBase::SettingView();
    NameUpdateWindowView& view = View();
    const bool isTutorial = UserPrefs::IsTutorial();
    view.SetMessage(isTutorial);
    if (isTutorial) {
        view.OnNameUpdateListener = [this](const std::string& name) { ConfirmName(name); };
        view.OnBackListerner = &ApiMessage::TitleBackCall;
    } else {
        view.OnNameUpdateListener = [this](const std::string& name) { ChangeName(name); };
        view.OnBackListerner = [this] { CloseWindow(); };
    }
    // The button starts disabled and follows the verdict each time editing ends, so an untouched,
    // empty field cannot be sent.
    view.ActiveButtonNameChange(false);
    view.inputFieldName->OnEndEditListener = [this](bool isOK, const std::string&) {
        View().ActiveButtonNameChange(isOK);
    };
    UserNameLimitation::instance.Limitation(*view.inputFieldName);
}

void NameUpdateWindow::ConfirmName(const std::string& name) {
    // Escaping is for the question alone, where markup in a name would otherwise be rendered;
    // NewRequest gets the raw name.
    ConfirmEntry(*this, Format("きみの名前は\n{0}\nっていうんだ？", RichText::Escape(name)),
                 NewRequest(name, WhileAlive([this] { baseUIManager->ClearStandByWindow(); })));
}

void NameUpdateWindow::ChangeName(const std::string& name) {
    // The notice is built now and stored in the lambda, because name is a reference that may not
    // outlive this call. WhileAlive below guards the use of this when the answer arrives.
    const auto announce = [this, notice = RichText::Escape(name) + "に変更しました"] {
        baseUIManager->Open<TextWindow>(
            std::make_shared<TextWindowPara>(TextWindowType::OK, notice));
        CloseWindow();
    };
    ApiManagerCache::Instance()->Request(NewRequest(name, WhileAlive(announce)));
}

Routine NameUpdateWindow::WindowCloseCoroutine() {
    co_await WaitUntil([this] { return IsDestroyOnClose(); });
}

}  // namespace Ovlo
