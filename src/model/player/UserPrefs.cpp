#include "model/player/UserPrefs.h"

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
    const std::optional<Value> stored = text.empty() ? Value() : Value::FromJson(text);
    const auto record = std::make_shared<UserPrefsData>();
    if (stored && stored->IsNull()) {
        return Save(*record) ? record : nullptr;
    }
    if (!stored || !stored->IsMap()) {
        return nullptr;
    }
    ValueReader forgiving;
    ReadValue(*stored, *record, forgiving);
    record->OnAfterDeserialize();
    return record;
}

void UserPrefsIO::Delete() {
    Preferences::SetString(key, "");
    Preferences::Save();
}

std::string UserPrefsData::GetOrCreateUUId() {
    if (uuid.empty()) {
        uuid = Crypto::NewUuid();
        Save(*this);
    }
    return uuid;
}

void UserPrefsData::CreateUser(std::string id) {
    isUserCreate = true;
    cryptId = std::move(id);
    cryptIdProp.Set(cryptId);
    Save(*this);
}

void UserPrefsData::FinishTutorial() {
    tutorialFinish = true;
    Save(*this);
}

void UserPrefsData::TransferRegister() {
    transfer = true;
    Save(*this);
}

void UserPrefsData::DeleteUser() {
    isUserCreate = false;
    Save(*this);
}

void UserPrefsData::DeleteUUIdKey() {
    uuid.clear();
    Save(*this);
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
    if (record && !data) {
        Application::Get().onShutdown.AddListener([] { data.reset(); });
    }
    data = std::move(record);
}

}  // namespace Ovlo
