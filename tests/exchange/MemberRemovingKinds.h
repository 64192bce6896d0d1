// Stand-ins for the classes of the standards and code-list kinds, which remove an object's member rows when
// the object is deleted or, on import, written over in place (our schema has no cascades; the kinds' own
// classes do it). Imports that replace or merge existing dictionaries need them. While an object of this
// class exists the stand-ins serve the kinds; afterwards the program's own classes do again.
#pragma once

class MemberRemovingKinds {
public:
    MemberRemovingKinds();
    ~MemberRemovingKinds();
    MemberRemovingKinds(const MemberRemovingKinds&) = delete;
    MemberRemovingKinds& operator=(const MemberRemovingKinds&) = delete;
};
