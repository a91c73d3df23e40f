// "\PzTablet.cfg": the first bytes of the SettingsRecord image. A 16-byte file carries the pressure level
// and the active area; a longer file written by the service also carries the rest of record offsets 0..135.
#pragma once

#include <cstddef>
#include <cstdint>

#include "records.h"
#include "tablet_mapping.h"

namespace pz {

constexpr uint16_t kLinearPressureLevel = 100;
constexpr uint16_t kMaxPressureLevel = 200;
constexpr int32_t kMaxMappedMonitors = 32;
constexpr int32_t kNormalisedMax = 65535;

// Fills the record with what a missing piece of the file stands for: linear pressure, the whole tablet.
void SetDefaultPenSettings(SettingsRecord& record);

// Loads the fields the file's first 16 bytes cover. Bytes 4..7 (the place of PositionWindow) are never
// loaded. A field the file does not cover completely keeps the default of SetDefaultPenSettings; a level
// above kMaxPressureLevel is the linear level; an area without width or height (right not beyond left,
// bottom not below top) or reaching past the tablet becomes the whole tablet, so that the pointer always
// works after a load. Returns how many of the six fields came from the file.
int LoadSettingsFileCore(const uint8_t* bytes, size_t size, SettingsRecord& record);

// The file the service writes: the block's record offsets 0..135, the 16 core bytes first.
constexpr uint32_t kSettingsFileSize = kSettingsRecordImageSize;

// Fills `image` with the block's record image. Window handles mean nothing to a later run, so
// PositionWindow and ManualAreaWindow are written as 0.
void EncodeSettingsFile(const ControlPanelBlock& block, uint8_t (&image)[kSettingsFileSize]);

// Loads the core as LoadSettingsFileCore does; a file holding the whole image also restores
// ShowTrayIcon, DisableRightKey, the screen and desktop rectangles and the MappingSettings group, each
// only within its range: a flag only as 0 or 1, rectangles only with their corners in order (the screen
// inside the desktop), the mapping group only whole and in range (MappingWithinRange). Anything else
// keeps the record's value. The window fields, the tablet's own flags and the tablet properties are never
// restored: they belong to the running programs and the opened tablet. Returns whether the file held the
// extended fields.
bool LoadSettingsFile(const uint8_t* bytes, size_t size, SettingsRecord& record);

// A mapping group the pointer library and the mapping page can use: up to kMaxMappedMonitors monitors,
// the selected one among them (0 the whole desktop), flags 0 or 1, sizes not negative, the tablet area in
// order inside the tablet, and the normalised rectangles in order within 0..65535.
bool MappingWithinRange(const MappingSettings& mapping);

}  // namespace pz
