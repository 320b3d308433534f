#pragma once

namespace cobalt
{
enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InElastic,
    OutElastic
};

/// The share of the way covered at a share `t` of the time. It is exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);
} // namespace cobalt
