/*
 * Gives objects sounds, a common drawing order, trigger reports, picture animation and shaking.
 * The sound and sorting parts act when called, the trigger part waits for collisions once armed,
 * and the animation and the shake advance with frame time after they are started. They share no
 * state with one another.
 */
#include "field/effects/EffectComponents.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"
#include "sound/SoundManager.h"

namespace Ovlo {

const RegisterComponents<EffectTool, SortingLayer, TriggerEventSender, SpriteAnime, ShakeEffect>
    registered;

void EffectTool::PlaySE(int se) {
    SoundManager::Instance()->PlaySE(SE(se));
}

void EffectTool::PlayJingle(int jingle) {
    SoundManager::Instance()->PlayJingle(Jingle(jingle));
}

void SortingLayer::GetAllRenderer() {
    allRenderer = Owner().GetComponentsInChildren<Renderer>();
}

void SortingLayer::ApplyToAllChildren() {
    // The list is collected once and then reused; after children are added, it has to be collected
    // again for them to be included.
    if (allRenderer.empty()) {
        GetAllRenderer();
    }
    for (const Ref<Renderer>& renderer : allRenderer) {
        if (renderer && std::count(FixLayerList.begin(), FixLayerList.end(), renderer) == 0) {
            renderer->sortingLayer = SortingLayerName;
            renderer->order = SortingLayerOrder;
        }
    }
}

void TriggerEventSender::OnCreated() {
    triggerCollider = GetComponent<Collider>();
    triggerCollider->onTriggerEnter.Subscribe(
        this, [this](Ref<Collider> other) { OnTriggerEnter(other); });
}

void TriggerEventSender::Init(const std::vector<int>& excludeInstanceID) {
    triggerCollider->SetEnabled(false);
    // The ids are added to those of earlier calls, not put in their place.
    ExcludeInstanceID.insert(excludeInstanceID.begin(), excludeInstanceID.end());
}

void TriggerEventSender::Arm(bool isOn, TriggerEnterDel& slot, const TriggerEnterDel& handler) {
    // Both kinds of handler share one collider, so switching either off silences the other too,
    // though its handler stays stored.
    triggerCollider->SetEnabled(isOn);
    slot = isOn ? handler : nullptr;
}

void TriggerEventSender::OnTriggerEnter(Ref<Collider> other) {
    if (other && !ExcludeInstanceID.contains(other->Owner().InstanceId())) {
        onEnterEvent(other, this);
        // The slot is emptied before the call, so the handler can arm itself again without losing
        // the new entry.
        std::exchange(onEnterEventOnce, nullptr)(other, this);
    }
}

void SpriteAnime::Play() {
    // Stopping first puts the counters back, so playing again restarts from the default picture.
    Stop();
    isPlaying = true;
}

void SpriteAnime::Stop() {
    isPlaying = false;
    spriteRenderer->sprite = Default;
    nowFrame = 0;
    nowFrameTime = 0;
}

void SpriteAnime::OnUpdate() {
    if (!isPlaying || sprites.empty()) {
        return;
    }
    nowFrameTime += Time::DeltaTime();
    if (nowFrameTime < FrameTime) {
        return;
    }
    // Time left over is dropped, so a long frame advances by one picture and does not skip any.
    nowFrameTime = 0;
    // Counting up comes before the lookup, so the entry at index 0 is not shown: three sprites
    // play as default, second, third, and then start over or stop.
    if (++nowFrame < sprites.size()) {
        spriteRenderer->sprite = sprites[nowFrame];
    } else {
        IsLoop ? Play() : Stop();
    }
}

void ShakeEffect::StartShake(float time) {
    // The resting place is taken only when no shake is running; during one, the object stands at a
    // jolted position, and repeated shakes would make it drift.
    if (nowTime <= 0) {
        defaultPos = Owner().WorldPosition();
    }
    nowTime = maxTime = time > 0 ? time : ShakeTime;
}

void ShakeEffect::OnUpdate() {
    if (nowTime <= 0) {
        return;
    }
    nowTime -= Time::DeltaTime();
    // With one second and one unit, the jolt reaches at most 0.25 on each axis when a quarter of a
    // second is left. In the last frame it is zero, which puts the object exactly back at its
    // resting place.
    const float amplitude = std::max(nowTime, 0.f) / maxTime * ShakeDis;
    const Vec2 jolt{Random::Range(-amplitude, amplitude), Random::Range(-amplitude, amplitude)};
    Owner().SetWorldPosition(defaultPos + jolt);
}

}  // namespace Ovlo
