// The classes of standard dictionaries, code lists and translation tables that the program creates by
// object type (the stored objects) or by name (the editor pages). The composition root registers them;
// nothing registers itself.
#pragma once

void RegisterStandardsClasses();
