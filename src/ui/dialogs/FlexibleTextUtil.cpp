#include "ui/dialogs/FlexibleTextUtil.h"

#include "foundation/SceneControl.h"
#include "ui/dialogs/FlexibleTextWindow.h"

namespace Ovlo::FlexibleTextUtil {

namespace {

constexpr int LAST_SHOWN_CODE = 99990;

void OpenError(std::shared_ptr<ErrorTextWindowParam> p) {
    ServiceSeriesErrorCheck(p->errorCode);
    if (const Ref<BaseUIManager> manager = BaseUIManager::Instance()) {
        manager->Open<ErrorTextWindow>(std::move(p));
    }
}

}  // namespace

void Text(std::string title, std::string body, ButtonType type, NoParameterDel negativeDel) {
    if (const Ref<BaseUIManager> manager = BaseUIManager::Instance()) {
        manager->Open<FlexibleHTextWindow>(
            std::make_shared<FlexibleTextWindowPara>(title, body, type, nullptr, negativeDel));
    }
}

void TextError(std::string title, std::string body, int errorCode) {
    TextError(title, body, errorCode, [] { SceneControl::Instance()->BackToTitle(); });
}

void TextError(std::string title, std::string body, int errorCode, NoParameterDel negativeDel) {
    OpenError(std::make_shared<ErrorTextWindowParam>(title, body, errorCode, ButtonType::NO,
                                                     nullptr, negativeDel));
}

void TextError(std::string title, std::string body, int errorCode, NoParameterDel positiveDel,
               NoParameterDel negativeDel) {
    OpenError(std::make_shared<ErrorTextWindowParam>(title, body, errorCode, ButtonType::YesNo,
                                                     positiveDel, negativeDel));
}

void ServiceSeriesErrorCheck(int& errorCode) {
    if (errorCode > LAST_SHOWN_CODE) {
        errorCode = 0;
    }
}

}  // namespace Ovlo::FlexibleTextUtil
