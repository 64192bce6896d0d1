#include "platform/ui/ImageResource.h"

HICON LoadIcon(UINT resourceId) {
    return IconResources::Find(resourceId);
}
