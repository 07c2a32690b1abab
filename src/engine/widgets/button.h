#pragma once

#include "engine/events/signal.h"
#include "engine/input/pointer_target.h"

// Raises `OnClick` when it is tapped. Its face, if it has one, sinks under the finger and turns grey
// while the button cannot be pressed.
class Button : public PointerTarget {
public:
    explicit Button(GameObject* face = nullptr) : _face(face) {}

    Signal<> OnClick;

    GameObject& Face() const { return *_face; }

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    // Whether to show a button that cannot be pressed in grey; not wanted where that lasts a moment only.
    bool GreysOut = true;

    bool TakesTaps() const override { return _interactable; }
    void OnPointerDown() override { showPressed(_interactable); }
    void OnPointerUp() override { showPressed(false); }
    void OnPointerClick() override;

protected:
    void OnDisable() override { showPressed(false); }
    void showPressed(bool pressed);

private:
    GameObject* _face;
    bool _interactable = true;
};
