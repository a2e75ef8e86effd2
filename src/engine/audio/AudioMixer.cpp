/*
 * Turns the decibels of a group and the master into one gain factor.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace Ovlo {

float AudioMixer::Decibels(std::string_view group) const {
    const auto found = levels.find(group);
    return found == levels.end() ? 0 : found->second;
}

float AudioMixer::Gain(std::string_view group) const {
    // Adding decibels multiplies factors: -20 and -20 make -40, a gain of 0.01.
    const float decibels = Decibels(MASTER) + (group == MASTER ? 0 : Decibels(group));
    return decibels > SILENCE ? std::pow(10.f, decibels / 20) : 0;
}

}  // namespace Ovlo
