#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "foundation/BaseData.h"
#include "foundation/Singleton.h"

namespace Ovlo {

/// The game's memory of server answers and master tables: one record for each record class, kept
/// for the whole run. Records are shared, so a change through one holder is seen by all.
class DataStore : public PersistentSingleton<DataStore> {
public:
    template <std::derived_from<BaseData> T>
    void SetData(std::shared_ptr<T> data) {
        SetData(std::move(data), typeid(T));
    }

    void SetData(std::shared_ptr<BaseData> data, std::type_index type) {
        apiDic[type] = std::move(data);
    }

    /// Null when there is none.
    template <std::derived_from<BaseData> T>
    std::shared_ptr<T> GetData() const {
        const auto found = apiDic.find(typeid(T));
        return found == apiDic.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

private:
    std::map<std::type_index, std::shared_ptr<BaseData>> apiDic;

    OVLO_DESCRIBE(DataStore, ())
};

/// The stored record of that class; null when there is none, or the game is quitting.
template <class T>
std::shared_ptr<T> Stored() {
    const Ref<DataStore> store = DataStore::Instance();
    return store ? store->GetData<T>() : nullptr;
}

template <class T>
void Store(std::shared_ptr<T> record) {
    if (const Ref<DataStore> store = DataStore::Instance()) {
        store->SetData(std::move(record));
    }
}

/// The stored record of that class; a new one is stored first when there is none.
template <class T>
std::shared_ptr<T> StoredOrNew() {
    std::shared_ptr<T> record = Stored<T>();
    if (!record) {
        record = std::make_shared<T>();
        Store(record);
    }
    return record;
}

}  // namespace Ovlo
