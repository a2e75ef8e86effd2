/*
 * Turns a dish's stored end date text into a DateTime.
 */
#include "model/field/FieldData.h"

#include "foundation/DateUtils.h"

namespace Ovlo {

DateTime FieldCookingInfo::EndDate() const {
    return DateUtils::GetDateTimeFromString(end_date);
}

}  // namespace Ovlo
