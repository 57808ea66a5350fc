#pragma once
// Mouse and keyboard input as the window handlers receive it: buttons, shift
// state and key codes in the numbering the window handlers test.

#include <Qt>

class QKeyEvent;

namespace tarvik {

// Mouse buttons: 1 left, 2 right, 4 middle.
enum MouseButtonCode { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
// Shift state bits: 1 Shift, 2 Ctrl, 4 Alt.
enum ShiftBits { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// A mouse event on a control, its position in twips of that control.
struct MouseEvent {
    int button = 0;
    int shift = 0;
    double x = 0;
    double y = 0;
};

int mouse_button_code(Qt::MouseButton button);
int shift_state(Qt::KeyboardModifiers modifiers);

// The key code of a key-down handler (13 Enter, 27 Escape, 65 'A', 112 F1, ...); 0 for none.
int key_code(const QKeyEvent& event);
// The character code of a key-press handler (13 Enter, 8 Backspace, 97 'a'); 0 for keys
// that type nothing.
int key_ascii(const QKeyEvent& event);

}  // namespace tarvik
