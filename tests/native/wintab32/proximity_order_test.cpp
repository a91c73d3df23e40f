// The program hears of each proximity session before any of its packets, whatever the service's order of
// queueing and posting and however far behind the library's window reads the shared queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_state.h"

namespace {

using wt32::ProgramMessage;

// The service's side of one context: packets queued (and announced) and proximity messages, in order.
// 'p' queues and announces a packet, 'E' posts the enter, 'L' the leave.
struct ServiceEvent {
    char kind;
    uint32_t serial;  // of a packet
};

std::vector<ServiceEvent> Events(const std::string& script) {
    std::vector<ServiceEvent> events;
    uint32_t serial = 0;
    for (char c : script) events.push_back({c, c == 'p' ? serial++ : 0});
    return events;
}

// The library's window handles message i while the service has already queued everything up to event
// i + lag; it copies the whole queue each time. Returns what the program is told, as text: E and L for
// proximity, C for a cursor change, and each packet's serial number.
std::string Relay(const std::string& script, size_t lag, bool cursorMessages = false) {
    wintab::LOGCONTEXTA context{};
    context.lcOptions = cursorMessages ? wintab::CXO_CSRMESSAGES : 0;
    wt32::ContextState state(context);
    const std::vector<ServiceEvent> events = Events(script);
    std::vector<ProgramMessage> out;
    for (size_t i = 0; i < events.size(); ++i) {
        std::vector<wintab::PACKET> queued;
        for (size_t j = 0; j < events.size() && j <= i + lag; ++j) {
            if (events[j].kind != 'p') continue;
            wintab::PACKET packet{};
            packet.pkSerialNumber = events[j].serial;
            packet.pkCursor = 1;
            queued.push_back(packet);
        }
        state.Accept(queued);
        if (events[i].kind == 'p')
            state.OnServicePacket(out);
        else
            state.OnServiceProximity(events[i].kind == 'E', out);
    }
    std::string told;
    for (const ProgramMessage& m : out) {
        if (m.kind == ProgramMessage::Kind::Packet) told += std::to_string(m.value);
        if (m.kind == ProgramMessage::Kind::Proximity) told += m.value == wt32::kProximityEnter ? "E" : "L";
        if (m.kind == ProgramMessage::Kind::CursorChange) told += "C" + std::to_string(m.value);
        told += ' ';
    }
    return told;
}

struct OrderCase {
    const char* name;
    const char* script;
    const char* told;
};

class ServiceOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ServiceOrders, ReachTheProgramAsWholeSessions) {
    const OrderCase& c = GetParam();
    for (size_t lag : {0, 1, 3, 20}) EXPECT_EQ(Relay(c.script, lag), c.told) << "reading " << lag << " ahead";
}

INSTANTIATE_TEST_SUITE_P(Library, ServiceOrders,
                         ::testing::Values(
                             // The entering block queues and announces the first packet, then posts the enter.
                             OrderCase{"PacketBeforeEnter", "pEpppL", "E 0 1 2 3 L "},
                             // The return after a quiet spell posts the enter first.
                             OrderCase{"EnterBeforePacket", "EpppL", "E 0 1 2 L "},
                             // One session right after another: the second's packets wait for the first's leave.
                             OrderCase{"SessionsBackToBack", "pEppLpEppLpEpL", "E 0 1 2 L E 3 4 5 L E 6 7 L "},
                             // A leave whose enter went to another context is not passed on.
                             OrderCase{"LeaveOfAnotherContextsSession", "LpEpL", "E 0 1 L "},
                             // An enter without a leave (the leave went to another context) closes the old session.
                             OrderCase{"EnterWithoutLeave", "pEppEpL", "E 0 1 2 L E 3 L "},
                             // An isolated out-of-range report: enter and leave around one packet.
                             OrderCase{"EnterAndLeaveAroundOnePacket", "pELpEL", "E 0 L E 1 L "}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(ProximityOrder, CursorChangeFollowsEachEnterWithTheSessionsFirstSerial) {
    EXPECT_EQ(Relay("pEppLpEpL", 3, true), "E C0 0 1 2 L E C3 3 4 L ");
    EXPECT_EQ(Relay("EppL", 0, true), "E C0 0 1 L ") << "an early enter waits for the session's first packet";
    EXPECT_EQ(Relay("EL", 0, true), "") << "a session without packets is not told";
}

TEST(ProximityOrder, APacketThatNeverArrivesDoesNotHoldUpTheOthers) {
    // The shared queue dropped serial 1 before the library copied it: serial 2 still goes out in turn.
    wintab::LOGCONTEXTA context{};
    wt32::ContextState state(context);
    std::vector<ProgramMessage> out;
    wintab::PACKET a{}, c{};
    a.pkSerialNumber = 0;
    c.pkSerialNumber = 2;
    state.Accept({a, c});
    for (int n = 0; n < 3; ++n) state.OnServicePacket(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].kind, ProgramMessage::Kind::Packet);
    EXPECT_EQ(out[2].value, 2u);
}

}  // namespace
