#include "server/ApiPack.h"

#include "foundation/DataStore.h"
#include "foundation/DateUtils.h"
#include "server/ApiManager.h"
#include "server/ApiMessage.h"

namespace Ovlo {

namespace {

using ApiMessage::ErrorCancelHandring;
using ApiMessage::INTERNAL_ERROR_CODE;

struct LastToken : BaseData {
    std::int64_t microseconds = 0;
};

void OnErrorTitleBack(const std::string& title, const std::string& message, int errorCode) {
    ErrorCancelHandring(errorCode, title, message, &ApiMessage::TitleBackCall);
}

void OnErrorTitleBack(const ApiConstancyResponseData& envelope) {
    OnErrorTitleBack(envelope.error_title, envelope.error_message, envelope.error_code);
}

void OnIllegalAnswer(INTERNAL_ERROR_CODE code) {
    OnErrorTitleBack(ApiMessage::ILLEGAL_MESSAGE_TITLE, ApiMessage::ILLEGAL_MESSAG, int(code));
}

}  // namespace

std::string NewRequestToken() {
    // Each answer sets the clock back to a whole second, so the same reading can come round again;
    // the server would take the second request for a retry of the first.
    std::int64_t& last = StoredOrNew<LastToken>()->microseconds;
    last = std::max(DateUtils::UnixTimeToMicro(), last + 1);
    return std::to_string(last);
}

ApiPackBase::ApiPackBase()
    : errorControllableCallBack(&ApiMessage::BasicErrorHandring),
      errorCancelCallBack([](int code, const std::string& title, const std::string& message) {
          ErrorCancelHandring(code, title, message, nullptr);
      }) {}

void ApiPackBase::SetErrorControllableCallBack(ErrorControllableCallBack callBack) {
    errorControllableCallBack = std::move(callBack);
}

void ApiPackBase::SetErrorCancelCallBack(ErrorNoRetryCallBack callBack) {
    errorCancelCallBack = std::move(callBack);
}

void ApiPackBase::DropCallBacks() {
    errorControllableCallBack.Drop();
    errorCancelCallBack.Drop();
}

void ApiPackBase::Parse(const std::string& text, IApiManager& mng) {
    APIRootDeserializer(text, mng);
}

void ApiPackBase::APIRootDeserializer(const std::string& text, IApiManager& mng) {
    auto read = mng.Deserializer().Deserialize<ApiConstancyResponseData>(text);
    if (!read || !read->OnAfterDeserialize()) {
        return OnIllegalAnswer(INTERNAL_ERROR_CODE::unreadable_answer);
    }
    const ApiConstancyResponseData& envelope = *read;
    StoredOrNew<ApiServiceData>()->Refresh(envelope, IsDateUpdate());

    switch (API_STATUS(envelope.retry)) {
    case API_STATUS::SUCCESS:
        return OnSuccess(envelope, mng);
    case API_STATUS::ERROR_CONTROLLABLE:
        return errorControllableCallBack(envelope.error_code, envelope.error_title,
                                         envelope.error_message, mng);
    case API_STATUS::ERROR_CANCEL_REQUEST:
        return errorCancelCallBack(envelope.error_code, envelope.error_title,
                                   envelope.error_message);
    case API_STATUS::ERROR_TITLE_BACK:
        return OnErrorTitleBack(envelope);
    }
    OnIllegalAnswer(INTERNAL_ERROR_CODE::api_status_error);
}

void ApiPackBase::OnSuccess(const ApiConstancyResponseData& constancyData, IApiManager& mng) {
    if (OnServicSuccess(constancyData) && !Deliver(constancyData.api_return, mng.Deserializer())) {
        OnIllegalAnswer(INTERNAL_ERROR_CODE::unreadable_answer);
    }
}

bool ApiPackBase::OnServicSuccess(const ApiConstancyResponseData& constancyData) {
    if (!constancyData.is_enable_service_terms) {
        OnErrorTitleBack(constancyData);
        return false;
    }
    if (!IsServiceOpen(constancyData)) {
        return false;
    }
    if (!constancyData.is_enable_bundle_version) {
        OnErrorTitleBack(constancyData);
        return false;
    }
    return true;
}

bool ApiPackBase::IsServiceOpen(const ApiConstancyResponseData& constancyData) {
    const MaintenanceDataIn& maintenance = constancyData.app_maintenance.NowPlatform();
    if (constancyData.is_app_close) {
        OnErrorTitleBack(constancyData);
    } else if (maintenance.IsMaintenance()) {
        OnErrorTitleBack(constancyData.error_title, maintenance.text, constancyData.error_code);
    } else if (!constancyData.is_enable_version) {
        ErrorCancelHandring(constancyData.error_code, constancyData.error_title,
                            constancyData.error_message, &StoreURL::OpenStoreURL);
    } else {
        return true;
    }
    return false;
}

}  // namespace Ovlo
