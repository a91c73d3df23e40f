#include "settings_file.h"

#include <cstring>
#include <initializer_list>

namespace pz {
namespace {

// Reads the little-endian u16 at offset when the file holds it whole.
bool ReadU16(const uint8_t* bytes, size_t size, size_t offset, uint16_t& value) {
    if (bytes == nullptr || size < offset + 2) return false;
    value = static_cast<uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
    return true;
}

}  // namespace

void SetDefaultPenSettings(SettingsRecord& record) {
    record.PressureLevel = kLinearPressureLevel;
    record.Reserved10 = 0;
    record.AreaLeft = 0;
    record.AreaTop = 0;
    record.AreaRight = kTabletMaxX;
    record.AreaBottom = kTabletMaxY;
}

int LoadSettingsFileCore(const uint8_t* bytes, size_t size, SettingsRecord& record) {
    SetDefaultPenSettings(record);
    struct FileField {
        size_t offset;
        uint16_t SettingsRecord::*field;
    };
    static constexpr FileField kFields[] = {
        {0, &SettingsRecord::PressureLevel}, {2, &SettingsRecord::Reserved10}, {8, &SettingsRecord::AreaLeft},
        {10, &SettingsRecord::AreaTop},      {12, &SettingsRecord::AreaRight}, {14, &SettingsRecord::AreaBottom},
    };
    int loaded = 0;
    for (const FileField& f : kFields) {
        if (ReadU16(bytes, size, f.offset, record.*f.field)) ++loaded;
    }
    if (record.PressureLevel > kMaxPressureLevel) record.PressureLevel = kLinearPressureLevel;
    // An area without width or height maps no pen position, and a saved one would leave the pointer dead
    // at every start: the whole tablet takes its place, as it does for one reaching past the tablet.
    if (record.AreaRight <= record.AreaLeft || record.AreaBottom <= record.AreaTop || record.AreaRight > kTabletMaxX ||
        record.AreaBottom > kTabletMaxY) {
        record.AreaLeft = 0;
        record.AreaTop = 0;
        record.AreaRight = kTabletMaxX;
        record.AreaBottom = kTabletMaxY;
    }
    return loaded;
}

void EncodeSettingsFile(const ControlPanelBlock& block, uint8_t (&image)[kSettingsFileSize]) {
    // The suite's targets are little-endian, so the block's bytes are the file's bytes.
    std::memcpy(image, reinterpret_cast<const uint8_t*>(&block) + offsetof(ControlPanelBlock, Record), sizeof image);
    std::memset(image + offsetof(SettingsRecord, PositionWindow), 0, sizeof block.Record.PositionWindow);
    std::memset(image + offsetof(SettingsRecord, ManualAreaWindow), 0, sizeof block.Record.ManualAreaWindow);
}

namespace {

bool IsFlag(int32_t value) {
    return value == 0 || value == 1;
}

bool InOrder(int32_t low, int32_t high, int32_t minimum, int32_t maximum) {
    return minimum <= low && low <= high && high <= maximum;
}

// left, top, right, bottom
bool NormalisedRect(const int32_t (&rect)[4]) {
    return InOrder(rect[0], rect[2], 0, kNormalisedMax) && InOrder(rect[1], rect[3], 0, kNormalisedMax);
}

}  // namespace

bool MappingWithinRange(const MappingSettings& m) {
    return InOrder(0, m.MonitorCount, 0, kMaxMappedMonitors) && InOrder(0, m.SelectedMonitor, 0, m.MonitorCount) &&
           IsFlag(m.TargetIsPrimary) && IsFlag(m.AreaMode) && m.DesktopWidth >= 0 && m.DesktopHeight >= 0 &&
           InOrder(m.TabletAreaX1, m.TabletAreaX2, 0, kTabletMaxX) &&
           InOrder(m.TabletAreaY1, m.TabletAreaY2, 0, kTabletMaxY) && NormalisedRect(m.MonitorRect) &&
           NormalisedRect(m.ScreenArea);
}

bool LoadSettingsFile(const uint8_t* bytes, size_t size, SettingsRecord& record) {
    LoadSettingsFileCore(bytes, size, record);
    // A file shorter than the whole image is not one the service wrote: it carries just the core.
    if (bytes == nullptr || size < kSettingsFileSize) return false;
    // The suite's targets are little-endian, so the file's bytes are the record's bytes.
    SettingsRecord stored;
    std::memcpy(&stored, bytes, sizeof stored);
    for (uint16_t SettingsRecord::*flag : {&SettingsRecord::ShowTrayIcon, &SettingsRecord::DisableRightKey})
        if (IsFlag(stored.*flag)) record.*flag = stored.*flag;
    const bool screenInOrder = stored.ScreenLeft <= stored.ScreenRight && stored.ScreenTop <= stored.ScreenBottom;
    const bool desktopHoldsScreen =
        stored.DesktopLeft <= stored.ScreenLeft && stored.ScreenRight <= stored.DesktopRight &&
        stored.DesktopTop <= stored.ScreenTop && stored.ScreenBottom <= stored.DesktopBottom;
    if (screenInOrder && desktopHoldsScreen) {
        for (int16_t SettingsRecord::*side :
             {&SettingsRecord::ScreenLeft, &SettingsRecord::ScreenRight, &SettingsRecord::ScreenTop,
              &SettingsRecord::ScreenBottom, &SettingsRecord::DesktopLeft, &SettingsRecord::DesktopRight,
              &SettingsRecord::DesktopTop, &SettingsRecord::DesktopBottom})
            record.*side = stored.*side;
    }
    if (MappingWithinRange(stored.Mapping)) record.Mapping = stored.Mapping;
    return true;
}

}  // namespace pz
