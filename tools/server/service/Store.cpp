/*
 * Keeps players, device links, secrets and receipts in one SQLite file. Every statement but the
 * rollback goes through Store::Run, which binds values as text and hands back at most one column
 * of one row. Methods that issue several statements open no transaction of their own, so a caller
 * who needs them to succeed or fail together holds a Transaction around them. Players are written
 * and read whole, as JSON made by the macros below.
 */
#include "service/Store.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "service/support/Crypto.h"

namespace Ovlo::Server {

// A field that an older document lacks keeps its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Random, state)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Object, kind, id, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Visit, chara, leavesAt, shown, touches, touchedAt,
                                                action, question, bonus, random)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Slot, area, field, open, goods, visit, lingering)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Table, field, open, recipe, setAt, endsAt, draws,
                                                owesVisitor, random)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Friend, acquaintance, visits, isNew, treasureSent,
                                                isTreasureNew)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Present, id, title, fromKind, fromId, object,
                                                sentAt, expiresAt, receivedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NewMarks, opened, announced)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, publicId, name, birthday, step,
                                                termsVersion, password, clockOffset, random,
                                                loginAt, loginDays, guides, holdings, slots, tables,
                                                riceBalls, friends, lastPresentId, presents,
                                                received, lineMarks, recipeMarks, cooked,
                                                secretShopUntil, secretShopSold)

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;
// Per player, not in total.
constexpr int RECEIPTS_KEPT = 64;

constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS players"
    " (id INTEGER PRIMARY KEY, public_id TEXT NOT NULL UNIQUE, state TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS devices (hash TEXT PRIMARY KEY, player INTEGER UNIQUE)",
    "CREATE TABLE IF NOT EXISTS receipts (id INTEGER PRIMARY KEY, player INTEGER NOT NULL,"
    " request TEXT NOT NULL, answer TEXT NOT NULL, UNIQUE (player, request))",
};

std::string Hash(const std::string& text) {
    return Crypto::ToBase64(Crypto::Sha512(text));
}

std::optional<Player> ToPlayer(const std::optional<std::string>& state) {
    if (!state) {
        return std::nullopt;
    }
    return nlohmann::json::parse(*state).get<Player>();
}

}  // namespace

// IMMEDIATE takes the write lock at once, so what is read inside, such as the next player id,
// cannot be changed by another connection before the write. SQLite does not nest BEGIN: a second
// Transaction on the same store throws.
Store::Transaction::Transaction(Store& store) : m_Store(store) {
    store.Run("BEGIN IMMEDIATE");
}

