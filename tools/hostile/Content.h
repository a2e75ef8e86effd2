#pragma once

#include <string>

namespace Ovlo::Hostile {

/// Copies a server's content folder (master/, pages/, bundles/) and damages it in one way, named
/// by `kind`; `argument` says which bundle (or bundles), or which absurd number. The manifest
/// vouches for every altered bundle, so that only the game's own limits can turn it away.
void WriteContent(const std::string& from, const std::string& to, const std::string& kind,
                  const std::string& argument);

}  // namespace Ovlo::Hostile
