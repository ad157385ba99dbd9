// WAV files of every supported format, and Ogg Vorbis ones made from them, load to the right
// samples at the mix rate; malformed ones are refused with an error naming the file.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"
#include "engine/audio/audio_source.h"
#include "engine/core/core_fixture.h"
#include "engine/core/scene_loader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Describes a WAV file to be made in memory: FmtChunk writes the header from it, DataChunk encodes
// the samples by it and MakeWav joins the two. Nothing checks the values, which lets the refusal
// test ask for files the loader does not accept, such as six channels or a rate of 0.
struct WavSpec {
    std::uint16_t format;  // 1 PCM, 3 float
    std::uint16_t bits;
    std::uint16_t channels;
    std::uint32_t rate;
    bool extensible = false;
    bool oddChunkFirst = false;  // an odd-sized chunk (padded) before fmt and data
};

// A growing byte buffer for building RIFF files. The methods return the buffer itself, so a header
// can be written as one chain in file order.
class Bytes {
public:
    Bytes& Tag(const char* t) { return Raw(t, 4); }
    Bytes& U16(std::uint32_t v) { return Int(v, 2); }
    Bytes& U32(std::uint32_t v) { return Int(v, 4); }
    // Writes the lowest byte first, as RIFF wants: Int(0x0102, 2) appends 02 01. Higher bytes are
    // dropped, so a negative sample cast to unsigned keeps its two's complement form at the width
    // asked for.
    Bytes& Int(std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    // The length is passed in because the data may hold zero bytes, which would end a C string
    // early.
    Bytes& Raw(const char* p, std::size_t n) {
        b.insert(b.end(), p, p + n);
        return *this;
    }
    Bytes& Chunk(const char* tag, const Bytes& body) {
        Tag(tag).U32(static_cast<std::uint32_t>(body.b.size()));
        b.insert(b.end(), body.b.begin(), body.b.end());
        // RIFF chunks start on even offsets. The pad byte is not part of the stated size: a body
        // of 3 bytes says 3 but takes up 4.
        if (body.b.size() & 1) b.push_back(0);
        return *this;
    }
    std::vector<std::uint8_t> b;
};

Bytes FmtChunk(const WavSpec& s) {
    Bytes fmt;
    // Bytes in one frame over the channels together: 2 channels of 16 bits give 4.
    std::uint16_t align = static_cast<std::uint16_t>(s.channels * s.bits / 8);
    // 0xFFFE marks the extensible form, where the real format code moves into the extension
    // written below.
    fmt.U16(s.extensible ? 0xFFFE : s.format).U16(s.channels).U32(s.rate).U32(s.rate * align).U16(align).U16(s.bits);
    if (s.extensible) {
        // 22 is the size of what follows it: 2 bytes of valid bits, 4 of speaker mask and 16 of
        // sub-format id, whose first two bytes are the format code. Mask 3 is front left and
        // right, 4 is front centre.
        fmt.U16(22).U16(s.bits).U32(s.channels == 2 ? 3 : 4).U16(s.format);
        fmt.Raw("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    return fmt;
}

// Encodes samples between -1 and 1, already interleaved, in the form the spec names.
Bytes DataChunk(const WavSpec& s, const std::vector<float>& samples) {
    Bytes data;
    for (float v : samples) {
        // Float goes to case 0 whatever its bit count, since 32-bit PCM has the same depth and
        // needs the integer branch.
        switch (s.format == 3 ? 0 : s.bits) {
        case 0: data.U32(std::bit_cast<std::uint32_t>(v)); break;
        // 8-bit WAV samples are unsigned around 128: 0.9 becomes 114 + 128 = 242 and -0.9 becomes
        // 14.
        case 8: data.Int(static_cast<std::uint64_t>(std::lround(v * 127) + 128), 1); break;
        default: {
            // The largest positive value at this depth, 32767 for 16 bits, so 1 and -1 both fit.
            double scale = std::ldexp(1.0, s.bits - 1) - 1;
            data.Int(static_cast<std::uint64_t>(std::llround(v * scale)), s.bits / 8);
        }
        }
    }
    return data;
}

std::vector<std::uint8_t> MakeWav(const WavSpec& s, const std::vector<float>& samples) {
    Bytes body;
    body.Tag("WAVE");
    if (s.oddChunkFirst) body.Chunk("LIST", Bytes().Raw("abc", 3));
    body.Chunk("fmt ", FmtChunk(s)).Chunk("data", DataChunk(s, samples));
    // The RIFF size counts what comes after the size field, including the "WAVE" tag that opens
    // the body.
    return Bytes().Tag("RIFF").U32(static_cast<std::uint32_t>(body.b.size())).Raw(
        reinterpret_cast<const char*>(body.b.data()), body.b.size()).b;
}

// Left channel rises from -0.9 to 0.9 over the frames; the right one is its negative.
float Ramp(double frame, int frames) { return static_cast<float>(-0.9 + 1.8 * frame / (frames - 1)); }

std::vector<float> RampSamples(int channels, int frames) {
    std::vector<float> out;
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) out.push_back(c == 0 ? Ramp(f, frames) : -Ramp(f, frames));
    return out;
}

// A file that must not load, and what its error says.
struct BrokenFile {
    // Becomes the file's name, without extension, and the label shown when a check fails.
    const char* name;
    std::vector<std::uint8_t> bytes;
    // A piece of the expected message, searched for within it; the rest of the wording is free to
    // change.
    const char* why;
};

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a folder named after itself, so tests of this fixture running at the same
        // time do not overwrite or remove each other's files.
        dir_ = fs::temp_directory_path() /
               ("audio_clip_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The name may contain a folder, which must exist already. The stream is a temporary that
    // closes at the end of its statement, so the file is complete when the path is returned.
    fs::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    // A refusal needs three things: no clip, an error holding the full path, and the reason listed
    // for that file. The checks do not stop the loop, so one run shows the failures of the whole
    // list.
    void ExpectRefused(const std::string& extension, const std::vector<BrokenFile>& files) {
        for (const BrokenFile& file : files) {
            SCOPED_TRACE(file.name);
            fs::path path = Write(file.name + extension, file.bytes);
            std::string error;
            EXPECT_FALSE(AudioClip::Load(path, &error));
            EXPECT_NE(error.find(path.string()), std::string::npos) << error;
            EXPECT_NE(error.find(file.why), std::string::npos) << error;
        }
    }
    fs::path dir_;
};

TEST_F(AudioClipFiles, LoadsEveryFormatAtTheMixRate) {
    struct Case {
        WavSpec spec;
        float tolerance;
    };
    // The tolerance follows the bit depth: an 8-bit step is about 0.008, a 16-bit one about
    // 0.00003.
    const Case cases[] = {
        {{1, 8, 1, 48000}, 0.02f},
        {{1, 16, 2, 48000}, 1e-4f},
        {{1, 16, 1, 44100}, 1e-4f},
        {{1, 24, 2, 22050}, 1e-5f},
        {{1, 32, 1, 96000}, 1e-5f},
        {{3, 32, 2, 48000}, 1e-6f},
        {{3, 32, 1, 44100, true}, 1e-5f},
        {{1, 24, 2, 48000, true}, 1e-5f},
        {{1, 16, 2, 8000, false, true}, 1e-4f},
    };
    const int frames = 441;
    for (const Case& c : cases) {
        const WavSpec& s = c.spec;
        SCOPED_TRACE(::testing::Message() << "format " << s.format << ", " << s.bits << " bits, " << s.channels
                                          << " channels, " << s.rate << " Hz" << (s.extensible ? ", extensible" : ""));
        fs::path path = Write("tone.wav", MakeWav(s, RampSamples(s.channels, frames)));
        std::string error;
        auto clip = AudioClip::Load(path, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Name(), "tone");
        EXPECT_EQ(clip->Channels(), s.channels);
        EXPECT_EQ(clip->Is16Bit(), s.format == 1 && s.bits <= 16) << "16-bit sources are kept as 16-bit, finer ones as float";
        // Length scales with the rates and is rounded to the nearest frame: a source at twice the
        // mix rate gives 441 / 2 = 220.5, so 221 frames.
        std::int64_t expected = std::llround(static_cast<double>(frames) * kMixRate / s.rate);
        ASSERT_EQ(clip->Frames(), expected);
        EXPECT_DOUBLE_EQ(clip->Length(), static_cast<double>(expected) / kMixRate);
        for (std::int64_t i = 0; i < clip->Frames(); ++i) {
            // Linear resampling of a ramp is exact; past the last source frame it holds.
            double at = std::min(static_cast<double>(i) * s.rate / kMixRate, frames - 1.0);
            float want = Ramp(at, frames);
            // Sample takes an index into interleaved data: the left sample of stereo frame i is at
            // 2 * i, the right one just after it.
            ASSERT_NEAR(clip->Sample(i * s.channels), want, c.tolerance) << "frame " << i;
            if (s.channels == 2) {
                ASSERT_NEAR(clip->Sample(i * 2 + 1), -want, c.tolerance) << "frame " << i;
            }
        }
    }
}

TEST_F(AudioClipFiles, RefusesMalformedFilesNamingThem) {
    const WavSpec good{1, 16, 1, 48000};
    const std::vector<float> samples = RampSamples(1, 16);
    // Changes one thing in a copy of a valid spec, so the refusal can be put down to that change.
    auto wav = [&](std::function<void(WavSpec&)> change) {
        WavSpec s = good;
        change(s);
        return MakeWav(s, samples);
    };
    // Adds only the RIFF tag and size. The body brings its own form tag, which lets one case say
    // "AVI " instead of "WAVE".
    auto riff = [](Bytes body) {
        return Bytes().Tag("RIFF").U32(static_cast<std::uint32_t>(body.b.size())).Raw(
            reinterpret_cast<const char*>(body.b.data()), body.b.size()).b;
    };
    std::vector<std::uint8_t> truncated = MakeWav(good, samples);
    // The data chunk still claims its 32 bytes (16 samples of 2), but the last 5 are gone.
    truncated.resize(truncated.size() - 5);
    std::vector<std::uint8_t> badBlockSize = MakeWav(good, samples);
    // The offset is 12 bytes of RIFF header, 8 of chunk tag and size, then 12 of fmt fields (2 + 2
    // + 4 + 4), which lands on the low byte of the block size.
    badBlockSize[12 + 8 + 12] = 4;  // fmt's block size: mono 16-bit frames are 2 bytes
    ExpectRefused(".wav", {
        {"empty", {}, "not a RIFF WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "not a RIFF WAVE file"},
        {"avi", riff(Bytes().Tag("AVI ")), "not a RIFF WAVE file"},
        {"no_fmt", riff(Bytes().Tag("WAVE").Chunk("data", DataChunk(good, samples))), "no fmt chunk"},
        {"no_data", riff(Bytes().Tag("WAVE").Chunk("fmt ", FmtChunk(good))), "no data chunk"},
        {"short_fmt", riff(Bytes().Tag("WAVE").Chunk("fmt ", Bytes().U32(1).U32(2))), "fmt chunk too short"},
        {"truncated", truncated, "runs past the end"},
        {"adpcm", wav([](WavSpec& s) { s.format = 2; s.bits = 4; }), "unsupported sample format"},
        {"12_bit", wav([](WavSpec& s) { s.bits = 12; }), "unsupported sample format"},
        {"double", wav([](WavSpec& s) { s.format = 3; s.bits = 64; }), "unsupported sample format"},
        {"surround", wav([](WavSpec& s) { s.channels = 6; }), "unsupported channel count 6"},
        {"silent_rate", wav([](WavSpec& s) { s.rate = 0; }), "unsupported sample rate 0"},
        {"block_size", badBlockSize, "block size 4 does not match"},
    });

    fs::path missing = dir_ / "missing.wav";
    std::string error;
    EXPECT_FALSE(AudioClip::Load(missing, &error));
    EXPECT_NE(error.find(missing.string()), std::string::npos) << error;
}

// A scene's clips: decoded on the load workers to the very samples a load at once gives, a file
// that does not decode reported by name and silent, and each clip let go with the last scene
// that holds it.
struct SceneClips : testing_core::EngineFixture {
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("scene_clips_" + std::to_string(getpid()));
    std::map<std::string, std::string> scenes;
    // Writes three clips and makes one scene for each, under the same name, with a single object
    // "S" whose audio source refers to the clip by its resource path.
    SceneClips() {
        fs::create_directories(root / "audio");
        std::ofstream(root / "audio/tone.wav", std::ios::binary) << Text(MakeWav({1, 16, 2, 44100}, RampSamples(2, 4410)));
        std::ofstream(root / "audio/other.wav", std::ios::binary) << Text(MakeWav({1, 8, 1, 48000}, RampSamples(1, 480)));
        // Opens like a WAV file but has neither a fmt nor a data chunk, so the file is found and
        // it is the decoding that fails.
        std::ofstream(root / "audio/broken.wav", std::ios::binary) << "RIFF....WAVEjunk";
        for (const char* name : {"tone", "other", "broken"})
            scenes[name] = std::string(R"([{"name": "S", "components": [{"type": "AudioSource", "fields": {"clip": "audio/)") +
                           name + R"("}}]}])";
        Resources::SetRoots(root, root / "art");
        engine.scenes().SetLoader([this](Scene& scene, std::string_view name) {
            SceneLoader::Build(Json::parse(scenes.at(std::string(name))), "test.json", &scene, nullptr);
            return true;
        });
        engine.scenes().SetBuildList({"tone", "other", "broken"});
    }
    ~SceneClips() override {
        // The roots are shared by the whole process, so they go back to the project's folders
        // before the temporary one is deleted.
        Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
        fs::remove_all(root);
    }
    static std::string Text(const std::vector<std::uint8_t>& b) { return {b.begin(), b.end()}; }
    // Returns an owning pointer, or null when no object "S" is there. A caller that stores it
    // keeps the clip alive, which matters when testing that a clip is let go.
    std::shared_ptr<AudioClip> SceneClip() {
        GameObject* s = GameObject::Find("S");
        return s ? s->GetComponent<AudioSource>()->clip : nullptr;
    }
};

