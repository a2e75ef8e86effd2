/*
 * Fills the data store from the tables of one bundle. `Init` waits until the manager has settled,
 * requests the bundle, waits for its loader, and then walks `TABLES`, where each entry pairs an
 * asset name with the function that converts its rows. Those functions are instances of one
 * template, so the loop needs to know no list types.
 */
#include "content/MasterDataManager.h"

#include "content/AssetBundleManager.h"
#include "engine/data/Record.h"
#include "engine/text/Strings.h"
#include "model/master/MasterData.h"
#include "model/player/UserPrefs.h"

namespace Ovlo {

namespace {

/// A table asset holds its rows as `data`, or its groups of rows as `mainData`.
template <class List>
void SetDataList(const Value& asset) {
    // `mainData` is looked for first, so it wins if an asset has both.
    const Value& rows = asset.Find("mainData") ? asset["mainData"] : asset["data"];
    DataStore::Instance()->SetData(std::make_shared<List>(FromValue<decltype(List::list)>(rows)));
}

struct MasterDataObject {
    const char* name;
    void (*setDataList)(const Value& asset);
    bool isInTutorial;
};

// A table is loaded only if it is listed here; the last field admits it to the tutorial.
constexpr MasterDataObject TABLES[] = {
    {"CharacterInfoMasterDataObject", &SetDataList<CharacterInfoMasterDataList>, false},
    {"CharacterActionMasterDataObject", &SetDataList<CharacterActionMasterDataList>, false},
    {"GoodsMasterDataObject", &SetDataList<GoodsMasterDataList>, true},
    {"MaterialMasterDataObject", &SetDataList<MaterialMasterDataList>, true},
    {"TreasureMasterDataObject", &SetDataList<TreasureMasterDataList>, false},
    {"RecipeMasterDataObject", &SetDataList<RecipeMasterDataList>, true},
    {"RecipeMaterialMasterDataObject", &SetDataList<RecipeMaterialMasterDataList>, true},
    {"CharacterQuestionMasterDataObject", &SetDataList<CharacterQuestionMasterDataList>, false},
    {"CharacterQuestionChoiceMasterDataObject", &SetDataList<CharacterQuestionChoiceMasterDataList>,
     false},
    {"TutorialTextMasterDataObject", &SetDataList<TutorialTextMasterDataList>, true},
    {"GuideMasterDataObject", &SetDataList<GuideMasterDataList>, true},
};

// A failed preparation ends the wait too; the request then returns null and `Init` stops there.
bool IsContentPending() {
    using enum AssetBundleManager::State;
    const AssetBundleManager::State state = AssetBundleManager::Instance()->NowState();
    return state == Prepare || state == Downloading;
}

}  // namespace

Routine MasterDataManager::Init() {
    co_await WaitWhile(&IsContentPending);
    const auto loader = AssetBundleManager::Instance()->RequestLoadAssetBundle({bundleName});
    if (!loader) {
        co_return;
    }
    // Read once, so that every table of this run is judged by the same answer.
    const bool isTutorial = UserPrefs::IsTutorial();
    co_await WaitWhile([&] { return loader->IsBusy(); });
    for (const MasterDataObject& table : TABLES) {
        if (isTutorial && !table.isInTutorial) {
            continue;
        }
        if (const auto asset =
                loader->GetObject<DataAsset>(bundleName, Format("{0}.asset", table.name))) {
            table.setDataList(*asset);
        }
    }
}

}  // namespace Ovlo
