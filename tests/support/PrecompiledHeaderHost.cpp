// The program that owns the test programs' shared precompiled header (tests/CMakeLists.txt); it is built so
// that the header is, and does nothing when run.
int main() {
    return 0;
}
