// raft_content: makes the game's generated content (models, icons, sounds, music) into the folder
// given, the build's content folder. A failure names the file and exits with 1, which fails the build.
#include "content/ContentSet.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: raft_content <content folder>\n";
        return 2;
    }
    try {
        Content::WriteContent(Content::MakeContent(), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "raft_content: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
