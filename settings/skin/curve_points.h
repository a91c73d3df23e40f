// The pressure response drawn by the curve widget: 201 points in the widget's 200 x 200 client pixels
// (y grows downwards), from the same quadratic family as the service's pressure curve, at 1/5 scale.
#pragma once

#include <array>
#include <cstdint>

namespace pzui {

struct CurvePoint {
    int32_t x;
    int32_t y;
};

constexpr int kCurveLast = 200;  // points 0..200; x of point i is i
constexpr int kCurveLinearLevel = 100;
constexpr int kCurveMaxLevel = 200;

using CurvePoints = std::array<CurvePoint, kCurveLast + 1>;

// The straight diagonal from (0, 200) to (200, 0).
CurvePoints DiagonalCurve();

// The curve for a sensitivity level; levels outside 0..200 are taken as the nearest end of that range.
// Level 100 is the diagonal whatever was shown before.
CurvePoints CurveForLevel(int level);

}  // namespace pzui
