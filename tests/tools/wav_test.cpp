/*
 * Tests the synthesizer's PCM conversion and WAV encoder, with ParseWav from the test tools as an
 * independent reader. Table cases check how ToPcm16 rounds and clamps, and one test compares a
 * three-sample file byte for byte. The remaining tests round-trip samples through EncodeWav and
 * ParseWav, or corrupt a good file to check the reader's errors.
 */
#include "soundsynth/wav.h"

#include <gtest/gtest.h>

#include "wav_reader.h"

namespace {

using soundsynth::EncodeWav;
using soundsynth::ToPcm16;

TEST(ToPcm16, RoundsAndClampsToTheSymmetricRange) {
  struct Case {
    double in;
    int16_t out;
  };
  // The range is symmetric, so -1.0 gives -32767. The halves show rounding upward: 0.5 * 32767 =
  // 16383.5 gives 16384, and -16383.5 gives -16383.
  const Case cases[] = {{0.0, 0},         {0.5, 16384},      {-0.5, -16383}, {1.0, 32767},
                        {-1.0, -32767},   {1.7, 32767},      {-3.0, -32767}, {1.0 / 32767, 1},
                        {0.4 / 32767, 0}, {-0.6 / 32767, -1}};
  for (const Case& c : cases) EXPECT_EQ(ToPcm16(c.in), c.out) << c.in;
}

TEST(EncodeWav, WritesTheCanonicalHeaderAndLittleEndianSamples) {
  const std::vector<uint8_t> bytes = EncodeWav({0.0, 0.5, -1.0}, 22050);
  // RIFF size 42 = 50 - 8. Then fmt size 16, format 1, one channel, rate 0x5622 = 22050, byte rate
  // 0xAC44 = 44100, block align 2, 16 bits, and data size 6. The samples are 0, 0x4000 = 16384 and
  // 0x8001 = -32767.
  const std::vector<uint8_t> expected = {
      'R',  'I',  'F', 'F', 42,   0,    0, 0, 'W', 'A', 'V',  'E',               //
      'f',  'm',  't', ' ', 16,   0,    0, 0, 1,   0,   1,    0,                 //
      0x22, 0x56, 0,   0,   0x44, 0xAC, 0, 0, 2,   0,   16,   0,                 //
      'd',  'a',  't', 'a', 6,    0,    0, 0, 0,   0,   0x00, 0x40, 0x01, 0x80,  //
  };
  EXPECT_EQ(bytes, expected);
}

TEST(EncodeWav, EmptySoundIsAValidFileWithNoData) {
  wavtest::WavFile wav;
  EXPECT_EQ(wavtest::ParseWav(EncodeWav({}, 22050), wav), "");
  EXPECT_TRUE(wav.samples.empty());
  EXPECT_EQ(wav.sampleRate, 22050u);
}

TEST(EncodeWav, ReadsBackTheSameSamples) {
  soundsynth::Buffer in;
  // Because 37 and 200 share no factor, (i * 37) % 200 visits every value from 0 to 199, giving
  // inputs from -1.00 to 0.99.
  for (int i = 0; i < 1000; ++i) in.push_back(((i * 37) % 200 - 100) / 100.0);
  wavtest::WavFile wav;
  ASSERT_EQ(wavtest::ParseWav(EncodeWav(in, 11025), wav), "");
  EXPECT_EQ(wav.sampleRate, 11025u);
  // The byte rate is the sample rate times 2 bytes per mono 16-bit sample: 11025 * 2 = 22050.
  EXPECT_EQ(wav.byteRate, 22050u);
  ASSERT_EQ(wav.samples.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) EXPECT_EQ(wav.samples[i], ToPcm16(in[i])) << i;
}

TEST(ParseWav, RejectsBrokenFiles) {
  const std::vector<uint8_t> good = EncodeWav({0.1, 0.2}, 22050);
  std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
  std::vector<uint8_t> wrongTag = good;
  // Byte 8 is the first letter of WAVE.
  wrongTag[8] = 'X';
  std::vector<uint8_t> longData = good;
  // Byte 40 is the low byte of the data size. A size of 200 claims far more than the 4 sample
  // bytes present, so the chunk runs past the end.
  longData[40] = 200;
  wavtest::WavFile wav;
  EXPECT_NE(wavtest::ParseWav(truncated, wav), "");
  EXPECT_NE(wavtest::ParseWav(wrongTag, wav), "");
  EXPECT_NE(wavtest::ParseWav(longData, wav), "");
}

}  // namespace
