/*
 * Gives a skinned button a generated shaded background. SetShade stores the parameters and builds
 * four pictures from a ramp of the system button colours, tinted towards the chosen colour by
 * colouring. The hover and pressed pictures are also lightened by highlight. All four pictures
 * share one grid of palette indices. DrawBackground picks a picture by hover, press and disabled
 * state, and uses the plain skin background until SetShade has run.
 */
#include "shade_button.h"

namespace pzui {
namespace {

Rgb SystemRgb(int index) {
    const COLORREF c = GetSysColor(index);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

}  // namespace

void ShadeButton::SetShade(int, int granularity, int highlight, int colouring, COLORREF colour) {
    // The soft bump is the only pattern the program uses.
    granularity_ = granularity;
    highlight_ = highlight;
    colouring_ = colouring;
    colour_ = colour;
    shaded_ = true;
    BuildPictures();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void ShadeButton::BuildPictures() {
    RECT window;
    // The size is taken from the window rectangle at this moment; only SetShade and a system
    // colour change rebuild the pictures.
    GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const Rgb tint{GetRValue(colour_), GetGValue(colour_), GetBValue(colour_)};
    const ShadePalette palette =
        BlendPalette(ShadeRamp(SystemRgb(COLOR_BTNSHADOW), SystemRgb(COLOR_BTNFACE), SystemRgb(COLOR_BTNHIGHLIGHT)),
                     tint, colouring_);
    const ShadePalette lighter = BlendPalette(palette, SystemRgb(COLOR_BTNHIGHLIGHT), highlight_);
    const std::vector<uint8_t> indices =
        ShadeIndices(width, height, granularity_, DefaultGrainSource(static_cast<uint32_t>(GetTickCount())));
    normal_.Assign(width, height, palette, indices);
    disabled_.Assign(width, height, palette, indices);
    // Over and Down are the same lighter picture; the pressed look differs only by the origin
    // ChooseShade returns.
    over_.Assign(width, height, lighter, indices);
    down_.Assign(width, height, lighter, indices);
}

void ShadeButton::DrawBackground(HDC dc, const RECT& rect, const ButtonLook& look, bool disabled) {
    if (!shaded_) {
        SkinButton::DrawBackground(dc, rect, look, disabled);
        return;
    }
    const ShadeChoice choice = ChooseShade(Hovering(), look.pressed, disabled);
    // A shifted picture leaves a strip at the top and left for the plain background.
    if (choice.origin.x != 0 || choice.origin.y != 0) SkinButton::DrawBackground(dc, rect, look, disabled);
    // The order must match the values of ShadeChoice's picture, which indexes this array directly.
    ShadeDib* pictures[] = {&normal_, &over_, &down_, &disabled_};
    pictures[static_cast<int>(choice.picture)]->Draw(dc, choice.origin.x, choice.origin.y);
}

void ShadeButton::OnSystemColoursChanged() {
    // The pictures are rebuilt before the base class reloads its colours and invalidates, so the
    // repaint it triggers already uses the new palette.
    if (shaded_) BuildPictures();
    SkinButton::OnSystemColoursChanged();
}

}  // namespace pzui
