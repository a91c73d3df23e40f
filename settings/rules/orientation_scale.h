// The pen's orientation from Wintab packets turned into the tilt indicator's hand: the scale factors come
// once from the device's orientation axes, the hand from each packet.
#pragma once

#include <cstdint>

namespace pzui {

// Each factor stays 1.0 until the device reports usable resolutions.
struct OrientationScale {
    double azimuthPerRadian = 1.0;
    double altitudeFactor = 1.0;
    double altitudeMaximum = 1.0;
};

// A Wintab FIX32 (16.16) value.
double Fix32ToDouble(uint32_t value);

// The scale from the azimuth and altitude axes (resolutions as FIX32, the altitude axis maximum); the
// default scale when either resolution is 0.
OrientationScale ScaleFromAxes(uint32_t azimuthResolution, uint32_t altitudeResolution, int32_t altitudeMaximum);

struct TiltReading {
    double angle;   // radians, 0 up, clockwise
    double length;  // sixths of a pixel: 0 for a pen standing upright, longer the more it leans
};

// The hand for one packet's azimuth and altitude (the altitude is negative for the eraser end).
TiltReading TiltFromOrientation(const OrientationScale& scale, int32_t azimuth, int32_t altitude);

}  // namespace pzui
