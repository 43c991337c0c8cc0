// Writes the completion sound: a short two-note chime, made here rather than taken from anywhere.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// Writes the low byte first whatever the host's byte order, as WAV requires: 0x1234 becomes 34 12.
void put16(std::vector<unsigned char> &out, std::uint16_t value)
{
    out.push_back(static_cast<unsigned char>(value & 0xff));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// The low half goes first, so 44100 (0xAC44) becomes 44 AC 00 00.
void put32(std::vector<unsigned char> &out, std::uint32_t value)
{
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

int main(int argc, char **argv)
{
    // Exit status 2 means a wrong call, 1 a file that could not be written.
    if (argc != 2)
        return 2;
    constexpr int rate = 44100;
    constexpr double seconds = 1.2;
    // 44100 * 1.2 gives 52920 samples.
    const int count = static_cast<int>(rate * seconds);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    // Two soft bell tones, a fifth apart, the second entering a little later.
    const struct
    {
        double frequency, start, level;
    } notes[] = {{880.0, 0.0, 0.32}, {1318.5, 0.18, 0.24}};
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        double value = 0;
        for (const auto &note : notes) {
            const double local = t - note.start;
            // The second note adds nothing until 0.18 seconds have passed.
            if (local < 0)
                continue;
            // Rising from zero over 10 ms avoids a click at the start of each note.
            const double attack = std::min(1.0, local / 0.01);
            const double envelope = attack * std::exp(-local * 4.0);
            value += note.level * envelope *
                     (std::sin(2 * std::numbers::pi * note.frequency * local) +
                      0.25 * std::sin(4 * std::numbers::pi * note.frequency * local));
        }
        // The peaks cannot exceed (0.32 + 0.24) * 1.25 = 0.7; the clamp keeps louder levels within
        // 16 bits should the notes be changed.
        samples[std::size_t(i)] = static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32000));
    }
    std::vector<unsigned char> out;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    for (char c : {'R', 'I', 'F', 'F'})
        out.push_back(static_cast<unsigned char>(c));
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data header make 36, plus 105840 bytes of samples.
    put32(out, 36 + dataBytes);
    for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
        out.push_back(static_cast<unsigned char>(c));
    // The format chunk holds 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per
    // frame, bits per sample.
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    for (char c : {'d', 'a', 't', 'a'})
        out.push_back(static_cast<unsigned char>(c));
    put32(out, dataBytes);
    for (std::int16_t sample : samples)
        put16(out, static_cast<std::uint16_t>(sample));
    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file)
        return 1;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // fclose stands first so that it runs even after a short write, and its own failure to flush
    // counts too.
    return std::fclose(file) == 0 && written ? 0 : 1;
}
