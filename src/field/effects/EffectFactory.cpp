/*
 * Hands out effect objects by name and takes them back for reuse, with one box of spares per name.
 * Initialisation clears the boxes and starts loading the bundle that the templates come from; a
 * flag tells when that has ended. A request takes a spare or makes a new object from the template,
 * and a returned object is hidden, put under the factory and restored to its template's placement.
 * The static functions work through the factory initialised last and do nothing without one.
 */
#include "field/effects/EffectFactory.h"

#include <algorithm>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/AssetBundlePathHandler.h"
#include "engine/scene/ComponentType.h"
#include "foundation/ExUtility.h"
#include "foundation/Helper.h"

namespace Ovlo {

using AssetBundlePathHandler::EFFECT_FACTORY_BUNDLE_NAME;

const RegisterComponents<EffectFactory> registered;

Ref<GameObject> EffectBox::GetEffect() {
    // The template is fetched at the first request and kept for later ones.
    if (!EffectTemplate) {
        EffectTemplate = AssetBundleLoader().GetObject<Template>(EFFECT_FACTORY_BUNDLE_NAME, name);
    }
    // A spare may have been destroyed in the meantime; its empty reference must not be handed out.
    std::erase_if(Instances, [](const Ref<GameObject>& spare) { return !spare; });
    Ref<GameObject> effect;
    if (Instances.empty()) {
        effect = EffectTemplate.Instantiate();
    } else {
        effect = Instances.front();
        Instances.pop_front();
    }
    if (effect) {
        // Handed out inactive, so that the caller can place it before it is seen.
        effect->SetActive(false);
    }
    return effect;
}

void EffectBox::AddInstace(Ref<GameObject> instance) {
    // Showing an effect changes its position, scale and layer, so these go back to the template's
    // values before the next use.
    instance->SetLocalPosition(EffectTemplate.Position());
    instance->scale = EffectTemplate.Scale();
    Helper::ChangeLayerAll(instance, EffectTemplate.Layer());
    // An object returned twice is stored once; otherwise two later requests would share it.
    if (std::find(Instances.begin(), Instances.end(), instance) == Instances.end()) {
        Instances.push_back(instance);
    }
}

void EffectFactory::Init() {
    instance = this;
    isInited = false;
    AllClear();
    StartRoutine(LoadBundle());
}

Routine EffectFactory::LoadBundle() {
    const auto loader =
        AssetBundleManager::Instance()->RequestLoadAssetBundle({EFFECT_FACTORY_BUNDLE_NAME});
    // Without a loader there is nothing to wait for, and the flag is set at once.
    co_await WaitWhile([&] { return loader && loader->IsBusy(); });
    isInited = true;
}

Ref<GameObject> EffectFactory::GetEffects(const std::string& effectName) {
    if (effectName.empty()) {
        return {};
    }
    // The first name is the key and the second builds the box, which happens only if the key is
    // new.
    return m_DicEffect.try_emplace(effectName, effectName).first->second.GetEffect();
}

std::vector<Ref<GameObject>> EffectFactory::GetEffects(
    const std::vector<std::string>& effectNames) {
    std::vector<Ref<GameObject>> effects;
    for (const std::string& effectName : effectNames) {
        // Effects that could not be had are left out, so the result can be shorter than the list
        // of names and its positions need not match.
        if (const Ref<GameObject> effect = GetEffects(effectName)) {
            effects.push_back(effect);
        }
    }
    return effects;
}

void EffectFactory::DestoryEffect(const std::vector<Ref<GameObject>>& effects) {
    for (const Ref<GameObject>& effect : effects) {
        // The object's own name finds its box. Null references and objects with a name that was
        // not requested since the last clearing are left as they are.
        const auto box = effect ? m_DicEffect.find(effect->name) : m_DicEffect.end();
        if (box != m_DicEffect.end()) {
            effect->SetActive(false);
            effect->SetParent(Owner());
            box->second.AddInstace(effect);
        }
    }
}

void EffectFactory::AllClear() {
    // Only the factory's children go. Effects on show hang under other parents and survive, but
    // their boxes are gone.
    for (const Ref<GameObject>& spare : Owner().Children()) {
        spare->Destroy();
    }
    m_DicEffect.clear();
}

Ref<GameObject> EffectFactory::Take(const std::string& effectName) {
    return instance ? instance->GetEffects(effectName) : nullptr;
}

void EffectFactory::GiveBack(Ref<GameObject> effect) {
    if (instance) {
        instance->DestoryEffect({effect});
    }
}

Ref<GameObject> EffectFactory::Show(const std::string& effectName, Ref<GameObject> parent) {
    // Without a parent nothing is taken, so no object leaves its box unused.
    const Ref<GameObject> effect = parent ? Take(effectName) : nullptr;
    if (effect) {
        effect->SetParent(parent);
        effect->SetLocalPosition({0, 0});
        effect->scale = Vec2(1);
        Helper::ChangeLayerAll(effect, parent->layer);
        // Activated last, so the effect first appears with its parent, position and layer already
        // set.
        effect->SetActive(true);
    }
    return effect;
}

}  // namespace Ovlo
