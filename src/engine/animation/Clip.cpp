/*
 * Turns the written form of an animation state into keyframe tracks and timed events, and moves
 * properties of objects through channels. Clip::Read parses the data, and ReadTrack resolves each
 * path to an object and a property, for which it stores an index into the caller's list of
 * channels; clips read with the same list share them. Track::Sample gives the key value at a time,
 * and Channel::Apply writes such a value to the object. Position, rotation and scale are relative
 * to the rest pose, so CaptureRest has to come before Apply.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Strings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

namespace Ovlo {

namespace {

using Property = Channel::Property;
using Curve = Clip::Track::Curve;

// ReadLength raises shorter lengths to this, zero and negative ones included.
constexpr float SHORTEST_CLIP = 0.001f;

struct ClipData {
    float length = 1;
    bool loop = false;
    bool linear = false;
    std::string next;
    Value tracks;
    Value events;

    OVLO_DESCRIBE(ClipData, (), length, loop, linear, next, tracks, events)
};

// Times come as text because they are the names of entries. The finite check follows the narrowing
// to float, so 1e300, a good double, is reported too.
float ReadTime(const std::string& text, TemplateReader& reader) {
    const std::optional<double> time = ParseReal(text);
    if (!time || !std::isfinite(float(*time))) {
        reader.Mismatch(text, "a time");
        return 0;
    }
    return float(*time);
}

/// Whatever waits on the end of a state, or on its last event, sees it within the longest.
float ReadLength(const Value& written, float length, TemplateReader& reader) {
    if (length > Clip::LONGEST) {
        reader.Mismatch(written["length"],
                        Format("a length of {0} seconds at most", Clip::LONGEST));
    }
    // A length of 45 is reported above and cut to 30, while one of 0 becomes 0.001 without a
    // report.
    return std::clamp(length, SHORTEST_CLIP, Clip::LONGEST);
}

/// Gives each key a slope that eases into turning points and never overshoots.
void Smooth(std::vector<Clip::Key>& keys) {
    // The first and last keys keep slope 0, so the curve starts and ends level. Writing the bound
    // as i + 1 keeps an empty list from wrapping below zero.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float in = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        const float out = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 2 * 3 / 4 = 1.5. At
        // a turning point the product is negative, and the slope is 0. Keys at the same time
        // divide by zero above; the infinity or NaN fails this test and gives 0 as well.
        keys[i].slope = in * out > 0 && std::isfinite(in * out) ? 2 * in * out / (in + out) : 0;
    }
}

// Gives an index rather than a reference, since adding a later channel may move the whole list.
std::size_t FindOrAddChannel(std::vector<Channel>& channels, const Ref<GameObject>& target,
                             Property property) {
    const auto found = std::ranges::find_if(
        channels, [&](const Channel& channel) { return channel.IsFor(target, property); });
    if (found != channels.end()) {
        return found - channels.begin();
    }
    channels.emplace_back(target, property);
    return channels.size() - 1;
}

std::vector<Clip::Key> ReadKeys(const Value& data, Property property, Channel& channel,
                                TemplateReader& reader) {
    std::vector<Clip::Key> keys;
    for (const auto& [time, entry] : data.Entries()) {
        float value = entry.AsFloat();
        if (property == Property::Sprite) {
            // A sprite's key value is its place in the channel's own list, so the same picture has
            // the same number in each clip that shares the channel.
            value = channel.IndexOf(reader.FindSprite(entry));
        } else if (!entry.IsBool() && !(entry.IsNumber() && std::isfinite(value))) {
            reader.Mismatch(entry, "a key's value");
            value = 0;
        }
        keys.push_back({ReadTime(time, reader), value});
    }
    // Smooth compares neighbours and Sample searches by halves, so both need the keys in order of
    // time, however they were written.
    std::ranges::sort(keys, {}, &Clip::Key::time);
    Smooth(keys);
    return keys;
}

void ReadTrack(Clip& clip, const std::string& path, const Value& keys, bool isLinear,
               std::vector<Channel>& channels, TemplateReader& reader) {
    const std::size_t dot = path.rfind('.');
    // The last dot divides object from property: "arm.scale" gives "arm" and "scale". Without a
    // dot, npos + 1 wraps to 0 and the whole path is the name.
    const std::string name = path.substr(dot + 1);
    // "arm.scale" becomes "arm.scaleX" and "arm.scaleY" with the same keys. Neither new name is
    // "scale", so this goes only one level deep.
    if (name == "scale") {
        ReadTrack(clip, path + "X", keys, isLinear, channels, reader);
        return ReadTrack(clip, path + "Y", keys, isLinear, channels, reader);
    }
    const Ref<GameObject> target =
        dot == path.npos ? reader.Object() : reader.Object().FindDescendant(path.substr(0, dot));
    const std::optional<Property> property = EnumFromName<Property>(name);
    // The target is tested first because the constructor of Channel dereferences it. A temporary
    // channel answers IsBound, so a track that fails adds nothing to the list. Empty keys are
    // refused because Sample relies on there being at least one.
    if (!target || !property || !Channel(target, *property).IsBound() || keys.Entries().empty()) {
        return reader.Fail(Format("the state {0} cannot animate {1}", clip.name, path));
    }
    const std::size_t index = FindOrAddChannel(channels, target, *property);
    Channel& channel = channels[index];
    // Stepping wins over the clip's linear flag: halfway between two sprite indexes there is no
    // picture.
    const Curve curve = channel.IsStepped() ? Curve::Step
                        : isLinear          ? Curve::Linear
                                            : Curve::Smooth;
    clip.tracks.push_back({index, curve, ReadKeys(keys, *property, channel, reader)});
}

}  // namespace

Channel::Channel(Ref<GameObject> object, Property property)
    : target(object),
      property(property),
      renderer(object->GetComponent<Renderer>()),
      group(object->GetComponent<CanvasGroup>()) {
    if (const auto spriteRenderer = renderer.As<SpriteRenderer>()) {
        // Points into the component itself, so it is good only while the component lives; IsBound
        // tests the renderer along with it.
        shownSprite = &spriteRenderer->sprite;
    } else if (const auto image = renderer.As<Image>()) {
        shownSprite = &image->sprite;
    }
}

bool Channel::IsBound() const {
    if (property == Property::Sprite) {
        return renderer && shownSprite;
    }
    // Alpha needs a canvas group or a renderer to write to; the other properties live on the
    // object itself.
    return property == Property::Alpha ? group || renderer : bool(target);
}

// Adds a picture that is new to the channel. Nothing is ever taken out, so an index once given
// stays good for Apply.
float Channel::IndexOf(const Sprite& picture) {
    if (std::ranges::find(sprites, picture) == sprites.end()) {
        sprites.push_back(picture);
    }
    return float(std::ranges::find(sprites, picture) - sprites.begin());
}

// For the numeric properties of a bound channel only. Active and Sprite would fall through to the
// alpha, and the renderer is dereferenced unchecked. Where an object has both, the canvas group's
// alpha is used.
float* Channel::Number() const {
    switch (property) {
    case Property::X:
        return &target->anchoredPosition.x;
    case Property::Y:
        return &target->anchoredPosition.y;
    case Property::Rotation:
        return &target->rotation;
    case Property::ScaleX:
        return &target->scale.x;
    case Property::ScaleY:
        return &target->scale.y;
    default:
        return group ? &group->alpha : &renderer->color.a;
    }
}

void Channel::CaptureRest() {
    if (property == Property::Sprite) {
        // Puts the resting picture in the list too, so that `rest` is an index that Neutral can
        // hand to Apply.
        rest = IndexOf(*shownSprite);
    } else {
        rest = property == Property::Active ? float(target->ActiveSelf()) : *Number();
    }
}

// The comparisons here and in Apply lean on the order of the Property enum: offsets up to
// Rotation, then factors up to ScaleY, then absolute values. A new property has to go into the
// right group.
float Channel::Neutral() const {
    if (property <= Property::Rotation) {
        return 0;
    }
    return property <= Property::ScaleY ? 1 : rest;
}

void Channel::Apply(float value) {
    if (!IsBound()) {
        return;
    }
    // With a rest x of 100, a key of 5 gives 105; with a rest scale of 2, a key of 0.5 gives 1.
    // Each result is computed from `rest`, not from the current value, so repeated calls do not
    // add up.
    if (property <= Property::Rotation) {
        *Number() = rest + value;
    } else if (property <= Property::ScaleY) {
        *Number() = rest * value;
    } else if (property == Property::Alpha) {
        *Number() = value;
    } else if (property == Property::Active) {
        target->SetActive(value != 0);
    } else {
        *shownSprite = sprites.at(std::size_t(value));
    }
}

float Clip::Track::Sample(float time) const {
    // Finds the first key later than `time`, so a key exactly at `time` already counts as passed.
    // Before the first key its value holds, and after the last key that one's does.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) {
        return after->value;
    }
    const Key& from = *(after - 1);
    if (after == keys.end() || curve == Curve::Step) {
        return from.value;
    }
    // Never zero: `from` is at or before `time` and `after` is strictly later, even where several
    // keys share a time.
    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    if (curve == Curve::Linear) {
        return Lerp(from.value, after->value, t);
    }
    // Together with the line below this is a cubic Hermite curve; `span` turns slopes per second
    // into slopes per step of t. From 0 to 1 in one second with both slopes 1, t = 0.25 gives
    // 0.15625 + 0.09375 = 0.25, a straight line. With both slopes 0 only the smoothstep is left.
    const float bend = span * t * (1 - t) * (from.slope * (1 - t) - after->slope * t);
    return Lerp(from.value, after->value, t * t * (3 - 2 * t)) + bend;
}

Clip Clip::Read(std::string name, const Value& written, std::vector<Channel>& channels,
                TemplateReader& reader) {
    ClipData data;
    ReadValue(written, data, reader);
    Clip clip{
        std::move(name), ReadLength(written, data.length, reader), data.loop, data.next, {}, {}};
    for (const auto& [path, keys] : data.tracks.Entries()) {
        ReadTrack(clip, path, keys, data.linear, channels, reader);
    }
    for (const auto& [time, calls] : data.events.Entries()) {
        for (const Binding& call : reader.Bind(calls)) {
            // One time may hold several calls, each its own cue. A cue at 5 in a clip of 2 seconds
            // moves to 2, so that it still falls within the clip.
            clip.events.push_back({std::clamp(ReadTime(time, reader), 0.f, clip.length), call});
        }
    }
    // Stable, so that calls at the same time, or clamped to it, keep the order in which they were
    // read.
    std::ranges::stable_sort(clip.events, {}, &Cue::time);
    return clip;
}

}  // namespace Ovlo
