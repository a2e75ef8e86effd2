#pragma once

#include <map>
#include <string>

#include "engine/core/Service.h"

namespace Ovlo {

/// Named groups of sources, each with a volume in decibels. All of them feed the master group.
class AudioMixer : public Service<AudioMixer> {
public:
    static constexpr std::string_view MASTER = "Master";
    /// At this level and below, a group is silent.
    static constexpr float SILENCE = -80;

    void SetDecibels(const std::string& group, float decibels) { levels[group] = decibels; }
    float Decibels(std::string_view group) const;
    /// The factor that the group and the master group together apply.
    float Gain(std::string_view group) const;

private:
    std::map<std::string, float, std::less<>> levels;
};

}  // namespace Ovlo
