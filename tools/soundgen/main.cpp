// quen_soundgen: synthesises the game's sound set into the folder named on the command line.
#include "SoundSetWriter.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quen_soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    return soundgen::WriteSoundSet(argv[1], std::cout) ? 0 : 1;
}
