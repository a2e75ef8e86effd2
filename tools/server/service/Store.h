#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "service/rules/Player.h"

struct sqlite3;

namespace Ovlo::Server {

/// The database failed. The request is refused with the database error, and none of it is kept.
struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The players' database. A player is one row with a JSON document; devices are known only by the
/// hash of their id, since the id is as good as a password.
class Store {
public:
    /// Undoes everything since its construction unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Store& m_Store;
    };

    Store(const std::filesystem::path& file, bool syncToDisk);

    /// The secret of that name, which is `fresh` if there was none yet.
    std::string KeepSecret(const std::string& name, const std::string& fresh);

    int NextPlayerId();
    void Save(const Player& player);
    std::optional<Player> FindByDevice(const std::string& deviceId);
    std::optional<Player> FindByPublicId(const std::string& publicId);

    /// A player has one device and a device one player: earlier links of either are cut.
    void Link(const std::string& deviceId, int playerId);
    /// Whether the device had a player who has since moved to another.
    bool WasLeft(const std::string& deviceId);

    /// The answers to a player's latest requests, by a text that identifies the request.
    void SaveReceipt(int playerId, const std::string& request, const std::string& answer);
    std::optional<std::string> FindReceipt(int playerId, const std::string& request);

private:
    /// Runs one statement and returns the first column of its first row, if any.
    std::optional<std::string> Run(const char* sql, const std::vector<std::string>& values = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Database;
};

}  // namespace Ovlo::Server
