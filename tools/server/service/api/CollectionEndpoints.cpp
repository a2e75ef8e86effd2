/*
 * Serves the album and the post box. The handlers leave the rules for presents to the functions of
 * Post.h and turn the results into records. Where a request may change the post box, the new list
 * is built after the change and sent along, so the client need not ask again.
 */
#include "service/api/Endpoints.h"
#include "service/api/Records.h"
#include "service/rules/Post.h"

namespace Ovlo::Server {
namespace {

// The values are those of `kind` in the request.
enum class AlbumPage { Chara = 1, Treasure = 2 };

Json ListAlbum(Call& call) {
    return {{"album_get_list", Records::Album(call.Play())}};
}

Json UpdateAlbum(Call& call) {
    // The braces accept any int, even one that names no page, hence the check that follows.
    const AlbumPage page{call.params.Int("kind")};
    Require(page == AlbumPage::Chara || page == AlbumPage::Treasure, ErrorCode::Request);
    const auto entry = call.player->friends.find(call.params.Int("chara_id"));
    Require(entry != call.player->friends.end(), ErrorCode::Album);
    // Each page clears its own mark only: kind 2 clears isTreasureNew and leaves isNew as it was.
    Friend& known = entry->second;
    (page == AlbumPage::Chara ? known.isNew : known.isTreasureNew) = false;
    return {{"album_update", true}};
}

Json ListPresents(Call& call) {
    return {{"present_get_list", Records::PresentBox(call.Play())}};
}

// Stays empty as soon as one object was delivered, even if others did not fit. With none
// delivered, an overflow is told apart from there being no present.
std::string Explanation(const Master& master, const Delivery& delivery) {
    if (!delivery.objects.empty()) {
        return "";
    }
    const ErrorCode code = delivery.overflowed ? ErrorCode::PresentTooMany : ErrorCode::NoPresent;
    return master.errors.Get(static_cast<int>(code)).message;
}

Json ReceivePresents(Call& call) {
    const Game game = call.Play();
    // With is_all set, `id` is not read.
    const Delivery delivery = call.params.Flag("is_all")
                                  ? ReceiveShownPresents(game)
                                  : ReceivePresent(game, call.params.Int("id"));
    return {{"present_receive",
             {{"receive_obj", Records::Items(delivery.objects)},
              {"new_material_id", delivery.newMaterials},
              {"message", Explanation(game.master, delivery)}}},
            {"present_get_list", Records::PresentBox(game)}};
}

Json ListHistory(Call& call) {
    return {{"present_get_history_list", Records::PresentHistory(*call.player)}};
}

Json WatchPostVideo(Call& call) {
    const Game game = call.Play();
    // A refusal to unlock is no error here: the flag is false and the list is sent all the same.
    const bool isUnlocked = UnlockVideoPresent(game);
    return {{"ad_post_update", isUnlocked}, {"present_get_list", Records::PresentBox(game)}};
}

// Receiving hands out objects, so it is the one row here guarded against counting twice.
constexpr Endpoint ENDPOINTS[] = {
    {"album/list", ListAlbum},        {"album/update", UpdateAlbum},
    {"present/list", ListPresents},   {"present/receive", ReceivePresents, Retry::ByAppId},
    {"present/history", ListHistory}, {"ad/post/update", WatchPostVideo},
};

}  // namespace

std::span<const Endpoint> CollectionEndpoints() {
    return ENDPOINTS;
}

}  // namespace Ovlo::Server
