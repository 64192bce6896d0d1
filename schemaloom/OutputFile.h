// OutputFile: a file the converter writes (trace, export file, dictionary, adjusted standard, adjust log),
// created anew, and never written through a symbolic link nor into anything but a regular file: a link
// at the path is refused, so that a link planted beside a DTD cannot make a conversion overwrite the file
// it points at, and so is a pipe or device, which could block the conversion or take its output.
#pragma once

#include <ext/stdio_filebuf.h>
#include <memory>
#include <ostream>
#include <string>

// The descriptor of a new file at the path (an earlier file there is replaced), or -1 (errno set) when it
// cannot be created, the path is a symbolic link (shown as a message of its own) or anything else but a
// regular file (EEXIST).
int OpenOutputFile(const std::string& path, int permissions = 0666);
// Whether a file may be written at the path: nothing there, or a regular file. A symbolic link is refused
// with a message of its own (errno ELOOP), a folder with EISDIR and anything else with EEXIST.
bool CheckOutputName(const std::string& path);

class StagedOutputs;

class OutputFile : public std::ostream {
public:
    OutputFile();
    ~OutputFile() override;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the file, replacing an earlier one; false (errno set) when it cannot be created or the path
    // is a link or not a regular file.
    bool open(const std::string& path);
    // Creates the file beside the path; it takes the path's name when the outputs are committed.
    bool open(const std::string& path, StagedOutputs& outputs);
    bool is_open() const { return buffer_ && buffer_->is_open(); }
    // Writes what is buffered and closes the file; the stream fails when that does not succeed.
    void close();

private:
    bool Attach(int fd);

    std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buffer_;
};
