#include "debug/chat/DebugSlackWindow.h"

#include <utility>

#include "debug/MemoryLogHandler.h"
#include "debug/chat/SlackSender.h"
#include "debug/panels/DebugMenus.h"
#include "engine/scene/ComponentType.h"
#include "ui/BaseUIManager.h"
#include "ui/dialogs/FlexibleTextUtil.h"

namespace Ovlo {

const RegisterComponents<DebugSlackLogSend, DebugSlackScreenShot, DebugSlackSelectLogFile>
    registered;

namespace {

void BarInput(bool isBarred) {
    if (const Ref<BaseUIManager> windows = BaseUIManager::Instance()) {
        windows->ForbidGraphicAllPlayerUIInput(isBarred);
    }
}

}  // namespace

void DebugSlackWindow::OnStarted() {
    buttonClose->onClick.AddListener([this] { Owner().Destroy(); });
    inputMessage->onEndEdit.AddListener([this](std::string text) { message = std::move(text); });
    // A window that hides itself for a screenshot would stop a routine of its own.
    buttonSend->onClick.AddListener(
        [this] { RoutineHost::Instance()->StartRoutine(Post(Keep(this))); });
}

Routine DebugSlackWindow::Post(std::shared_ptr<DebugSlackWindow> self) {
    bool isPosted = false;
    BarInput(true);
    co_await self->Send(isPosted);
    BarInput(false);
    FlexibleTextUtil::Text("Slack", isPosted ? "投稿成功" : "投稿失敗", ButtonType::NO);
    if (isPosted) {
        self->Owner().Destroy();
    }
}

Routine DebugSlackWindow::Send(bool& isPosted) {
    isPosted = false;
    co_return;
}

void DebugSlackLogSend::OnCreated() {
    fileName = MemoryLogHandler::Instance()->LogFileName();
    buttonFileSelect->onClick.AddListener([this] { OpenChooser(); });
}

void DebugSlackLogSend::OpenChooser() {
    const Ref<GameObject> chooser = PlaceDebugPanel("DebugSlackSelectLogFile", Owner());
    chooser->GetComponent<DebugSlackSelectLogFile>()->actionSelect = [this](std::string name) {
        fileName = std::move(name);
    };
}

Routine DebugSlackLogSend::Send(bool& isPosted) {
    // A log that cannot be read still goes, as an empty file, so that the channel hears which.
    std::string data = MemoryLogHandler::Instance()->LoadLogData(fileName).value_or("");
    const SlackSender sender = MakeSlackSender::Create();
    Routine post = sender.PostFile(std::move(data), fileName, message, false, isPosted);
    co_await post;
}

Routine DebugSlackScreenShot::Send(bool& isPosted) {
    SetActive(false);
    const SlackSender sender = MakeSlackSender::Create();
    Routine post = sender.PostScreenShot(message, false, isPosted);
    co_await post;
    SetActive(true);
}

void DebugSlackSelectLogFile::OnStarted() {
    const auto choose = [this](Ref<Button>, std::string name) {
        std::exchange(actionSelect, nullptr)(std::move(name));
        Owner().Destroy();
    };
    for (const std::string& name : MemoryLogHandler::Instance()->ReadFileNames()) {
        const Ref<Button> row = button->Owner().Clone(context)->GetComponent<Button>();
        OvloDebugFlagsInspecterUtil::EasyButton(row, name, choose);
    }
    buttonClose->onClick.AddListener([this] { Owner().Destroy(); });
}

}  // namespace Ovlo
