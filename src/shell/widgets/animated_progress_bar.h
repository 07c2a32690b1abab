#pragma once

#include "engine/scene/component.h"

class Image;

// A bar that glides to its new value.
class AnimatedProgressBar : public Component {
public:
    explicit AnimatedProgressBar(Image& bar) : _bar(bar) {}

    float FillAmount() const { return _fillAmount; }

    // Glides from the value last asked for.
    void SetFillAmount(float amount);

    // Shows a value at once, and leaves the one last asked for as it is.
    void SetProgress(float amount);

    // Ends any glide and shows a value at once; the next glide starts from there.
    void JumpTo(float amount);

    float Delay = 0;
    float FillDuration = 0.25F;

private:
    Image& _bar;
    float _fillAmount = 0;
};
