/*
 * Turns Wintab orientation data into the tilt indicator's hand. ScaleFromAxes derives the factors
 * once from the axes' FIX32 resolutions, and TiltFromOrientation applies them to each packet's
 * azimuth and altitude.
 */
#include "orientation_scale.h"

#include <cstdlib>

namespace pzui {
namespace {

// 1 / (2π): the azimuth resolution is read as units per full circle, so multiplying by this gives
// units per radian.
constexpr double kOneOverTwoPi = 0.15915494309188485;
constexpr double kAltitudeUnit = 0.001;

}  // namespace

double Fix32ToDouble(uint32_t value) {
    // The low 16 bits are the fraction and the high 16 bits the integer part: 0x00018000 gives
    // 1.5.
    return static_cast<double>(value & 0xFFFF) / 65536.0 + static_cast<double>(value >> 16);
}

OrientationScale ScaleFromAxes(uint32_t azimuthResolution, uint32_t altitudeResolution, int32_t altitudeMaximum) {
    OrientationScale scale;
    if (azimuthResolution == 0 || altitudeResolution == 0) return scale;
    scale.azimuthPerRadian = Fix32ToDouble(azimuthResolution) * kOneOverTwoPi;
    scale.altitudeFactor = Fix32ToDouble(altitudeResolution) * kAltitudeUnit;
    // Expressed in the same unit as magnitude / altitudeFactor, so a pen at the axis maximum gives
    // a length of 0.
    scale.altitudeMaximum = static_cast<double>(altitudeMaximum) / scale.altitudeFactor;
    return scale;
}

TiltReading TiltFromOrientation(const OrientationScale& scale, int32_t azimuth, int32_t altitude) {
    // The absolute value makes the eraser end's negative altitude lean the hand just as the tip
    // does.
    const double magnitude = std::abs(static_cast<double>(altitude));
    return TiltReading{static_cast<double>(static_cast<uint32_t>(azimuth)) / scale.azimuthPerRadian,
                       scale.altitudeMaximum - magnitude / scale.altitudeFactor};
}

}  // namespace pzui
