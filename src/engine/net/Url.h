#pragma once

#include <string>
#include <string_view>

namespace Ovlo::Url {

/// In lower case; empty for a relative address.
std::string Scheme(std::string_view url);
/// "scheme://host:port" of an http or https address; empty for any other.
std::string Origin(const std::string& url);
/// Where a link on the page at `base` leads; empty when it is malformed.
std::string Resolve(const std::string& base, const std::string& link);
/// Percent-encodes what may not stand in an address. Reserved characters and escapes stay.
std::string Escape(std::string_view url);

}  // namespace Ovlo::Url
