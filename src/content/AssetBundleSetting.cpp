/*
 * Builds the address of a version's bundle folder; with `m_IsForceLocal` set, `version` is ignored
 * and the platform's folder follows the base directly.
 */
#include "content/AssetBundleSetting.h"

#include "engine/text/Strings.h"
#include "model/ServerUrlConfig.h"

namespace Ovlo {

std::string AssetBundleSetting::AssetBundle_DL_URL(const std::string& version) const {
    const std::string base = ServerUrlConfig::AssetBundleUrl(m_IsJudge, m_IsForceLocal);
    return m_IsForceLocal ? Format("{0}/{1}", base, platform)
                          : Format("{0}/{1}/{2}", base, version, platform);
}

}  // namespace Ovlo
