/*
 * Converts linear volumes to decibels and back, and sets them on the mixer's groups.
 */
#include "sound/MixerPack.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "foundation/ExUtility.h"

namespace Ovlo {

namespace {
constexpr float QUIETEST = -96;
}

float DecibelLinearInterpolation::TodB(float liner) {
    // The logarithm has no value at 0, so silence takes the floor. A rate of 0.5 gives about -6
    // dB, and rates above 1 end at 0 dB.
    return liner > 0 ? dBClamp(20 * std::log10(liner)) : QUIETEST;
}

float DecibelLinearInterpolation::dBClamp(float dB) {
    return Clamp(dB, QUIETEST, 0);
}

float DecibelLinearInterpolation::ToLiner(float dB) {
    return ExMath::Saturate(std::pow(10.f, dBClamp(dB) / 20));
}

void MixerGroupPack::MasterVolume(float rate) const {
    AudioMixer::Get().SetDecibels(mixerGroup, DecibelLinearInterpolation::TodB(rate));
}

const MixerGroupPack* MixerPack::Find(std::string_view name) const {
    const auto found = std::ranges::find(mixerGroupPacks, name, &MixerGroupPack::name);
    // Points into the vector, so it holds only until the list changes.
    return found == mixerGroupPacks.end() ? nullptr : &*found;
}

}  // namespace Ovlo
