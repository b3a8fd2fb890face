// The floor of a whole-process timing: a program that starts and ends at once.
int main() {
    return 0;
}
