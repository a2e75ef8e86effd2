#include "server/CryptographicProtection.h"

#include "content/AssetBundleManager.h"
#include "engine/core/Random.h"
#include "engine/crypto/Crypto.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceServices.h"
#include "engine/text/Strings.h"
#include "model/Deployment.h"
#include "model/player/UserPrefs.h"

namespace Ovlo::CryptographicProtection {

namespace {

/// The server's number for Android.
constexpr char PLATFORM_PREFIX[] = "2.";

std::string WithoutBrackets(std::string text) {
    std::erase_if(text, [](char letter) { return letter == '(' || letter == ')'; });
    return text;
}

}  // namespace

std::string EncryptAppId() {
    const Deployment& deployment = Deployment::Current();
    const std::shared_ptr<UserPrefsData> player = UserPrefs::Instance();
    if (!player || deployment.app_id_keys.empty()) {
        return "";
    }
    const std::string uuid = player->GetOrCreateUUId();
    const KeyParam& key =
        deployment.app_id_keys.at(Random::Range(0, int(deployment.app_id_keys.size())));
    const std::string iv = Crypto::RandomBytes(Crypto::AES_BLOCK_BYTES);
    const DeviceServices& device = DeviceServices::Get();
    return Format("{0},{1},{2},{3},{4},{5},{6},{7},{8}",
                  Crypto::ToBase64(Crypto::EncryptAes128Cbc(uuid, key.hashKey, iv)),
                  Crypto::ToBase64(iv),
                  Crypto::ToBase64(Crypto::Sha512(uuid + deployment.app_id_suffix)),
                  Crypto::ToBase64(key.indexKey), GetOSVersion(), GetApplicationVersion(),
                  GetAssetBundleVersion(), WithoutBrackets(device.OperatingSystem()),
                  WithoutBrackets(device.DeviceModel()));
}

std::string GetOSVersion() {
    return PLATFORM_PREFIX + DeviceServices::Get().OperatingSystem();
}

std::string GetApplicationVersion() {
    return Application::Info().version;
}

std::string GetAssetBundleVersion() {
    return AssetBundleManager::AssetBundleVersion();
}

}  // namespace Ovlo::CryptographicProtection
