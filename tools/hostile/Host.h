#pragma once

#include <string>

namespace Ovlo::Hostile {

/// How the host spoils the answers whose path contains its pattern.
struct Spoil {
    /// `sound`, `stall`, `redirect`, `oversize`, `slow:RATE` (its answers pass at RATE bytes a
    /// second, all together), `drip:SECONDS` (an answer's head at once, with its true length, and
    /// then its body one byte every SECONDS), `trickle` (a header line every few seconds, never
    /// the last) or `absurd-length` (a size request answered with a length that no file has).
    std::string kind = "sound";
    std::string path;
};

/// Stands in front of a running server, on a loopback port of its own, and hands every request on
/// to it, but for those that it spoils. Writes a deployment file that points the game at it, with
/// the server's own keys. Runs until the process is stopped.
void Host(const std::string& serverDeployment, const std::string& ownDeployment,
          const Spoil& spoil);

}  // namespace Ovlo::Hostile
