#include "schemaloom/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

int OpenOutputFile(const std::string& path, int permissions) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, permissions);
}

OutputFile::OutputFile() : std::ostream(nullptr) {}

OutputFile::~OutputFile() {
    close();
}

bool OutputFile::open(const std::string& path) {
    close();
    int fd = OpenOutputFile(path);
    if (fd < 0) {
        setstate(std::ios::failbit);
        return false;
    }
    // The buffer owns the descriptor from here on and closes it.
    buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::out | std::ios::binary);
    rdbuf(buffer_.get());
    clear();
    return true;
}

void OutputFile::close() {
    if (is_open() && !buffer_->close())
        setstate(std::ios::failbit);
}