TEST_F(SceneClips, DecodeOnTheWorkersAndGoWithTheLastSceneHoldingThem) {
    engine.scenes().LoadScene("tone");
    // Held weakly so that the test is not itself an owner; otherwise the check for expiry below
    // could not succeed.
    std::weak_ptr<AudioClip> tone = SceneClip();
    ASSERT_FALSE(tone.expired());
    // The same object, not just equal samples: asking for the path again must hand out the clip
    // the scene already holds.
    EXPECT_EQ(Resources::Load<AudioClip>("audio/tone"), tone.lock());
    std::string error;
    for (const char* name : {"tone", "other"}) {
        SCOPED_TRACE(name);
        // The first pass looks at the scene loaded above. The second replaces it, and by then the
        // first pass's owning pointers have gone out of scope.
        if (std::string(name) == "other") engine.scenes().LoadScene("other");
        auto now = AudioClip::Load(root / "audio" / (std::string(name) + ".wav"), &error);
        auto loaded = SceneClip();
        ASSERT_TRUE(now && loaded) << error;
        EXPECT_EQ(loaded->Name(), name);
        ASSERT_EQ(loaded->Frames(), now->Frames());
        ASSERT_TRUE(loaded->Is16Bit());
        EXPECT_TRUE(std::equal(now->Samples16(), now->Samples16() + now->Frames() * now->Channels(), loaded->Samples16()));
    }
    EXPECT_TRUE(tone.expired()) << "no loaded scene holds the first clip";

    engine.scenes().LoadScene("broken");
    // A clip that fails to decode is still an object, with zero frames, so the audio source does
    // not end up with a null pointer.
    EXPECT_EQ(SceneClip()->Frames(), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.wav"), std::string::npos) << errors[0];
}

// Two tones, 440 Hz left and 660 Hz right, half scale: a channel swap or a drift shows at once.
std::vector<float> Tones(int frames, int rate) {
    std::vector<float> out;
    for (int f = 0; f < frames; ++f)
        for (double hz : {440.0, 660.0}) out.push_back(static_cast<float>(0.5 * std::sin(2 * M_PI * hz * f / rate)));
    return out;
}

// The Ogg Vorbis file the browser's package makes from `wav` (cmake/web.cmake encodes with oggenc).
fs::path EncodeOgg(const fs::path& wav) {
    // Only the extension changes, so the result lies beside its source and its clip gets the same
    // name.
    fs::path ogg = fs::path(wav).replace_extension(".ogg");
    const std::string command = "oggenc -Q -q 4 -o '" + ogg.string() + "' '" + wav.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command << " (scripts/setup.sh installs vorbis-tools)";
    return ogg;
}

// A file that cannot be opened gives an empty vector rather than an error, so callers check the
// size.
std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AudioClipFiles, LoadsOggVorbisAsItsWavSource) {
    const WavSpec spec{1, 16, 2, 22050};
    // Vorbis block sizes are powers of two, so an odd frame count cannot be filled by whole
    // blocks: the decoder has to trim the end to match the source's length.
    const int frames = 5513;
    fs::path wavFile = Write("tones.wav", MakeWav(spec, Tones(frames, 22050)));
    std::string error;
    auto wav = AudioClip::Load(wavFile, &error);
    auto ogg = AudioClip::Load(EncodeOgg(wavFile), &error);
    ASSERT_TRUE(wav && ogg) << error;
    EXPECT_EQ(ogg->Name(), "tones");
    EXPECT_EQ(ogg->Channels(), 2);
    EXPECT_TRUE(ogg->Is16Bit()) << "a lossy stream is kept as 16-bit";
    ASSERT_EQ(ogg->Frames(), wav->Frames()) << "the stream keeps its exact length";
    for (int c = 0; c < 2; ++c) {
        // Lossy coding changes single samples, so the root mean square of the difference is
        // compared. With half-scale sines, swapped channels would give about 0.5, far above the
        // limit of 0.01.
        double error2 = 0;
        for (std::int64_t i = 0; i < ogg->Frames(); ++i) {
            const double d = ogg->Sample(i * 2 + c) - wav->Sample(i * 2 + c);
            error2 += d * d;
        }
        EXPECT_LT(std::sqrt(error2 / static_cast<double>(ogg->Frames())), 0.01) << "channel " << c;
    }
}

