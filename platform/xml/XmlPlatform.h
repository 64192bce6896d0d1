// Starting the XML parser library for this process. The library is started without its network access,
// so that no spelling of a URL in a document, a DTD or an entity can ever open a connection; entities
// come from local files only (LocalEntityResolver).
#pragma once

// May be called any number of times (the library counts them; it is never terminated). Throws the
// parser's XMLException when the library cannot start.
void InitializeXmlPlatform();
