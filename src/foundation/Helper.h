#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/Record.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/text/Strings.h"

namespace Ovlo {

class Canvas;
struct ComponentType;

/// Small operations on the object tree, on positions, colours, chance and texts. A missing object
/// has no children and no components.
namespace Helper {

using Objects = std::vector<Ref<GameObject>>;

// The object tree.

/// The child of that name, or at that path of names ("a/b").
Ref<GameObject> FindDirectChild(const Ref<GameObject>& node, std::string_view name);
/// A direct child wins; failing that, each child's whole subtree is searched in its turn.
Ref<GameObject> FindTargetFromChildNode(const Ref<GameObject>& node, std::string_view name);
Ref<GameObject> FindChild(const Ref<GameObject>& node, std::string_view name);
Ref<GameObject> FindChild(const Ref<Component>& component, std::string_view name);

template <class T>
Ref<T> GetComponent(const Ref<GameObject>& object) {
    return object ? object->GetComponent<T>() : Ref<T>();
}

/// The `T` on the first object of that name; later ones are not looked at.
template <class T, class Start>
Ref<T> FindChild(Start&& start, std::string_view name) {
    return GetComponent<T>(FindChild(start, name));
}

Objects GetAllDirectChildren(const Ref<GameObject>& object);
/// Those of that name among the object and all below it, parents first; every one for "".
Objects GetAllChildren(const Ref<GameObject>& object, std::string_view name = "");
void GetAllChildren(const Ref<GameObject>& object, std::string_view name, Objects& list);

/// The first `T` of each object that has one.
template <class T>
std::vector<Ref<T>> GetComponentOfEach(const Objects& objects) {
    std::vector<Ref<T>> list;
    for (const Ref<GameObject>& object : objects) {
        if (const Ref<T> component = GetComponent<T>(object)) {
            list.push_back(component);
        }
    }
    return list;
}

/// The first `T` of the object and of each one below it, parents first, hidden ones too.
template <class T>
std::vector<Ref<T>> GetAllComponents(const Ref<GameObject>& object) {
    return GetComponentOfEach<T>(GetAllChildren(object));
}

template <class T>
void GetAllComponents(const Ref<GameObject>& object, std::vector<Ref<T>>& list) {
    const std::vector<Ref<T>> found = GetAllComponents<T>(object);
    list.insert(list.end(), found.begin(), found.end());
}

template <class T>
void DestroyComponents(const Ref<GameObject>& object) {
    for (const Ref<T>& component : GetAllComponents<T>(object)) {
        component->Remove();
    }
}

void ChangeLayerAll(const Ref<GameObject>& object, int layer);

/// A copy beside the original and at its position, shown and unscaled.
Ref<GameObject> GetCopy(const Ref<GameObject>& original);
/// A copy beside the original, placed exactly as that is.
Ref<GameObject> CopySceneObject(const Ref<GameObject>& object);
/// A holder at `worldPos` with a copy in it, as large as the object's animation shows it.
Ref<GameObject> CopyPiece(const Ref<GameObject>& object, const Ref<GameObject>& parent,
                          Vec3 worldPos);

// Positions, rectangles and numbers.

Vec3 UIPositionToWorldPosition(const Camera& uiCamera, Vec3 uiPosition);
/// The point of the canvas that covers `worldPos` on the screen.
Vec3 WorldPositionToUIPosition(const Camera& worldCamera, const Canvas& canvas, Vec3 worldPos);
/// Where the main camera's ray through the point meets the plane.
Vec3 GetScreenPointWorldPos(const Plane& plane, Vec2 screenPoint);

/// Edges count. `Rect::Around` makes a rectangle from its centre and size.
bool IsOverlaps(const Rect& r1, const Rect& r2);
bool IsContains(const Rect& r, Vec2 pos);
bool DisLess(Vec3 p1, Vec3 p2, float dis);
bool IsFloatEquals(float a, float b, float error = 0.0001f);
/// The same to a thousandth.
bool Equals(float a, float b);
/// Wraps once towards 0..limit, and no further.
float GetLoop(float value, float limit);
/// Zero counts as positive.
int GetSign(float f);

/// Appends grid cells in a line. The ways are 1 right, 2 down, 3 left and 4 up.
void GetVector2s(std::vector<Vec2>& list, Vec2 start, int length, int way);
/// The centre, then the ring around its first `ringCount` rings, clockwise from the top left.
std::vector<Vec2> FindOneRingV2(Vec2 c, int ringCount);
/// The centre, then its first `ringCount` rings.
std::vector<Vec2> FindRingV2(Vec2 c, int ringCount);
/// Sorts by depth, nearest first; equals keep their order.
void BubbleSort(Objects& list);

// Colours.

/// For an image, a sprite or anything else that is drawn.
void SetAlpha(const Ref<Renderer>& renderer, float alpha);
/// "FF0800": no "#" and no alpha. Reading throws unless the text begins that way.
std::string ColorToHex(Color color);
Color HexToColor(std::string_view hex);
/// The text in a rich-text colour tag.
std::string GetColorString(std::string_view text, Color color);

// Chance.

inline constexpr std::u32string_view NAME_BASE =
    U"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわおん"
    U"0123456789!#$%&~@*ABCDEFGHIJKLMNOPQRSTUVWXYZ";

template <class T>
using ConditionDel = std::type_identity_t<Callback<bool(const T&)>>;

/// A vector of that length in any direction, or in any level one.
Vec3 Random(float length);
Vec3 RandomXZ(float length);
std::string RandomString(int length);

/// Throws when there is nothing to draw.
template <class T>
T Random(const std::vector<T>& array) {
    return array.at(Ovlo::Random::Range(0, int(array.size())));
}

/// Up to `count` different elements that meet the condition; all of them for a negative count.
template <class T>
std::vector<T> RandomSelect(int count, std::vector<T> pool, ConditionDel<T> condition = nullptr) {
    std::vector<T> selected;
    while (!pool.empty() && int(selected.size()) != count) {
        const auto drawn = pool.begin() + Ovlo::Random::Range(0, int(pool.size()));
        if (!condition || condition(*drawn)) {
            selected.push_back(std::move(*drawn));
        }
        pool.erase(drawn);
    }
    return selected;
}

/// The empty value when no element meets the condition.
template <class T>
T Find(const std::vector<T>& list, ConditionDel<T> condition) {
    for (const T& element : list) {
        if (condition(element)) {
            return element;
        }
    }
    return T{};
}

// Texts, types and values.

/// A decimal number that fits a `T`. It may have blanks around it, a sign and, if it is a real
/// number, commas between its thousands.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    const std::string digits = ReplaceAll(Trim(text), ",", std::is_integral_v<T> ? "," : "");
    const bool hasPlus = digits.starts_with('+') && !digits.starts_with("+-");
    const char* end = digits.data() + digits.size();
    T number{};
    const auto [stop, error] = std::from_chars(digits.data() + hasPlus, end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// The numbers of a comma-separated text; what is negative or no number is skipped.
std::vector<int> GetIntArray(std::string_view text);

/// "Pair<Item, List<Item>>": without namespaces. Throws for a template nested in a template.
std::string GetTypeName(const std::type_info& type);
/// The registered component class "Ovlo.Name" or "Name"; null when there is none.
const ComponentType* StringToType(std::string_view typeName);

/// Nothing unless all of the data fits a `T`.
template <class T>
std::optional<T> FromValueExactly(const Value& data) {
    struct StrictReader : ValueReader {
        void Mismatch(const Value&, std::string_view) override { fits = false; }
        bool fits = true;
    } reader;
    // A text field would take a number, too.
    reader.fits = !std::is_same_v<T, std::string> || data.IsString();
    T result{};
    ReadValue(data, result, reader);
    return reader.fits ? std::optional(std::move(result)) : std::nullopt;
}

/// Data and the name of its type, as Base64 of CBOR. Decoding gives nothing for another type.
std::string EncodeInstance(const std::type_info& type, Value data);
std::optional<Value> DecodeInstance(const std::type_info& type, std::string_view text);

template <class T>
std::string InstanceToString(const T& value) {
    return EncodeInstance(typeid(T), ToValue(value));
}

/// Nothing unless `InstanceToString` made the text from a `T`.
template <class T>
std::optional<T> StringToInstance(std::string_view text) {
    const std::optional<Value> data = DecodeInstance(typeid(T), text);
    return data ? FromValueExactly<T>(*data) : std::nullopt;
}

/// `def` for a missing key or a null; throws for a value of another type.
template <class T>
T GetFromDic(const Value& map, std::string_view key, T def = T{}) {
    if (map[key].IsNull()) {
        return def;
    }
    const std::optional<T> value = FromValueExactly<T>(map[key]);
    return value ? *value : throw std::bad_cast();
}

/// The phone's API level; 0 anywhere else.
int GetAndroidVersion();

}  // namespace Helper

}  // namespace Ovlo
