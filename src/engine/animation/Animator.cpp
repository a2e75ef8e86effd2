/*
 * Plays clips on stacked layers and blends them into one value for each animated channel. Reading
 * the template fills the layers and the channel list, which clips refer to by index; OnCreated
 * then captures the rest values and sizes the pose. Each frame first advances the layers, which
 * fires events and follows next states, and then samples them in order and applies the result.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/Clip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace Ovlo {

const RegisterComponents<Animator> registered;

namespace {

constexpr std::string_view LAYER_FIELDS[] = {"default", "states", "layers", "enabled"};

struct Playback {
    const Clip* clip = nullptr;
    // Runs on past the end of the clip, and Sample wraps it for loops: at time 5, a looping clip
    // of 2 seconds is sampled at 1.
    double time = 0;
    /// The events up to here have fired.
    double firedUntil = -1;

    Animator::StateInfo Info() const {
        return clip ? Animator::StateInfo{clip->name, float(time / clip->length), clip->length}
                    : Animator::StateInfo();
    }

    void Sample(const std::vector<Channel>& channels, float weight,
                std::vector<float>& pose) const {
        if (!clip) {
            return;
        }
        const float at = float(clip->loop ? std::fmod(time, clip->length) : time);
        for (const Clip::Track& track : clip->tracks) {
            float& value = pose[track.channel];
            // A stepped channel takes no value in between. A weight of 0.4 keeps the old value,
            // and 0.5 already takes the new one.
            const float share = channels[track.channel].IsStepped() ? std::round(weight) : weight;
            value = Lerp(value, track.Sample(at), share);
        }
    }
};

}  // namespace

struct Animator::Layer {
    const Clip* Find(std::string_view name) const {
        const auto found = std::ranges::find(states, name, &Clip::name);
        // The result points into states, so no clip may be added while a Playback holds it.
        // ReadLayer starts the default state only after the last clip is in.
        return found == states.end() ? nullptr : &*found;
    }

    void Start(const Clip* clip, double time, float fadeSeconds) {
        // The old state must be copied before playing is overwritten. A fade that was already
        // under way is dropped.
        fading = fadeSeconds > 0 ? playing : Playback();
        // Events fire only when due later than firedUntil, so a start at 0 uses -1 to include
        // events at time 0. A start further in skips the events up to that point.
        playing = {clip, time, time > 0 ? time : -1};
        fadeLength = fadeSeconds;
        ++startCount;
    }

    std::vector<Clip> states;
    std::string defaultState;
    Playback playing;
    Playback fading;
    float fadeLength = 0;
    // Tells Advance that an event has started a state, even if it is the same state again.
    int startCount = 0;
};

struct Animator::Rig {
    std::vector<Layer> layers;
    std::vector<Channel> channels;
    std::vector<float> pose;
};

Animator::Animator() : rig(std::make_unique<Rig>()) {}

Animator::~Animator() = default;

void Animator::ReadTemplate(const Value& fields, TemplateReader& reader) {
    // The top-level fields describe layer 0; the entries of "layers" follow from 1.
    ReadLayer(fields, reader);
    for (const Value& layer : fields["layers"].Items()) {
        ReadLayer(layer, reader);
    }
    SetEnabled(fields["enabled"].IsNull() || fields["enabled"].AsBool());
}

void Animator::ReadLayer(const Value& fields, TemplateReader& reader) {
    ReportUnknownFields(fields, {std::begin(LAYER_FIELDS), std::end(LAYER_FIELDS)}, reader);
    Layer& layer = rig->layers.emplace_back();
    for (const auto& [name, data] : fields["states"].Entries()) {
        layer.states.push_back(Clip::Read(name, data, rig->channels, reader));
    }
    layer.defaultState = fields["default"].AsString();
    const auto check = [&](const std::string& name) {
        // An empty name is allowed and means no default or no follow-up. The check waits until all
        // states are read, since a clip may name a later one.
        if (!name.empty() && !layer.Find(name)) {
            reader.Mismatch(name, "a state");
        }
    };
    check(layer.defaultState);
    for (const Clip& clip : layer.states) {
        check(clip.next);
    }
    layer.Start(layer.Find(layer.defaultState), 0, 0);
}

void Animator::OnCreated() {
    for (Channel& channel : rig->channels) {
        channel.CaptureRest();
    }
    rig->pose.resize(rig->channels.size());
}

void Animator::OnDisabled() {
    if (!Owner().ActiveInHierarchy()) {
        for (Layer& layer : rig->layers) {
            // Start also raises startCount, which is how an event that hides the object stops the
            // rest of Advance.
            layer.Start(layer.Find(layer.defaultState), 0, 0);
        }
    }
}

const Animator::Layer* Animator::FindLayer(int index) const {
    // A negative index turns into a huge unsigned number, so one comparison covers both ends.
    return std::size_t(index) < rig->layers.size() ? &rig->layers[index] : nullptr;
}

bool Animator::HasState(std::string_view state, int layer) const {
    return FindLayer(layer) && FindLayer(layer)->Find(state);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (HasState(state, layer)) {
        const Clip* clip = rig->layers[layer].Find(state);
        // For a clip of 4 seconds, a normalizedTime of 0.5 starts at second 2.
        rig->layers[layer].Start(clip, normalizedTime * clip->length, 0);
    }
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    if (HasState(state, layer)) {
        rig->layers[layer].Start(rig->layers[layer].Find(state), 0, seconds);
    }
}

bool Animator::IsInTransition(int layer) const {
    return FindLayer(layer) && FindLayer(layer)->fading.clip;
}

Animator::StateInfo Animator::CurrentState(int layer) const {
    const Layer* found = FindLayer(layer);
    return !found ? StateInfo() : (found->fading.clip ? found->fading : found->playing).Info();
}

Animator::StateInfo Animator::NextState(int layer) const {
    return IsInTransition(layer) ? FindLayer(layer)->playing.Info() : StateInfo();
}

void Animator::OnAnimate() {
    for (Layer& layer : rig->layers) {
        Advance(layer, Time::DeltaTime());
    }
    // Checked after the layers advance, because an event may have just hidden or disabled this
    // animator.
    if (IsActiveAndEnabled()) {
        Pose();
    }
}

void Animator::Advance(Layer& layer, float seconds) {
    const Clip* clip = layer.playing.clip;
    if (!clip) {
        return;
    }
    const double now = layer.playing.time += seconds;
    const double before = std::exchange(layer.playing.firedUntil, now);
    layer.fading.time += seconds;
    // Clearing the fade here keeps the blend weight in Pose below 1.
    if (now >= layer.fadeLength) {
        layer.fading = {};
    }
    const int startCount = layer.startCount;
    for (const Clip::Cue& cue : clip->events) {
        // Finds the latest lap in which the event can be due. With a loop of 2 seconds, an event
        // at 0.5 and a step from 4.4 to 4.6, laps is 2 and due is 4.5, so it fires. An event fires
        // at most once a frame, however long the step.
        const double laps = clip->loop ? std::floor((now - cue.time) / clip->length) : 0;
        const double due = cue.time + std::max(0.0, laps) * clip->length;
        if (due > before && due <= now) {
            Log::Guard([&] { cue.call({}); });
        }
        // An event that starts another state, or hides the object, has the last word.
        if (layer.startCount != startCount) {
            return;
        }
    }
    // A looping clip with a next state also leaves after one lap. The new state starts at 0,
    // without the time by which this one overshot.
    if (now >= clip->length && !clip->next.empty()) {
        layer.Start(layer.Find(clip->next), 0, 0);
    }
}

void Animator::Pose() {
    auto& [layers, channels, pose] = *rig;
    // Starting from neutral values keeps last frame's pose from lingering in channels that no
    // current clip drives.
    std::ranges::transform(channels, pose.begin(), &Channel::Neutral);
    for (const Layer& layer : layers) {
        // The outgoing clip is laid down in full and the new one blended over it. At 0.2 seconds
        // into a fade of 0.5 the weight is 0.4, so a value going from 10 to 20 stands at 14.
        const float weight = layer.fading.clip ? float(layer.playing.time) / layer.fadeLength : 1;
        layer.fading.Sample(channels, 1, pose);
        layer.playing.Sample(channels, weight, pose);
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        channels[i].Apply(pose[i]);
    }
}

}  // namespace Ovlo
