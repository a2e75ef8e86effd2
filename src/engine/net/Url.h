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
/// Whether an http or https address stays on this machine: 127.0.0.0/8, localhost or [::1], with
/// or without a port. Anything with a user part is taken for a remote host.
bool IsLoopback(std::string_view url);
/// Whether secrets, and the manifest that vouches for every bundle, may cross it: https, or plain
/// http that never leaves the machine.
bool IsPrivate(std::string_view url);
/// Percent-encodes what may not stand in an address. Reserved characters and escapes stay.
std::string Escape(std::string_view url);

}  // namespace Ovlo::Url
