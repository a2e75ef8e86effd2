/*
 * Tries out the API client with answers from a packaged asset. A press still sends a real request,
 * but Parse drops the text that arrives and hands the canned answer to ApiPack::Parse, so the
 * usual decoding runs on it.
 */
#include "debug/samples/ConnectionSample.h"

#include "engine/bundles/Resources.h"
#include "engine/crypto/Crypto.h"
#include "engine/scene/ComponentType.h"
#include "foundation/DataStore.h"
#include "server/ApiManager.h"
#include "server/ApiMessage.h"
#include "ui/BaseUIManager.h"

namespace Ovlo {

const RegisterComponents<ConnectionSample> registered;

namespace {

/// The endpoint's fixed envelope, with its record wrapped as a server would send it.
std::string CannedAnswer(const std::string& endpoint) {
    Value envelope = (*Resources::Load<DataAsset>("Debug/SampleAnswers"))[endpoint];
    // The asset can hold the record as plain JSON; here it becomes the Base64 text of that JSON.
    envelope.Set("api_return", Crypto::ToBase64(envelope["api_return"].ToJson()));
    return envelope.ToJson();
}

void OpenInput() {
    if (const Ref<BaseUIManager> windows = BaseUIManager::Instance()) {
        windows->ForbidAllPlayerUIInput(false);
    }
}

}  // namespace

void ApiTitleInit::Parse(const std::string&, IApiManager& mng) {
    ApiPack::Parse(CannedAnswer(GetAPIURL()), mng);
}

void ApiUserCreate::Parse(const std::string&, IApiManager& mng) {
    ApiPack::Parse(CannedAnswer(GetAPIURL()), mng);
}

void ConnectionSample::OnStarted() {
    Application::SetTargetFrameRate(60);
    // These are set on the shared manager, so they outlast this component and affect requests made
    // elsewhere.
    ApiManagerCache::Instance()->beginCallBack = &OpenInput;
    ApiManagerCache::Instance()->endCallBack = &OpenInput;
}

void ConnectionSample::OnClick() {
    const auto pack = std::make_shared<ApiTitleInit>();
    // Fills in default request data, as this pack has no constructor that takes any.
    pack->requestParam.emplace();
    pack->SetResponseCallBack(
        [](const auto& answer) { Store(std::make_shared<HOge>(answer.hoge)); });
    pack->SetErrorControllableCallBack(&ApiMessage::BasicErrorHandring);
    ApiManagerCache::Instance()->Request(pack);
}

}  // namespace Ovlo
