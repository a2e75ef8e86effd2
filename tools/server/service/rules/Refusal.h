#pragma once

namespace Ovlo::Server {

/// The `error_code`s that this server sends. Each has its words in the Error table.
enum class ErrorCode {
    Unknown = 20000,
    Request = 21000,
    Database = 22000,
    Cipher = 23000,
    TokenMissing = 25000,
    NoSuchEndpoint = 25001,
    TransferMismatch = 27001,
    Transferred = 27003,
    PasswordForm = 27101,
    NameCharacters = 29001,
    NameLength = 29002,
    AlreadyRegistered = 30001,
    NoSuchUser = 31000,
    Birthday = 31002,
    NoPresent = 32000,
    PresentTooMany = 32001,
    Cooking = 35000,
    GoodsSet = 36000,
    GoodsReset = 36100,
    Touch = 37000,
    NotOnSale = 38000,
    ShopShut = 38001,
    SoldOut = 38003,
    CannotHoldMore = 39000,
    TooPoor = 40100,
    MaterialShort = 40101,
    Album = 41000,
    Video = 42000,
    Debug = 89000,
    Closed = 99991,
    TermsChanged = 99994,
    ContentChanged = 99996,
    AppOutdated = 99997,
    Maintenance = 99999,
};

/// Thrown to turn a request down. Whatever the request had changed is dropped with it.
struct Refusal {
    ErrorCode code;
};

inline void Require(bool condition, ErrorCode otherwise) {
    if (!condition) {
        throw Refusal{otherwise};
    }
}

}  // namespace Ovlo::Server
