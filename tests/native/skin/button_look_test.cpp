/*
 * Exercises the pure decisions behind the skinned buttons: which kind a BS_ style type gives, and
 * which border, icon, colours and focus rectangle a ButtonState draws with. It also checks where
 * icon and text go, which shade picture is shown, and where a background picture is repeated.
 * ChooseButtonLook takes the state plus two flags; as the fallback test shows, they say whether an
 * in icon and an out icon exist. No window is created, and every result is a plain value compared
 * directly.
 */
#include "button_look.h"

#include <gtest/gtest.h>

#include "background_tiling.h"

namespace pzui {
namespace {

// Every type of the system's BS_ styles (BS_PUSHBUTTON 0 ... BS_DEFCOMMANDLINK 15).
TEST(ButtonKindOfStyle, EveryButtonTypeOfTheSystem) {
    // Indexed by the type value itself. Group boxes, owner-draw, split and command-link types draw
    // as kPush, their default variants as kDefaultPush, and the three-state boxes as check boxes.
    const ButtonKind kinds[16] = {
        ButtonKind::kPush,         // BS_PUSHBUTTON
        ButtonKind::kDefaultPush,  // BS_DEFPUSHBUTTON
        ButtonKind::kCheckBox,     // BS_CHECKBOX
        ButtonKind::kCheckBox,     // BS_AUTOCHECKBOX
        ButtonKind::kRadio,        // BS_RADIOBUTTON
        ButtonKind::kCheckBox,     // BS_3STATE
        ButtonKind::kCheckBox,     // BS_AUTO3STATE
        ButtonKind::kPush,         // BS_GROUPBOX
        ButtonKind::kPush,         // BS_USERBUTTON
        ButtonKind::kRadio,        // BS_AUTORADIOBUTTON
        ButtonKind::kPush,         // BS_PUSHBOX
        ButtonKind::kPush,         // BS_OWNERDRAW
        ButtonKind::kPush,         // BS_SPLITBUTTON
        ButtonKind::kDefaultPush,  // BS_DEFSPLITBUTTON
        ButtonKind::kPush,         // BS_COMMANDLINK
        ButtonKind::kDefaultPush,  // BS_DEFCOMMANDLINK
    };
    for (unsigned type = 0; type < 16; ++type) {
        EXPECT_EQ(ButtonKindOfStyle(type), kinds[type]) << "type " << type;
        // Window styles and the other button style bits around the type change nothing.
        EXPECT_EQ(ButtonKindOfStyle(0x50010000UL | 0x0F00 | type), kinds[type]) << "type " << type;
    }
    // KeepsCheckedState is true for the check-box and radio kinds and false for both push kinds.
    EXPECT_TRUE(KeepsCheckedState(ButtonKind::kCheckBox));
    EXPECT_TRUE(KeepsCheckedState(ButtonKind::kRadio));
    EXPECT_FALSE(KeepsCheckedState(ButtonKind::kPush));
    EXPECT_FALSE(KeepsCheckedState(ButtonKind::kDefaultPush));
}

// The tests treat its defaults as a flat button with border-on-hover on and nothing hovered,
// selected, checked or focused. Each test switches on only what it needs.
ButtonState Flat() {
    return ButtonState{};
}

TEST(ButtonLook, FlatButtonShowsAThinRaisedBorderOnlyUnderThePointer) {
    ButtonState state = Flat();
    EXPECT_EQ(ChooseButtonLook(state, false, false).border, ButtonBorder::kNone);
    state.hovering = true;
    EXPECT_EQ(ChooseButtonLook(state, false, false).border, ButtonBorder::kThinRaised);
    state.borderOnHover = false;
    EXPECT_EQ(ChooseButtonLook(state, false, false).border, ButtonBorder::kNone);
}

TEST(ButtonLook, PressedPushButtonGetsTheShadowFrameAndShiftsItsContent) {
    ButtonState state = Flat();
    state.hovering = true;
    state.selected = true;
    // Both icons exist here, so the pressed look picks kIn directly rather than falling back.
    const ButtonLook look = ChooseButtonLook(state, true, true);
    EXPECT_TRUE(look.pressed);
    EXPECT_EQ(look.border, ButtonBorder::kShadowFrame);
    EXPECT_TRUE(look.shiftContent);
    EXPECT_EQ(look.icon, ButtonIcon::kIn);
    EXPECT_EQ(look.colours, ButtonColours::kIn);
}

TEST(ButtonLook, RaisedButtonsAreSunkenWhenPressedAndFramedWhenDefault) {
    ButtonState state = Flat();
    state.flat = false;
    state.isDefault = true;
    // A raised default button gets a raised edge plus a black frame; selecting it switches the
    // border to kSunken.
    EXPECT_EQ(ChooseButtonLook(state, false, false).border, ButtonBorder::kRaisedEdge);
    EXPECT_TRUE(ChooseButtonLook(state, false, false).blackFrame);
    state.selected = true;
    EXPECT_EQ(ChooseButtonLook(state, false, false).border, ButtonBorder::kSunken);
}

TEST(ButtonLook, CheckBoxShowsItsInIconWhileCheckedWhateverThePointerDoes) {
    for (bool hovering : {false, true})
        for (bool selected : {false, true}) {
            ButtonState state = Flat();
            state.checkStyle = true;
            state.hovering = hovering;
            state.selected = selected;
            state.checked = true;
            EXPECT_EQ(ChooseButtonLook(state, true, true).icon, ButtonIcon::kIn);
            state.checked = false;
            EXPECT_EQ(ChooseButtonLook(state, true, true).icon, ButtonIcon::kOut);
        }
}

TEST(ButtonLook, CheckedBoxLooksPressedButDoesNotShift) {
    ButtonState state = Flat();
    state.checkStyle = true;
    state.checked = true;
    // A checked box draws pressed, but unlike the pressed push button above its content stays put.
    const ButtonLook look = ChooseButtonLook(state, true, true);
    EXPECT_TRUE(look.pressed);
    EXPECT_FALSE(look.shiftContent);
}

TEST(ButtonLook, IconFallsBackToTheOnlyOneThereIs) {
    ButtonState state = Flat();
    // With only the in icon present, it is used even for an idle button; with neither icon, the
    // look carries kNone.
    EXPECT_EQ(ChooseButtonLook(state, true, false).icon, ButtonIcon::kIn);
    EXPECT_EQ(ChooseButtonLook(state, false, false).icon, ButtonIcon::kNone);
    state.hovering = true;
    EXPECT_EQ(ChooseButtonLook(state, false, true).icon, ButtonIcon::kOut);
}

TEST(ButtonLook, ColoursAndFocusRectangle) {
    ButtonState state = Flat();
    state.focused = true;
    // Focus picks the focus colours, but a flat button draws the focus rectangle only when
    // focusRectWhenFlat is set.
    EXPECT_EQ(ChooseButtonLook(state, false, false).colours, ButtonColours::kFocus);
    EXPECT_FALSE(ChooseButtonLook(state, false, false).focusRect);
    state.focusRectWhenFlat = true;
    EXPECT_TRUE(ChooseButtonLook(state, false, false).focusRect);
    state = Flat();
    EXPECT_EQ(ChooseButtonLook(state, false, false).colours, ButtonColours::kOut);
}

TEST(ButtonLayout, IconLeftOfTheTextCentredVertically) {
    // Arguments are the button box, the icon width and height, whether there is text, and whether
    // the button is pressed. The icon sits 3 pixels in and (57 - 32) / 2 = 12 down. The text
    // starts 3 pixels past the icon's right edge at 35, so at 38.
    const ButtonLayout layout = LayOutButton({0, 0, 156, 57}, 32, 32, true, false);
    EXPECT_EQ(layout.icon, (Box{3, 12, 35, 44}));
    EXPECT_EQ(layout.text.left, 38);
    // Pressing moves icon and text one pixel right and one pixel down.
    const ButtonLayout pressed = LayOutButton({0, 0, 156, 57}, 32, 32, true, true);
    EXPECT_EQ(pressed.icon, (Box{4, 13, 36, 45}));
    EXPECT_EQ(pressed.text.left, 39);
    EXPECT_EQ(pressed.text.top, 1);
}

TEST(ButtonLayout, IconAloneIsCentred) {
    // Without text, the 16 x 16 icon is centred: (40 - 16) / 2 = 12 across and (20 - 16) / 2 = 2
    // down. With a zero-size icon, the text takes the whole box.
    EXPECT_EQ(LayOutButton({0, 0, 40, 20}, 16, 16, false, false).icon, (Box{12, 2, 28, 18}));
    EXPECT_EQ(LayOutButton({0, 0, 40, 20}, 0, 0, true, false).text, (Box{0, 0, 40, 20}));
}

TEST(ShadeChoice, OverPictureUnderThePointerShiftedWhenPressed) {
    // Arguments are hovering, pressed and disabled. Disabled wins over hovering, and the pressed
    // picture is drawn one pixel right and down.
    EXPECT_EQ(ChooseShade(false, false, false).picture, ShadePicture::kNormal);
    EXPECT_EQ(ChooseShade(true, false, false).picture, ShadePicture::kOver);
    const ShadeChoice pressed = ChooseShade(true, true, false);
    EXPECT_EQ(pressed.picture, ShadePicture::kDown);
    EXPECT_EQ(pressed.origin, (Spot{1, 1}));
    EXPECT_EQ(ChooseShade(true, false, true).picture, ShadePicture::kDisabled);
}

TEST(BackgroundTiling, SmallerPictureIsRepeatedToFillTheClient) {
    // A 100 x 80 picture over a 250 x 100 client needs ceil(250 / 100) = 3 columns and ceil(100 /
    // 80) = 2 rows, listed row by row.
    const auto origins = TileOrigins(100, 80, 250, 100);
    const std::vector<Spot> expected{{0, 0}, {100, 0}, {200, 0}, {0, 80}, {100, 80}, {200, 80}};
    EXPECT_EQ(origins, expected);
}

TEST(BackgroundTiling, LargerPictureIsDrawnOnceAndEmptyPictureNever) {
    // A picture larger than the client yields a single origin; a zero-size picture or client
    // yields none.
    EXPECT_EQ(TileOrigins(800, 600, 745, 591).size(), 1u);
    EXPECT_TRUE(TileOrigins(0, 10, 100, 100).empty());
    EXPECT_TRUE(TileOrigins(10, 10, 0, 0).empty());
}

}  // namespace
}  // namespace pzui
