/*
 * Derives a skinned button's look from its state flags. Whether it is pressed is settled first,
 * and the border, icon, colours, content shift and focus rectangle follow from that. Mapping a
 * style to a kind, placing the icon and text, and choosing the shaded picture stand apart and are
 * called separately.
 */
#include "button_look.h"

namespace pzui {
namespace {

// Pressed wins. Otherwise a non-flat button always has a raised edge, and a flat one has a thin
// border only while hovered with borderOnHover set.
ButtonBorder ChooseBorder(const ButtonState& state, bool pressed) {
    if (pressed) return state.flat ? ButtonBorder::kShadowFrame : ButtonBorder::kSunken;
    if (!state.flat) return ButtonBorder::kRaisedEdge;
    return state.hovering && state.borderOnHover ? ButtonBorder::kThinRaised : ButtonBorder::kNone;
}

ButtonIcon ChooseIcon(const ButtonState& state, bool pressed, bool hasInIcon, bool hasOutIcon) {
    if (!hasInIcon && !hasOutIcon) return ButtonIcon::kNone;
    // A check-style button shows the in icon exactly while checked, and other buttons while
    // pressed or hovered. When only one icon is present, that one is used whatever the state.
    const bool showIn = state.checkStyle ? state.checked : pressed || state.hovering;
    if ((showIn && hasInIcon) || !hasOutIcon) return ButtonIcon::kIn;
    return ButtonIcon::kOut;
}

// The button types of the system's BS_ styles, declared here so that the rule stays portable.
enum ButtonType : unsigned {
    kPushButton = 0x0,
    kDefPushButton = 0x1,
    kCheckBox = 0x2,
    kAutoCheckBox = 0x3,
    kRadioButton = 0x4,
    k3State = 0x5,
    kAuto3State = 0x6,
    kAutoRadioButton = 0x9,
    kDefSplitButton = 0xD,
    kDefCommandLink = 0xF,
};

}  // namespace

ButtonKind ButtonKindOfStyle(unsigned long style) {
    // Types not listed, such as group boxes or owner-drawn buttons, fall through to kPush.
    switch (static_cast<unsigned>(style & kButtonTypeMask)) {
        case kDefPushButton:
        case kDefSplitButton:
        case kDefCommandLink:
            return ButtonKind::kDefaultPush;
        case kCheckBox:
        case kAutoCheckBox:
        case k3State:
        case kAuto3State:
            return ButtonKind::kCheckBox;
        case kRadioButton:
        case kAutoRadioButton:
            return ButtonKind::kRadio;
        default:
            return ButtonKind::kPush;
    }
}

ButtonLook ChooseButtonLook(const ButtonState& state, bool hasInIcon, bool hasOutIcon) {
    ButtonLook look;
    // A checked check-style button draws as pressed even when it is not held down.
    look.pressed = state.selected || (state.checkStyle && state.checked);
    look.blackFrame = !state.flat && (state.focused || state.isDefault);
    look.border = ChooseBorder(state, look.pressed);
    look.icon = ChooseIcon(state, look.pressed, hasInIcon, hasOutIcon);
    if (state.hovering || look.pressed)
        look.colours = ButtonColours::kIn;
    else if (state.focused)
        look.colours = ButtonColours::kFocus;
    // Check-style buttons never shift, whether held down or checked.
    look.shiftContent = look.pressed && !state.checkStyle;
    look.focusRect = state.focused && (!state.flat || state.focusRectWhenFlat);
    return look;
}

ButtonLayout LayOutButton(const Box& client, int iconWidth, int iconHeight, bool hasText, bool shiftContent) {
    const int shift = shiftContent ? 1 : 0;
    ButtonLayout layout;
    int textLeft = client.left;
    if (iconWidth > 0 && iconHeight > 0) {
        // Example: a client 40 wide and an icon 16 wide. Without text, left = (40 - 16) / 2 = 12.
        // With text, left = 3 and the text starts at 3 + 16 + 3 = 22.
        const int left = hasText ? client.left + kIconInset : client.left + (client.Width() - iconWidth) / 2;
        const int top = client.top + (client.Height() - iconHeight) / 2;
        layout.icon = {left + shift, top + shift, left + shift + iconWidth, top + shift + iconHeight};
        textLeft = left + iconWidth + kIconInset;
    }
    layout.text = {textLeft + shift, client.top + shift, client.right + shift, client.bottom + shift};
    return layout;
}

ShadeChoice ChooseShade(bool hovering, bool pressed, bool disabled) {
    // Disabled is tested first, so it hides press and hover; only Down is offset.
    if (disabled) return {ShadePicture::kDisabled, {0, 0}};
    if (pressed) return {ShadePicture::kDown, {1, 1}};
    if (hovering) return {ShadePicture::kOver, {0, 0}};
    return {ShadePicture::kNormal, {0, 0}};
}

}  // namespace pzui
