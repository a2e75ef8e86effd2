#pragma once

#include <string>

#include "foundation/Delegates.h"

namespace Ovlo {

class IApiManager;

/// What the player is told, and offered, when a request fails.
namespace ApiMessage {

constexpr char ILLEGAL_MESSAGE_TITLE[] = "通信エラー";
constexpr char ILLEGAL_MESSAG[] = "予期せぬエラーが発生しました\nタイトルに戻ります";
constexpr char WEAK_SIGNAL_MESSAGE[] = "通信環境をご確認ください\n再接続しますか？";
constexpr char HTTP_ERORR_MESSAGE[] = "再接続しますか？";
constexpr char TIME_OUT_TITLE[] = "タイムアウト";
constexpr char TIME_OUT[] = "タイムアウトしました\n再接続しますか？";

/// The codes of failures that the game notices by itself.
enum class INTERNAL_ERROR_CODE {
    unreadable_answer,
    weak_signal,
    time_out,
    http_error,
    api_status_error,
    asset_bundle_DL_error,
};

void TitleBackCall();

/// Asks whether to try again or go back to the title.
void BasicErrorHandring(int errorCode, const std::string& errorTitle,
                        const std::string& errorMessage, IApiManager& mng);
/// A notice with one button, which runs `closeDel`.
void ErrorCancelHandring(int errorCode, const std::string& errorTitle,
                         const std::string& errorMessage, NoParameterDel closeDel);

}  // namespace ApiMessage

/// The game's page in the store, for a version that the server no longer accepts.
namespace StoreURL {

std::string GetURL();
void OpenStoreURL();
std::string GetIOSStoreID();

}  // namespace StoreURL

}  // namespace Ovlo
