#include "field/FieldManager.h"
#include "field/FieldRequests.h"
#include "field/camera/FieldSlideHint.h"
#include "foundation/DataStore.h"
#include "model/player/ItemManager.h"
#include "server/endpoints/FieldEndpoints.h"

namespace Ovlo {

// PENDING(tutorial): the script. These three are the field's seams for it.

void FieldManager::Tutorial() {
    SendRequest(
        std::make_shared<ApiTutorialInfo>(),
        [self = Ref(this)](const auto& e) {
            if (!self) {
                return;
            }
            Store(std::make_shared<FieldData>(e.field_get_area_info, e.field_get_cooking_info,
                                              false, false));
            ItemManager::Instance()->UpdateUserInfo(e.user_get_info, e.user_get_object_info);
            Store(std::make_shared<AreaShopData>(e.shop_get_object_info));
            self->slideHint->SetActiveSliderArrow(false);
            self->StartRoutine(self->InitField());
        },
        &ApiMessage::TitleBackCall);
}

Routine FieldManager::OnOpenFieldOnTutorial() {
    co_return;
}

void FieldManager::TutorialNextCommand() {}

}  // namespace Ovlo
