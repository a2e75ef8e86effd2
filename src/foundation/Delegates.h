/*
 * Gives shared names to callback types: those returning nothing, with up to two arguments, and one
 * that takes nothing and returns a bool.
 */
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace Ovlo {

using NoParameterDel = Callback<void()>;
template <class T>
using ParameterDel = Callback<void(T)>;
template <class T1, class T2>
using ParametersDel = Callback<void(T1, T2)>;
using ReturnBoolDel = Callback<bool()>;
using BoolParameterDel = ParameterDel<bool>;
using IntParameterDel = ParameterDel<int>;
using FloatParameterDel = ParameterDel<float>;
using Vector3ParameterDel = ParameterDel<Vec3>;

}  // namespace Ovlo
