#pragma once

#include <memory>

#include "foundation/Delegates.h"
#include "server/endpoints/CollectionEndpoints.h"
#include "ui/WindowParameter.h"

namespace Ovlo {

/// A row of the stored album, in which a cleared mark stays cleared.
using AlbumEntry = std::shared_ptr<AlbumGetList>;
using AlbumType = ApiAlbumFarstWatching::AlbumType;
/// Tells the album that the player has looked at a character, or at its treasure.
using AlbumUpdateViewCB =
    Callback<void(AlbumEntry data, AlbumType type, NoParameterDel onEndCallback)>;

/// Darkens a character that has come without being seen.
constexpr Color UNSEEN_TINT{0.5f, 0.5f, 0.5f, 1};

/// What both kinds of detail are opened with.
struct AlbumDetailPara : WindowParameter {
    explicit AlbumDetailPara(AlbumEntry entry = nullptr, AlbumUpdateViewCB onSeen = nullptr)
        : albumFriend(entry ? entry : std::make_shared<AlbumGetList>()),
          albumUpdateViewCB(onSeen) {}

    AlbumEntry albumFriend;
    AlbumUpdateViewCB albumUpdateViewCB;
};

}  // namespace Ovlo
