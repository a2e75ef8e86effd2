#pragma once

#include <memory>
#include <vector>

#include "foundation/DataStore.h"
#include "model/master/MasterRows.h"

// The master tables as the data store keeps them. A table may be missing (during the tutorial most
// are), so read them through `FindMaster` and `MasterRows`, which cope with that.

namespace Ovlo {

/// A table whose rows are looked up by the field `Key`.
template <class RowType, int RowType::*Key = &RowType::id>
struct MasterDataList : BaseData {
    using Row = RowType;

    MasterDataList() = default;
    explicit MasterDataList(std::vector<Row> rows) : list(std::move(rows)) {}

    static int KeyOf(const Row& row) { return row.*Key; }

    std::vector<Row> list;
};

using GoodsMasterDataList = MasterDataList<GoodsMasterData>;
using MaterialMasterDataList = MasterDataList<MaterialMasterData>;
using TreasureMasterDataList = MasterDataList<TreasureMasterData>;
using RecipeMasterDataList = MasterDataList<RecipeMasterData>;
using CharacterInfoMasterDataList = MasterDataList<CharacterInfoMasterData>;
using CharacterActionMasterDataList =
    MasterDataList<CharacterActionList, &CharacterActionList::chara_id>;
using CharacterQuestionMasterDataList = MasterDataList<CharacterQuestionMasterData>;
using CharacterQuestionChoiceMasterDataList = MasterDataList<CharacterQuestionChoiceList>;
using TutorialTextMasterDataList = MasterDataList<TutorialText, &TutorialText::dataIndex>;
using GuideMasterDataList = MasterDataList<GuideMasterData>;
using ErrorMasterDataList = MasterDataList<ErrorMasterData>;

/// The ingredients table, which can also be searched by material.
struct RecipeMaterialMasterDataList : MasterDataList<RecipeMaterialMasterData> {
    using MasterDataList::MasterDataList;

    /// The ingredient rows of every recipe that uses the material.
    std::vector<Row> FindMaterials(int material_id) const;
};

/// The first row with that id; null when there is none. `FindMaster<GoodsMasterDataList>(3)`.
template <class List>
std::shared_ptr<const typename List::Row> FindMaster(int id) {
    if (const std::shared_ptr<List> table = Stored<List>()) {
        for (const auto& row : table->list) {
            if (List::KeyOf(row) == id) {
                return {table, &row};
            }
        }
    }
    return nullptr;
}

/// Every row, in table order.
template <class List>
std::vector<typename List::Row> MasterRows() {
    const std::shared_ptr<List> table = Stored<List>();
    return table ? table->list : std::vector<typename List::Row>();
}

/// Every row with that id: a recipe's ingredients, a guide's pages.
template <class List>
std::vector<typename List::Row> MasterRows(int id) {
    std::vector<typename List::Row> rows = MasterRows<List>();
    std::erase_if(rows, [id](const auto& row) { return List::KeyOf(row) != id; });
    return rows;
}

/// The name in the first row with that id; empty when there is none.
template <class List>
std::string MasterName(int id) {
    const auto row = FindMaster<List>(id);
    return row ? row->name : "";
}

}  // namespace Ovlo
