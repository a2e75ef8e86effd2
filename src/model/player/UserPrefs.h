#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/data/Describe.h"

namespace Ovlo {

class UserPrefsData;

/// Reads and writes the local player record: one JSON text in the preferences.
class UserPrefsIO {
public:
    static constexpr std::string_view key = "OvloUserPrefsObj";

    /// False when the disk refused it: `Files::LastWriteFault` says why.
    static bool Save(const UserPrefsData& data);
    /// Null when the stored text is damaged, which is never overwritten: its device id may be the
    /// only way back to the account. A new record is handed out even if the disk refused it.
    static std::shared_ptr<UserPrefsData> LoadOrCreate();
    static void Delete();
};

/// What this device knows of its player. Every change is saved at once; one that the disk refuses
/// is kept in memory, and each change says whether it reached the disk.
class UserPrefsData : public UserPrefsIO {
public:
    /// Far longer than any user id that the server hands out: one typed for a transfer has 16
    /// characters at most.
    static constexpr std::size_t LONGEST_ID = 64;

    /// The user id that the player sees.
    const ReactiveProperty<std::string>& CryptId() const { return cryptIdProp; }
    bool UserCreated() const { return isUserCreate; }
    bool IsTutorial() const { return !tutorialFinish; }
    bool IsTransfer() const { return transfer; }

    /// Whether the record, as it is here, is on the disk.
    bool IsStored() const { return isStored; }
    /// Saves again what the disk refused before; true once it is there.
    bool Store();
    /// Whether the disk has room now for this record once it holds an account, beside the record
    /// as it is. A registration or a transfer that the device could not keep would leave the
    /// account on the server, out of the device's reach.
    bool HasRoomForAccount() const;
    /// Notes on the disk, before a registration or a transfer is sent, that this device asks the
    /// server for an account: one whose answer never arrived is then known as this device's own.
    bool AskForAccount();
    bool HasAskedForAccount() const { return accountAsked; }
    /// Takes the user id from the server for an account whose id this device never heard.
    bool LearnCryptId(const std::string& id);

    /// The device id, which is all that identifies the player to the server. A new one may not
    /// have reached the disk: see `IsStored`.
    std::string GetOrCreateUUId();
    bool CreateUser(std::string id);
    bool FinishTutorial();
    bool TransferRegister();
    bool DeleteUser();
    bool DeleteUUIdKey();

    void ClearMemory() { cryptIdProp.Set(""); }
    void OnAfterDeserialize() { cryptIdProp.Set(cryptId); }

private:
    friend class UserPrefsIO;

    bool SaveNow();

    std::string uuid;
    bool isUserCreate = false;
    std::string cryptId;
    bool transfer = false;
    bool tutorialFinish = false;
    bool accountAsked = false;
    ReactiveProperty<std::string> cryptIdProp;
    bool isStored = false;

    OVLO_DESCRIBE(UserPrefsData, (), uuid, isUserCreate, cryptId, transfer, tutorialFinish,
                  accountAsked)
};

/// Hands out the local player record, which is loaded on first use and kept for the run.
class UserPrefs : public UserPrefsIO {
public:
    /// Null when it cannot be loaded; the game then never leaves the title.
    static std::shared_ptr<UserPrefsData> Instance();
    static bool LoadOrCache();
    /// Forgets the player: the device starts again as a new one.
    static void DeleteAll();

    /// Whether the tutorial is still to be finished on this device.
    static bool IsTutorial();

private:
    static void Adopt(std::shared_ptr<UserPrefsData> record);

    static inline std::shared_ptr<UserPrefsData> data;
};

}  // namespace Ovlo
