// What an owner-drawn skinned button shows for its state: which border, which icon, which colours,
// whether the content shifts, and where icon and text go.
#pragma once

#include "skin_geometry.h"

namespace pzui {

// How a skinned button behaves, from the type in the low four bits of its button style (BS_TYPEMASK):
// push buttons, the default push button, check boxes (two- and three-state) and radio buttons keep a
// checked state; group boxes, owner-drawn and user buttons are drawn as push buttons.
enum class ButtonKind { kPush, kDefaultPush, kCheckBox, kRadio };
constexpr unsigned kButtonTypeMask = 0x0F;
ButtonKind ButtonKindOfStyle(unsigned long style);
inline bool KeepsCheckedState(ButtonKind kind) {
    return kind == ButtonKind::kCheckBox || kind == ButtonKind::kRadio;
}

struct ButtonState {
    bool flat = true;
    bool hovering = false;
    bool selected = false;  // the button is held down
    bool focused = false;
    bool disabled = false;
    bool isDefault = false;
    bool checkStyle = false;
    bool checked = false;
    bool borderOnHover = true;
    bool focusRectWhenFlat = false;
};

enum class ButtonBorder { kNone, kShadowFrame, kSunken, kRaisedEdge, kThinRaised };
enum class ButtonIcon { kNone, kIn, kOut };
// Which of the three colour pairs (background and text) applies.
enum class ButtonColours { kIn, kFocus, kOut };

struct ButtonLook {
    bool pressed = false;
    bool blackFrame = false;  // a 1-pixel black frame round a non-flat focused or default button
    ButtonBorder border = ButtonBorder::kNone;
    ButtonIcon icon = ButtonIcon::kNone;
    ButtonColours colours = ButtonColours::kOut;
    bool shiftContent = false;  // icon and text move by (1, 1)
    bool focusRect = false;
};

ButtonLook ChooseButtonLook(const ButtonState& state, bool hasInIcon, bool hasOutIcon);

struct ButtonLayout {
    Box icon;  // empty when there is no icon
    Box text;
};

constexpr int kIconInset = 3;

// Icon 3 pixels from the left (centred when there is no text), centred vertically; the text fills the
// rest, 3 pixels right of the icon. Both move by (1, 1) when the content shifts.
ButtonLayout LayOutButton(const Box& client, int iconWidth, int iconHeight, bool hasText, bool shiftContent);

// The shaded button's picture and where it goes: Down (Over's pixels) shifted by (1, 1) while pressed,
// Over under the pointer, Disabled (Normal's pixels) when disabled, else Normal.
enum class ShadePicture { kNormal, kOver, kDown, kDisabled };
struct ShadeChoice {
    ShadePicture picture;
    Spot origin;
};
ShadeChoice ChooseShade(bool hovering, bool pressed, bool disabled);

}  // namespace pzui
