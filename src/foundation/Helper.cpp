/*
 * Searches and copies objects in the scene tree, converts between world, screen and canvas
 * positions, and supplies routines for grids, colours, chance and encoded values. The name
 * searches rest on the path lookup in FindDirectChild, while GetCopy and CopyPiece adjust what
 * CopySceneObject makes, so a change in either base reaches its callers. Rings of cells are
 * assembled by AddRing from GetVector2s lines. Searches and tree walks accept a missing object,
 * but the copying functions need a real one.
 */
#include "foundation/Helper.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <cmath>
#include <stdexcept>

#include "engine/crypto/Crypto.h"
#include "engine/device/Application.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/ComponentType.h"
#include "engine/text/Regex.h"
#include "engine/widgets/Canvas.h"

namespace Ovlo::Helper {

namespace {

constexpr std::string_view NAMESPACE_PREFIX = "Ovlo.";
constexpr std::size_t HEX_COLOR_LENGTH = 6;

float DrawSigned() {
    return Ovlo::Random::Range(-1.f, 1.f);
}

// Walks a square's four sides, each starting at its own corner and stopping one cell before the
// next, so no cell appears twice. At distance 1 the top side gives (-1,1) and (0,1) relative to
// the centre, and the whole ring has 8 cells. The corners must stay in the order of the ways 1 to
// 4. Distance 0 adds nothing.
void AddRing(std::vector<Vec2>& list, Vec2 c, int distance) {
    const float d = float(distance);
    int way = 1;
    for (const Vec2 corner : {Vec2(-d, d), Vec2(d, d), Vec2(d, -d), Vec2(-d, -d)}) {
        GetVector2s(list, c + corner, 2 * distance, way++);
    }
}

}  // namespace

Ref<GameObject> FindDirectChild(const Ref<GameObject>& node, std::string_view name) {
    const std::size_t slash = name.find('/');
    // Without a slash the whole name is looked up. For "a/b" this finds "a" and the recursion
    // looks for "b" below it; a missing step passes null down to the end.
    const Ref<GameObject> child = node ? node->FindChild(name.substr(0, slash)) : nullptr;
    return slash == name.npos ? child : FindDirectChild(child, name.substr(slash + 1));
}

Ref<GameObject> FindTargetFromChildNode(const Ref<GameObject>& node, std::string_view name) {
    Ref<GameObject> found = FindDirectChild(node, name);
    for (int i = 0; node && !found && i < node->ChildCount(); ++i) {
        // The full path is tried again below each child, so "a/b" can match at any depth. The
        // first hit ends the loop.
        found = FindTargetFromChildNode(node->Child(i), name);
    }
    return found;
}

Ref<GameObject> FindChild(const Ref<GameObject>& node, std::string_view name) {
    return FindTargetFromChildNode(node, name);
}

Ref<GameObject> FindChild(const Ref<Component>& component, std::string_view name) {
    return component ? FindTargetFromChildNode(component->Owner(), name) : nullptr;
}

Objects GetAllDirectChildren(const Ref<GameObject>& object) {
    return object ? object->Children() : Objects();
}

Objects GetAllChildren(const Ref<GameObject>& object, std::string_view name) {
    Objects list;
    GetAllChildren(object, name, list);
    return list;
}

// Appends to the list without clearing it, so results from several trees can be gathered in one.
void GetAllChildren(const Ref<GameObject>& object, std::string_view name, Objects& list) {
    if (!object) {
        return;
    }
    object->ForEachInTree([&](GameObject& each) {
        if (name.empty() || each.name == name) {
            list.emplace_back(each);
        }
    });
}

void ChangeLayerAll(const Ref<GameObject>& object, int layer) {
    if (object) {
        object->ForEachInTree([layer](GameObject& each) { each.layer = layer; });
    }
}

Ref<GameObject> GetCopy(const Ref<GameObject>& original) {
    const Ref<GameObject> copy = CopySceneObject(original);
    copy->scale = {1, 1};
    copy->SetActive(true);
    return copy;
}

Ref<GameObject> CopySceneObject(const Ref<GameObject>& object) {
    const Ref<GameObject> copy = object->Clone(object->Parent());
    // The clone goes under the same parent, so the original's local values put it in the same
    // place. Depth is a separate field and is copied on its own.
    copy->SetLocalPosition(object->LocalPosition());
    copy->depth = object->depth;
    copy->scale = object->scale;
    copy->rotation = object->rotation;
    return copy;
}

Ref<GameObject> CopyPiece(const Ref<GameObject>& object, const Ref<GameObject>& parent,
                          Vec3 worldPos) {
    const Ref<GameObject> holder = GameObject::Create("copy_" + object->name, parent);
    // The copy first appears beside the original and is then moved into the holder. Its position,
    // depth and scale are reset because the holder carries the placement; its rotation stays.
    const Ref<GameObject> copy = CopySceneObject(object);
    copy->SetParent(holder);
    copy->SetLocalPosition({0, 0});
    copy->depth = 0;
    copy->scale = {1, 1};
    SetWorldPosition3D(*holder, worldPos);
    // Without this child the holder keeps the scale it was created with.
    if (const Ref<GameObject> animated = object->FindChild("AnimatorTransform")) {
        holder->scale = animated->WorldScale();
    }
    return holder;
}

Vec3 UIPositionToWorldPosition(const Camera& uiCamera, Vec3 uiPosition) {
    return ScreenPointToRay(uiCamera, uiCamera.WorldToScreenPoint(uiPosition)).origin;
}

Vec3 WorldPositionToUIPosition(const Camera& worldCamera, const Canvas& canvas, Vec3 worldPos) {
    const GameObject& surface = canvas.Owner();
    // The screen point is brought into the canvas's local space, then back out to world space
    // below. The depth comes from the canvas, not from the world point.
    const Vec2 local = LocalToScreen(surface).Inverse() * worldCamera.WorldToScreenPoint(worldPos);
    return {surface.LocalToWorld() * local, surface.depth};
}

Vec3 GetScreenPointWorldPos(const Plane& plane, Vec2 screenPoint) {
    const Ray ray = ScreenPointToRay(*Camera::Main(), screenPoint);
    return ray.At(plane.DistanceAlong(ray));
}

bool IsOverlaps(const Rect& r1, const Rect& r2) {
    // Growing the first rectangle by the second's size reduces the test to a single point. Two
    // squares of width 2 centred at 0 and 2 touch: the grown one spans -2 to 2 and contains 2.
    return Rect::Around(r1.Center(), r1.Size() + r2.Size()).Contains(r2.Center());
}

bool IsContains(const Rect& r, Vec2 pos) {
    return r.Contains(pos);
}

bool DisLess(Vec3 p1, Vec3 p2, float dis) {
    return Length(p1 - p2) < dis;
}

bool IsFloatEquals(float a, float b, float error) {
    // The comparison is strict, so a difference equal to the error does not count as equal.
    return std::abs(a - b) < error;
}

bool Equals(float a, float b) {
    return IsFloatEquals(a, b, 0.001f);
}

float GetLoop(float value, float limit) {
    // With a limit of 360, -30 gives 330 and 400 gives 40, but 360 stays 360 and 800 only comes
    // down to 440.
    const float raised = value < 0 ? value + limit : value;
    return raised > limit ? raised - limit : raised;
}

int GetSign(float f) {
    return f < 0 ? -1 : 1;
}

void GetVector2s(std::vector<Vec2>& list, Vec2 start, int length, int way) {
    const Vec2 steps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    // The way is checked before it indexes the steps, so an unknown one adds nothing, and neither
    // does a length of zero or less. Way 2 from (3,5) with length 3 gives (3,5), (3,4), (3,3).
    for (int i = 0; way >= 1 && way <= std::ssize(steps) && i < length; ++i) {
        list.push_back(start + steps[way - 1] * float(i));
    }
}

std::vector<Vec2> FindOneRingV2(Vec2 c, int ringCount) {
    std::vector<Vec2> cells{c};
    // The ring lies one step beyond the count: 1 gives the centre and the 16 cells at distance 2,
    // leaving out the 8 between.
    AddRing(cells, c, ringCount + 1);
    return cells;
}

std::vector<Vec2> FindRingV2(Vec2 c, int ringCount) {
    std::vector<Vec2> cells{c};
    // A count of 2 gives 1 + 8 + 16 = 25 cells; zero gives the centre alone.
    for (int distance = 1; distance <= ringCount; ++distance) {
        AddRing(cells, c, distance);
    }
    return cells;
}

void BubbleSort(Objects& list) {
    // The key is the world depth, so objects under different parents compare correctly. Each entry
    // must be a live object, as it is dereferenced.
    std::ranges::stable_sort(list, {}, [](const auto& each) { return WorldPosition3D(*each).z; });
}

void SetAlpha(const Ref<Renderer>& renderer, float alpha) {
    if (renderer) {
        renderer->color.a = alpha;
    }
}

std::string ColorToHex(Color color) {
    // Clamping keeps each channel within two hex digits. A channel of 0.5 becomes 127.5, rounds to
    // 128 and prints as 80.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColor(std::string_view hex) {
    if (hex.size() < HEX_COLOR_LENGTH) {
        throw std::out_of_range(Format("too short for a colour: {0}", hex));
    }
    // Only the first six characters are read, so "FF0800CC" gives the same colour as "FF0800".
    const std::optional<Color> color =
        Color::Parse(Format("#{0}", hex.substr(0, HEX_COLOR_LENGTH)));
    return color ? *color : throw std::invalid_argument(Format("not a colour: {0}", hex));
}

std::string GetColorString(std::string_view text, Color color) {
    return Format("<color=#{0}>{1}</color>", ColorToHex(color), text);
}

Vec3 Random(float length) {
    // Normalizing before scaling makes the length independent of the three draws.
    return Normalized({DrawSigned(), DrawSigned(), DrawSigned()}) * length;
}

Vec3 RandomXZ(float length) {
    return Normalized({DrawSigned(), 0, DrawSigned()}) * length;
}

std::string RandomString(int length) {
    std::u32string text;
    for (int i = 0; i < length; ++i) {
        // Drawing from UTF-32 keeps each character whole. The length counts characters, so the
        // UTF-8 result can have more bytes: a kana takes three.
        text += NAME_BASE[Ovlo::Random::Range(0, int(NAME_BASE.size()))];
    }
    return EncodeUtf8(text);
}

std::vector<int> GetIntArray(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        // Unreadable pieces become -1 and drop out with the negative ones: "3,x,-2,7" gives 3 and
        // 7.
        if (const int number = ParseNumber<int>(piece).value_or(-1); number >= 0) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::string GetTypeName(const std::type_info& type) {
    const std::string fullName = boost::core::demangle(type.name());
    // A form such as "A<int>::B<int>" is refused, because the scope pattern below is meant for
    // simpler names.
    if (Regex::Find(fullName, R"(>::\w+<)")) {
        throw std::logic_error("naming a template nested in a template is not implemented");
    }
    constexpr std::string_view SCOPE = R"((\w+(<[^<>]*>)?|\(anonymous namespace\))::)";
    // Each scope is cut wherever it stands, also inside template arguments. The second replacement
    // closes the gap that demangled names can have between brackets, turning "List<Item> >" into
    // "List<Item>>".
    return ReplaceAll(Regex::Replace(fullName, SCOPE, ""), " >", ">");
}

const ComponentType* StringToType(std::string_view typeName) {
    if (typeName.starts_with(NAMESPACE_PREFIX)) {
        typeName.remove_prefix(NAMESPACE_PREFIX.size());
    }
    return ComponentType::Find(typeName);
}

std::string EncodeInstance(const std::type_info& type, Value data) {
    Value tagged;
    // The full name, namespaces included, is the tag that decoding compares, so renaming or moving
    // a type makes texts encoded earlier decode to nothing.
    tagged.Set("type", boost::core::demangle(type.name()));
    tagged.Set("data", std::move(data));
    return Crypto::ToBase64(tagged.ToCbor());
}

std::optional<Value> DecodeInstance(const std::type_info& type, std::string_view text) {
    // Bad Base64 and unreadable CBOR both end as an empty value, which carries no matching type
    // name, so the one check below rejects them along with data of another type.
    const Value tagged = Value::FromCbor(Crypto::FromBase64(text).value_or("")).value_or(Value());
    if (tagged["type"].AsString() != boost::core::demangle(type.name())) {
        return std::nullopt;
    }
    return tagged["data"];
}

int GetAndroidVersion() {
    return Application::Info().androidApiLevel;
}

}  // namespace Ovlo::Helper
