/*
 * Turns one recorded pipeline effect into a single JSON object without a line end, picking the
 * fields by the effect's kind. Every object starts with its time t and a kind string;
 * pentrace_main adds the newline when it prints.
 */
#include "effect_json.h"

#include <cstdio>

namespace ktpen {

std::string FormatEffectJson(const pzrig::Effect& e) {
    // Holds the whole object; the packet case, with eighteen numbers, is the longest.
    char line[512];
    switch (e.kind) {
        case pzrig::Effect::Kind::Pointer:
            // unsigned{} widens each state field so it matches its %u conversion.
            std::snprintf(line, sizeof line,
                          R"({"t":%u,"kind":"pointer","flags":%u,"dx":%d,"dy":%d,"buttons":%u,"x":%u,"y":%u})", e.t,
                          e.flags, e.dx, e.dy, unsigned{e.state.buttons}, unsigned{e.state.x}, unsigned{e.state.y});
            break;
        case pzrig::Effect::Kind::MouseEvent:
            std::snprintf(line, sizeof line, R"({"t":%u,"kind":"mouse_event","flags":%u,"dx":%d,"dy":%d})", e.t,
                          e.flags, e.dx, e.dy);
            break;
        case pzrig::Effect::Kind::Post:
            // Only PositionWindow prints "position"; any other target prints "client".
            std::snprintf(line, sizeof line, R"({"t":%u,"kind":"post","to":"%s","msg":%u,"wParam":%u,"lParam":%u})",
                          e.t, e.target == PostTarget::PositionWindow ? "position" : "client", e.message, e.wParam,
                          e.lParam);
            break;
        case pzrig::Effect::Kind::Packet: {
            const wintab::PACKET& p = e.packet;
            // The adjacent raw string literals join into one format string.
            std::snprintf(line, sizeof line,
                          R"({"t":%u,"kind":"packet","index":%u,"context":%u,"status":%u,"time":%u,"changed":%u,)"
                          R"("serial":%u,"cursor":%u,"buttons":%u,"x":%d,"y":%d,"z":%d,"pressure":%u,"tangent":%u,)"
                          R"("azimuth":%d,"altitude":%d,"twist":%d,"queue_length":%u})",
                          e.t, e.index, p.pkContext, p.pkStatus, p.pkTime, p.pkChanged, p.pkSerialNumber, p.pkCursor,
                          p.pkButtons, p.pkX, p.pkY, p.pkZ, p.pkNormalPressure, p.pkTangentPressure,
                          p.pkOrientation.orAzimuth, p.pkOrientation.orAltitude, p.pkOrientation.orTwist,
                          e.queueLength);
            break;
        }
    }
    return line;
}

}  // namespace ktpen
