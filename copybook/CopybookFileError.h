// The parser's message for a copybook that cannot be opened.
#pragma once

// The message id for the C run time's error number of a failed open.
int CopybookFileErrorMessageId(int error);
