// CSchemaLoomApp: the converter program. Its one window is the main dialog; the program ends when that
// closes. It reads no command line, registry or profile settings.
#pragma once

class CSchemaLoomApp {
public:
    // Runs the main dialog modally; FALSE, so that the program then ends.
    bool InitInstance(int argc, char** argv);
};
