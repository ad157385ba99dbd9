// The recording file: what is written is what is read, and a file that is not a whole recording
// of this format is a one-line reason, never a crash.
#include <gtest/gtest.h>

#include "app/recording.h"

namespace {

using app::PointerChange;
using app::RecordedFrame;
using app::Recording;
using K = PointerChange::Kind;

// Builds one recording that fills the header fields the tests compare and gives frames of
// different shapes. The tests below cut and patch its encoded bytes at fixed distances, so
// changing the frames here can change which reason a case gets.
Recording Sample() {
    Recording r;
    r.header.build = "0.1.0";
    r.header.data = "fnv1a64:0123456789abcdef";
    // The largest 64-bit value, 2^64 - 1: a seed passed through a double or a signed integer would
    // not come back equal.
    r.header.seed = 18446744073709551615ull;
    r.header.width = 1280;
    r.header.height = 720;
    r.header.safeArea = engine::Rect{0.05f, 0, 0.9f, 1};
    r.header.systemLanguage = "de";
    r.header.mute = true;
    r.header.level = "Brushing";
    r.header.access.leftHand = true;
    // JSON text holding more JSON inside a string value, so its quotes and backslashes must
    // survive being carried in the header.
    r.header.store = R"({"entries":{"gdpr":{"type":"string","value":"{\"m_Version\":\"0.1.0\",\"m_Value\":true}"}}})";
    RecordedFrame first;
    first.step = 1.0 / 60.0;
    first.pointers = {{K::Up, 0, {640.25f, 360.5f}}};
    RecordedFrame second;
    second.step = 0.016734;
    second.realtime = 2.718281828459045;
    second.size = std::pair(1920, 1080);
    second.events = {{engine::PlatformEvent::Kind::KeyDown, 0x4000003A}, {engine::PlatformEvent::Kind::FocusLost}};
    // A negative id and one of 2^30 show that pointer ids keep their sign and full width.
    second.pointers = {{K::Down, 0, {1.f, 2.f}}, {K::Move, -7, {3.f, 4.f}}, {K::Gone, 1073741824, {}}};
    // The last frame has a zero step and no optional parts, the least a frame can hold.
    r.frames = {first, second, RecordedFrame{0, std::nullopt, std::nullopt, {}, {}}};
    return r;
}

TEST(Recording, WhatIsWrittenIsReadBack) {
    const Recording r = Sample();
    std::string error;
    auto back = app::ParseRecording(app::EncodeRecording(r), error);
    ASSERT_TRUE(back) << error;
    // Steps and times are compared exactly, so the encoding may not round them.
    EXPECT_EQ(back->frames, r.frames);
    const app::RecordingHeader& h = back->header;
    EXPECT_EQ(h.build, r.header.build);
    EXPECT_EQ(h.data, r.header.data);
    EXPECT_EQ(h.seed, r.header.seed);
    EXPECT_EQ(std::pair(h.width, h.height), std::pair(1280, 720));
    ASSERT_TRUE(h.safeArea);
    EXPECT_EQ(h.safeArea->x, 0.05f);
    EXPECT_EQ(h.safeArea->width, 0.9f);
    EXPECT_EQ(h.systemLanguage, "de");
    EXPECT_TRUE(h.mute);
    EXPECT_EQ(h.level, "Brushing");
    EXPECT_EQ(h.access, r.header.access);
    EXPECT_EQ(h.store, r.header.store);
}

TEST(Recording, AFileThatIsNotAWholeRecordingIsAReason) {
    const std::string good = app::EncodeRecording(Sample());
    // The header's length is read low byte first from offsets 6 and 7, and its JSON starts at
    // offset 10. Bytes 0x2C 0x01 would mean 300, putting the first frame item at 310.
    const std::size_t headerEnd = 10 + (static_cast<unsigned char>(good[6]) | static_cast<unsigned char>(good[7]) << 8);
    auto with = [&good](std::size_t at, char byte) {
        std::string s = good;
        s[at] = byte;
        return s;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // The frame number in a truncation reason counts whole frames: cutting 12 bytes reaches into
    // the third frame, so two remain. Patched bytes leave the checksum stale, yet a wrong version,
    // an unknown item or a damaged header must be named as such; only the flipped bit inside a
    // frame's data is left to the checksum.
    const Case cases[] = {
        {"empty", "", "not a recording"},
        {"another file", "PNG\x89 and more", "not a recording"},
        {"a newer format", with(4, 2), "format version 2; this build reads version 1"},
        {"cut in the header", good.substr(0, 20), "truncated: it ends inside its header"},
        {"cut before the first frame ends", good.substr(0, headerEnd + 5), "truncated: it ends after frame 0"},
        {"cut inside a frame's time", good.substr(0, good.size() - 12), "truncated: it ends after frame 2"},
        {"cut in the end mark", good.substr(0, good.size() - 3), "truncated"},
        {"a byte changed", with(headerEnd + 3, good[headerEnd + 3] ^ 0x10), "checksum"},
        {"an unknown item", with(headerEnd, 0x77), "unknown item 0x77"},
        {"bytes after the end", good + "x", "bytes after the end mark"},
        {"a header that is not JSON", with(10, '['), "damaged header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(app::ParseRecording(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Every cut of a recording is read without reading past its end, and never passes as whole.
TEST(Recording, EveryCutIsTruncated) {
    const std::string good = app::EncodeRecording(Sample());
    for (std::size_t n = 0; n < good.size(); ++n) {
        // Fresh for each length, so a non-empty text proves that this very cut gave a reason.
        std::string error;
        EXPECT_FALSE(app::ParseRecording(std::string_view(good).substr(0, n), error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
