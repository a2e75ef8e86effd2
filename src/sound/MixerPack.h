#pragma once

#include <string>
#include <vector>

#include "engine/data/Describe.h"

namespace Ovlo {

/// Between a slider's 0..1 and the mixer's -96..0 decibels.
namespace DecibelLinearInterpolation {

float TodB(float liner);
float dBClamp(float dB);
float ToLiner(float dB);

}  // namespace DecibelLinearInterpolation

/// One volume knob of the mixer, under the name by which the game asks for it.
struct MixerGroupPack {
    void MasterVolume(float rate) const;
    void Mute(bool isOn) const { MasterVolume(isOn ? 0 : 1); }

    std::string name;
    std::string mixerGroup;

    OVLO_DESCRIBE(MixerGroupPack, (), name, mixerGroup)
};

/// The mixer's knobs by name, as the sound manager's template lists them.
struct MixerPack {
    /// Null when there is none.
    const MixerGroupPack* Find(std::string_view name) const;

    std::vector<MixerGroupPack> mixerGroupPacks;

    OVLO_DESCRIBE(MixerPack, (), mixerGroupPacks)
};

}  // namespace Ovlo
