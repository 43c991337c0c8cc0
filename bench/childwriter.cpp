// A child for the runner benchmark: "stream N" writes N bytes of a known sequence in writes of random
// sizes; "stamp" prints the monotonic clock in nanoseconds and exits at once.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <unistd.h>
#include <vector>

static unsigned char sequenceByte(std::uint64_t position)
{
    return static_cast<unsigned char>((position * 2654435761u) >> 13);
}

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "stamp") == 0) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        return 0;
    }
    if (argc < 3 || std::strcmp(argv[1], "stream") != 0)
        return 2;
    const std::uint64_t total = std::strtoull(argv[2], nullptr, 10);
    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> sizes(1, 256 * 1024);
    std::vector<unsigned char> buffer(256 * 1024);
    std::uint64_t position = 0;
    while (position < total) {
        std::size_t size = sizes(random);
        if (size > total - position)
            size = static_cast<std::size_t>(total - position);
        for (std::size_t i = 0; i < size; ++i)
            buffer[i] = sequenceByte(position + i);
        std::size_t done = 0;
        while (done < size) {
            const ssize_t written = ::write(1, buffer.data() + done, size - done);
            if (written <= 0)
                return 1;
            done += static_cast<std::size_t>(written);
        }
        position += size;
    }
    return 0;
}
