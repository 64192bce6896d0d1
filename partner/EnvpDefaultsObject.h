// The envelope profiles: one stored kind per envelope type (E 112, I 113, T 114, U 115, X 116), each a named
// set of default values for the envelope segments. They behave as every stored object does; what they add is
// the list of the usages that name them: send usages by envelope letter and name, receive usages by name
// alone (a receive usage carries no envelope letter).
#pragma once

#include "core/EDIObject.h"

class CEnvpDefaultsObject : public CEDIObject {
    DECLARE_DYNAMIC(CEnvpDefaultsObject)

public:
    // The send usages, then the receive usages, naming the profile in the current row; the name is a bound
    // filter value, never statement text. FALSE without a message of its own when a query cannot be made.
    BOOL GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) override;
};

// The five kinds differ only in their registry rows; the factory creates each by its own name.
class CEEnvpDefaultsObject : public CEnvpDefaultsObject {
    DECLARE_DYNCREATE(CEEnvpDefaultsObject)
};
class CIEnvpDefaultsObject : public CEnvpDefaultsObject {
    DECLARE_DYNCREATE(CIEnvpDefaultsObject)
};
class CTEnvpDefaultsObject : public CEnvpDefaultsObject {
    DECLARE_DYNCREATE(CTEnvpDefaultsObject)
};
class CUEnvpDefaultsObject : public CEnvpDefaultsObject {
    DECLARE_DYNCREATE(CUEnvpDefaultsObject)
};
class CXEnvpDefaultsObject : public CEnvpDefaultsObject {
    DECLARE_DYNCREATE(CXEnvpDefaultsObject)
};