TEST_F(AudioClipFiles, RefusesBrokenOggNamingIt) {
    const std::vector<std::uint8_t> wav = MakeWav({1, 16, 1, 48000}, RampSamples(1, 4800));
    const std::vector<std::uint8_t> ogg = ReadBytes(EncodeOgg(Write("source.wav", wav)));
    // The slices below take the first 100 bytes and leave out the last 100, so the stream must be
    // longer than that.
    ASSERT_GT(ogg.size(), 200u);
    // The complete WAV under an .ogg name must be refused as well, which shows that the extension,
    // not the content, picks the decoder.
    ExpectRefused(".ogg", {
        {"empty", {}, "stream"},
        {"wav_inside", wav, "not an Ogg stream"},
        {"headers_only", {ogg.begin(), ogg.begin() + 100}, "invalid Ogg Vorbis data"},
        {"cut", {ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(ogg.size() - 100)}, "cut short"},
    });
}

// The browser's package holds the clips as .ogg only; where both are there the .wav is taken.
TEST_F(AudioClipFiles, ResourcePathFindsTheOggWhereNoWavIs) {
    const fs::path savedData = Resources::dataRoot(), savedArt = Resources::artRoot();
    fs::create_directories(dir_ / "audio");
    // This first .wav is only the source for the stereo .ogg. It is overwritten with a mono one
    // below, so the channel count tells which of the two files was loaded.
    const fs::path stereo = Write("audio/both.wav", MakeWav({1, 16, 2, 22050}, Tones(2205, 22050)));
    fs::copy_file(EncodeOgg(stereo), dir_ / "audio/only_ogg.ogg");
    Write("audio/both.wav", MakeWav({1, 16, 1, 22050}, RampSamples(1, 2205)));
    Resources::SetRoots(dir_, savedArt);
    Resources::ClearCache();
    auto both = Resources::Load<AudioClip>("audio/both");
    auto onlyOgg = Resources::Load<AudioClip>("audio/only_ogg");
    // Put back before the ASSERT, because a fatal failure leaves the test at once and would carry
    // the temporary roots into the next one.
    Resources::SetRoots(savedData, savedArt);
    Resources::ClearCache();
    ASSERT_TRUE(both && onlyOgg);
    EXPECT_EQ(both->Channels(), 1) << "the mono .wav, not the stereo .ogg beside it";
    EXPECT_EQ(onlyOgg->Channels(), 2);
}

TEST(AudioClip, FromSamplesTakesMonoOrStereoOnly) {
    std::vector<float> samples(96, 0.5f);
    auto stereo = AudioClip::FromSamples("beep", 2, kMixRate, samples);
    ASSERT_TRUE(stereo);
    // Frames are samples divided by channels: 96 / 2 = 48. In the next check 96 mono samples at
    // half the mix rate are stretched to 192 frames.
    EXPECT_EQ(stereo->Frames(), 48);
    EXPECT_EQ(AudioClip::FromSamples("beep", 1, kMixRate / 2, samples)->Frames(), 192);
    EXPECT_FALSE(AudioClip::FromSamples("beep", 3, kMixRate, samples));
    EXPECT_FALSE(AudioClip::FromSamples("beep", 1, 0, samples));
}

}  // namespace
}  // namespace engine
