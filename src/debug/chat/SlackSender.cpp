#include "debug/chat/SlackSender.h"

#include "engine/core/Files.h"
#include "engine/data/Record.h"
#include "engine/device/Application.h"
#include "engine/graphics/Rasterizer.h"
#include "engine/graphics/Stage.h"
#include "engine/text/Strings.h"
#include "foundation/DateUtils.h"
#include "model/Deployment.h"

namespace Ovlo {

namespace {

constexpr const char* URLMessageApi = "/chat.postMessage";
constexpr const char* URLFileUpApi = "/files.upload";
/// The screen is barred while a post runs, so one that hangs must end.
constexpr int TIMEOUT_SECONDS = 60;

std::string Addressed(const std::string& text, bool allUser) {
    return allUser ? "<!here>" + text : text;
}

}  // namespace

std::string SlackSender::URLSlack() {
    const std::string service = Deployment::Current().Setting("chat_service");
    return service.empty() ? "" : service + "/api";
}

Routine SlackSender::PostMessage(std::string text, bool allUser, bool& isPosted) const {
    return SendInner(
        URLMessageApi,
        {{"token", TOKEN}, {"channel", CHANNEL_NAME}, {"text", Addressed(text, allUser)}},
        isPosted);
}

Routine SlackSender::PostFile(std::string fileData, std::string uploadFileName, std::string text,
                              bool allUser, bool& isPosted) const {
    std::vector<FormSection> form = {
        {"token", TOKEN},
        {"channels", CHANNEL_NAME},
        {"file", std::move(fileData), "multipart/form-data", std::move(uploadFileName)},
        {"title", DateUtils::GetCurrentTime().ToString("yyyyMMdd HHmmss")},
    };
    if (!text.empty()) {
        form.push_back({"initial_comment", Addressed(text, allUser)});
    }
    return SendInner(URLFileUpApi, std::move(form), isPosted);
}

Routine SlackSender::PostScreenShot(std::string text, bool allUser, bool& isPosted) const {
    co_await NextFrame();
    const std::string name = DateUtils::GetCurrentTime().ToString("yyyyMMdd_HHmmss") + ".png";
    const std::string picture = Rasterize(Stage::Get().Draw()).ToPng(Bitmap::Channels::Rgb);
    Routine post = PostFile(picture, name, text, allUser, isPosted);
    co_await post;
}

Routine SlackSender::SendInner(std::string method, std::vector<FormSection> form, bool& isPosted) {
    isPosted = false;
    if (URLSlack().empty()) {
        co_return;
    }
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = URLSlack() + method;
    request.form = std::move(form);
    request.timeoutSeconds = TIMEOUT_SECONDS;
    const auto transfer = Http::Send(std::move(request));
    co_await WaitUntil([&] { return transfer->isDone; });
    isPosted = transfer->HasSucceeded() &&
               FromJson<SlackResponse>(transfer->body).value_or(SlackResponse()).ok;
}

std::string MakeSlackSender::TokenPath() {
    return Application::Info().StreamingAssetsFolder() + "/slack_token.txt";
}

SlackSender MakeSlackSender::Create() {
    return Create(Deployment::Current().Setting("chat_channel"));
}

SlackSender MakeSlackSender::Create(std::string channelName) {
    return {Files::Read(TokenPath()).value_or(" "), std::move(channelName)};
}

void MakeSlackSender::DeleteToken() {
    Files::Remove(TokenPath());
}

}  // namespace Ovlo
