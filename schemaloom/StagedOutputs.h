// StagedOutputs: the files of one conversion, each written beside its name and put in place with the others
// once the conversion has completed. A conversion that fails or is interrupted leaves the files of the folder
// as they were: an earlier standard file and its dictionary are never replaced by a part of a new pair.
#pragma once

#include <string>
#include <vector>

class StagedOutputs {
public:
    StagedOutputs() = default;
    // Removes the files that were not put in place.
    ~StagedOutputs();
    StagedOutputs(const StagedOutputs&) = delete;
    StagedOutputs& operator=(const StagedOutputs&) = delete;

    // The descriptor of a new file in the folder of path that takes the name path at Commit; -1 (errno set)
    // when it cannot be created or path is refused as OpenOutputFile refuses it (a link, said in a message
    // of its own, or anything but a regular file).
    int Create(const std::string& path);
    // Puts every file in place, in the order they were created. False (errno set, FailedPath naming the
    // file) when one cannot be; the files already put in place are then put back as they were, as far as
    // the file system can exchange two names, and no file stays staged.
    bool Commit();
    const std::string& FailedPath() const { return failedPath_; }

private:
    enum class State {
        Staged,       // written under the temporary name
        TookFreeName, // placed where no file was
        Exchanged,    // placed; the earlier file now has the temporary name
        Replaced,     // placed over the earlier file, which is gone
    };
    struct Staged {
        std::string path;
        std::string temporary;
        State state = State::Staged;
    };
    bool Place(Staged& file);
    void PutBack(Staged& file);

    std::vector<Staged> files_;
    std::string failedPath_;
};
