// Copies its argument into eight bytes without measuring it first. Built as the program is,
// with glibc's checked string functions, a longer argument stops the probe with "buffer
// overflow detected" before anything is overwritten; without them, it overruns the buffer.
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    char buffer[8];
    std::strcpy(buffer, argv[1]);
    std::puts(buffer);
    return 0;
}
