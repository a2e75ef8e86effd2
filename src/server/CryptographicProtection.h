#pragma once

#include <string>

/// The App-Id: the device id, enciphered with one of the keys shared with the server, and the
/// versions of everything that the server may want to refuse.
namespace Ovlo::CryptographicProtection {

/// Differs from call to call, since it draws a key and an IV.
std::string EncryptAppId();

std::string GetOSVersion();
std::string GetApplicationVersion();
std::string GetAssetBundleVersion();

}  // namespace Ovlo::CryptographicProtection
