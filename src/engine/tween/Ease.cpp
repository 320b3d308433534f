/*
 * Turns a share of time into a share of the way. Eased settles both ends itself and sends what
 * lies between through an ease-in curve, directly or by way of Out or InOut, so a new curve needs
 * only its ease-in form.
 */
#include "engine/tween/Ease.h"

#include "engine/scene/Math.h"

namespace cobalt
{
namespace
{
// Each curve is written as its ease-in; the other forms mirror it.
using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

template <int Exponent>
float Power(float t)
{
    return std::pow(t, float{Exponent});
}

float Expo(float t)
{
    // At t = 0 this is 2^-10 rather than 0; the early return in Eased covers that end.
    return std::exp2(10 * (t - 1));
}

float Circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t)
{
    constexpr float kOvershoot = 1.70158f;
    // Negative below t = 1.70158 / 2.70158, about 0.63, so the motion first backs away: at 0.5 the
    // value is about -0.088.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t)
{
    constexpr float kPeriod = 0.3f;
    // The cosine is 1 at t = 1, so the growing swings finish on the target.
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Out(Curve in, float t)
{
    // Power<2> at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float InOut(Curve in, float t)
{
    // Each half covers half the way, and they meet at 0.5. Power<4> at 0.75 gives 1 - 0.0625 / 2 =
    // 0.96875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
} // namespace

float Eased(Ease ease, float t)
{
    // Also keeps t inside the range where Circ's square root is defined.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    // clang-format off
    switch (ease)
    {
    case Ease::Linear:     return t;
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InQuad:     return Power<2>(t);
    case Ease::OutQuad:    return Out(Power<2>, t);
    case Ease::InQuart:    return Power<4>(t);
    case Ease::OutQuart:   return Out(Power<4>, t);
    case Ease::InOutQuart: return InOut(Power<4>, t);
    case Ease::InQuint:    return Power<5>(t);
    case Ease::OutQuint:   return Out(Power<5>, t);
    case Ease::InExpo:     return Expo(t);
    case Ease::OutExpo:    return Out(Expo, t);
    case Ease::InCirc:     return Circ(t);
    case Ease::OutCirc:    return Out(Circ, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::InElastic:  return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    }
    // clang-format on
    return t;
}
} // namespace cobalt
