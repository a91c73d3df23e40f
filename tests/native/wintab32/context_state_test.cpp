// From the service's packets to the program's: new packets once, the eraser marked, relative fields, and
// the context the service is given.
#include <gtest/gtest.h>

#include "context_state.h"
#include "wintab_constants.h"

namespace {

// A packet of context 1537 with only serial, cursor, X and buttons set; every other field is zero.
wintab::PACKET Packet(uint32_t serial, uint32_t cursor, int32_t x, uint32_t buttons) {
    wintab::PACKET p{};
    p.pkContext = 1537;
    p.pkSerialNumber = serial;
    p.pkCursor = cursor;
    p.pkX = x;
    p.pkButtons = buttons;
    return p;
}

// Every packet the service announced, copied once: the copies overlap as the shared queue does.
std::vector<wt32::ProgramMessage> Announce(wt32::ContextState& state, const std::vector<wintab::PACKET>& snapshot,
                                           int announcements) {
    std::vector<wt32::ProgramMessage> out;
    // Accept gives the state the service's queue snapshot; each OnServicePacket handles one
    // announcement and appends its messages to out.
    state.Accept(snapshot);
    for (int n = 0; n < announcements; ++n) state.OnServicePacket(out);
    return out;
}

// The first announcement yields the enter and one packet message and queues serial 0. The next
// takes serial 1, and a call with no announcement adds nothing. Only the cursor-2 packet is marked
// TPS_INVERT.
TEST(ContextState, QueuesEachAnnouncedPacketOnceAndMarksTheEraser) {
    wintab::LOGCONTEXTA context{};
    wt32::ContextState state(context);
    const std::vector<wintab::PACKET> first{Packet(0, 1, 10, 0), Packet(1, 2, 20, 1)};
    EXPECT_EQ(Announce(state, first, 1).size(), 2u) << "the enter and the first packet";
    EXPECT_EQ(state.Queue().Size(), 1u) << "the second packet waits for its announcement";
    EXPECT_EQ(Announce(state, first, 1).size(), 1u);
    EXPECT_TRUE(Announce(state, first, 0).empty());
    EXPECT_EQ(state.NewestSerial(), 1u);
    const auto queued = state.Queue().Peek(8);
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].pkStatus & wt32::TPS_INVERT, 0u);
    EXPECT_NE(queued[1].pkStatus & wt32::TPS_INVERT, 0u);
}

// After Start(40) counting begins at serial 40, so one announcement takes only serial 40 and
// leaves 41 waiting.
TEST(ContextState, CountsAnnouncementsFromTheSerialNumberTheConnectionStartedAt) {
    wintab::LOGCONTEXTA context{};
    wt32::ContextState state(context);
    state.Start(40);
    Announce(state, {Packet(40, 1, 10, 0), Packet(41, 1, 20, 0)}, 1);
    ASSERT_EQ(state.Queue().Size(), 1u);
    EXPECT_EQ(state.NewestSerial(), 40u);
}

// In relative mode each field is the change from the previous packet, even one already taken. X
// going from 100 to 130 gives 30. Button 0 going down gives TBN_DOWN in the high word and button
// number 0 in the low word.
TEST(ContextState, RelativeFieldsFollowThePreviousPacketEvenAfterItWasTaken) {
    wintab::LOGCONTEXTA context{};
    context.lcPktMode = wintab::PK_X | wintab::PK_BUTTONS;
    wt32::ContextState state(context);
    Announce(state, {Packet(0, 1, 100, 0)}, 1);
    state.Queue().Take(8);
    Announce(state, {Packet(0, 1, 100, 0), Packet(1, 1, 130, 1)}, 1);
    const auto queued = state.Queue().Take(8);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].pkX, 30);
    EXPECT_EQ(queued[0].pkButtons, wt32::TBN_DOWN << 16);
}

// The service scales over the extent from a zero origin; the program's origin moves every packet.
TEST(ContextState, TheOutputOriginIsAddedToEachPacket) {
    wintab::LOGCONTEXTA context{};
    context.lcOutOrgX = 100;
    context.lcOutOrgY = -50;
    wt32::ContextState state(context);
    wintab::PACKET p = Packet(0, 1, 250, 0);
    p.pkY = 70;
    Announce(state, {p}, 1);
    const auto queued = state.Queue().Take(1);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].pkX, 350);
    EXPECT_EQ(queued[0].pkY, 20);
}

// ServiceContextFor keeps CXO_SYSTEM and CXO_CSRMESSAGES, drops 0x8000 and always adds
// CXO_MESSAGES. It resets the message base to WT_DEFBASE and keeps the output extent while zeroing
// the origin.
TEST(ContextState, TheServiceAlwaysAnnouncesPacketsToTheLibrary) {
    wintab::LOGCONTEXTA context{};
    context.lcOptions = wintab::CXO_SYSTEM | wintab::CXO_CSRMESSAGES | 0x8000;  // CXO_MARGIN is not the service's
    context.lcMsgBase = 0x6000;
    context.lcOutExtX = 500;
    context.lcOutOrgX = 100;
    const auto shared = wt32::ServiceContextFor(context);
    EXPECT_EQ(shared.lcOptions, wintab::CXO_SYSTEM | wintab::CXO_CSRMESSAGES | wintab::CXO_MESSAGES);
    EXPECT_EQ(shared.lcMsgBase, wintab::WT_DEFBASE);
    EXPECT_EQ(shared.lcOutExtX, 500);
    EXPECT_EQ(shared.lcOutOrgX, 0);
    context.lcOptions = 0;
    EXPECT_EQ(wt32::ServiceContextFor(context).lcOptions, wintab::CXO_MESSAGES);
}

}  // namespace
