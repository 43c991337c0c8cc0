// A stand-in for LAME in tests: prints the chunks of a script file (separated by NUL bytes) to standard
// error, a little apart so that each arrives as a chunk of its own, writes the output file named by its last
// argument, and waits before it exits when asked to. An output named as a WAV file (the programs' hidden
// working name keeps ".wav" inside it) is a real WAV file of two seconds of silence, what LAME writes for the
// captured decoding of a two-second file; any other output is a few bytes.
//   TOLVANE_FAKE_SCRIPT   the script file
//   TOLVANE_FAKE_HOLD_MS  milliseconds to wait after the last chunk (default 0)
//   TOLVANE_FAKE_EXIT     the exit status to return (default 0)
//   TOLVANE_FAKE_SIGNAL   a signal to end with instead of returning
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

void put(std::ofstream &output, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        output.put(char((value >> (8 * i)) & 0xff));
}

/** A 16-bit stereo WAV file of the given number of silent sample frames at 44.1 kHz. */
void writeSilence(std::ofstream &output, unsigned frames)
{
    const unsigned bytes = frames * 4;
    output << "RIFF";
    put(output, 36 + bytes, 4);
    output << "WAVEfmt ";
    put(output, 16, 4);
    put(output, 1, 2);
    put(output, 2, 2);
    put(output, 44100, 4);
    put(output, 44100 * 4, 4);
    put(output, 4, 2);
    put(output, 16, 2);
    output << "data";
    put(output, bytes, 4);
    const std::string silence(bytes, '\0');
    output.write(silence.data(), std::streamsize(silence.size()));
}

} // namespace

int main(int argc, char **argv)
{
    const char *scriptPath = std::getenv("TOLVANE_FAKE_SCRIPT");
    if (!scriptPath)
        return 2;
    std::ifstream script(scriptPath, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(script)), std::istreambuf_iterator<char>());
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string chunk = text.substr(start, end - start);
        if (!chunk.empty() && ::write(2, chunk.data(), chunk.size()) < 0)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        start = end + 1;
    }
    if (argc > 1) {
        const std::string path = argv[argc - 1];
        std::ofstream output(path, std::ios::binary);
        if (path.find(".wav") != std::string::npos)
            writeSilence(output, 2 * 44100);
        else
            output << "RIFF stand-in output";
    }
    const char *hold = std::getenv("TOLVANE_FAKE_HOLD_MS");
    if (hold)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(hold)));
    const char *signal = std::getenv("TOLVANE_FAKE_SIGNAL");
    if (signal && std::atoi(signal) > 0) {
        std::signal(std::atoi(signal), SIG_DFL);
        std::raise(std::atoi(signal));
    }
    const char *status = std::getenv("TOLVANE_FAKE_EXIT");
    return status ? std::atoi(status) : 0;
}
