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

    static bool Save(const UserPrefsData& data);
    /// Null when the stored text is damaged, or a new record cannot be saved. A damaged text is
    /// never overwritten: its device id may be the only way back to the account.
    static std::shared_ptr<UserPrefsData> LoadOrCreate();
    static void Delete();
};

/// What this device knows of its player. Every change is saved at once.
class UserPrefsData : public UserPrefsIO {
public:
    /// The user id that the player sees.
    const ReactiveProperty<std::string>& CryptId() const { return cryptIdProp; }
    bool UserCreated() const { return isUserCreate; }
    bool IsTutorial() const { return !tutorialFinish; }
    bool IsTransfer() const { return transfer; }

    /// The device id, which is all that identifies the player to the server.
    std::string GetOrCreateUUId();
    void CreateUser(std::string id);
    void FinishTutorial();
    void TransferRegister();
    void DeleteUser();
    void DeleteUUIdKey();

    void ClearMemory() { cryptIdProp.Set(""); }
    void OnAfterDeserialize() { cryptIdProp.Set(cryptId); }

private:
    std::string uuid;
    bool isUserCreate = false;
    std::string cryptId;
    bool transfer = false;
    bool tutorialFinish = false;
    ReactiveProperty<std::string> cryptIdProp;

    OVLO_DESCRIBE(UserPrefsData, (), uuid, isUserCreate, cryptId, transfer, tutorialFinish)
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
