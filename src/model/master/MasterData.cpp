/*
 * Builds animator state names from a character's action and picks ingredient rows by material.
 */
#include "model/master/MasterData.h"

#include "engine/text/Strings.h"

namespace Ovlo {

std::string CharacterActionMasterData::AniName() const {
    return Format(ANI_NAME, id, action_id);
}

std::vector<RecipeMaterialMasterData> RecipeMaterialMasterDataList::FindMaterials(
    int material_id) const {
    // Filters a copy, so the table itself keeps all its rows.
    std::vector<Row> rows = list;
    std::erase_if(rows, [&](const Row& row) { return row.obj_id != material_id; });
    return rows;
}

}  // namespace Ovlo
