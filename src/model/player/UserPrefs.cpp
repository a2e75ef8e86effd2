/*
 * Each setter changes its field in memory and then goes through `SaveNow`, which rewrites the
 * entire record and leaves the outcome in `isStored`, where `Store` looks before trying again.
 * `UserPrefs` shares one record among its callers, so a change made through one pointer shows
 * through the others, until `DeleteAll` swaps in a fresh record.
 */
#include "model/player/UserPrefs.h"

#include <algorithm>

#include "engine/crypto/Crypto.h"
#include "engine/data/Record.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"

namespace Ovlo {

bool UserPrefsIO::Save(const UserPrefsData& data) {
    Preferences::SetString(key, ToJson(data));
    return Preferences::Save();
}

std::shared_ptr<UserPrefsData> UserPrefsIO::LoadOrCreate() {
    const std::string text = Preferences::GetString(key);
    // Three outcomes: no text gives a null value and so a new record, text that does not parse
    // gives an empty optional, and the rest is a value that must still prove to be a map.
    const std::optional<Value> stored = text.empty() ? Value() : Value::FromJson(text);
    const auto record = std::make_shared<UserPrefsData>();
    if (stored && stored->IsNull()) {
        // A new player has nothing to lose yet, so a disk that refuses the record only keeps it
        // from registering until there is room.
        record->SaveNow();
        return record;
    }
    if (!stored || !stored->IsMap()) {
        return nullptr;
    }
    ValueReader forgiving;
    ReadValue(*stored, *record, forgiving);
    // `cryptIdProp` and `isStored` are not among the described fields, so reading the JSON leaves
    // them unset.
    record->OnAfterDeserialize();
    record->isStored = true;
    return record;
}

void UserPrefsIO::Delete() {
    Preferences::SetString(key, "");
    Preferences::Save();
}

bool UserPrefsData::Store() {
    return isStored || SaveNow();
}

bool UserPrefsData::HasRoomForAccount() const {
    UserPrefsData account;
    account.uuid = uuid;
    account.isUserCreate = true;
    // The id is not known before the server answers, so zeros stand in for it: an empty `cryptId`
    // is measured as 64 characters.
    account.cryptId = std::string(std::max(cryptId.size(), LONGEST_ID), '0');
    account.transfer = transfer;
    account.tutorialFinish = tutorialFinish;
    account.accountAsked = true;
    return Preferences::HasRoomFor(key, ToJson(account));
}

bool UserPrefsData::AskForAccount() {
    accountAsked = true;
    return SaveNow();
}

// Fills a gap and nothing more: an id already known is not replaced.
bool UserPrefsData::LearnCryptId(const std::string& id) {
    if (!isUserCreate || !cryptId.empty() || id.empty()) {
        return false;
    }
    return CreateUser(id);
}

std::string UserPrefsData::GetOrCreateUUId() {
    if (uuid.empty()) {
        uuid = Crypto::NewUuid();
        SaveNow();
    }
    return uuid;
}

bool UserPrefsData::CreateUser(std::string id) {
    isUserCreate = true;
    cryptId = std::move(id);
    cryptIdProp.Set(cryptId);
    return SaveNow();
}

bool UserPrefsData::FinishTutorial() {
    tutorialFinish = true;
    return SaveNow();
}

bool UserPrefsData::TransferRegister() {
    transfer = true;
    return SaveNow();
}

bool UserPrefsData::DeleteUser() {
    isUserCreate = false;
    return SaveNow();
}

bool UserPrefsData::DeleteUUIdKey() {
    uuid.clear();
    return SaveNow();
}

bool UserPrefsData::SaveNow() {
    isStored = Save(*this);
    return isStored;
}

std::shared_ptr<UserPrefsData> UserPrefs::Instance() {
    LoadOrCache();
    return data;
}

bool UserPrefs::LoadOrCache() {
    if (!data) {
        Adopt(LoadOrCreate());
    }
    return data != nullptr;
}

// Clearing the old record first tells those who still watch its id. The new one is not written
// here, so `IsStored` is false until its first save.
void UserPrefs::DeleteAll() {
    if (data) {
        data->ClearMemory();
    }
    Delete();
    Adopt(std::make_shared<UserPrefsData>());
}

bool UserPrefs::IsTutorial() {
    return !LoadOrCache() || data->IsTutorial();
}

void UserPrefs::Adopt(std::shared_ptr<UserPrefsData> record) {
    // Registered when a record arrives where none was, so the swap in `DeleteAll` adds no second
    // listener.
    if (record && !data) {
        Application::Get().onShutdown.AddListener([] { data.reset(); });
    }
    data = std::move(record);
}

}  // namespace Ovlo