// Autocommit is off only while a transaction is open. After a commit, or when SQLite has already
// rolled back by itself, there is nothing to undo. The result of ROLLBACK is ignored because a
// destructor must not throw.
Store::Transaction::~Transaction() {
    sqlite3* database = m_Store.m_Database.get();
    if (!sqlite3_get_autocommit(database)) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Store::Transaction::Commit() {
    m_Store.Run("COMMIT");
}

Store::Store(const std::filesystem::path& file, bool syncToDisk)
    : m_Database(nullptr, sqlite3_close) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    // SQLite usually hands out a handle even when opening fails, so it is owned before the result
    // is checked and gets closed on the throw.
    m_Database.reset(database);
    if (result != SQLITE_OK) {
        throw StoreError("cannot open " + file.string());
    }
    using std::filesystem::perms;
    // Comes before WAL mode, since SQLite gives the -wal and -shm files the permissions of the
    // main file.
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
    // FULL waits for the disk at each commit; OFF leaves the writes to the operating system.
    // Neither this nor the journal mode can be changed inside a transaction, so both precede the
    // one below.
    Run(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    Run("PRAGMA journal_mode = WAL");

    Transaction transaction(*this);
    for (const char* statement : SCHEMA) {
        Run(statement);
    }
    transaction.Commit();
}

// The insert does nothing if the name exists, so the first value ever stored wins and the select
// always finds a row.
std::string Store::KeepSecret(const std::string& name, const std::string& fresh) {
    Run("INSERT OR IGNORE INTO secrets VALUES (?, ?)", {name, fresh});
    return Run("SELECT value FROM secrets WHERE name = ?", {name}).value();
}

// An empty table gives 1; a highest id of 7 gives 8. The number is not reserved: until that player
// is saved, a second call returns the same one.
int Store::NextPlayerId() {
    return std::stoi(Run("SELECT coalesce(max(id), 0) + 1 FROM players").value());
}

// Only the state of an existing row is updated; its public_id stays as first inserted. An
// unchanged document writes nothing, and a public_id that belongs to another player throws.
void Store::Save(const Player& player) {
    Run("INSERT INTO players VALUES (?1, ?2, ?3)"
        " ON CONFLICT (id) DO UPDATE SET state = ?3 WHERE state != ?3",
        {std::to_string(player.id), player.publicId, nlohmann::json(player).dump()});
}

// A device whose player has moved away has a NULL link, which joins to no row, so it looks like an
// unknown device here. WasLeft tells the two apart.
std::optional<Player> Store::FindByDevice(const std::string& deviceId) {
    return ToPlayer(Run("SELECT state FROM players JOIN devices ON player = id WHERE hash = ?",
                        {Hash(deviceId)}));
}

std::optional<Player> Store::FindByPublicId(const std::string& publicId) {
    return ToPlayer(Run("SELECT state FROM players WHERE public_id = ?", {publicId}));
}

void Store::Link(const std::string& deviceId, int playerId) {
    const std::string player = std::to_string(playerId);
    // The old device keeps its row with a NULL player, which is what WasLeft looks for. When
    // player 5 moves from A to B, A becomes NULL and B gets 5. Without this step the REPLACE below
    // would delete A's row, because player is unique.
    Run("UPDATE devices SET player = NULL WHERE player = ?", {player});
    Run("INSERT OR REPLACE INTO devices VALUES (?, ?)", {Hash(deviceId), player});
}

bool Store::WasLeft(const std::string& deviceId) {
    return Run("SELECT 1 FROM devices WHERE hash = ? AND player IS NULL", {Hash(deviceId)})
        .has_value();
}

// A second receipt for the same player and request breaks the UNIQUE rule and throws, so
// FindReceipt has to be asked first.
void Store::SaveReceipt(int playerId, const std::string& request, const std::string& answer) {
    const std::string player = std::to_string(playerId);
    Run("INSERT INTO receipts (player, request, answer) VALUES (?, ?, ?)",
        {player, Hash(request), answer});
    // Skips the newest 64 and deletes the rest: with 65 receipts, the oldest goes. LIMIT -1 means
    // no limit and is there because OFFSET needs a LIMIT before it.
    Run("DELETE FROM receipts WHERE id IN"
        " (SELECT id FROM receipts WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {player, std::to_string(RECEIPTS_KEPT)});
}

std::optional<std::string> Store::FindReceipt(int playerId, const std::string& request) {
    return Run("SELECT answer FROM receipts WHERE player = ? AND request = ?",
               {std::to_string(playerId), Hash(request)});
}

// No row gives an empty optional, while a NULL column gives an empty string. Only the first
// statement in the SQL text is run, which is why SCHEMA is a list.
std::optional<std::string> Store::Run(const char* sql, const std::vector<std::string>& values) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(m_Database.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared,
                                                                          sqlite3_finalize);
    for (int i = 0; i < std::ssize(values) && result == SQLITE_OK; ++i) {
        // Parameters count from 1, values from 0. SQLITE_STATIC makes no copy, so the strings must
        // outlive the statement; they do, as it is finalized before this method returns.
        result = sqlite3_bind_text64(prepared, i + 1, values[i].data(), values[i].size(),
                                     SQLITE_STATIC, SQLITE_UTF8);
    }
    if (result == SQLITE_OK) {
        result = sqlite3_step(prepared);
    }
    if (result == SQLITE_DONE) {
        return std::nullopt;
    }
    if (result != SQLITE_ROW) {
        throw StoreError(std::string("database: ") + sqlite3_errmsg(m_Database.get()));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    return text ? text : "";
}

}  // namespace Ovlo::Server
