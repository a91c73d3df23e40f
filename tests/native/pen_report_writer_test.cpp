// The reports the simulated tablets send must read back, through the service's own decoder, as the pen
// sample they were written from; and a written script line must parse back to the same report.
#include "pen_report_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_decoder.h"
#include "report_record.h"
#include "report_script.h"
#include "tilt_decoder.h"

namespace {

// One round-trip case: a report length, 8 or 10, and the sample written into it; name becomes the
// test's suffix.
struct WriterCase {
    const char* name;
    unsigned length;
    pz::PenSample sample;
};

class PenReportWriter : public ::testing::TestWithParam<WriterCase> {};

TEST_P(PenReportWriter, DecodesToTheWrittenSample) {
    const WriterCase& c = GetParam();
    const std::vector<uint8_t> report = pz::WritePenReport(c.length, c.sample);
    ASSERT_EQ(report.size(), c.length);
    EXPECT_EQ(report[0], pz::kPenReportId);

    // The decoder works in place on a full-size record; bytes beyond the report stay zero.
    uint8_t record[ktpen::kReportRecordSize] = {};
    std::copy(report.begin(), report.end(), record);
    ktpen::DecodeReport(record, report.size());
    EXPECT_EQ(record[ktpen::kStatusOffset], c.sample.status);
    EXPECT_EQ(ktpen::GetU16(record, ktpen::kXOffset), c.sample.x);
    EXPECT_EQ(ktpen::GetU16(record, ktpen::kYOffset), c.sample.y);
    EXPECT_EQ(ktpen::GetU16(record, ktpen::kPressureOffset), c.sample.pressure);
    // Only 10-byte reports carry tilt; for 8-byte reports the decoder must give azimuth 0 and
    // altitude 900, that is, upright.
    const ktpen::Tilt tilt = c.length == 10 ? ktpen::DecodeTilt(c.sample.tiltX, c.sample.tiltY) : ktpen::Tilt{0, 900};
    EXPECT_EQ(ktpen::GetU16(record, ktpen::kAzimuthOffset), tilt.azimuth);
    EXPECT_EQ(ktpen::GetU16(record, ktpen::kAltitudeOffset), tilt.altitude);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, PenReportWriter,
    ::testing::Values(WriterCase{"EightByteHover", 8, {pz::kPenHover, 0x1234, 0x0567, 0}},
                      WriterCase{"EightByteFullPressure", 8, {pz::kPenTip, 10206, 7422, 1023}},
                      WriterCase{"EightByteLeave", 8, {}},
                      WriterCase{"TenByteUpright", 10, {pz::kPenTip, 0x1234, 0x0567, 1}},
                      WriterCase{"TenByteFullPressureLeaning", 10, {pz::kPenTip, 10206, 7422, 1023, 0, 64}},
                      WriterCase{"TenByteEraserTilted", 10, {pz::kEraserDown, 300, 200, 514, 63, 127}},
                      WriterCase{"TenByteLowPressureBits", 10, {pz::kPenSide, 1, 2, 3, 40, 20}}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

TEST(PenReportScriptLine, ParsesBackToTheReportAndItsDelay) {
    const std::vector<uint8_t> report = pz::WritePenReport(10, {pz::kPenTip, 4000, 3000, 700, 10, 90});
    const struct {
        int delayMs;
        uint32_t parsedDelayMs;
    } cases[] = {{-1, pz::kDefaultReportDelayMs}, {0, 0}, {12, 12}};
    for (const auto& c : cases) {
        pz::ScriptStep step;
        pz::ScriptError error;
        bool hasStep = false;
        const std::string line = pz::ScriptLine(report, c.delayMs);
        // Line number 1 only labels errors; hasStep must be set, meaning the line yielded a report
        // step.
        ASSERT_TRUE(pz::ParseScriptLine(line, 1, pz::ScriptDialect::Reports, step, hasStep, error)) << line;
        ASSERT_TRUE(hasStep);
        EXPECT_EQ(step.bytes, report) << line;
        EXPECT_EQ(step.delayMs, c.parsedDelayMs) << line;
    }
}

}  // namespace
