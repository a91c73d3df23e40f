#include "packet_builder.h"

#include <atomic>
#include <cstring>

#include "pressure_curve.h"
#include "report_record.h"
#include "settings_file.h"

namespace ktpen {
namespace {

bool ContextIsLive(const pz::WintabContextBlock* context) {
    return context != nullptr && context->Enabled != 0;
}

constexpr uint32_t kTipCursor = 1;
constexpr uint32_t kEraserCursor = 2;

// The tilt decoding stored in a record in range; a record out of range carries none.
wintab::ORIENTATION RecordOrientation(const uint8_t* record) {
    if (record[kStatusOffset] == 0) return kUpright;
    return {static_cast<int16_t>(GetU16(record, kAzimuthOffset)), static_cast<int16_t>(GetU16(record, kAltitudeOffset)),
            0};
}

struct ContextPoint {
    int32_t x, y;
};

// A position given per axis as a fraction of the input (numerator over denominator) on the context's output
// extent. Spans are 64-bit: a client may ask for extents whose difference overflows 32 bits.
ContextPoint OnOutputExtent(const wintab::LOGCONTEXTA& lc, const pz::DesktopFraction& at) {
    const int32_t x = pz::ScaleByFraction(int64_t{lc.lcOutExtX} - lc.lcOutOrgX, at.x, at.width);
    // A negative Y extent asks for Y growing downwards, as on the tablet and the screen.
    if (lc.lcOutExtY < 0) return {x, pz::ScaleByFraction(int64_t{lc.lcOutOrgY} - lc.lcOutExtY, at.y, at.height)};
    // The packet keeps the low 32 bits of extreme extents.
    return {x, static_cast<int32_t>(int64_t{lc.lcOutExtY} -
                                    pz::ScaleByFraction(int64_t{lc.lcOutExtY} - lc.lcOutOrgY, at.y, at.height))};
}

// A system context follows the user's mapping, so that a program placing strokes from its packets draws
// under the pointer: the active area onto the chosen monitor or part of it. A digitizer context has the
// whole tablet in tablet units, whatever the user chose.
pz::DesktopFraction PositionFor(const wintab::LOGCONTEXTA& lc, uint16_t x, uint16_t y, const PacketEnvironment& env) {
    if ((lc.lcOptions & wintab::CXO_SYSTEM) == 0) return {x, pz::kTabletMaxX, y, pz::kTabletMaxY};
    pz::ActiveArea area;
    const pz::ActiveArea* mapped = pz::ReadActiveArea(env.settings, area);
    const int32_t* screen = env.settings != nullptr ? pz::ChosenScreenArea(env.settings->Record.Mapping) : nullptr;
    return pz::LandingFraction(mapped, screen, x, y);
}

}  // namespace

void PostToClient(PlatformPort& port, const pz::WintabContextBlock& context, uint32_t message, uint32_t wParam,
                  uint32_t lParam) {
    // A null window would post into the reader thread's own queue, where nobody reads.
    if (context.ClientWindow != 0) port.Post(PostTarget::ClientWindow, context.ClientWindow, message, wParam, lParam);
}

void AnnounceProximity(PlatformPort& port, const pz::WintabContextBlock& context, uint32_t lParam) {
    PostToClient(port, context, wintab::WT_PROXIMITY, context.ContextId, lParam);
    if (context.Context.lcOptions & wintab::CXO_CSRMESSAGES)
        PostToClient(port, context, wintab::WT_CSRCHANGE, 1, context.ContextId);
}

void PacketBuilder::Enter(pz::WintabContextBlock* context, const uint8_t* record, uint16_t x, uint16_t y, uint32_t time,
                          const PacketEnvironment& env) {
    context->QueueLength = 0;
    BuildPacket(context, x, y, 0, record, time, env);
    AnnounceProximity(env.port, *context, kProximityEnter);
}

void PacketBuilder::InRange(pz::WintabContextBlock* context, const uint8_t* record, bool penWasOut, uint16_t x,
                            uint16_t y, uint32_t time, const PacketEnvironment& env) {
    if (!ContextIsLive(context)) return;
    // A context that was sent nothing of the session yet (a system context while the pen was beyond the
    // active area, or one made current since) hears the pen enter before its first packet.
    uint16_t placedX, placedY;
    const bool newToContext = !LastPlaced(*context, placedX, placedY) && !env.penDeclaredGone;
    if (penWasOut || newToContext) Enter(context, record, x, y, time, env);
    int pressure = ScaleRawPressure(GetU16(record, kPressureOffset), env.pressureMaximum);
    const uint8_t buttons = Buttons(record[kStatusOffset]);
    if (buttons == kTipButton && pressure == 0) pressure = 1;
    if (buttons == (kTipButton | kSideButton)) pressure = 0;
    BuildPacket(context, x, y, pressure, record, time, env);
}

void PacketBuilder::OutOfRange(pz::WintabContextBlock* context, const uint8_t* leave, bool penWasOut, uint16_t x,
                               uint16_t y, uint32_t time, const PacketEnvironment& env) {
    const bool placed = context != nullptr && LastPlaced(*context, x, y);
    if (ContextIsLive(context) && (placed || penWasOut)) {
        if (penWasOut) Enter(context, leave, x, y, time, env);
        BuildPacket(context, x, y, 0, leave, time, env);
        AnnounceProximity(env.port, *context, kProximityLeave);
    }
    ForgetPlaced();  // the session is over for every context
}

bool PacketBuilder::LastPlaced(const pz::WintabContextBlock& context, uint16_t& x, uint16_t& y) const {
    for (size_t i = 0; i < placedCount_; ++i) {
        if (placed_[i].contextId != context.ContextId) continue;
        x = placed_[i].x;
        y = placed_[i].y;
        return true;
    }
    return false;
}

void PacketBuilder::ForgetPlaced() {
    placedCount_ = 0;
    nextPlacedSlot_ = 0;
}

void PacketBuilder::Place(uint32_t contextId, uint16_t x, uint16_t y) {
    size_t slot = 0;
    while (slot < placedCount_ && placed_[slot].contextId != contextId) ++slot;
    if (slot == placedCount_) {
        if (placedCount_ < kPlacedContexts) {
            ++placedCount_;
        } else {
            slot = nextPlacedSlot_;
            nextPlacedSlot_ = (nextPlacedSlot_ + 1) % kPlacedContexts;
        }
    }
    placed_[slot] = {contextId, x, y};
}

void PacketBuilder::BuildPacket(pz::WintabContextBlock* context, uint16_t x, uint16_t y, int pressure,
                                const uint8_t* record, uint32_t time, const PacketEnvironment& env) {
    if (context == nullptr) return;
    const wintab::LOGCONTEXTA& lc = context->Context;
    const ContextPoint placed = OnOutputExtent(lc, PositionFor(lc, x, y, env));
    if (env.penDeclaredGone) {
        PostToClient(env.port, *context, wintab::WT_PROXIMITY, context->ContextId, kProximityEnter);
        context->QueueLength = 0;
    }
    const uint8_t status = record[kStatusOffset];
    const uint32_t cursor = (status & 0xF0) == kEraserEndInRange ? kEraserCursor : kTipCursor;
    const uint8_t buttons = Buttons(status);
    const int curved = ApplyPressureCurve(pressure, env.pressureLevel, buttons);
    EnqueuePacket(context, cursor, buttons, placed.x, placed.y, curved, time, RecordOrientation(record));
    Place(context->ContextId, x, y);
    if (context->Context.lcOptions & wintab::CXO_MESSAGES)
        PostToClient(env.port, *context, wintab::WT_PACKET, 1, context->ContextId);
}

uint32_t PacketBuilder::EnqueuePacket(pz::WintabContextBlock* context, uint32_t cursor, uint32_t buttons, int32_t x,
                                      int32_t y, int pressure, uint32_t time, const wintab::ORIENTATION& orientation) {
    pz::QueuedPacket* queue = context->PacketQueue;
    uint32_t length = context->QueueLength;
    if (length >= pz::kPacketQueueCapacity) {
        std::memmove(&queue[0], &queue[1], sizeof(pz::QueuedPacket) * (pz::kPacketQueueCapacity - 1));
        length = pz::kPacketQueueCapacity - 1;
        context->QueueLength = length;
    }
    wintab::PACKET& packet = queue[length].Packet;
    uint32_t changed = 0;
    if (static_cast<int32_t>(lastX_) != x) changed |= 0x80;
    if (static_cast<int32_t>(lastY_) != y) changed |= 0x100;
    if (lastTime_ != time) changed |= 0x40;
    if (static_cast<int32_t>(lastPressure_) != pressure) changed |= 0x600;
    if (lastButtons_ != buttons) changed |= 0x60;
    if (lastCursor_ != cursor) changed |= 0x20;

    packet.pkContext = context->ContextId;
    packet.pkStatus = 0;
    packet.pkTime = time;
    packet.pkChanged = changed;
    packet.pkSerialNumber = context->PacketSerial;
    packet.pkCursor = cursor;
    packet.pkButtons = buttons;
    packet.pkX = x;
    packet.pkY = y;
    packet.pkZ = 0;
    packet.pkNormalPressure = buttons != 0 ? static_cast<uint32_t>(pressure) : 0;
    packet.pkTangentPressure = 0;
    packet.pkOrientation = {orientation.orAzimuth,
                            cursor == kEraserCursor ? -orientation.orAltitude : orientation.orAltitude, 0};

    lastX_ = static_cast<uint16_t>(x);
    lastY_ = static_cast<uint16_t>(y);
    lastButtons_ = static_cast<uint16_t>(buttons);
    lastCursor_ = static_cast<uint16_t>(cursor);
    lastPressure_ = static_cast<uint16_t>(pressure);
    lastTime_ = time;
    // The client reads the queue while we write it: the entry must be complete before it counts.
    std::atomic_thread_fence(std::memory_order_release);
    context->QueueLength = length + 1;
    context->PacketSerial = context->PacketSerial + 1;
    if (observer_ != nullptr) observer_->OnPacketQueued(length, packet, length + 1);
    return length;
}

}  // namespace ktpen
