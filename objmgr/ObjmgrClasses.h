// The classes of this folder that the program creates by name or by object type. The composition root
// registers them; nothing registers itself.
#pragma once

void RegisterObjmgrClasses();
