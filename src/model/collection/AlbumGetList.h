#pragma once

#include "engine/data/Describe.h"

namespace Ovlo {

/// One character's entry in the album.
struct AlbumGetList {
    /// A background visit is one that the player did not see.
    enum class VisitType { NoVisit, Saw, BackgroundVisit };

    int chara_id = 0;
    int status = 0;
    bool is_new = false;
    bool is_treasure_new = false;
    int visit_count = 0;
    /// Filled in from the holdings when the list arrives.
    bool haveTreasure = false;

    VisitType visitType() const { return VisitType(status); }
    int TreasureId() const { return chara_id; }

    OVLO_DESCRIBE(AlbumGetList, (), chara_id, status, is_new, is_treasure_new, visit_count)
};

}  // namespace Ovlo
