#include "shared_queue_reader.h"

#include <cstring>

#include "context_queue.h"

namespace wt32 {
namespace {

// How many of the oldest entries of a queue of `length` up to `serial` were taken already: the queue holds
// serial - length .. serial - 1. None when the next wanted packet has been dropped from a full queue.
uint32_t TakenEntries(uint32_t serial, uint32_t length, const PacketTaker* taken) {
    uint32_t next = 0;
    if (taken == nullptr || !taken->Next(next)) return 0;
    const uint32_t oldest = serial - length;
    if (SerialBefore(next, oldest)) return 0;
    const uint32_t ahead = next - oldest;
    return ahead < length ? ahead : length;
}

// One pass: false when the copy cannot be trusted.
bool TryCopy(SharedQueueView& view, const PacketTaker* taken, std::vector<wintab::PACKET>& first,
             std::vector<wintab::PACKET>& second) {
    const uint32_t serial = view.Serial();
    const uint32_t length = view.Length();
    if (length > pz::kPacketQueueCapacity) return false;
    const uint32_t skipped = TakenEntries(serial, length, taken);
    const uint32_t count = length - skipped;
    first.resize(count);
    second.resize(count);
    for (uint32_t i = 0; i < count; ++i) view.Entry(skipped + i, &first[i]);
    for (uint32_t i = 0; i < count; ++i) view.Entry(skipped + i, &second[i]);
    if (view.Length() != length || view.Serial() != serial) return false;
    if (count != 0 && std::memcmp(first.data(), second.data(), count * sizeof(wintab::PACKET)) != 0) return false;
    for (uint32_t i = 0; i < count; ++i)
        if (first[i].pkSerialNumber != serial - count + i) return false;
    return true;
}

}  // namespace

bool ReadSharedQueue(SharedQueueView& view, std::vector<wintab::PACKET>& out, int attempts, const PacketTaker* taken) {
    std::vector<wintab::PACKET> second;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (TryCopy(view, taken, out, second)) return true;
    }
    out.clear();
    return false;
}

std::vector<wintab::PACKET> PacketTaker::TakeNew(const std::vector<wintab::PACKET>& snapshot) {
    std::vector<wintab::PACKET> fresh;
    for (const wintab::PACKET& packet : snapshot) {
        if (any_ && SerialBefore(packet.pkSerialNumber, next_)) continue;
        fresh.push_back(packet);
        any_ = true;
        next_ = packet.pkSerialNumber + 1;
    }
    return fresh;
}

}  // namespace wt32
