#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    Step,  // stays at 0 until the very end
};

// Maps progress in [0, 1] to a value that is 0 at its start and 1 at its end.
float Eased(Ease ease, float progress);
