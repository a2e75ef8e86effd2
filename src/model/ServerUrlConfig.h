#pragma once

#include <string>

#include "engine/data/Describe.h"

namespace Ovlo {

/// `Service` is the production server, and `Store` the one for a build under store review.
enum class ServerType { Local, Develop, Staging, Service, OutSideDev, Store };
OVLO_DESCRIBE_ENUM(ServerType, Local, Develop, Staging, Service, OutSideDev, Store)

enum class WebViewPage {
    News,
    Help,
    Settlement,
    Tokushoho,
    Terms,
    Policy,
    Contact,
    Cregit,
    Lisence
};

/// The service's addresses, composed from the deployment.
namespace ServerUrlConfig {

/// Empty for a kind of server that has none.
std::string DomainUrl(ServerType type);
/// Where bundles come from: the game's own package during the tutorial, or else a content host.
std::string AssetBundleUrl(bool isJuge, bool isTutorial);

/// Pages come from the production host, also during store review.
std::string GetWebViewPage(WebViewPage page);
/// Empty for the contact page, which opens in the browser.
std::string GetWebViewTitle(WebViewPage page);

}  // namespace ServerUrlConfig

}  // namespace Ovlo
