// The composition root: the one place that puts the client together. Read top to bottom it is the list of
// the program's parts: its resources, the classes each folder creates by name or by object type, and the
// implementation behind every interface that a lower layer declares. CEDIApp's start-up runs it first, and
// test programs that need the client run the same root.
#pragma once

class CEDIApp;

// The parts every client process has, with or without a screen and an application object: the resources,
// the registered classes, what the stored objects answer the validation rules and the column exits, and
// the editor of stored queries.
// Test programs that run no application object run this part.
void ComposeClientParts();

// The whole program: the parts above, then the services of the screen and those the application object
// owns (which it takes out again when it goes).
void ComposeProgram(CEDIApp& app);
