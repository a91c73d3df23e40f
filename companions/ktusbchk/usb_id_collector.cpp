/*
 * Reads vendor and product ids from device id text and gathers them into the caller's fixed array.
 * UsbIdCollector skips repeated ids and stops at its limit.
 */
#include "usb_id_collector.h"

#include <cctype>
#include <cstring>

namespace ktusbchk {
namespace {

// The four hexadecimal digits after `key` ("VID_" or "PID_") anywhere in `text`.
bool HexAfter(const char* text, const char* key, uint16_t& value) {
    const size_t keyLength = std::strlen(key);
    for (const char* at = text; *at != '\0'; ++at) {
        size_t matched = 0;
        // Compares by upper-casing the text, so the key must be given in upper case; stopping at
        // the terminator means a key cut off at the end is no match.
        while (matched < keyLength && at[matched] != '\0' &&
               std::toupper(static_cast<unsigned char>(at[matched])) == key[matched])
            ++matched;
        if (matched != keyLength) continue;
        unsigned result = 0;
        for (size_t i = 0; i < 4; ++i) {
            const char c = at[keyLength + i];
            // If the first match is not followed by four hex digits, the whole search fails; later
            // matches are not tried.
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
            // Digits build the value most significant first: "4B" gives 4, then 4 * 16 + 11 = 75.
            result = result * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10);
        }
        value = static_cast<uint16_t>(result);
        return true;
    }
    return false;
}

}  // namespace

bool ParseUsbHardwareId(const char* text, pz::UsbId& id) {
    if (text == nullptr) return false;
    pz::UsbId parsed{};
    // The pair is parsed into a local first, so `id` is left untouched on failure.
    if (!HexAfter(text, "VID_", parsed.VendorId) || !HexAfter(text, "PID_", parsed.ProductId)) return false;
    id = parsed;
    return true;
}

bool UsbIdCollector::Add(const pz::UsbId& id) {
    if (Full()) return false;
    for (int i = 0; i < count_; ++i)
        if (entries_[i].VendorId == id.VendorId && entries_[i].ProductId == id.ProductId) return true;
    entries_[count_++] = id;
    return true;
}

}  // namespace ktusbchk
