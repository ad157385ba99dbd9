/*
 * Turns a recorded session into one byte string and back. The layout is the magic, a two-byte
 * version, a four-byte header size, the header as JSON, then items that each start with a kind
 * byte, and an end mark with a frame count and a checksum. RecordingEncoder adds frames as they
 * come and can produce a complete recording at any point. ParseRecording walks the same layout
 * through Reader and returns a recording only when all of it holds up. Both sides share the Item
 * values and the order of the fields, so they must change together.
 */
#include "app/recording.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/bit_cast.h"
#include "engine/core/json_fwd.h"

namespace app {
namespace {

constexpr std::string_view kMagic = "DREC";
// Bounds the width and height both in the header and in later size items.
constexpr int kLargestSide = 16384;

// Item kinds; a frame's items come first, its frame item last.
enum Item : std::uint8_t {
    kFrame = 0x01,          // f64 step (the real-time clock advanced by the step)
    kFrameRealtime = 0x02,  // f64 step, f64 real-time clock reading
    kPointerDown = 0x10,    // id, f32 x, f32 y
    kPointerUp = 0x11,
    kPointerMove = 0x12,
    kPointerGone = 0x13,    // id
    kKeyDown = 0x20,        // key
    kKeyUp = 0x21,
    kFocusGained = 0x30,
    kFocusLost = 0x31,
    kSize = 0x40,           // width, height
    kEnd = 0xFF,            // u32 frame count, u32 CRC-32 of every byte before the CRC
};

// The usual reflected CRC-32, one table lookup per byte; the table is built on the first call.
// Empty input gives 0.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    // Read as unsigned char, so that bytes from 0x80 up do not turn negative before they are mixed
    // in.
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Lowest byte first whatever the machine's own order: 0x0102 in two bytes becomes 02 01. Bits
// above the given byte count are dropped.
void PutLittle(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Signed numbers as zigzag varints: small magnitudes take one byte.
void PutVarint(std::string& out, std::int64_t value) {
    // The sign moves to the lowest bit: -1 becomes 1, 1 becomes 2, -64 becomes 127 and still fits
    // one byte. 64 becomes 128 and is written as 80 01, the high bit marking that another byte
    // follows.
    std::uint64_t v = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// The bit pattern is stored, not a decimal text, so a replay gets exactly the recorded value.
void PutF32(std::string& out, float v) { PutLittle(out, engine::BitCast<std::uint32_t>(v), 4); }
void PutF64(std::string& out, double v) { PutLittle(out, engine::BitCast<std::uint64_t>(v), 8); }

std::string HeaderJson(const RecordingHeader& h) {
    engine::Json j;
    j["build"] = h.build;
    j["data"] = h.data;
    j["seed"] = h.seed;
    j["window"] = {h.width, h.height};
    j["safeArea"] = h.safeArea ? engine::Json{h.safeArea->x, h.safeArea->y, h.safeArea->width, h.safeArea->height}
                               : engine::Json(nullptr);
    j["lang"] = h.language;
    j["systemLanguage"] = h.systemLanguage;
    j["mute"] = h.mute;
    j["level"] = h.level;
    j["scene"] = h.scene;
    j["access"] = {{"steadyHands", h.access.steadyHands}, {"calmScreen", h.access.calmScreen}, {"leftHand", h.access.leftHand}};
    j["store"] = h.store;
    // Invalid UTF-8 in a string is replaced instead of making dump throw, so such text does not
    // come back byte for byte.
    return j.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

// Reads the bytes front to back; every read checks that the bytes are there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    std::size_t offset() const { return at_; }
    bool AtEnd() const { return at_ >= bytes_.size(); }
    bool Little(int n, std::uint64_t& v) {
        // The offset never passes the end, so the subtraction cannot wrap. A failed read consumes
        // nothing.
        if (bytes_.size() - at_ < static_cast<std::size_t>(n)) return false;
        v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
        at_ += n;
        return true;
    }
    bool Byte(std::uint8_t& b) {
        std::uint64_t v;
        if (!Little(1, v)) return false;
        b = static_cast<std::uint8_t>(v);
        return true;
    }
    bool Varint(std::int64_t& value) {
        std::uint64_t v = 0;
        // Ten bytes at most, with shifts 0 to 63. Bytes 80 01 give 128, which the zigzag step
        // turns back into 64. If the tenth byte still asks for another, the number is malformed
        // and overlong_ is set, which tells this case from bytes running out.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t b;
            if (!Byte(b)) return false;
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                value = static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
                return true;
            }
        }
        overlong_ = true;
        return false;
    }
    bool F32(float& v) {
        std::uint64_t u;
        if (!Little(4, u)) return false;
        v = engine::BitCast<float>(static_cast<std::uint32_t>(u));
        return true;
    }
    bool F64(double& v) {
        std::uint64_t u;
        if (!Little(8, u)) return false;
        v = engine::BitCast<double>(u);
        return true;
    }
    bool Text(std::size_t n, std::string& out) {
        // Checked before copying, so a damaged header size larger than the file fails here without
        // a huge allocation.
        if (bytes_.size() - at_ < n) return false;
        out.assign(bytes_.substr(at_, n));
        at_ += n;
        return true;
    }
    // A read failed because the bytes ran out, not because they were malformed.
    bool ranOut() const { return !overlong_; }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool overlong_ = false;
};

// Every member must be present with the right type, even a null safeArea: at and get throw
// otherwise, and the catch turns that into the problem text. After a failure the header may be
// half filled and must not be used.
bool ParseHeader(const std::string& text, RecordingHeader& h, std::string& problem) {
    try {
        auto j = engine::Json::parse(text);
        auto str = [&j](const char* key) { return j.at(key).get<std::string>(); };
        h.build = str("build");
        h.data = str("data");
        h.seed = j.at("seed").get<std::uint64_t>();
        const auto& window = j.at("window");
        // The size is checked by hand because indexing a constant JSON array does no range check.
        if (!window.is_array() || window.size() != 2) throw std::runtime_error("window is not [width, height]");
        h.width = window[0].get<int>();
        h.height = window[1].get<int>();
        if (h.width < 1 || h.height < 1 || h.width > kLargestSide || h.height > kLargestSide)
            throw std::runtime_error("window size out of range");
        const auto& safe = j.at("safeArea");
        if (!safe.is_null()) {
            if (!safe.is_array() || safe.size() != 4) throw std::runtime_error("safeArea is not [x, y, w, h]");
            h.safeArea = engine::Rect{safe[0].get<float>(), safe[1].get<float>(), safe[2].get<float>(), safe[3].get<float>()};
        }
        h.language = str("lang");
        h.systemLanguage = str("systemLanguage");
        h.mute = j.at("mute").get<bool>();
        h.level = str("level");
        h.scene = str("scene");
        const auto& access = j.at("access");
        h.access.steadyHands = access.at("steadyHands").get<bool>();
        h.access.calmScreen = access.at("calmScreen").get<bool>();
        h.access.leftHand = access.at("leftHand").get<bool>();
        h.store = str("store");
        return true;
    } catch (const std::exception& e) {
        problem = e.what();
        return false;
    }
}

// Tested on the 64-bit value, before it is narrowed to int, so a huge number cannot wrap into the
// valid range.
bool FiniteSize(std::int64_t v) { return v >= 1 && v <= kLargestSide; }
bool FitsInt(std::int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

RecordingEncoder::RecordingEncoder(const RecordingHeader& header) {
    const std::string json = HeaderJson(header);
    bytes_ = std::string(kMagic);
    // The version stands ahead of everything that may change, so a reader can turn down another
    // format before reading its header.
    PutLittle(bytes_, kRecordingFormatVersion, 2);
    PutLittle(bytes_, json.size(), 4);
    bytes_ += json;
}

// Size, events and pointers go first and the frame item closes them, because the parser gives
// whatever it has gathered to the next frame item. A frame without input takes 9 bytes, or 17 with
// a clock reading.
void RecordingEncoder::Append(const RecordedFrame& f) {
    if (f.size) {
        bytes_.push_back(static_cast<char>(kSize));
        PutVarint(bytes_, f.size->first);
        PutVarint(bytes_, f.size->second);
    }
    for (const engine::PlatformEvent& e : f.events) {
        using K = engine::PlatformEvent::Kind;
        switch (e.kind) {
            case K::KeyDown: bytes_.push_back(static_cast<char>(kKeyDown)); PutVarint(bytes_, e.key); break;
            case K::KeyUp: bytes_.push_back(static_cast<char>(kKeyUp)); PutVarint(bytes_, e.key); break;
            case K::FocusGained: bytes_.push_back(static_cast<char>(kFocusGained)); break;
            case K::FocusLost: bytes_.push_back(static_cast<char>(kFocusLost)); break;
        }
    }
    for (const PointerChange& p : f.pointers) {
        using K = PointerChange::Kind;
        const Item item = p.kind == K::Down ? kPointerDown : p.kind == K::Up ? kPointerUp : p.kind == K::Move ? kPointerMove : kPointerGone;
        bytes_.push_back(static_cast<char>(item));
        PutVarint(bytes_, p.id);
        // A pointer that is gone has no position, and the parser reads none for it.
        if (p.kind != K::Gone) {
            PutF32(bytes_, p.position.x);
            PutF32(bytes_, p.position.y);
        }
    }
    bytes_.push_back(static_cast<char>(f.realtime ? kFrameRealtime : kFrame));
    PutF64(bytes_, f.step);
    if (f.realtime) PutF64(bytes_, *f.realtime);
    ++frames_;
}

std::string RecordingEncoder::Bytes() const {
    // The end mark goes on a copy, so more frames can be appended after a call.
    std::string out = bytes_;
    out.push_back(static_cast<char>(kEnd));
    PutLittle(out, frames_, 4);
    // The checksum is computed before its own bytes are added, so it covers everything up to and
    // including the frame count.
    PutLittle(out, Crc32(out), 4);
    return out;
}

std::string EncodeRecording(const Recording& recording) {
    RecordingEncoder encoder(recording.header);
    for (const RecordedFrame& f : recording.frames) encoder.Append(f);
    return encoder.Bytes();
}

// Stops at the first problem and then returns nothing, not the frames read so far. Magic and
// version are checked before the header, since the rest can only be understood in the known
// format.
std::optional<Recording> ParseRecording(std::string_view bytes, std::string& error) {
    Reader r(bytes);
    std::string magic;
    if (!r.Text(kMagic.size(), magic) || magic != kMagic) {
        error = "not a recording (it does not start with " + std::string(kMagic) + ")";
        return std::nullopt;
    }
    std::uint64_t version = 0, headerSize = 0;
    if (!r.Little(2, version)) {
        error = "truncated: it ends inside its header";
        return std::nullopt;
    }
    if (version != kRecordingFormatVersion) {
        error = fmt::format("recording format version {}; this build reads version {}", version, kRecordingFormatVersion);
        return std::nullopt;
    }
    Recording rec;
    std::string headerText, problem;
    if (!r.Little(4, headerSize) || !r.Text(headerSize, headerText)) {
        error = "truncated: it ends inside its header";
        return std::nullopt;
    }
    if (!ParseHeader(headerText, rec.header, problem)) {
        error = "damaged header: " + problem;
        return std::nullopt;
    }

    // Collects the items of the frame being read until its frame item moves it into the recording.
    RecordedFrame frame;
    auto truncated = [&] {
        error = fmt::format("truncated: it ends after frame {}, without its end mark", rec.frames.size());
        return std::nullopt;
    };
    auto damaged = [&](std::size_t at, const std::string& what) {
        // Frames count from 1 here: with two frames complete, the damage lies in frame 3.
        error = fmt::format("damaged at byte {} (frame {}): {}", at, rec.frames.size() + 1, what);
        return std::nullopt;
    };
    while (true) {
        const std::size_t at = r.offset();
        std::uint8_t item;
        if (!r.Byte(item)) return truncated();
        std::int64_t id = 0, a = 0, b = 0;
        float x = 0, y = 0;
        double step = 0, realtime = 0;
        // A failed read leaves the switch by break and reaches the test below it; a good item goes
        // on with continue.
        bool ok = true;
        switch (item) {
            case kFrame:
            case kFrameRealtime:
                ok = r.F64(step) && (item == kFrame || r.F64(realtime));
                if (!ok) break;
                // Without a clock reading realtime is still 0 and passes. NaN, infinite and
                // negative times are refused.
                if (!std::isfinite(step) || step < 0 || !std::isfinite(realtime) || realtime < 0)
                    return damaged(at, "a time that is not a finite, non-negative number of seconds");
                frame.step = step;
                if (item == kFrameRealtime) frame.realtime = realtime;
                rec.frames.push_back(std::move(frame));
                // A moved-from frame has no promised contents, so the next one starts from a fresh
                // object.
                frame = RecordedFrame();
                continue;
            case kPointerDown:
            case kPointerUp:
            case kPointerMove:
            case kPointerGone: {
                ok = r.Varint(id) && (item == kPointerGone || (r.F32(x) && r.F32(y)));
                if (!ok) break;
                // For a pointer that is gone x and y are still 0, so the same test fits all four
                // kinds.
                if (!FitsInt(id) || !std::isfinite(x) || !std::isfinite(y)) return damaged(at, "a pointer out of range");
                using K = PointerChange::Kind;
                const K kind = item == kPointerDown ? K::Down : item == kPointerUp ? K::Up : item == kPointerMove ? K::Move : K::Gone;
                frame.pointers.push_back({kind, static_cast<int>(id), {x, y}});
                continue;
            }
            case kKeyDown:
            case kKeyUp:
                ok = r.Varint(a);
                if (!ok) break;
                if (!FitsInt(a)) return damaged(at, "a key code out of range");
                frame.events.push_back({item == kKeyDown ? engine::PlatformEvent::Kind::KeyDown : engine::PlatformEvent::Kind::KeyUp,
                                        static_cast<std::int32_t>(a)});
                continue;
            case kFocusGained: frame.events.push_back({engine::PlatformEvent::Kind::FocusGained}); continue;
            case kFocusLost: frame.events.push_back({engine::PlatformEvent::Kind::FocusLost}); continue;
            case kSize:
                ok = r.Varint(a) && r.Varint(b);
                if (!ok) break;
                if (!FiniteSize(a) || !FiniteSize(b)) return damaged(at, "a window size out of range");
                // If a frame holds several size items, the last one counts.
                frame.size = std::pair<int, int>(static_cast<int>(a), static_cast<int>(b));
                continue;
            case kEnd: {
                std::uint64_t count = 0, crc = 0;
                // The offset is already past the kind byte. With the end mark at byte 100 it is
                // 101, the count ends at 105, and the checksum covers bytes 0 to 104.
                const std::size_t crcAt = r.offset() + 4;
                if (!r.Little(4, count) || !r.Little(4, crc)) return truncated();
                // Items still waiting for a frame item belong to no frame, so the recording is
                // refused.
                if (!frame.pointers.empty() || !frame.events.empty() || frame.size)
                    return damaged(at, "input after the last frame");
                if (count != rec.frames.size())
                    return damaged(at, fmt::format("the end mark counts {} frames, the file holds {}", count, rec.frames.size()));
                // The checksum does not cover bytes behind it, so extra ones need their own test.
                if (!r.AtEnd()) return damaged(r.offset(), "bytes after the end mark");
                // Compared last, so that damage with a known place is reported by its byte and
                // frame first.
                if (crc != Crc32(bytes.substr(0, crcAt))) {
                    error = "damaged: the checksum does not match its contents";
                    return std::nullopt;
                }
                return rec;
            }
            default: return damaged(at, fmt::format("unknown item 0x{:02x}", item));
        }
        // Only a failed read gets here. Running out of bytes means a truncated file; an overlong
        // varint means a damaged one.
        if (!ok) return r.ranOut() ? truncated() : damaged(at, "a malformed number");
    }
}

}  // namespace app
