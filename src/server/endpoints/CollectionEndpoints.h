#pragma once

#include "model/collection/AlbumGetList.h"
#include "model/collection/Presents.h"
#include "server/ApiPack.h"

namespace Ovlo {

struct ApiAlbumListResponse : ApiResponseParam {
    std::vector<std::shared_ptr<AlbumGetList>> album_get_list;

    OVLO_DESCRIBE(ApiAlbumListResponse, (), album_get_list)
};

/// Fetches the album, and stores the whole answer.
class ApiAlbumList : public ApiPack<ApiRequestParam, ApiAlbumListResponse> {
public:
    std::string GetAPIURL() const override { return "album/list"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct ApiAlbumFarstWatchingRequest : ApiRequestParam {
    int chara_id = 0;
    int kind = 0;

    OVLO_DESCRIBE(ApiAlbumFarstWatchingRequest, (), chara_id, kind)
};

struct ApiAlbumFarstWatchingResponse : ApiResponseParam {
    bool album_update = false;

    OVLO_DESCRIBE(ApiAlbumFarstWatchingResponse, (), album_update)
};

/// Clears the "new" mark of a character or of its treasure.
class ApiAlbumFarstWatching
    : public ApiPack<ApiAlbumFarstWatchingRequest, ApiAlbumFarstWatchingResponse> {
public:
    enum class AlbumType { Chara = 1, Treasure };

    ApiAlbumFarstWatching(int chara_id, AlbumType type) : ApiPack({{}, chara_id, int(type)}) {}

    std::string GetAPIURL() const override { return "album/update"; }
};

struct ApiPresentListResponse : ApiResponseParam {
    std::shared_ptr<PresentGetList> present_get_list = std::make_shared<PresentGetList>();

    OVLO_DESCRIBE(ApiPresentListResponse, (), present_get_list)
};

/// Fetches and stores the present box.
class ApiPresentList : public ApiPack<ApiRequestParam, ApiPresentListResponse> {
public:
    std::string GetAPIURL() const override { return "present/list"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct ApiPresentReceiveRequest : ApiRequestParam {
    int id = 0;
    bool is_all = false;

    OVLO_DESCRIBE(ApiPresentReceiveRequest, (), id, is_all)
};

struct ApiPresentReceiveResponse : ApiResponseParam {
    PresentReceive present_receive;
    std::shared_ptr<PresentGetList> present_get_list = std::make_shared<PresentGetList>();

    OVLO_DESCRIBE(ApiPresentReceiveResponse, (), present_receive, present_get_list)
};

/// Receives one present or all, and stores what is left in the box. The holdings are the caller's
/// to update.
class ApiPresentReceive : public ApiPack<ApiPresentReceiveRequest, ApiPresentReceiveResponse> {
public:
    explicit ApiPresentReceive(int id, bool is_all = false) : ApiPack({{}, id, is_all}) {}

    std::string GetAPIURL() const override { return "present/receive"; }

protected:
    void APIDataCache(const ResponseData& response) override;
};

struct ApiPresentHistoryResponse : ApiResponseParam {
    std::vector<std::shared_ptr<PresentHistory>> present_get_history_list;

    OVLO_DESCRIBE(ApiPresentHistoryResponse, (), present_get_history_list)
};

/// Fetches the presents that have been received.
class ApiPresentHistory : public ApiPack<ApiRequestParam, ApiPresentHistoryResponse> {
public:
    std::string GetAPIURL() const override { return "present/history"; }
};

struct ApiVideoAdFromPostResponse : ApiResponseParam {
    bool ad_post_update = false;
    std::shared_ptr<PresentGetList> present_get_list = std::make_shared<PresentGetList>();

    OVLO_DESCRIBE(ApiVideoAdFromPostResponse, (), ad_post_update, present_get_list)
};

/// Reports the video of a video present. It stores nothing.
class ApiVideoAdFromPost : public ApiPack<ApiRequestParam, ApiVideoAdFromPostResponse> {
public:
    std::string GetAPIURL() const override { return "ad/post/update"; }
};

}  // namespace Ovlo
