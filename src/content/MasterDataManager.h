#pragma once

#include "foundation/Singleton.h"

namespace Ovlo {

/// Puts the master tables from the content into the data store, each time the field starts.
class MasterDataManager : public PersistentSingleton<MasterDataManager> {
public:
    static constexpr const char* bundleName = "MasterData";

    /// Waits for the content. The tutorial gets only its own tables, and a table that the bundle
    /// lacks is skipped.
    Routine Init();

    OVLO_DESCRIBE(MasterDataManager, ())
};

}  // namespace Ovlo
