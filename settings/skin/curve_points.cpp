#include "curve_points.h"

#include <algorithm>
#include <cmath>

namespace pzui {
namespace {

// 1 / 102300: the bend per level step on the 0..1023 pressure scale.
constexpr double kBendPerLevel = 9.775171065493646e-06;

int NonNegative(int y) {
    return y < 0 ? 0 : y;
}

// Levels below 100: the inverse of b*g^2 + c*g at each input, so the curve rises steeply.
void SoftCurve(int level, CurvePoints& points) {
    const double b = (kCurveLinearLevel - level) * kBendPerLevel;
    const double c = 1.0 - 1023.0 * b;
    for (int d = 1; d <= kCurveLast; ++d) {
        const double e = 5.0 * d;
        const int g = static_cast<int>(std::trunc((std::sqrt(c * c + 4.0 * b * e) - c) / (2.0 * b)));
        points[d] = {d, NonNegative(kCurveLast - g / 5)};
    }
}

// Levels above 100: the quadratic itself, evaluated from the far end, so the curve rises late.
void FirmCurve(int level, CurvePoints& points) {
    const double c = (level - kCurveLinearLevel) * kBendPerLevel;
    const double k = 1.0 - 1023.0 * c;
    for (int d = 1; d < kCurveLast; ++d) {
        const double n = 1000.0 - 5.0 * d;
        const int f = static_cast<int>(std::trunc(n * (k + c * n)));
        points[d] = {d, NonNegative((400 - 2 * d) - f / 5)};
    }
}

}  // namespace

CurvePoints DiagonalCurve() {
    CurvePoints points{};
    for (int i = 0; i <= kCurveLast; ++i) points[i] = {i, kCurveLast - i};
    return points;
}

CurvePoints CurveForLevel(int level) {
    level = std::clamp(level, 0, kCurveMaxLevel);
    CurvePoints points = DiagonalCurve();
    if (level < kCurveLinearLevel) SoftCurve(level, points);
    if (level > kCurveLinearLevel) FirmCurve(level, points);
    points[0] = {0, kCurveLast};
    points[kCurveLast] = {kCurveLast, 0};
    return points;
}

}  // namespace pzui
