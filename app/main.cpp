#include <cstdio>

int main() {
    std::puts(
        "Raft idle-arcade: the game is under construction; this build holds its framework's lower layers.");
    std::puts("Run scripts/test to build and run the test suite.");
    return 0;
}
