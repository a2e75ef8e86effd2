/*
 * Stores two server flags about the rice ball video and answers per dish, with false until the
 * first update or for another dish.
 */
#include "model/shop/VideoAdRiceBallData.h"

#include "foundation/DataStore.h"
#include "model/master/MasterRows.h"

namespace Ovlo {

// The parameters come in the opposite order to the fields in the struct. Both are `bool`, so
// swapped arguments would compile unnoticed.
void VideoAdRiceBallData::UpdateData(bool ad_get_cooking_info, bool ad_get_cooking_release) {
    const auto data = StoredOrNew<VideoAdRiceBallData>();
    data->ad_get_cooking_info = ad_get_cooking_info;
    data->ad_get_cooking_release = ad_get_cooking_release;
}

bool VideoAdRiceBallData::IsRiceBallVideoAd(int dishId) {
    const auto data = Stored<VideoAdRiceBallData>();
    return RecipeMasterData::IsRiceBall(dishId) && data && data->ad_get_cooking_info;
}

bool VideoAdRiceBallData::ShowRiceBallVideoAdMessage(int dishId) {
    const auto data = Stored<VideoAdRiceBallData>();
    return RecipeMasterData::IsRiceBall(dishId) && data && data->ad_get_cooking_release;
}

}  // namespace Ovlo
